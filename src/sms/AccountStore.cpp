#include "sms/AccountStore.h"

#include "platform/AppError.h"
#include "shared/OperatorDb.h"

namespace AccountStore {
namespace {

QString encrypted() { return OperatorDb::passwordFunction() + QStringLiteral("(?, ?)"); }

}  // namespace

std::optional<Account> load(const QString& id, const QString& password) {
    odbc::Connection c(OperatorDb::accountDb());
    const QList<QVariantList> rows =
        c.query(QStringLiteral("SELECT id, name, jumin, mphone, phone, email, company FROM hoewon WHERE id = ? AND password = ") +
                    encrypted(),
                {id, password, OperatorDb::passwordKey()});
    if (rows.isEmpty()) return std::nullopt;
    const QVariantList& r = rows.first();
    return Account{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                   r[4].toString(), r[5].toString(), r[6].isNull() ? QString() : r[6].toString()};
}

bool idTaken(const QString& id) {
    odbc::Connection c(OperatorDb::accountDb());
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM hoewon WHERE id = ?"), {id}).toInt() > 0;
}

bool mobileTaken(const QString& digits) {
    odbc::Connection c(OperatorDb::accountDb());
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM hoewon WHERE REPLACE(mphone, '-', '') = ?"), {digits}).toInt() > 0;
}

void insert(const Account& a, const QString& password, const QDate& today) {
    odbc::Connection c(OperatorDb::accountDb());
    c.execute(QStringLiteral("INSERT INTO hoewon (id, PassWd, name, jumin, phone, mphone, email, company, setDate, payment, "
                             "Version, password) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ") +
                  encrypted() + u')',
              {a.id, QStringLiteral("없음"), a.name, QStringLiteral("?2?"), a.phone, a.mphone, a.email, a.company,
               today.toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("0"), today.toString(QStringLiteral("yyyyMMdd")),
               password, OperatorDb::passwordKey()});
}

void update(const Account& a, const QString& password, const QDate& today) {
    odbc::Connection c(OperatorDb::accountDb());
    const int changed = c.execute(
        QStringLiteral("UPDATE hoewon SET PassWd = ?, name = ?, phone = ?, mphone = ?, email = ?, company = ?, setDate = ?, "
                       "Version = ?, password = ") +
            encrypted() + QStringLiteral(" WHERE id = ?"),
        {QStringLiteral("없음"), a.name, a.phone, a.mphone, a.email, a.company, today.toString(QStringLiteral("yyyy-MM-dd")),
         today.toString(QStringLiteral("yyyyMMdd")), password, OperatorDb::passwordKey(), a.id});
    if (changed < 1) throw AppError(3021, QStringLiteral("No current record."));
}

}  // namespace AccountStore
