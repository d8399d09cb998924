#include "sms/frmMember.h"

#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/FindState.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shared/PassOver.h"
#include "shared/Twips.h"
#include "sms/AccountStore.h"
#include "sms/frmServer.h"
#include "sms/frmSms.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

namespace {

const char* const kSource = "frmMember";
const QString kNoConnection = QStringLiteral("연결에 실패하였습니다. 인터넷연결을 확인하여 주십시요");

void say(const QString& text) { ui::info(text, gAppTitle); }

// The operator's texts of the terms, when the installation has them.
QString operatorText(const char* file) {
    QFile f(QDir(gAppPath).filePath(QString::fromUtf8(file)));
    return f.open(QIODevice::ReadOnly) ? Cp949::decode(f.readAll()) : QString();
}

}  // namespace

frmMember::frmMember(frmSms* sms, QWidget* parent) : QDialog(parent), sms_(sms) {
    setObjectName(QStringLiteral("frmMember"));
    setWindowTitle(QStringLiteral("SMS 회원가입"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(7200, 8100));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setPlainText(operatorText("약관.txt"));
    setTwips(RichTextBox1, 120, 120, 6960, 3900);
    RichTextBox2 = new QTextBrowser(this);
    RichTextBox2->setObjectName(QStringLiteral("RichTextBox2"));
    RichTextBox2->setPlainText(operatorText("스팸규약.txt"));
    setTwips(RichTextBox2, 120, 4140, 6960, 2700);
    xChkDong = new QCheckBox(QStringLiteral("위 약관및 규약에 동의합니다"), this);
    xChkDong->setObjectName(QStringLiteral("xChkDong"));
    setTwips(xChkDong, 120, 6960, 4200, 300);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    Picture1->setPalette(white);
    setTwips(Picture1, 0, 0, 7200, 7320);
    Picture1->hide();
    const char* captions[] = {"아이디", "비밀번호", "비밀번호 확인", "성명", "주민번호", "휴대폰", "전화", "E-mail", "회사명"};
    for (int i = 0; i < 9; ++i) {
        auto* caption = new QLabel(QString::fromUtf8(captions[i]), Picture1);
        setTwips(caption, 480, 720 + i * 660, 1500, 330);
        xTxtMember[i] = new QLineEdit(Picture1);
        xTxtMember[i]->setObjectName(QStringLiteral("xTxtMember(%1)").arg(i));
        setTwips(xTxtMember[i], 2040, 720 + i * 660, 3000, 330);
        xTxtMember[i]->installEventFilter(this);
    }
    for (int i : {1, 2}) {
        xTxtMember[i]->setEchoMode(QLineEdit::Password);
        xTxtMember[i]->setMaxLength(20);
    }
    xTxtMember[4]->hide();
    // The resident registration number is never asked: a white strip covers its row.
    Picture2 = new QFrame(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    Picture2->setPalette(white);
    setTwips(Picture2, 360, 720 + 4 * 660 - 60, 6480, 450);
    const int besides[] = {5, 6, 4};
    for (int i = 0; i < 3; ++i) {
        Label1[i] = new QLabel(QStringLiteral("'-'은 생략"), Picture1);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        setTwips(Label1[i], 5160, 720 + besides[i] * 660, 1500, 330);
    }
    Picture2->raise();

    const char* buttons[] = {"다음", "닫기"};
    for (int i = 0; i < 2; ++i) {
        xCmdNext[i] = new QPushButton(QString::fromUtf8(buttons[i]), this);
        xCmdNext[i]->setObjectName(QStringLiteral("xCmdNext(%1)").arg(i));
        xCmdNext[i]->setAutoDefault(false);
        setTwips(xCmdNext[i], 2280 + i * 1380, 7470, 1260, 450);
        connect(xCmdNext[i], &QPushButton::clicked, this, [this, i] { xCmdNext_Click(i); });
    }
    xCmdNext[0]->setEnabled(false);
    connect(xChkDong, &QCheckBox::clicked, this, [this] { xChkDong_Click(); });
}

frmMember::Mode frmMember::mode() const {
    if (gFindFrom == QStringLiteral("edit")) return Mode::Edit;
    if (sms_ && !sms_->xPicLogout->isHidden()) return Mode::SmsEdit;
    return Mode::SignUp;
}

void frmMember::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void frmMember::Form_Activate() {
    trap(kSource, "Form_Activate", [&] {
        const Mode m = mode();
        if (m == Mode::SignUp) return;
        if (m == Mode::Edit) sEdit_Login();
        else sEdit();
        xCmdNext[0]->setEnabled(true);
        Picture1->show();
        xTxtMember[0]->setEnabled(false);
        xTxtMember[3]->setFocus();
    });
}

void frmMember::load(const QString& id, const QString& password, const char* procedure) {
    try {
        const std::optional<AccountStore::Account> a = AccountStore::load(id, password);
        if (!a) {
            say(QStringLiteral("아이디 또는 비밀번호가 정확하지 않습니다."));
            return;
        }
        const QString values[] = {a->id, password, password, a->name, a->jumin, a->mphone, a->phone, a->email, a->company};
        for (int i = 0; i < 9; ++i) xTxtMember[i]->setText(values[i]);
    } catch (const std::exception& e) {
        ErrLog(QString::fromLatin1(kSource), QString::fromLatin1(procedure), e);
        say(kNoConnection);
    }
}

void frmMember::sEdit_Login() { load(gUserId, gUserPwd, "sEdit_Login"); }

void frmMember::sEdit() {
    if (sms_) load(sms_->xTxtId->text(), sms_->xTxtPass->text(), "sEdit");
}

void frmMember::xChkDong_Click() {
    trap(kSource, "xChkDong_Click", [&] {
        if (xChkDong->isChecked()) xCmdNext[0]->setEnabled(true);
    });
}

void frmMember::xCmdNext_Click(int index) {
    trap(kSource, "xCmdNext_Click", [&] {
        if (index == 1) {
            close();
            return;
        }
        if (Picture1->isHidden()) {
            Picture1->show();
            xTxtMember[0]->setFocus();
            return;
        }
        const auto refuse = [&](const char* text, int box) {
            say(QString::fromUtf8(text));
            xTxtMember[box]->setFocus();
        };
        if (xTxtMember[0]->text().isEmpty()) return refuse("아이디를 입력해 주세요", 0);
        if (xTxtMember[0]->text().compare(QStringLiteral("user"), Qt::CaseInsensitive) == 0)
            return refuse("user 아이디는 존재합니다", 0);
        if (xTxtMember[3]->text().isEmpty()) return refuse("이름을 입력해 주세요", 3);
        if (xTxtMember[5]->text().isEmpty()) return refuse("휴대폰을 입력해 주세요", 5);
        if (xTxtMember[7]->text().isEmpty()) return refuse("E-mail주소를 입력해 주세요", 7);
        if (xTxtMember[1]->text() != xTxtMember[2]->text()) {
            xTxtMember[1]->clear();
            xTxtMember[2]->clear();
            return refuse("패스워드가 일치하지 않습니다.", 1);
        }
        const Mode m = mode();
        if (!sServer()) {
            say(QStringLiteral("등록에 실패하였습니다"));
            return;
        }
        if (m == Mode::Edit) {
            say(QStringLiteral("정상적으로 수정되었습니다."));
            gUserPwd = xTxtMember[1]->text();
        } else if (sms_) {
            sms_->setProperty("Tag", QStringLiteral("OK"));
            say(m == Mode::SmsEdit ? QStringLiteral("정상적으로 수정되었습니다.") : QStringLiteral("정상적으로 등록되었습니다."));
            sms_->xTxtId->setText(xTxtMember[0]->text());
            sms_->xTxtPass->setText(xTxtMember[1]->text());
            // The signed-in panel shows only after a sign-in that succeeded.
            sms_->XbtLogin_Click();
        } else {
            say(QStringLiteral("정상적으로 등록되었습니다."));
        }
        close();
    });
}

bool frmMember::sServer() {
    const Mode m = mode();
    try {
        QString mobile = xTxtMember[5]->text(), phone = xTxtMember[6]->text();
        const AccountStore::Account a{xTxtMember[0]->text(), xTxtMember[3]->text(), xTxtMember[4]->text(),
                                      Gm::Su(mobile),        Gm::Su(phone),         xTxtMember[7]->text(),
                                      xTxtMember[8]->text()};
        if (m == Mode::SignUp) {
            if (AccountStore::idTaken(a.id)) {
                say(QStringLiteral("같은 아이디가 존재합니다"));
                xTxtMember[0]->setFocus();
                return false;
            }
            if (AccountStore::mobileTaken(a.mphone)) {
                say(QStringLiteral("동일휴대폰번호로 등록된 회원이 있습니다"));
                xTxtMember[5]->setFocus();
                return false;
            }
            AccountStore::insert(a, xTxtMember[1]->text(), sys::today());
            if (sms_) {
                sms_->gLblOut[1]->setText(a.id + QStringLiteral("님"));
                sms_->gLblOut[2]->setText(QStringLiteral("현재 잔액 0 원"));
            }
        } else {
            AccountStore::update(a, xTxtMember[1]->text(), sys::today());
        }
        return true;
    } catch (const std::exception& e) {
        ErrLog(QString::fromLatin1(kSource), QStringLiteral("sServer"), e);
        say(QStringLiteral("회원등록중 오류가 발생했습니다.운영사로 연락주세요"));
        return false;
    }
}

void frmMember::xTxtMember_KeyDown(int index, int keyCode, int) {
    if (keyCode == 13 || keyCode == 40) Gm::ShellSendKeys(QStringLiteral("{tab}"), false);
    else if (keyCode == 38 && index != 0) Gm::ShellSendKeys(QStringLiteral("+{tab}"), false);
}

bool frmMember::consoleEntryOpens() const {
    const QString developer = installSetting(QStringLiteral("operatorDb/developerFolder"));
    return xTxtMember[0]->text().startsWith(QStringLiteral("hoewon")) && !developer.isEmpty() &&
           gAppPath.left(5).compare(developer.left(5), Qt::CaseInsensitive) == 0 &&
           xTxtMember[7]->text() == installSetting(QStringLiteral("operatorDb/consoleCode"), QStringLiteral("26130548"));
}

void frmMember::xTxtMember_DblClick(int index) {
    trap(kSource, "xTxtMember_DblClick", [&] {
        if (index != 7 || !consoleEntryOpens()) return;
        frmServer console(this);
        ui::showModal(console);
    });
}

bool frmMember::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 9; ++i) {
        if (watched != xTxtMember[i]) continue;
        if (event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(event);
            const int code = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ? 13
                             : k->key() == Qt::Key_Down                              ? 40
                             : k->key() == Qt::Key_Up                                ? 38
                                                                                     : 0;
            if (code) {
                xTxtMember_KeyDown(i, code, 0);
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            xTxtMember_DblClick(i);
        }
    }
    return QDialog::eventFilter(watched, event);
}
