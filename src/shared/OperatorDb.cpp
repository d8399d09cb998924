#include "shared/OperatorDb.h"

#include "platform/AppError.h"
#include "shared/InstallSettings.h"

#include <QRegularExpression>

void loadOperatorDbSettings() {
    gAcctDbServer = installSetting(QStringLiteral("operatorDb/acctServer"));
    gAcctDbName = installSetting(QStringLiteral("operatorDb/acctName"));
    gAcctDbLogin = protectedSetting(QStringLiteral("acctDbLogin"));
    gAcctDbPassword = protectedSetting(QStringLiteral("acctDbPassword"));
    gSmsDbServer = installSetting(QStringLiteral("operatorDb/smsServer"));
    gSmsDbName = installSetting(QStringLiteral("operatorDb/smsName"));
    gSmsDbLogin = protectedSetting(QStringLiteral("smsDbLogin"));
    gSmsDbPassword = protectedSetting(QStringLiteral("smsDbPassword"));
}

namespace OperatorDb {
namespace {

odbc::ConnectionSpec settings(const QString& server, const QString& name, const QString& login, const QString& password) {
    if (server.trimmed().isEmpty() && name.trimmed().isEmpty())
        throw AppError(odbc::kFailed, QStringLiteral("No database is configured"));
    odbc::ConnectionSpec s;
    s.driver = installSetting(QStringLiteral("operatorDb/driver"), QStringLiteral("FreeTDS"));
    s.server = server;
    s.database = name;
    s.login = login;
    s.password = password;
    s.extra = installSetting(QStringLiteral("operatorDb/driverOptions"));
    return s;
}

}  // namespace

odbc::ConnectionSpec accountDb() { return settings(gAcctDbServer, gAcctDbName, gAcctDbLogin, gAcctDbPassword); }
odbc::ConnectionSpec smsDb() { return settings(gSmsDbServer, gSmsDbName, gSmsDbLogin, gSmsDbPassword); }

QString passwordFunction() {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    const QString name = installSetting(QStringLiteral("operatorDb/passwordFunction"), QStringLiteral("dbo.AES_Encript")).trimmed();
    if (!plain.match(name).hasMatch()) throw AppError(5, QStringLiteral("Invalid procedure call or argument"));
    return name;
}

QString passwordKey() { return protectedSetting(QStringLiteral("acctDbKey")); }

}  // namespace OperatorDb
