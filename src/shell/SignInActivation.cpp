#include "shell/SignInActivation.h"

#include "shared/Gm.h"
#include "platform/sys/Sys.h"
#include "shared/Api.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shared/SettingsFile.h"
#include "shared/UserInfo.h"
#include "shell/FramePlacement.h"
#include "shell/Viri35.h"

#include <QDir>

namespace {

}  // namespace

QString fetchNotice(const QString& fileName) {
    return Api::GetPublicMessage(Api::ServiceBase() + QStringLiteral("/Member"), fileName);
}

bool showsScrolling(const QString& scrolling) { return scrolling.size() >= kNoticeMinLength; }

QString scrollingCaption(const QString& scrolling) { return scrolling + QString(30, u' '); }

QString scrolledOnce(const QString& caption) { return caption.mid(1) + caption.left(1); }

bool startsBlinking(const QString& notice) { return notice.startsWith(u'<'); }

QString noticeText(const QString& notice) {
    return notice.size() < kNoticeMinLength ? fallbackNotice() : notice;
}

QString fallbackNotice() {
    const QString web = installSetting(QStringLiteral("operator/webAddress"), Api::ServiceBase());
    return QStringLiteral("문자메시지 보낼때의 아이디와 동일합니다.\r\n   운영사 ") + web + QStringLiteral("\r\n");
}

QColor blinkedOnce(const QColor& current, const QColor& windowColour) {
    return current == windowColour ? kBlinkColour : windowColour;
}

bool isOpenableLink(const QString& link) {
    return link.startsWith(QStringLiteral("http://")) || link.startsWith(QStringLiteral("https://"));
}

void ensureVersionFile() {
    const QString path = QDir(sys::programFolder()).filePath(QStringLiteral("ver.txt"));
    if (SettingsFile::exists(path)) return;
    SettingsFile::writeLines(path, {sys::today().toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral(".001")});
}

void loadOrganisationSettings() {
    Viri35::createIfMissing();
    Viri35::load(gUserInfo);
}

QString cleanPaste(const QString& clipboard) {
    QString text = Gm::Trim(clipboard);
    for (const QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(u'\t')}) text.replace(c, u' ');
    return text;
}

PastedSignIn splitPaste(const QString& cleaned) {
    if (!cleaned.contains(u'/')) return {cleaned, QString()};
    const QStringList parts = cleaned.split(u'/');
    const QString before = Gm::Trim(parts[parts.size() - 2]);
    const QString last = Gm::Trim(parts.last());
    return {before.split(u' ').last(), last.split(u' ').first()};
}

void resetFramePlacement() {
    QDir().mkpath(gAppPath + QStringLiteral("옵션"));
    const QString path = framePlacementPath();
    const SettingsLayout& layout = framePlacementLayout();
    SettingsValues v(layout);
    if (!SettingsFile::read(path, layout, v)) return;
    v.set("width", QString());
    v.set("height", QString());
    v.set("left", QStringLiteral("0"));
    v.set("top", QStringLiteral("0"));
    SettingsFile::save(path, layout, v);
}
