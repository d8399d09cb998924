#include "platform/odbc/Odbc.h"

#include "platform/AppError.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace odbc {
namespace {

constexpr int kOdbcCallFailed = 3146;

[[noreturn]] void fail(const QSqlError& e) {
    throw AppError(kOdbcCallFailed, QStringLiteral("ODBC--call failed. ") + e.text());
}

QSqlQuery run(const QString& name, const QString& sql, const QVariantList& values) {
    QSqlQuery q(QSqlDatabase::database(name, false));
    if (!q.prepare(sql)) fail(q.lastError());
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) fail(q.lastError());
    return q;
}

// An ODBC value in braces, so that ";" and "}" in it stay inside it.
QString braced(const QString& v) {
    QString s = v;
    s.replace(u'}', QStringLiteral("}}"));
    return u'{' + s + u'}';
}

}  // namespace

Connection Connection::open(const QString& connectionString) {
    static QAtomicInt counter;
    const QString name = QStringLiteral("odbc%1").arg(counter.fetchAndAddRelaxed(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        db.setDatabaseName(connectionString);
        if (!db.open()) {
            const QSqlError e = db.lastError();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            fail(e);
        }
    }
    return Connection(name);
}

Connection::Connection(QString name) : name_(std::move(name)) {}
Connection::Connection(Connection&& o) noexcept : name_(std::move(o.name_)) { o.name_.clear(); }
Connection& Connection::operator=(Connection&& o) noexcept {
    std::swap(name_, o.name_);
    return *this;
}

Connection::~Connection() {
    if (name_.isEmpty()) return;
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

int Connection::execute(const QString& sql, const QVariantList& values) {
    return run(name_, sql, values).numRowsAffected();
}

QVariant Connection::scalar(const QString& sql, const QVariantList& values) {
    QSqlQuery q = run(name_, sql, values);
    return q.next() ? q.value(0) : QVariant();
}

QList<QVariantList> Connection::rows(const QString& sql, const QVariantList& values, QStringList* columns) {
    QSqlQuery q = run(name_, sql, values);
    const QSqlRecord rec = q.record();
    if (columns) {
        columns->clear();
        for (int i = 0; i < rec.count(); ++i) *columns << rec.fieldName(i);
    }
    QList<QVariantList> out;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < rec.count(); ++i) row << q.value(i);
        out << row;
    }
    return out;
}

QString sqlServerConnectionString(const QString& driver, const QString& server, const QString& database,
                                  const QString& login, const QString& password) {
    return QStringLiteral("DRIVER=%1;SERVER=%2;DATABASE=%3;UID=%4;PWD=%5;Encrypt=require;")
        .arg(braced(driver), braced(server), braced(database), braced(login), braced(password));
}

}  // namespace odbc
