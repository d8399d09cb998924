#pragma once
// The server register bankno of virtual account numbers per CMS service id.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace odbc { struct ConnectionSpec; }

class BanknoRegister {
public:
    virtual ~BanknoRegister() = default;
    // Rows with this bank code and account number.
    virtual int count(const QString& bankcode, const QString& banknum) = 0;
    // A new row: used "0", useID "", set_date from the server's clock.
    virtual void insert(const QString& serviceId, const QString& bankcode, const QString& banknum) = 0;
    // Every row of the service id, with all columns; columns gets their names.
    virtual QList<QVariantList> list(const QString& serviceId, QStringList* columns) = 0;
};

// The register over an ODBC connection; the same SQL runs on SQL Server and
// on the SQLite ODBC driver.
std::unique_ptr<BanknoRegister> banknoOver(const odbc::ConnectionSpec& settings);

// The register of the installation: hoewon.ini cms/banknoServer and
// cms/banknoDatabase, the login and password as protected settings
// banknoLogin and banknoPassword (<name>.sec beside hoewon.ini), the driver's
// name in operatorDb/driver ("FreeTDS") as for the operator's databases.
std::unique_ptr<BanknoRegister> openBankno();
