// The SMS window's two ways out to the web: buying credit (the operator's
// payment page, or the provider's site with Aligo) and registering a sender
// number on the operator's home page.
#include "sms/frmSms.h"

#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/Api.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"
#include "sms/ApiSms.h"
#include "sms/SmsSites.h"
#include "sms/frmWeb.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

void frmSms::xCmdMoney_Click() {
    trap("frmSmsAPI", "xCmdMoney_Click", [&] {
        if (pfSmsProvider() == QStringLiteral("aligo")) {
            sys::openUrl(QUrl(SmsSites::aligoSite()));
            return;
        }
        QString phone = xTxtSendNo->text();
        gWebUrl = Api::ServiceBase() + QStringLiteral("/hoewon/index.asp?id=") + Api::ApiUrlEnc(xTxtId->text()) +
                  QStringLiteral("&phone=") + Api::ApiUrlEnc(Gm::Su(phone)) + QStringLiteral("&email=") +
                  Api::ApiUrlEnc(xTxtSendNo->property("Tag").toString());
        frmWeb payment(xPicLogout->property("Tag").toString(), xPicLogin->property("Tag").toString(), this);
        ui::showModal(payment);
        // Signed out with the password kept: one press of the sign-in button
        // brings the new balance.
        xPicLogout->hide();
        xCmdMoney->hide();
        xTxtSendNo->hide();
        xTxtId->setProperty("Tag", QStringLiteral("LogOut"));
    });
}

void frmSms::xCmdReg_phone_Click() {
    passOver([] {
        ui::info(QStringLiteral("운영사 홈페이지에 접속됩니다. 홈페이지-문자/카톡메뉴에서 발신번호 등록 해주세요 !!!"), gAppTitle);
        sys::openUrl(QUrl(Api::ServiceBase()));
    });
}
