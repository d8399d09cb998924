#include "cms/Bankno.h"

#include "platform/AppError.h"
#include "platform/odbc/Odbc.h"
#include "shared/InstallSettings.h"

namespace {

class OdbcBankno : public BanknoRegister {
public:
    explicit OdbcBankno(odbc::Connection c) : c_(std::move(c)) {}

    int count(const QString& bankcode, const QString& banknum) override {
        return c_.scalar(QStringLiteral("SELECT COUNT(*) FROM bankno WHERE bankcode = ? AND banknum = ?"),
                         {bankcode, banknum})
            .toInt();
    }
    void insert(const QString& serviceId, const QString& bankcode, const QString& banknum) override {
        c_.execute(QStringLiteral("INSERT INTO bankno (SERVICEID, bankcode, banknum, used, useID, set_date) "
                                  "VALUES (?, ?, ?, '0', '', CURRENT_TIMESTAMP)"),
                   {serviceId, bankcode, banknum});
    }
    QList<QVariantList> list(const QString& serviceId, QStringList* columns) override {
        return c_.rows(QStringLiteral("SELECT * FROM bankno WHERE serviceid = ?"), {serviceId}, columns);
    }

private:
    odbc::Connection c_;
};

}  // namespace

std::unique_ptr<BanknoRegister> banknoOver(odbc::Connection connection) {
    return std::make_unique<OdbcBankno>(std::move(connection));
}

std::unique_ptr<BanknoRegister> openBankno() {
    const QString server = installSetting(QStringLiteral("cms/banknoServer"));
    if (server.isEmpty()) throw AppError(5, QStringLiteral("가상계좌 서버가 설정되지 않았습니다 (cms/banknoServer)"));
    return banknoOver(odbc::Connection::open(odbc::sqlServerConnectionString(
        installSetting(QStringLiteral("odbc/freetdsDriver"), QStringLiteral("FreeTDS")), server,
        installSetting(QStringLiteral("cms/banknoDatabase")), protectedInstallSetting(QStringLiteral("cms/banknoLogin")),
        protectedInstallSetting(QStringLiteral("cms/banknoPassword")))));
}
