#pragma once
// What the operator's account console does in the operator's databases:
// the account list and its find, delete, the credit top-up, the opt-out
// numbers and the sender registration. Every value bound; a column name only
// from the list the last load gave, quoted.
#include "platform/odbc/Odbc.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace AccountConsole {

struct List {
    QStringList columns;       // of hoewon, in their order
    QList<QVariantList> rows;  // newest setDate first
};

// Every account, or with column those whose column holds text anywhere (an
// empty text: whose column is not NULL). A column outside allowed is refused
// (AppError odbc::kFailed).
List load(odbc::Connection& c, const QString& column = {}, const QString& text = {},
          const QStringList& allowed = {});

void remove(odbc::Connection& c, qlonglong idx);

struct TopUp {
    qlonglong idx;
    QString id;
};
// Adds amount to each account's payment and logs it in M_sms as "pg충전", all
// in one transaction: an error changes nothing.
void topUp(odbc::Connection& c, const std::vector<TopUp>& accounts, qlonglong amount);

// Inserts each number into BLACKLIST (UPDATE_FLAG 0, UPDATE_MODE "A"); a
// number that fails is logged and counted. Returns the count of failures.
int blacklist(odbc::Connection& c, const QStringList& numbers);

// telno_t: the number, the server's time, biz_ok "1", the account id.
void registerSender(odbc::Connection& c, const QString& telno, const QString& id);

}  // namespace AccountConsole
