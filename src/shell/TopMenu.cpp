#include "shell/TopMenu.h"

#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/Api.h"
#include "shared/AppTitle.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shared/MissingFile.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>

namespace TopMenu {

namespace {

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// What the desktop could not open is said with its address, for the clerk to
// open it by hand.
void openOrSay(const QUrl& url, const QString& address, const QString& cannotOpen) {
    if (url.isValid() && !url.isEmpty() && sys::openUrl(url)) return;
    ui::info(cannotOpen + QStringLiteral("\r\n주소 : ") + address, gAppTitle);
}

}  // namespace

MailWalk collectMail(dao::Recordset& list, const QVector<dao::Bookmark>& selection) {
    MailWalk walk;
    int count = 0;
    for (const dao::Bookmark b : selection) {
        // A row that cannot be read adds nothing but still counts.
        QString name, mail;
        try {
            list.setBookmark(b);
            name = text(list.Value(QStringLiteral("성명")));
            mail = text(list.Value(QStringLiteral("이메일")));
        } catch (const std::exception&) {
            name.clear();
            mail.clear();
        }
        if (mail.contains(u'@')) walk.addresses << mail;
        if (++count == kMailLimit) {
            walk.limitText = QStringLiteral("한번에 100개까지 전송 가능합니다.\r\n"
                                            "네이버의 경우 1분에 30번(한번에 100개 이메일 가능)\r\n") +
                             name + mail + QStringLiteral("까지 전송됩니다");
            break;
        }
    }
    return walk;
}

QUrl mailLink(const QStringList& addresses) {
    QByteArray link("mailto:");
    for (int i = 0; i < addresses.size(); ++i) {
        if (i == 1) link += "?cc=";
        else if (i > 1) link += ";";
        link += QUrl::toPercentEncoding(addresses[i], "@");
    }
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

QString mailClipboardText(const QStringList& addresses) { return addresses.join(u';'); }

ui::Answer xCmdMail_Click(dao::Recordset& list, const QVector<dao::Bookmark>& selection, bool& busy) {
    busy = true;
    MailWalk walk;
    try {
        walk = collectMail(list, selection);
    } catch (...) {
    }
    if (!walk.limitText.isEmpty()) ui::message(walk.limitText, ui::Buttons::Ok, ui::Icon::None, gAppTitle);
    busy = false;

    if (QClipboard* clip = QGuiApplication::clipboard()) {
        clip->clear();
        clip->setText(mailClipboardText(walk.addresses));
    }
    const ui::Answer answer = ui::message(
        QStringLiteral("이메일을 클립보드에 복사했습니다.\r\n"
                       "Yes 를 선택하시고 네이버,한메일,G메일등에서\r\n"
                       "붙여넣기 (Ctrl+v) 하시면 됩니다.\r\n"
                       "No를 클릭하시면 아웃룩이 실행되며 바로 복사 됩니다.\r\n\r\n"
                       "네이버의 경우 붙여넣기 후 ◎개인별에 체크하시면\r\n"
                       "수신자가 1명만 보입니다"),
        ui::Buttons::YesNo, ui::Icon::None, QStringLiteral("이메일복사"));
    if (answer == ui::Answer::No) sys::openUrl(mailLink(walk.addresses));
    return answer;
}

QUrl homePageUrl(const QString& text) {
    if (text.isEmpty()) return {};
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const QUrl url(scheme.match(text).hasMatch() ? text : QStringLiteral("http://") + text);
    const QString s = url.scheme().toLower();
    if (!url.isValid() || (s != QLatin1String("http") && s != QLatin1String("https")) || url.host().isEmpty())
        return {};
    return url;
}

void xCmdInternet_Click(const QString& homePage) {
    const QUrl url = homePageUrl(homePage);
    if (!url.isEmpty()) sys::openUrl(url);
}

QString manualUrl() { return installSetting(QStringLiteral("help/manualUrl")).trimmed(); }

QString remoteSupportUrl() { return Api::ServiceBase() + QStringLiteral("/remote.htm"); }

void mnuHelp0_Click() {
    gWebUrl = manualUrl();
    if (gWebUrl.isEmpty()) {
        ui::info(QStringLiteral("설명서의 주소가 설정되어 있지 않습니다."), gAppTitle);
        return;
    }
    openOrSay(QUrl(gWebUrl), gWebUrl, QStringLiteral("설명서를 열 수 없습니다."));
}

void mnuHelp1_Click() {
    const QString path = QDir(gAppPath).filePath(QStringLiteral("info.txt"));
    if (saidMissing(path)) return;
    openOrSay(QUrl::fromLocalFile(path), QDir::toNativeSeparators(path), QStringLiteral("info.txt 파일을 열 수 없습니다."));
}

}  // namespace TopMenu
