#include "sms/SmsSites.h"

#include "shared/Api.h"
#include "shared/InstallSettings.h"

#include <QUrl>

namespace SmsSites {
namespace {

QString withoutFinalSlash(QString s) {
    s = s.trimmed();
    while (s.endsWith(u'/')) s.chop(1);
    return s;
}

}  // namespace

QString webSite() { return withoutFinalSlash(installSetting(QStringLiteral("service/siteUrl"), Api::ServiceBase())); }

QString aligoGuide() {
    return installSetting(QStringLiteral("sms/aligoGuideUrl"), webSite() + QStringLiteral("/sms-service/aligo-guide"));
}

QString aligoSite() {
    return withoutFinalSlash(installSetting(QStringLiteral("sms/aligoSite"), QStringLiteral("https://smartsms.aligo.in")));
}

QString aligoKeyPage() {
    return installSetting(QStringLiteral("sms/aligoKeyPage"), aligoSite() + QStringLiteral("/admin/api/info.html"));
}

QString sendingServer() {
    return installSetting(QStringLiteral("sms/sendingServer"), QUrl(Api::ServiceBase()).host());
}

}  // namespace SmsSites
