#pragma once
// SMS accounts in the operator's account database (table hoewon), as the
// sign-up window reads and writes them. One connection per call; every value
// bound; the password only ever goes in through the server's password
// function with the key, never in clear into a column.
#include "platform/odbc/Odbc.h"

#include <QDate>
#include <QString>
#include <optional>

namespace AccountStore {

struct Account {
    QString id, name, jumin, mphone, phone, email, company;
};

// The row whose id is the id and whose password is the given one, encrypted.
std::optional<Account> load(const QString& id, const QString& password);

bool idTaken(const QString& id);
// Another row's mobile number holds these digits (hyphens ignored).
bool mobileTaken(const QString& digits);

// A new row: PassWd "없음", jumin "?2?", payment "0", setDate "yyyy-mm-dd",
// Version "yyyyMMdd" of today. mphone and phone as given (the caller cleans them).
void insert(const Account& a, const QString& password, const QDate& today);
// The row of a.id: name, phones, e-mail, company, dates and password; jumin
// and payment stay. AppError when there is no such row.
void update(const Account& a, const QString& password, const QDate& today);

}  // namespace AccountStore
