#pragma once
// The slip amount: before a slip is drawn, the largest of the figures its
// amount rows stand for (the print month's dues, the unpaid totals with late
// fees), and the running amount the items start from.
#include "platform/dao/Dao.h"

#include <QString>
#include <QStringList>

namespace GiroSlipAmount {

struct Context {
    int workYear = 0;
    int month = 0;         // 0..11
    double rate = 0;       // late fee in percent
    bool variant = false;  // the accounts that round the arrears to tens
};

struct Result {
    QString slipAmount;  // "" when no amount row gave a figure
    qint32 running = 0;
};

// The accounts whose arrears carry fixed fees and are rounded to tens.
bool isVariantAccount(const QString& userId);

// contents: the layout rows' 내용 in order. Rows of amount 0 count as absent.
Result compute(const QStringList& contents, dao::Database& memberDb, qint64 codeman, const Context& ctx);

}  // namespace GiroSlipAmount
