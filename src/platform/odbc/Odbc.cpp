/*
 * Runs parameterised SQL over one named Qt connection per Connection object. The constructor
 * registers and opens it under a fresh name, and the destructor closes and unregisters it.
 * Statements go through Impl::run, which prepares, binds and executes; a failure there, in
 * opening, or in begin and commit ends in Impl::fail, which masks the secrets before it throws
 * AppError.
 */
#include "platform/odbc/Odbc.h"

#include "platform/AppError.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace odbc {
namespace {

// Names must differ, since addDatabase replaces a connection already registered under the same
// name. The atomic counter gives "hoewon-odbc-0", then "hoewon-odbc-1", also across threads.
QString nextName() {
    static QAtomicInt n;
    return QStringLiteral("hoewon-odbc-%1").arg(n.fetchAndAddRelaxed(1));
}

}  // namespace

struct Connection::Impl {
    QString name;
    QStringList secrets;  // what no error text may carry

    // The driver's text with every secret and the connection string taken out.
    [[noreturn]] void fail(const QSqlError& e, const QString& what) const {
        QString text = e.text();
        // The order of the list matters: the whole connection string goes first, because masking
        // the password or login inside it would stop it from matching.
        for (const QString& s : secrets)
            if (!s.isEmpty()) text.replace(s, QStringLiteral("***"));
        throw AppError(kFailed, what + (text.trimmed().isEmpty() ? QString() : QStringLiteral(": ") + text.trimmed()));
    }
    // Looks the connection up by name; false keeps the lookup from opening a closed one.
    QSqlDatabase db() const { return QSqlDatabase::database(name, false); }
    QSqlQuery run(const QString& sql, const QVariantList& params) const {
        QSqlQuery q(db());
        // Set before the statement runs; rows can then only be read onward with next(), which is
        // all the callers do.
        q.setForwardOnly(true);
        if (!q.prepare(sql)) fail(q.lastError(), QStringLiteral("The statement could not be prepared"));
        for (const QVariant& v : params) q.addBindValue(v);
        if (!q.exec()) fail(q.lastError(), QStringLiteral("The statement failed"));
        return q;
    }
};

// For example, a}b becomes {a}}b}.
QString braced(const QString& value) {
    return u'{' + QString(value).replace(u'}', QStringLiteral("}}")) + u'}';
}

QString attribute(const QString& value) {
    static const QString special = QStringLiteral(";{}=[](),?*!@");
    bool needs = value != value.trimmed();
    // So a;b becomes {a;b}, while a plain ab stays unbraced.
    for (const QChar c : value) needs = needs || special.contains(c);
    return needs ? braced(value) : value;
}

QString connectionString(const ConnectionSpec& s) {
    return QStringLiteral("DRIVER=") + attribute(s.driver) + QStringLiteral(";SERVER=") + attribute(s.server) +
           QStringLiteral(";DATABASE=") + attribute(s.database) + QStringLiteral(";UID=") + attribute(s.login) +
           QStringLiteral(";PWD=") + attribute(s.password) + QStringLiteral(";Encryption=require;") + s.extra;
}

Connection::Connection(const ConnectionSpec& settings) : impl_(std::make_unique<Impl>()) {
    impl_->name = nextName();
    impl_->secrets = {connectionString(settings), settings.password, settings.login};
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), impl_->name);
    if (!db.isValid()) throw AppError(kFailed, QStringLiteral("The ODBC driver of Qt is not installed"));
    db.setDatabaseName(connectionString(settings));
    const QString timeout = QString::number(settings.timeoutSeconds);
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=") + timeout + QStringLiteral(";SQL_ATTR_CONNECTION_TIMEOUT=") +
                         timeout);
    if (!db.open()) {
        const QSqlError e = db.lastError();
        // The handle must be let go before removeDatabase, hence the error copied first. The
        // destructor does not run when a constructor throws, so the name is unregistered here.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(impl_->name);
        impl_->fail(e, QStringLiteral("The connection could not be opened"));
    }
}

Connection::~Connection() {
    {
        // The inner scope ends this handle before removeDatabase, which expects none in use.
        QSqlDatabase db = impl_->db();
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(impl_->name);
}

QList<QVariantList> Connection::query(const QString& sql, const QVariantList& params) {
    QStringList columns;
    return query(sql, params, columns);
}

QList<QVariantList> Connection::query(const QString& sql, const QVariantList& params, QStringList& columns) {
    QSqlQuery q = impl_->run(sql, params);
    // Cleared only after the statement succeeded; a failure leaves the caller's list as it was.
    columns.clear();
    for (int c = 0; c < q.record().count(); ++c) columns << q.record().fieldName(c);
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < q.record().count(); ++c) row << q.value(c);
        rows << row;
    }
    return rows;
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params) {
    QSqlQuery q = impl_->run(sql, params);
    return q.next() ? q.value(0) : QVariant();
}

int Connection::execute(const QString& sql, const QVariantList& params) {
    // Qt gives -1 when the driver cannot tell the number.
    return impl_->run(sql, params).numRowsAffected();
}

void Connection::begin() {
    if (!impl_->db().transaction()) impl_->fail(impl_->db().lastError(), QStringLiteral("No transaction"));
}

void Connection::commit() {
    if (!impl_->db().commit()) impl_->fail(impl_->db().lastError(), QStringLiteral("The transaction could not be committed"));
}

void Connection::rollback() { impl_->db().rollback(); }

}  // namespace odbc
