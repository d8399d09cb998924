// The choice between the operator's own sending and Aligo in the signed-in
// panel, the balance of the chosen sender, and the Aligo link.
#include "sms/frmSms.h"

#include "platform/ui/Ui.h"
#include "shared/ErrLog.h"
#include "shared/PassOver.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"
#include "shared/WaitCursor.h"
#include "sms/ApiSms.h"
#include "sms/Money.h"
#include "sms/SmsSettings.h"
#include "sms/SmsSites.h"
#include "sms/xFrmAligo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kAligo = QStringLiteral("aligo");
const QString kAligoTitle = QStringLiteral("알리고");

QFont gulim9() {
    QFont f(QStringLiteral("굴림"));
    f.setPointSizeF(9);
    return f;
}

}  // namespace

// Creates the provider controls as children of xPicLogout, which then owns them. It has to run
// before anything calls selectProvider, because that function uses the radio buttons without a
// null test.
void frmSms::psProvControls() {
    passOver([&] {
        xPicLogin->raise();
        // Raised second, so xPicLogout ends up above xPicLogin where the two overlap.
        xPicLogout->raise();
    });
    passOver([&] {
        optProvTS = new QRadioButton(QStringLiteral("운영사"), xPicLogout);
        optProvTS->setObjectName(QStringLiteral("optProvTS"));
        optProvTS->setFont(gulim9());
        setTwips(optProvTS, 150, 60, 1250, 285);
        optProvAL = new QRadioButton(QStringLiteral("알리고"), xPicLogout);
        optProvAL->setObjectName(QStringLiteral("optProvAL"));
        optProvAL->setFont(gulim9());
        setTwips(optProvAL, 1420, 60, 950, 285);

        cmdAligo = new QLabel(QStringLiteral("알리고 연동"), xPicLogout);
        cmdAligo->setObjectName(QStringLiteral("cmdAligo"));
        QFont link = gulim9();
        link.setUnderline(true);
        cmdAligo->setFont(link);
        QPalette blue = cmdAligo->palette();
        blue.setColor(QPalette::WindowText, Qt::blue);
        cmdAligo->setPalette(blue);
        cmdAligo->setAttribute(Qt::WA_TranslucentBackground);
        cmdAligo->setToolTip(QStringLiteral("알리고 아이디와 API Key 를 연결합니다"));
        cmdAligo->setCursor(Qt::PointingHandCursor);
        moveTwips(cmdAligo, 2450, 90);
        cmdAligo->adjustSize();
        // A QLabel has no clicked signal, so the window watches the label's events through its own
        // eventFilter.
        cmdAligo->installEventFilter(this);

        lblAligoCnt = new QLabel(xPicLogout);
        lblAligoCnt->setObjectName(QStringLiteral("lblAligoCnt"));
        lblAligoCnt->setFont(gulim9());
        lblAligoCnt->setAlignment(Qt::AlignCenter);
        lblAligoCnt->setAttribute(Qt::WA_TranslucentBackground);
        QPalette grey = lblAligoCnt->palette();
        grey.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
        lblAligoCnt->setPalette(grey);
        setTwips(lblAligoCnt, 300, 1530, 3400, 225);
        lblAligoCnt->hide();

        // toggled fires for the button switched off as well as for the one switched on; the test
        // lets only the newly chosen one act.
        connect(optProvTS, &QRadioButton::toggled, this, [this](bool on) {
            if (on) optProvTS_Click();
        });
        connect(optProvAL, &QRadioButton::toggled, this, [this](bool on) {
            if (on) optProvAL_Click();
        });
    });
    // Not the user's choice: nothing shown, nothing saved.
    passOver([&] { selectProvider(optProvTS); });
}

// Checks an option from code without running its click handler. setChecked emits toggled at once,
// inside this call, so the handler sees mProvSetting still true and returns. Callers that want the
// choice shown or saved must do it themselves afterwards.
void frmSms::selectProvider(QRadioButton* option) {
    mProvSetting = true;
    option->setChecked(true);
    mProvSetting = false;
}

// Gives an empty string for the operator's own sending, and also before psProvControls has made
// the buttons. The settings file says "service" for that same choice, so the two values must not
// be compared directly.
QString frmSms::pfSmsProvider() const { return optProvAL && optProvAL->isChecked() ? kAligo : QString(); }

// Settles the provider from two sources: the first line of the settings file wins, and
// gSmsProv.provider counts only if the file is absent or that line is blank. Case and outer blanks
// don't matter, so " Aligo " is read as "aligo". Nothing is written back here.
void frmSms::psProvLoad() {
    QString choice;
    passOver([&] {
        const QString file = SmsSettings::smsProvPath();
        if (SettingsFile::exists(file)) {
            const QStringList lines = SettingsFile::readLines(file);
            if (!lines.isEmpty()) choice = lines[0].trimmed().toLower();
        }
        if (choice.isEmpty()) choice = Api::gSmsProv.provider.toLower();
    });
    passOver([&] {
        // Aligo is selected only when an Aligo id is known as well. Every other case, an unknown
        // word included, falls back to the operator, while the file keeps its own word.
        selectProvider(choice == kAligo && !Api::gSmsProv.aligoUserId.isEmpty() ? optProvAL : optProvTS);
    });
    passOver([&] { psAligoBalanceShow(); });
    // The stored error is shown only if Aligo ended up selected, so a user of the operator's
    // sending isn't bothered with it.
    passOver([&] {
        if (pfSmsProvider() == kAligo && !Api::gSmsProv.aligoError.isEmpty())
            ui::warn(QStringLiteral("알리고 발송 가능 건수를 불러오지 못했습니다.\r\n\r\n") + Api::gSmsProv.aligoError +
                         QStringLiteral("\r\n\r\n알리고 사이트의 API 키와 발송서버 IP 등록을 확인해 주세요."),
                     kAligoTitle);
    });
}

// Repaints the balance from gSmsProv and mBalance without asking the server. Callers therefore
// change the selection and refresh those figures first.
void frmSms::psAligoBalanceShow() {
    passOver([&] {
        const bool aligo = pfSmsProvider() == kAligo;
        const Api::ProviderBlock& b = Api::gSmsProv;
        gLblOut[3]->setText(aligo ? QStringLiteral("알리고잔액 :") + QString(14, u' ') + QStringLiteral("원")
                                  : QStringLiteral("현재잔액 :") + QString(15, u' ') + QStringLiteral("원"));
        gLblOut[2]->setText(wonText(aligo ? b.aligoPoint : mBalance));
        gLblOut[2]->setToolTip(aligo ? QStringLiteral("단문 건수 × 단문 단가로 계산한 금액입니다") : QString());
        lblAligoCnt->setText(QStringLiteral("(단문 ") + wonText(b.smsCnt) + QStringLiteral("건 / 장문 ") +
                             wonText(b.lmsCnt) + QStringLiteral("건)"));
        lblAligoCnt->setVisible(aligo);
        xCmdMoney->setToolTip(aligo ? QStringLiteral("알리고 사이트에서 충전합니다") : QString());
        placeBalance();
    });
}

void frmSms::psProvSave() {
    passOver([&] {
        // The operator's choice is written as a word of its own, because psProvLoad would take a
        // blank line for no choice at all.
        const QString word = pfSmsProvider() == kAligo ? kAligo : QStringLiteral("service");
        SettingsFile::writeLines(SmsSettings::smsProvPath(), {word});
        Api::gSmsProv.provider = word;
    });
}

void frmSms::optProvTS_Click() {
    if (mProvSetting) return;
    trap("frmSmsAPI", "optProvTS_Click", [&] {
        psAligoBalanceShow();
        psProvSave();
    });
}

void frmSms::optProvAL_Click() {
    if (mProvSetting) return;
    trap("frmSmsAPI", "optProvAL_Click", [&] {
        // The setup dialogs come up only while no Aligo id is known. If they are cancelled or
        // fail, the selection goes back to the operator, and the two calls below then show and
        // save that choice.
        if (Api::gSmsProv.aligoUserId.isEmpty() && !bAligoSetup()) selectProvider(optProvTS);
        psAligoBalanceShow();
        psProvSave();
    });
}

void frmSms::cmdAligo_Click() {
    trap("frmSmsAPI", "cmdAligo_Click", [&] {
        // Unlike the radio button, the link opens the setup even when an id is already known. A
        // cancelled or failed setup leaves the current provider untouched.
        if (!bAligoSetup()) return;
        selectProvider(optProvAL);
        psAligoBalanceShow();
        psProvSave();
    });
}

// Asks for the id, the key and, if the password box is empty, the password, then stores or checks
// the link. The result stays false on each early return, so leaving any one of the prompts empty
// counts as not linked.
bool frmSms::bAligoSetup() {
    bool linked = false;
    trap("frmSmsAPI", "bAligoSetup", [&] {
        const QString prompt =
            QStringList{QStringLiteral("알리고(") + SmsSites::aligoSite() + QStringLiteral(")에 가입한 아이디를 입력하세요."),
                        QString(),
                        QStringLiteral("※ 알리고 사이트 [문자API > 신청/인증] 에서"),
                        QStringLiteral("   API Key 를 발급받고, 발송 서버 IP 에"),
                        QStringLiteral("   ") + SmsSites::sendingServer() + QStringLiteral(" 을 등록해 주세요."),
                        QString(),
                        QStringLiteral("자세한 방법 : ") + SmsSites::aligoGuide()}
                .join(QStringLiteral("\r\n"));
        const QString aligoId =
            ui::inputBox(prompt, QStringLiteral("알리고 연동 (1/2)"), Api::gSmsProv.aligoUserId).trimmed();
        if (aligoId.isEmpty()) return;
        // The mask of the stored key is offered only if the id is unchanged, as it belongs to that
        // id alone.
        const QString key = xFrmAligo::AskKey(
            aligoId, aligoId == Api::gSmsProv.aligoUserId ? Api::gSmsProv.aligoKeyMask : QString(), this);
        if (key.isEmpty()) return;
        // Asked for this request only after a social sign-in; never kept.
        QString password = xTxtPass->text();
        if (password.isEmpty())
            password = ui::maskedInputBox(QStringLiteral("확인을 위해 운영사 비밀번호를 입력하세요."),
                                          QStringLiteral("알리고 연동"));
        if (password.isEmpty()) return;

        QString message;
        {
            // The inner block ends the wait cursor before the message boxes below open.
            const WaitCursor hourglass;
            const QString account = xTxtId->text();
            if (key != QStringLiteral("=KEEP")) {
                linked = Api::SmsAligoSave(account, password, aligoId, key, message);
                // The link counts as made once the save succeeds. This call only fetches the
                // balance for the message below, and its result doesn't alter the outcome.
                if (linked) Api::SmsAligoRemain(account, password);
            } else {
                // With "=KEEP" no key is sent. A successful balance request is what shows that the
                // existing link works.
                linked = Api::SmsAligoRemain(account, password);
                if (!linked)
                    message = QStringLiteral("알리고 잔액을 불러오지 못했습니다.\r\n\r\n") + Api::gSmsProv.aligoError;
            }
        }
        // The reply may contain a backslash and an n as two characters; they become a real line
        // break for the message box.
        message.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
        const Api::ProviderBlock& b = Api::gSmsProv;
        if (linked)
            ui::info(QStringLiteral("알리고 연동을 저장했습니다.\r\n알리고 잔액 : ") + wonText(b.aligoPoint) +
                         QStringLiteral("원 (단문 ") + wonText(b.smsCnt) + QStringLiteral("건 / 장문 ") +
                         wonText(b.lmsCnt) + QStringLiteral("건)"),
                     kAligoTitle);
        else
            ui::warn(message.isEmpty() ? QStringLiteral("알리고 연동을 저장하지 못했습니다.") : message, kAligoTitle);
    });
    return linked;
}
