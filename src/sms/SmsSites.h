#pragma once
// The addresses the SMS window shows or opens, from hoewon.ini with our
// defaults.
#include <QString>

namespace SmsSites {

// The service's web site ("service/siteUrl", else the service base), no final "/".
QString webSite();
// The guide to the Aligo link ("sms/aligoGuideUrl", else webSite() + "/sms-service/aligo-guide").
QString aligoGuide();
// Aligo's site and its API-key page ("sms/aligoSite", "sms/aligoKeyPage").
QString aligoSite();
QString aligoKeyPage();
// The service's sending server that users register at Aligo
// ("sms/sendingServer", else the service base's host).
QString sendingServer();

}  // namespace SmsSites
