#pragma once
// The operator's SQL Server databases over ODBC (Qt SQL's QODBC driver over
// unixODBC): one connection per use, every value a bound parameter. The
// driver is a setting: FreeTDS in production, the SQLite ODBC driver in tests.
//
// Nothing here logs, and no error text carries the connection string, the
// login or the password.
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace odbc {

struct ConnectionSpec {
    QString driver;       // the ODBC driver's name, "FreeTDS"
    QString server;
    QString database;
    QString login;
    QString password;
    QString extra;        // further keywords as "Key=value;" (a test's LoadExt)
    int timeoutSeconds = 30;
};

// A value braced for a connection string: "{" + the value with "}" doubled + "}".
QString braced(const QString& value);

// A connection-string value: braced when it holds a character that could end
// or change the attribute (";", "{", "}", "=", ...) or blanks at its ends.
QString attribute(const QString& value);

// DRIVER, SERVER, DATABASE, UID and PWD, each through attribute(), then
// Encryption=require (the connection is always encrypted), then extra.
QString connectionString(const ConnectionSpec& settings);

// The error number of a connection or statement that failed.
inline constexpr int kFailed = static_cast<int>(0x80004005);

class Connection {
public:
    // Opens the connection; AppError kFailed when it cannot.
    explicit Connection(const ConnectionSpec& settings);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The rows of a statement that returns rows.
    QList<QVariantList> query(const QString& sql, const QVariantList& params = {});
    // The same with the names of the columns in their order.
    QList<QVariantList> query(const QString& sql, const QVariantList& params, QStringList& columns);
    // The first column of the first row, null when there is none.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // Rows changed.
    int execute(const QString& sql, const QVariantList& params = {});

    void begin();
    void commit();
    void rollback();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Runs body in a transaction: committed when it returns, rolled back when it throws.
template <class F>
void inTransaction(Connection& c, F&& body) {
    c.begin();
    try {
        body();
    } catch (...) {
        try {
            c.rollback();
        } catch (...) {
        }
        throw;
    }
    c.commit();
}

}  // namespace odbc
