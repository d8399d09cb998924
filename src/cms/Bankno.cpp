/*
 * Counts, adds and lists rows of the bankno table over one ODBC connection that the register
 * object holds for its lifetime. openBankno turns the installation's settings into a
 * ConnectionSpec and hands it to banknoOver, which builds the register; callers see only the
 * BanknoRegister interface.
 */
#include "cms/Bankno.h"

#include "platform/AppError.h"
#include "platform/odbc/Odbc.h"
#include "shared/InstallSettings.h"

namespace {

class OdbcBankno : public BanknoRegister {
public:
    explicit OdbcBankno(const odbc::ConnectionSpec& settings) : c_(settings) {}

    int count(const QString& bankcode, const QString& banknum) override {
        return c_.scalar(QStringLiteral("SELECT COUNT(*) FROM bankno WHERE bankcode = ? AND banknum = ?"),
                         {bankcode, banknum})
            .toInt();
    }
    // Makes no check for an existing row itself; count answers that beforehand. The values are
    // bound in the order of the question marks.
    void insert(const QString& serviceId, const QString& bankcode, const QString& banknum) override {
        c_.execute(QStringLiteral("INSERT INTO bankno (SERVICEID, bankcode, banknum, used, useID, set_date) "
                                  "VALUES (?, ?, ?, '0', '', CURRENT_TIMESTAMP)"),
                   {serviceId, bankcode, banknum});
    }
    QList<QVariantList> list(const QString& serviceId, QStringList* columns) override {
        QStringList names;
        QList<QVariantList> rows = c_.query(QStringLiteral("SELECT * FROM bankno WHERE serviceid = ?"), {serviceId}, names);
        // columns may be null when the caller wants only the rows. With SELECT * the column order
        // is the table's own, so positions are best found through these names.
        if (columns) *columns = names;
        return rows;
    }

private:
    odbc::Connection c_;
};

}  // namespace

std::unique_ptr<BanknoRegister> banknoOver(const odbc::ConnectionSpec& settings) {
    return std::make_unique<OdbcBankno>(settings);
}

std::unique_ptr<BanknoRegister> openBankno() {
    const QString server = installSetting(QStringLiteral("cms/banknoServer"));
    // Stops before the login and password are read when no server is set.
    if (server.isEmpty()) throw AppError(5, QStringLiteral("가상계좌 서버가 설정되지 않았습니다 (cms/banknoServer)"));
    odbc::ConnectionSpec settings;
    settings.driver = installSetting(QStringLiteral("operatorDb/driver"), QStringLiteral("FreeTDS"));
    settings.server = server;
    settings.database = installSetting(QStringLiteral("cms/banknoDatabase"));
    settings.login = protectedSetting(QStringLiteral("banknoLogin"));
    settings.password = protectedSetting(QStringLiteral("banknoPassword"));
    return banknoOver(settings);
}
