#include "shell/xFrmLoginAPI.h"

#include "shared/PassOver.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/Api.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shell/SocialMarks.h"
#include "shared/OAuthProvider.h"
#include "shared/Twips.h"
#include "shared/UserInfo.h"
#include "shell/AutoUpdate.h"
#include "shell/EndProgram.h"
#include "shell/RememberedSignIn.h"
#include "shell/SignIn.h"
#include "shell/SignInActivation.h"
#include "shell/SocialSignIn.h"
#include "shell/Viri35.h"
#include "shell/frmWebRemote.h"
#include "shell/TopMenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

namespace {

constexpr const char* kSource = "xfrmLoginAPI";
const QColor kBackground(182, 232, 221);


QFont namedFont(const char* family, double points, bool bold = false) {
    QFont f(QString::fromUtf8(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void fillBackground(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
}

QLabel* transparentLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// Only the window's background, the lower frame and the title line drag the
// window; everything else keeps its mouse moves to itself.
void keepMouseMoves(QWidget* w) { w->setAttribute(Qt::WA_NoMousePropagation); }

QPushButton* pictureButton(const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    keepMouseMoves(b);
    return b;
}

// The strip behind the three social sign-in areas.
class SocialStrip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double lefts[] = {60, 1770, 3510};
        p.setFont(namedFont("굴림", 9, true));
        for (int i = 0; i < 3; ++i)
            drawSocialMark(p, twipsRect(lefts[i], 30, 1545, 330), i,
                           Api::OAuthProvKo(socialProviderCode(i)) + QStringLiteral(" 로그인"));
    }
};

}  // namespace

QList<QPair<QWidget*, QWidget*>> xFrmLoginAPI::overlapsByDesign() const {
    QList<QPair<QWidget*, QWidget*>> out{{Picture1, Shape1}};
    for (QLabel* area : gLblOAuth) out.push_back({area, Image1});
    return out;
}

QList<QWidget*> xFrmLoginAPI::cutByDesign() const { return {lblInfo}; }

xFrmLoginAPI::xFrmLoginAPI(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("xFrmLoginAPI"));
    setWindowTitle(QStringLiteral("회원관리 로그인"));
    setFixedSize(twipsSize(5175, 6300));
    fillBackground(this, kBackground);

    Shape1 = new QFrame(this);
    setTwips(Shape1, 135, 180, 4950, 465);
    Shape1->setStyleSheet(QStringLiteral("QFrame { border: 4px solid rgb(43, 153, 131); background: transparent; }"));
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Picture1 = new QWidget(this);
    setTwips(Picture1, 165, 210, 4815, 384);
    fillBackground(Picture1, kBackground);
    keepMouseMoves(Picture1);
    Label1 = transparentLabel(QString(), Picture1);
    setTwips(Label1, 60, 30, 4695, 330);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(namedFont("굴림체", 11.25, true));
    Label1->installEventFilter(this);

    Frame1 = new QFrame(this);
    setTwips(Frame1, 72, 780, 5025, 1260);
    keepMouseMoves(Frame1);
    gLblid[0] = transparentLabel(QStringLiteral("아 이 디"), Frame1);
    setTwips(gLblid[0], 324, 290, 870, 255);
    gLblid[1] = transparentLabel(QStringLiteral("패스워드"), Frame1);
    setTwips(gLblid[1], 330, 640, 870, 255);
    txtId = new QLineEdit(Frame1);
    setTwips(txtId, 1215, 200, 2265, 345);
    txtPassWd = new QLineEdit(Frame1);
    setTwips(txtPassWd, 1215, 560, 2265, 345);
    txtPassWd->setEchoMode(QLineEdit::Password);
    for (QLineEdit* box : {txtId, txtPassWd}) {
        box->setFont(namedFont("굴림", 11.25));
        box->setMaxLength(50);
        keepMouseMoves(box);
    }
    txtPassWd->installEventFilter(this);
    txtId->installEventFilter(this);
    for (QLabel* label : gLblid) label->installEventFilter(this);
    xcmdOk = pictureButton(QStringLiteral("확인"), Frame1);
    setTwips(xcmdOk, 3720, 180, 1020, 360);
    xcmdCancel = pictureButton(QStringLiteral("취소"), Frame1);
    setTwips(xcmdCancel, 3720, 570, 1020, 360);
    xChkRem = new QCheckBox(QStringLiteral("아이디/패스워드 저장"), Frame1);
    setTwips(xChkRem, 330, 960, 2244, 255);
    xChkRem->setFont(namedFont("굴림", 8.25));
    keepMouseMoves(xChkRem);

    Image1 = new SocialStrip(this);
    setTwips(Image1, 0, 2190, 5115, 390);
    keepMouseMoves(Image1);
    const double oauthLefts[] = {60, 1770, 3510};
    const double oauthTops[] = {2220, 2250, 2250};
    for (int i = 0; i < 3; ++i) {
        gLblOAuth[i] = transparentLabel(QString(), this);
        setTwips(gLblOAuth[i], oauthLefts[i], oauthTops[i], 1545, 375);
        gLblOAuth[i]->setCursor(Qt::PointingHandCursor);
        keepMouseMoves(gLblOAuth[i]);
        gLblOAuth[i]->installEventFilter(this);
    }

    RichTextBox1 = new QTextEdit(this);
    setTwips(RichTextBox1, 67, 2670, 5025, 2595);
    RichTextBox1->setAcceptRichText(false);
    keepMouseMoves(RichTextBox1);

    Frame2 = new QFrame(this);
    setTwips(Frame2, 0, 5280, 5010, 1020);
    fillBackground(Frame2, kBackground);
    Frame2->installEventFilter(this);
    xCmdFindiD = pictureButton(QStringLiteral("아이디/비밀번호 찾기"), Frame2);
    setTwips(xCmdFindiD, 60, 30, 1800, 300);
    xCmdMember = pictureButton(QStringLiteral("회원가입"), Frame2);
    setTwips(xCmdMember, 1920, 30, 900, 300);
    xCmdChange = pictureButton(QStringLiteral("회원정보 변경"), Frame2);
    setTwips(xCmdChange, 60, 360, 1260, 300);
    xCmdChange->hide();
    xCmdRemote = pictureButton(QStringLiteral("원격지원"), Frame2);
    setTwips(xCmdRemote, 1380, 360, 780, 300);
    xCmdAutoUpdate = pictureButton(QStringLiteral("자동 업데이트"), Frame2);
    setTwips(xCmdAutoUpdate, 2220, 360, 1290, 300);
    xCmdAutoUpdate->hide();
    lblInfo = transparentLabel(QStringLiteral("프로그램 로딩중입니다..."), Frame2);
    setTwips(lblInfo, 60, 720, 4905, 255);
    // A scrolling notice starts at the left edge and runs out at the right.
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblInfo->setFont(namedFont("굴림", 9, true));
    QPalette infoPal = lblInfo->palette();
    infoPal.setColor(QPalette::WindowText, QColor(64, 64, 64));
    lblInfo->setPalette(infoPal);
    keepMouseMoves(lblInfo);
    lblInfo->installEventFilter(this);

    // Moves without a button end a drag, as they did on the original.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Label1)})
        w->setMouseTracking(true);

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &xFrmLoginAPI::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &xFrmLoginAPI::Timer2_Timer);

    connect(xcmdOk, &QPushButton::clicked, this, &xFrmLoginAPI::xcmdOk_Click);
    connect(xcmdCancel, &QPushButton::clicked, this, &xFrmLoginAPI::xcmdCancel_Click);
    connect(xCmdFindiD, &QPushButton::clicked, this, &xFrmLoginAPI::xCmdFindiD_Click);
    connect(xCmdMember, &QPushButton::clicked, this, &xFrmLoginAPI::xCmdMember_Click);
    connect(xCmdChange, &QPushButton::clicked, this, &xFrmLoginAPI::xCmdChange_Click);
    connect(xCmdRemote, &QPushButton::clicked, this, &xFrmLoginAPI::xCmdRemote_Click);
    connect(xCmdAutoUpdate, &QPushButton::clicked, this, &xFrmLoginAPI::xCmdAutoUpdate_Click);
    setTabOrder(txtId, txtPassWd);
    setTabOrder(txtPassWd, xcmdOk);
}

xFrmLoginAPI* xFrmLoginAPI::open() {
    auto* form = new xFrmLoginAPI;
    form->setAttribute(Qt::WA_DeleteOnClose);
    if (!form->Form_Load()) {
        delete form;
        return nullptr;
    }
    Gm::CenterForm(*form);
    form->show();
    return form;
}

bool xFrmLoginAPI::Form_Load() {
    passOver([] { Gm::GetDir(); });
    bool tooSmall = false;
    passOver([&] { tooSmall = screenTooSmall(screenTwips()); });
    if (tooSmall) {
        passOver([] { ui::message(screenTooSmallMessage(), ui::Buttons::Ok, ui::Icon::None, gAppTitle); });
        endProgramNow();
        return false;
    }
    passOver([&] { Label1->setText(gAppTitle); });
    for (const char* folder : {"Excel", "옵션"})
        passOver([&] { QDir(gAppPath).mkpath(QString::fromUtf8(folder)); });
    return true;
}

void xFrmLoginAPI::Form_activate() {
    if (mActivated) return;
    mActivated = true;
    // A step that fails is logged and the next one goes on.
    const auto step = [](auto&& body) {
        try {
            body();
        } catch (const std::exception& e) {
            ErrLog(QString::fromUtf8(kSource), QStringLiteral("Form_activate"), e);
        }
    };
    step([&] {
        for (QLabel* area : gLblOAuth) area->setText(QString());
    });
    step([&] { Timer1->stop(); });
    bool scrolling = true;
    step([&] {
        const QString text = fetchNotice(QStringLiteral("message2.txt"));
        if (!showsScrolling(text)) {
            scrolling = false;
            const int cut = twipsToPx(pxToTwips(lblInfo->height()) + 100);
            setFixedHeight(height() - cut);
            Frame2->resize(Frame2->width(), Frame2->height() - cut);
            Timer2->stop();
            lblInfo->hide();
            return;
        }
        lblInfo->setText(scrollingCaption(text));
        lblInfo->show();
        Timer2->start(500);
    });
    if (scrolling) step([&] { lblInfo->setProperty("Tag", fetchNotice(QStringLiteral("message3.txt"))); });
    QString notice;
    step([&] {
        notice = fetchNotice(QStringLiteral("message.txt"));
        if (startsBlinking(notice)) Timer1->start(1000);
    });
    step([&] {
        xCmdAutoUpdate->show();
        if (AutoUpdLatest()) xCmdAutoUpdate->hide();
    });
    step([&] { RichTextBox1->setPlainText(noticeText(notice)); });
    step([] { ensureVersionFile(); });
    step([] { loadOrganisationSettings(); });
    RememberedSignIn::Values remembered;
    step([&] {
        remembered = RememberedSignIn::restore();
        if (remembered.hasProvider) mOAuthProvider = remembered.provider;
    });
    step([&] {
        txtId->setText(remembered.id);
        if (gUserInfo[6] != QStringLiteral("1")) txtPassWd->setText(remembered.password);
        xChkRem->setChecked(remembered.flag == 1);
    });
    step([&] { mSignInId = txtId->text(); });
    step([&] {
        if (mOAuthProvider.isEmpty()) return;
        txtId->setText(Api::OAuthProvKo(mOAuthProvider) + QStringLiteral(" 로그인 회원"));
        txtPassWd->clear();
    });
    step([&] {
        if (mSignInId.isEmpty()) return;
        GetVersion(mSignInId);
        xCmdChange->show();
    });
}

void xFrmLoginAPI::Form_QueryUnload() {
    passOver([&] {
        const QString id = mSignInId.isEmpty() ? txtId->text() : mSignInId;
        RememberedSignIn::write(xChkRem->isChecked(), id, txtPassWd->text(), mOAuthProvider);
    });
}

void xFrmLoginAPI::Form_Unload() {
    passOver([] {
        if (QFileInfo::exists(Viri35::path())) return;
        Viri35::createIfMissing();
        gUserInfo = {QString(), QString(), QString(), QString(), QString(), QString(),
                     QStringLiteral("0"), QStringLiteral("0")};
    });
    passOver([] { Viri35::load(gUserInfo); });
}

void xFrmLoginAPI::Form_MouseMove(Qt::MouseButtons buttons, QPoint globalPos) {
    trap(kSource, "Form_MouseMove", [&] { Gm::FormDrag(*this, buttons, globalPos); });
}

void xFrmLoginAPI::Frame2_MouseMove(Qt::MouseButtons buttons, QPoint globalPos) {
    trap(kSource, "Frame2_MouseMove", [&] { Gm::FormDrag(*this, buttons, globalPos); });
}

void xFrmLoginAPI::Label1_MouseMove(Qt::MouseButtons buttons, QPoint globalPos) {
    trap(kSource, "Label1_MouseMove", [&] { Gm::FormDrag(*this, buttons, globalPos); });
}

void xFrmLoginAPI::xcmdOk_Click() {
    try {
        psApiLogin();
    } catch (const std::exception& e) {
        const ErrInfo err = errInfoOf(e);
        ErrLog(QString::fromUtf8(kSource), QStringLiteral("xCmdOk_Click"), err);
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        ui::warn(loginErrorMessage(err.number, err.description, err.source), QStringLiteral("로그인"));
    }
}

void xFrmLoginAPI::psApiLogin() {
    logAndRethrow(kSource, "psApiLogin", [&] {
        if (!mOAuthProvider.isEmpty()) {
            const QString name = Api::OAuthProvKo(mOAuthProvider);
            if (txtId->text() == name + QStringLiteral(" 로그인 회원")) {
                ui::info(name + QStringLiteral(" 로그인 회원입니다.\r\n아래 ") + name +
                             QStringLiteral(" 로그인 버튼을 눌러주세요."),
                         gAppTitle);
                return;
            }
        }
        if (txtPassWd->text().isEmpty()) {
            ui::message(QStringLiteral("비밀번호를 입력하여주십시요"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            txtPassWd->setFocus();
            return;
        }
        mLoginStatus = TryLoginStatus(txtId->text(), txtPassWd->text());
        if (mLoginStatus == 200) {
            SaveLoginMark();
            mOAuthProvider.clear();
            mSignInId = txtId->text();
            gUserPwd = txtPassWd->text();
            GetUserInfo(txtId->text());
            startMainScreen();
            close();
            return;
        }
        const LoginFailure failure =
            isWrongPassword(mLoginStatus) ? wrongPasswordFailure() : unreachableFailure(InternetIsUp());
        ui::warn(failure.text, failure.title);
        afterFailedLogin();
    });
}

void xFrmLoginAPI::afterFailedLogin() {
    txtPassWd->clear();
    txtPassWd->setFocus();
}

void xFrmLoginAPI::txtPassWd_KeyUp(int keyCode) {
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) xcmdOk_Click();
}

void xFrmLoginAPI::txtPassWd_GotFocus() {
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, txtPassWd, [box = txtPassWd] { box->setSelection(0, box->maxLength()); });
}

void xFrmLoginAPI::xcmdCancel_Click() { endProgramNow(); }

void xFrmLoginAPI::xCmdFindiD_Click() {
    passOver([] { sys::openUrl(QUrl(Api::ServiceBase() + QStringLiteral("/Member/Agree2.asp"))); });
}

void xFrmLoginAPI::xCmdMember_Click() { xCmdFindiD_Click(); }

void xFrmLoginAPI::xCmdChange_Click() {
    passOver([] {
        ui::message(QStringLiteral("운영사 홈페이지에 접속됩니다. 로그인 후 회원정보를 변경하세요!!!"), ui::Buttons::Ok,
                    ui::Icon::None, gAppTitle);
        sys::openUrl(QUrl(Api::ServiceBase()));
    });
}

void xFrmLoginAPI::xCmdRemote_Click() {
    trap(kSource, "xCmdRemote_Click", [&] {
        gWebUrl = TopMenu::remoteSupportUrl();
        frmWebRemote remote(this);
        ui::showModal(remote);
    });
}

void xFrmLoginAPI::xCmdAutoUpdate_Click() { RunUpdateCommand(kSource, "xCmdAutoUpdate_Click"); }

void xFrmLoginAPI::gLblOAuth_Click(int index) {
    trap(kSource, "gLblOAuth_Click", [&] {
        const QString provider = OAuthProviderOf(index);
        if (provider.isEmpty() || mOAuthWaiting) return;
        // The wait runs the event loop: the window may be closed meanwhile.
        const QPointer<xFrmLoginAPI> self(this);
        mOAuthWaiting = true;
        QString id;
        try {
            id = SocialSignIn(provider);
        } catch (...) {
            if (self) mOAuthWaiting = false;
            throw;
        }
        if (!self || !isVisible()) return;
        mOAuthWaiting = false;
        if (id.isEmpty()) return;
        Api::gOAuthProvider = provider;
        mOAuthProvider = provider;
        mSignInId = id;
        txtId->setText(id);
        SaveLoginMark();
        GetUserInfo(id);
        startMainScreen();
        close();
    });
}

void xFrmLoginAPI::Timer1_Timer() {
    trap(kSource, "Timer1_Timer", [&] {
        const QColor window = QApplication::palette().color(QPalette::Base);
        QPalette pal = RichTextBox1->palette();
        if (HasLoginMark()) {
            Timer1->stop();
            pal.setColor(QPalette::Base, window);
        } else {
            pal.setColor(QPalette::Base, blinkedOnce(pal.color(QPalette::Base), window));
        }
        RichTextBox1->setPalette(pal);
    });
}

void xFrmLoginAPI::Timer2_Timer() {
    trap(kSource, "Timer2_Timer", [&] { lblInfo->setText(scrolledOnce(lblInfo->text())); });
}

void xFrmLoginAPI::lblInfo_Click() {
    passOver([&] {
        const QString link = lblInfo->property("Tag").toString();
        if (isOpenableLink(link)) sys::openUrl(QUrl(link));
    });
}

void xFrmLoginAPI::txtId_KeyUp(int keyCode) {
    trap(kSource, "txtId_KeyUp", [&] {
        if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) txtPassWd->setFocus();
    });
}

void xFrmLoginAPI::txtId_DblClick() {
    QString text;
    passOver([&] { text = cleanPaste(QGuiApplication::clipboard()->text()); });
    if (text.isEmpty()) return;
    bool yes = false;
    passOver([&] {
        yes = ui::askYesNo(QStringLiteral("클립보드 내용을 붙여넣기 하시겠습니까?\r\n\r\n") + text,
                           QStringLiteral("붙여넣기"));
    });
    if (!yes) return;
    passOver([&] {
        const PastedSignIn pasted = splitPaste(text);
        mOAuthProvider.clear();
        txtId->setText(pasted.id);
        txtPassWd->setText(pasted.password);
        if (!pasted.password.isEmpty()) xcmdOk->setFocus();
        else txtPassWd->setFocus();
    });
}

void xFrmLoginAPI::gLblid_Click(int) {
    passOver([] { resetFramePlacement(); });
}

bool xFrmLoginAPI::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (watched == Frame2) {
            Frame2_MouseMove(me->buttons(), me->globalPosition().toPoint());
            return true;
        }
        if (watched == Label1) {
            Label1_MouseMove(me->buttons(), me->globalPosition().toPoint());
            return true;
        }
    }
    if (watched == txtPassWd) {
        // A release whose press went elsewhere (Enter that closed a box) starts nothing.
        if (event->type() == QEvent::KeyPress) {
            mPassWdPressedKey = static_cast<QKeyEvent*>(event)->key();
        } else if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool pressedHere = key == mPassWdPressedKey;
            mPassWdPressedKey = 0;
            if (pressedHere) txtPassWd_KeyUp(key);
        } else if (event->type() == QEvent::FocusIn)
            txtPassWd_GotFocus();
    }
    if (watched == txtId) {
        if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            txtId_KeyUp(static_cast<QKeyEvent*>(event)->key());
        else if (event->type() == QEvent::MouseButtonDblClick) {
            txtId_DblClick();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 3; ++i)
            if (watched == gLblOAuth[i]) gLblOAuth_Click(i);
        for (int i = 0; i < 2; ++i)
            if (watched == gLblid[i]) gLblid_Click(i);
        if (watched == lblInfo) lblInfo_Click();
    }
    return QWidget::eventFilter(watched, event);
}

void xFrmLoginAPI::mouseMoveEvent(QMouseEvent* event) {
    Form_MouseMove(event->buttons(), event->globalPosition().toPoint());
}

void xFrmLoginAPI::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_activate();
}

void xFrmLoginAPI::closeEvent(QCloseEvent* event) {
    Form_QueryUnload();
    Form_Unload();
    event->accept();
}
