// The SMS window's top-left corner: sign-in by password or social account,
// the signed-in panel, log-out and the edit link.
#include "sms/frmSms.h"

#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/AccountLists.h"
#include "shared/Account.h"
#include "shared/Api.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/PassOver.h"
#include "shared/SettingsFile.h"
#include "shell/RememberedSignIn.h"
#include "shell/SocialSignIn.h"
#include "sms/ApiSms.h"
#include "sms/FlagWhile.h"
#include "sms/Money.h"
#include "sms/SmsSettings.h"
#include "sms/SmsSites.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace {

// Name of the dynamic property that stores state on the widgets: the sign-in state on xTxtId, the
// bare account id on gLblOut[1] and the account's email on xTxtSendNo.
const char* const kTag = "Tag";
constexpr int kVbEnter = 13;
constexpr int kVbUp = 38;
constexpr int kVbDown = 40;

}  // namespace

// The state lives in xTxtId's Tag, not in a flag of its own. Both "LogOut" and an empty Tag count
// as signed out, so the text compared here must stay the same as the one afterSignIn writes.
bool frmSms::signedIn() const { return xTxtId->property(kTag).toString() == QStringLiteral("Login"); }

// Password sign-in. Both boxes must be filled before the service is asked; a refusal resets the
// labels, balance and Tag, and a success names the account and goes on to afterSignIn.
void frmSms::XbtLogin_Click() {
    // A social sign-in that waits keeps its listener and its code.
    if (socialWaiting_) return;
    trap("frmSmsAPI", "XbtLogin_Click", [&] {
        if (xTxtId->text().isEmpty()) {
            ui::info(QStringLiteral("아이디를 입력하세요"), gAppTitle);
            xTxtId->setFocus();
            return;
        }
        if (xTxtPass->text().isEmpty()) {
            ui::info(QStringLiteral("비밀번호를 입력하세요"), gAppTitle);
            xTxtPass->setFocus();
            return;
        }
        const QString id = xTxtId->text();
        int payment = 0;
        QString mphone, email;
        // payment, mphone and email are filled by the call; payment is then passed to afterSignIn
        // as the balance.
        if (!Api::SmsLogin(id, xTxtPass->text(), payment, mphone, email)) {
            // A quiet sign-in shows no message when refused and empties the password box.
            // Otherwise the user is told, and the typed password stays for correction.
            if (mQuietLogin) xTxtPass->clear();
            else ui::info(QStringLiteral("아이디 또는 비밀번호가 정확하지 않습니다."), gAppTitle);
            gLblOut[1]->clear();
            gLblOut[2]->clear();
            mBalance = 0;
            xTxtId->setProperty(kTag, QString());
            return;
        }
        // The label shows the id with the polite suffix, while its Tag keeps the bare id for code
        // that needs the account itself.
        gLblOut[1]->setText(id + QStringLiteral("님"));
        gLblOut[1]->setProperty(kTag, id);
        afterSignIn(payment, mphone, email);
    });
}

// Shared end of both sign-in ways. The order counts for the sender number: the file's number is
// put in first and a fixed group sender may replace it at the end.
void frmSms::afterSignIn(int balance, const QString& mphone, const QString& email) {
    passOver([&] {
        gLblOut[2]->setText(wonText(balance));
        mBalance = balance;
    });
    passOver([&] {
        QString phone = mphone;
        const QString digits = Gm::Su(phone);
        const QString file = SmsSettings::sendNoPath();
        // The first sign-in without a file stores the account's number. A file that exists is left
        // alone, so its first line wins over the account's number; an empty file or blank first
        // line falls back to the digits just worked out.
        if (!SettingsFile::exists(file)) SettingsFile::writeLines(file, {digits});
        const QStringList lines = SettingsFile::readLines(file);
        const QString first = lines.isEmpty() ? QString() : lines[0];
        xTxtSendNo->setText(first.isEmpty() ? digits : first);
    });
    passOver([&] { xTxtSendNo->setProperty(kTag, email); });
    passOver([&] {
        xPicLogout->show();
        xPicLogout->raise();
        xCmdMoney->show();
        xTxtSendNo->show();
        // From here signedIn() answers true; psProvLoad and the fixed sender below run with that
        // state set.
        xTxtId->setProperty(kTag, QStringLiteral("Login"));
    });
    passOver([&] { psProvLoad(); });
    passOver([&] {
        // An empty setting keeps what the file gave: no invented number is sent from.
        const QString fixed = AccountLists::smsGroupSender();
        // This replaces the number in the box but does not rewrite the file, so the stored number
        // is there again once the switch is off.
        if (AccountLists::on(AccountLists::Switch::SmsGroupSender, gUserId, {}) && !fixed.isEmpty())
            xTxtSendNo->setText(fixed);
    });
}

// Social sign-in: the exchange's reply yields an access token, the token yields the SMS account,
// and afterSignIn finishes as it does for a password.
void frmSms::gLblOAuth_Click(int index) {
    if (socialWaiting_) return;
    const QString provider = OAuthProviderOf(index);
    if (provider.isEmpty()) return;
    // Held until the function ends, so that a second click here or on the password button returns
    // at once while the exchange runs. It comes after the early returns, which must not touch the
    // flag.
    const FlagWhile waiting(socialWaiting_);
    trap("frmSmsAPI", "gLblOAuth_Click", [&] {
        // The callback reports closing_, so the wait can learn that the window is going away. An
        // empty reply ends the attempt without a message.
        const QString reply = SocialExchange(provider, kOAuthWaitSeconds, [this] { return closing_; });
        if (reply.isEmpty()) return;
        const QString token = Api::JsonValue(reply, QStringLiteral("accessToken"));
        if (token.isEmpty()) {
            tellNotLinked(SmsSites::webSite(), SmsSites::webSite());
            return;
        }
        QString id, mphone, email;
        int payment = 0;
        if (!Api::SmsLoginToken(token, id, payment, mphone, email)) {
            ui::warn(QStringLiteral("문자 서비스에 가입되지 않은 계정이거나 로그인에 실패했습니다."), gAppTitle);
            return;
        }
        passOver([&] {
            xTxtId->setText(id);
            xTxtPass->clear();
        });
        passOver([&] {
            // The first non-empty value names the user: name, then email from the reply, then the
            // SMS account's email, then the id. If the first three are empty, the label shows the
            // id plus the suffix.
            QString name = Api::JsonValue(reply, QStringLiteral("name"));
            if (name.isEmpty()) name = Api::JsonValue(reply, QStringLiteral("email"));
            if (name.isEmpty()) name = email;
            if (name.isEmpty()) name = id;
            gLblOut[1]->setText(name + QStringLiteral("님"));
            gLblOut[1]->setProperty(kTag, id);
        });
        afterSignIn(payment, mphone, email);
        passOver([&] { RememberedSignIn::writeThreeLines(id, QString(), xChkRem->isChecked()); });
    });
}

// Signing out hides the signed-in controls and empties the password but leaves the id in its box,
// ready for the next sign-in. The Tag change makes signedIn() false.
void frmSms::XBtLogOut_Click() {
    trap("frmSmsAPI", "XBtLogOut_Click", [&] {
        xTxtPass->clear();
        xPicLogout->hide();
        xCmdMoney->hide();
        xTxtSendNo->hide();
        xTxtId->setProperty(kTag, QStringLiteral("LogOut"));
    });
}

void frmSms::XBtEdit_Click() {
    passOver([&] {
        ui::info(QStringLiteral("운영사 홈페이지에 접속됩니다. 로그인 후 회원정보를 변경하세요!!!"), gAppTitle);
        sys::openUrl(QUrl(SmsSites::webSite()));
    });
}

// Enter and Down send a Tab key, which moves the focus on to the next control.
void frmSms::xTxtId_KeyDown(int keyCode, int) {
    if (keyCode == kVbEnter || keyCode == kVbDown) Gm::ShellSendKeys(QStringLiteral("{tab}"), false);
}

// Up sends Shift+Tab to go back; Enter and Down sign in through the button's handler, so the
// checks for empty boxes and a waiting social sign-in apply here too.
void frmSms::xTxtPass_KeyDown(int keyCode, int) {
    if (keyCode == kVbUp) Gm::ShellSendKeys(QStringLiteral("+{tab}"), false);
    else if (keyCode == kVbEnter || keyCode == kVbDown) XbtLogin_Click();
}

void frmSms::xChkRem_KeyDown(int keyCode, int shift) { xTxtPass_KeyDown(keyCode, shift); }
