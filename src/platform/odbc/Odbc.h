#pragma once
// A connection to a database server through the ODBC driver manager
// (unixODBC here, the system's on Windows), with bound values only. Errors are
// AppError 3146 ("ODBC--call failed.") with the driver's text; a connection
// string never appears in them, since it may hold a password.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace odbc {

class Connection {
public:
    // connectionString: "DRIVER={FreeTDS};SERVER=…" or any the driver takes.
    static Connection open(const QString& connectionString);
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    ~Connection();

    int execute(const QString& sql, const QVariantList& values = {});
    QVariant scalar(const QString& sql, const QVariantList& values = {});
    // Every row of a query; columns receives the column names.
    QList<QVariantList> rows(const QString& sql, const QVariantList& values, QStringList* columns = nullptr);

private:
    explicit Connection(QString name);
    QString name_;
};

// A SQL Server through FreeTDS, the encryption required. driver: the name the
// driver manager knows the FreeTDS driver by.
QString sqlServerConnectionString(const QString& driver, const QString& server, const QString& database,
                                  const QString& login, const QString& password);

}  // namespace odbc
