#include "sms/AccountConsole.h"

#include "platform/AppError.h"
#include "shared/ErrLog.h"

namespace AccountConsole {

List load(odbc::Connection& c, const QString& column, const QString& text, const QStringList& allowed) {
    List l;
    if (column.isEmpty()) {
        l.rows = c.query(QStringLiteral("SELECT * FROM hoewon ORDER BY setDate DESC"), {}, l.columns);
        return l;
    }
    if (!allowed.contains(column)) throw AppError(odbc::kFailed, QStringLiteral("No such column"));
    const QString quoted = u'"' + QString(column).replace(u'"', QStringLiteral("\"\"")) + u'"';
    l.rows = c.query(QStringLiteral("SELECT * FROM hoewon WHERE ") + quoted + QStringLiteral(" LIKE ? ORDER BY setDate DESC"),
                     {u'%' + text + u'%'}, l.columns);
    return l;
}

void remove(odbc::Connection& c, qlonglong idx) {
    c.execute(QStringLiteral("DELETE FROM hoewon WHERE idx = ?"), {idx});
}

void topUp(odbc::Connection& c, const std::vector<TopUp>& accounts, qlonglong amount) {
    odbc::inTransaction(c, [&] {
        for (const TopUp& a : accounts) {
            c.execute(QStringLiteral("UPDATE hoewon SET payment = payment + ? WHERE idx = ?"), {amount, a.idx});
            c.execute(QStringLiteral("INSERT INTO M_sms (id, title, payment) VALUES (?, ?, ?)"),
                      {a.id, QStringLiteral("pg충전"), amount});
        }
    });
}

int blacklist(odbc::Connection& c, const QStringList& numbers) {
    int failed = 0;
    for (const QString& n : numbers) {
        try {
            c.execute(QStringLiteral("INSERT INTO BLACKLIST (PHONE, UPDATE_FLAG, UPDATE_MODE) VALUES (?, ?, ?)"),
                      {n, 0, QStringLiteral("A")});
        } catch (const std::exception& e) {
            ErrLog(QStringLiteral("frmServer"), QStringLiteral("Command3_Click"), e);
            ++failed;
        }
    }
    return failed;
}

void registerSender(odbc::Connection& c, const QString& telno, const QString& id) {
    c.execute(QStringLiteral("INSERT INTO telno_t (telno, set_date, biz_ok, id) VALUES (?, CURRENT_TIMESTAMP, ?, ?)"),
              {telno, QStringLiteral("1"), id});
}

}  // namespace AccountConsole
