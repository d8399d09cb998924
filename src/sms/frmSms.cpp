#include "sms/frmSms.h"
#include "platform/ui/WholeRows.h"

#include "platform/sys/Sys.h"
#include "platform/ui/ScreenLook.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/ApiOAuth.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/OAuthProvider.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"
#include "shell/EndProgram.h"
#include "shell/RememberedSignIn.h"
#include "shell/SignIn.h"
#include "shell/SocialMarks.h"
#include "sms/CheckList.h"
#include "sms/MessageEditor.h"
#include "sms/SmsSettings.h"
#include "sms/frmSMSEnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace {

const QString kCaption = QStringLiteral("단문-90자, 장문-2000자 문자메시지 보내기");
const QString kSendEndFirst = QStringLiteral("날짜를 지정해 주신 후 다시 눌러주세요");
const QString kSendEndSecond = QStringLiteral("누르시면 조회 됩니다.");
const char* const kTag = "Tag";
constexpr int kVbEnter = 13;
constexpr int kVbDelete = 46;
constexpr int kVbUp = 38;
constexpr int kVbDown = 40;
constexpr int kUnspecifiedFailure = static_cast<int>(0x80004005);

QFont namedFont(const char* family, double points) {
    QFont f(QString::fromUtf8(family));
    f.setPointSizeF(points);
    return f;
}

QPushButton* pictureButton(const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    return b;
}

QLabel* label(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

void fill(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

int vbKeyCode(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kVbEnter;
    case Qt::Key_Delete: return kVbDelete;
    case Qt::Key_Up: return kVbUp;
    case Qt::Key_Down: return kVbDown;
    default: return e->key() < 0x80 ? e->key() : 0;
    }
}

int vbShift(const QKeyEvent* e) {
    const auto m = e->modifiers();
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// The three social sign-in marks behind the click areas gLblOAuth(0..2).
class ProviderMarks : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(namedFont("굴림", 8.25));
        const int w = width() / 3;
        for (int i = 0; i < 3; ++i)
            drawSocialMark(p, QRect(i * w + 2, 2, w - 4, height() - 4), i, Api::OAuthProvKo(socialProviderCode(i)));
    }
};

}  // namespace

namespace Api {

void gsSmsListClick(CheckList& list, QWidget& window, SmsHost& host) {
    logAndRethrow("Api", "gsSmsListClick", [&] {
        if (list.isHidden()) return;
        window.setWindowTitle(QStringLiteral("SMS,LMS(장문) 문자메시지 보내기(") + QString::number(list.tickedCount()) +
                              QStringLiteral("건)"));
        const QListWidgetItem* current = list.currentItem();
        if (!current || MessageEditor::isHandEntry(current->text())) return;
        host.setBusy(false);
        host.moveList(current->data(Qt::UserRole).toInt());
        host.setBusy(true);
    });
}

}  // namespace Api

frmSms::frmSms(SmsHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("frmSms"));
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(8145, 9105));
    buildControls();
    Form_Load();
}

// The lists empty themselves while the controls go; no handler of this
// window may run then.
frmSms::~frmSms() {
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void frmSms::buildControls() {
    // Sign-in panel and the signed-in panel over it, both at the top-left corner.
    xPicLogin = new QFrame(this);
    setTwips(xPicLogin, 0, 0, 3990, 2205);
    xPicLogin->setProperty(kTag, QStringLiteral("49"));
    gLblHang[0] = label(QStringLiteral("아이디"), xPicLogin);
    setTwips(gLblHang[0], 150, 210, 870, 300);
    xTxtId = new QLineEdit(xPicLogin);
    xTxtId->setMaxLength(15);
    xTxtId->setProperty(kTag, QStringLiteral("LogOut"));
    setTwips(xTxtId, 1020, 180, 1620, 330);
    gLblHang[1] = label(QStringLiteral("비밀번호"), xPicLogin);
    setTwips(gLblHang[1], 150, 600, 870, 300);
    xTxtPass = new QLineEdit(xPicLogin);
    xTxtPass->setMaxLength(15);
    xTxtPass->setEchoMode(QLineEdit::Password);
    setTwips(xTxtPass, 1020, 570, 1620, 330);
    XbtLogin = pictureButton(QStringLiteral("로그인"), xPicLogin);
    setTwips(XbtLogin, 2760, 180, 1080, 720);
    xChkRem = new QCheckBox(QStringLiteral("아이디 저장"), xPicLogin);
    setTwips(xChkRem, 1020, 1020, 1800, 270);
    Image1 = new ProviderMarks(xPicLogin);
    setTwips(Image1, 90, 1560, 3810, 450);
    for (int i = 0; i < 3; ++i) {
        static const char* const names[] = {"Google", "카카오", "네이버"};
        gLblOAuth[i] = label(QString::fromUtf8(names[i]), xPicLogin);
        gLblOAuth[i]->setAttribute(Qt::WA_TranslucentBackground);
        gLblOAuth[i]->setCursor(Qt::PointingHandCursor);
        setTwips(gLblOAuth[i], 90 + i * 1270, 1560, 1260, 450);
        gLblOAuth[i]->installEventFilter(this);
    }

    xPicLogout = new QFrame(this);
    setTwips(xPicLogout, 0, 0, 3990, 2205);
    fill(xPicLogout, palette().color(QPalette::Window));
    xPicLogout->setProperty(kTag, QStringLiteral("19"));
    xPicLogout->hide();
    gLblOut[0] = label(QStringLiteral("안녕하세요."), xPicLogout);
    gLblOut[0]->setAlignment(Qt::AlignCenter);
    setTwips(gLblOut[0], 0, 450, 3990, 270);
    gLblOut[1] = label(QString(), xPicLogout);
    gLblOut[1]->setAlignment(Qt::AlignCenter);
    QFont boldName = gLblOut[1]->font();
    boldName.setBold(true);
    gLblOut[1]->setFont(boldName);
    setTwips(gLblOut[1], 0, 750, 3990, 300);
    gLblOut[3] = label(QStringLiteral("현재잔액 :") + QString(15, u' ') + QStringLiteral("원"), xPicLogout);
    // Fixed pitch: the fifteen blanks leave room for a balance of millions.
    gLblOut[3]->setFont(ui::fixedPitchFont(9.75));
    setTwips(gLblOut[3], 0, 1140, 3990, 300);
    gLblOut[2] = label(QString(), xPicLogout);
    gLblOut[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette red = gLblOut[2]->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    gLblOut[2]->setPalette(red);
    gLblOut[2]->setFont(boldName);
    XBtEdit = pictureButton(QStringLiteral("정보수정"), xPicLogout);
    setTwips(XBtEdit, 600, 1800, 1320, 330);
    XBtLogOut = pictureButton(QStringLiteral("로그아웃"), xPicLogout);
    setTwips(XBtLogOut, 2070, 1800, 1320, 330);
    placeBalance();

    // Sender number, credit and registration.
    gLblHang[2] = label(QStringLiteral("발신 번호"), this);
    setTwips(gLblHang[2], 150, 2340, 870, 300);
    xTxtSendNo = new QLineEdit(this);
    xTxtSendNo->setMaxLength(15);
    setTwips(xTxtSendNo, 1020, 2310, 1620, 330);
    xTxtSendNo->hide();
    xTxtSendNo->installEventFilter(this);
    xCmdReg_phone = pictureButton(QStringLiteral("발신번호 등록"), this);
    setTwips(xCmdReg_phone, 1020, 2310, 1620, 330);
    xCmdReg_phone->hide();
    xCmdMoney = pictureButton(QStringLiteral("충전하기"), this);
    setTwips(xCmdMoney, 2760, 2310, 1080, 330);
    xCmdMoney->hide();

    // Message editor.
    gLblCount = label(QStringLiteral("0/90"), this);
    gLblCount->setAlignment(Qt::AlignCenter);
    gLblCount->setFont(namedFont("굴림", 11.25));
    setTwips(gLblCount, 120, 2640, 4020, 270);
    gLblCount->setProperty(kTag, QString());
    const QColor inactiveBorder = palette().color(QPalette::Inactive, QPalette::Window).darker(104);
    xTxtMessage = new QPlainTextEdit(this);
    xTxtMessage->setFrameShape(QFrame::NoFrame);
    xTxtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    xTxtMessage->setFont(ui::fixedPitchFont(15.75));
    fill(xTxtMessage, inactiveBorder);
    setTwips(xTxtMessage, 120, 2910, 4020, 4900);
    xTxtMessage->setProperty(kTag, QString());
    xTxtMessage->installEventFilter(this);
    xPicScroll = new QFrame(this);
    fill(xPicScroll, inactiveBorder);
    setTwips(xPicScroll, 3840, 2910, 300, 4900);

    // The picture panel at the top of the message area; the box starts there
    // at twice the panel's height (the plain layout).
    xPicAdd = new QFrame(this);
    fill(xPicAdd, palette().color(QPalette::Window));
    setTwips(xPicAdd, 487, 2910, 3285, 2450);
    xPicAdd->setProperty(kTag, QString());
    xPicAdd->hide();
    Picture1 = new QLabel(xPicAdd);
    Picture1->hide();
    xImgPic = new QLabel(xPicAdd);
    xImgPic->setScaledContents(true);
    setTwips(xImgPic, 0, 0, 3285, 2450);
    xImgPic->installEventFilter(this);
    cmdPDel = pictureButton(QStringLiteral("-"), xPicAdd);
    cmdPDel->setToolTip(QStringLiteral("사진을 바꾸거나 지우실때 누르세요"));
    cmdPDel->setStyleSheet(QStringLiteral("QPushButton { background: white; }"));
    setTwips(cmdPDel, 3285 - 330, 2450 - 330, 300, 300);

    xCmdSung = pictureButton(QStringLiteral("이름넣기"), this);
    xCmdSung->setToolTip(QStringLiteral("{성명란}님 감사합니다 → 홍길동님 감사합니다"));
    setTwips(xCmdSung, 120, 7890, 960, 360);
    xCmdClear = pictureButton(QStringLiteral("지우기"), this);
    xCmdClear->setProperty(kTag, QStringLiteral("내용 Clear"));
    setTwips(xCmdClear, 1140, 7890, 960, 360);
    xCmdMsg = pictureButton(QStringLiteral("저장문자"), this);
    setTwips(xCmdMsg, 2160, 7890, 960, 360);
    xCmdPic = pictureButton(QStringLiteral("사진"), this);
    setTwips(xCmdPic, 3180, 7890, 960, 360);

    xChkYaeY = new QCheckBox(this);
    setTwips(xChkYaeY, 120, 8370, 270, 300);
    lblYaeY = label(QStringLiteral("예약"), this);
    setTwips(lblYaeY, 420, 8370, 540, 300);
    lblYaeY->installEventFilter(this);
    DTPicker3 = new QDateEdit(this);
    DTPicker3->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DTPicker3->setCalendarPopup(true);
    setTwips(DTPicker3, 960, 8340, 1620, 360);
    DTPicker3->hide();
    DTPicker4 = new QTimeEdit(this);
    // 24 hours: "hh:mm" without a morning/afternoon mark could not reach the other half of the day.
    DTPicker4->setDisplayFormat(QStringLiteral("HH:mm"));
    setTwips(DTPicker4, 2640, 8340, 1020, 360);
    DTPicker4->hide();

    xChkMess = new QCheckBox(QStringLiteral("내용저장"), this);
    xChkMess->setChecked(true);
    setTwips(xChkMess, 120, 8760, 1380, 300);
    XBtSend = pictureButton(QStringLiteral("보내기"), this);
    QFont bold = XBtSend->font();
    bold.setBold(true);
    bold.setPointSizeF(12);
    XBtSend->setFont(bold);
    setTwips(XBtSend, 4380, 8010, 3600, 660);

    // Recipients.
    xChkAll = new QCheckBox(QStringLiteral("선택해제"), this);
    xChkAll->setChecked(true);
    setTwips(xChkAll, 4380, 150, 1500, 300);
    xCmdSendEnd = pictureButton(QStringLiteral("전송결과보기"), this);
    xCmdSendEnd->setToolTip(kSendEndFirst);
    setTwips(xCmdSendEnd, 6240, 120, 1740, 360);
    DTPicker1 = new QDateEdit(this);
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DTPicker1->setCalendarPopup(true);
    setTwips(DTPicker1, 4380, 570, 1620, 360);
    DTPicker1->hide();
    gLblDash = label(QStringLiteral("~"), this);
    gLblDash->setAlignment(Qt::AlignCenter);
    setTwips(gLblDash, 6000, 600, 360, 300);
    gLblDash->hide();
    DTPicker2 = new QDateEdit(this);
    DTPicker2->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DTPicker2->setCalendarPopup(true);
    setTwips(DTPicker2, 6360, 570, 1620, 360);
    DTPicker2->hide();

    List1 = new CheckList(this);
    List1->setFont(ui::fixedPitchFont(11.25));
    List1->setToolTip(QStringLiteral("중복되거나 오류번호는 제외됩니다"));
    setTwips(List1, 4380, 1020, 3600, 5820);
    List1->hide();
    xListSungM = new QListWidget(this);
    xListA = new QListWidget(this);
    xListB = new QListWidget(this);
    for (QListWidget* l : {xListSungM, xListA, xListB}) l->hide();

    xTxtRecevNo = new QLineEdit(this);
    xTxtRecevNo->setMaxLength(15);
    xTxtRecevNo->setFont(namedFont("굴림", 11.25));
    setTwips(xTxtRecevNo, 4380, 6960, 2400, 390);
    xCmdListAdd = pictureButton(QStringLiteral("번호추가"), this);
    setTwips(xCmdListAdd, 6840, 6960, 1140, 390);
    xCmdAdd = pictureButton(QStringLiteral("전체 광고수신날짜 기록"), this);
    setTwips(xCmdAdd, 4380, 7500, 3600, 390);
    xCmdAdd->hide();
    xCboName = new QComboBox(this);
    setTwips(xCboName, 4380, 8730, 3600, 330);
    xCboName->hide();

    xListSaveNae = new QListWidget(this);
    fill(xListSaveNae, QColor(255, 224, 192));
    xListSaveNae->setFont(namedFont("굴림", 11.25));
    xListSaveNae->setToolTip(QStringLiteral("더블클릭하면 내용이 적용되며 삭제시 Del키"));
    setTwips(xListSaveNae, 2490, 3240, 5505, 5205);
    ui::showWholeRows(xListSaveNae);
    xListSaveNae->hide();
    xListSaveNae->installEventFilter(this);

    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemChanged, this, [this] { List1_Click(); });
    connect(xChkAll, &QCheckBox::clicked, this, [this] { xChkAll_Click(); });
    connect(xCmdSendEnd, &QPushButton::clicked, this, [this] { xCmdSendEnd_Click(); });
    connect(xCmdAdd, &QPushButton::clicked, this, [this] { xCmdAdd_Click(); });
    connect(xTxtMessage, &QPlainTextEdit::textChanged, this, [this] { xTxtMessage_Change(); });
    connect(xCmdClear, &QPushButton::clicked, this, [this] { xCmdClear_Click(); });
    connect(xCmdSung, &QPushButton::clicked, this, [this] { xCmdSung_Click(); });
    connect(xCmdMsg, &QPushButton::clicked, this, [this] { xCmdMsg_Click(); });
    connect(xListSaveNae, &QListWidget::itemDoubleClicked, this, [this] { xListSaveNae_DblClick(); });
    connect(xChkYaeY, &QCheckBox::toggled, this, [this] { xChkYaeY_Click(); });
    connect(xCmdListAdd, &QPushButton::clicked, this, [this] { xCmdListAdd_Click(); });
    connect(xCmdPic, &QPushButton::clicked, this, [this] { xCmdPic_Click(); });
    connect(cmdPDel, &QPushButton::clicked, this, [this] { cmdPDel_Click(); });
    connect(XBtSend, &QPushButton::clicked, this, [this] { XBtSend_Click(); });
    connect(xCmdMoney, &QPushButton::clicked, this, [this] { xCmdMoney_Click(); });
    connect(xCmdReg_phone, &QPushButton::clicked, this, [this] { xCmdReg_phone_Click(); });
    connect(XbtLogin, &QPushButton::clicked, this, [this] { XbtLogin_Click(); });
    connect(XBtLogOut, &QPushButton::clicked, this, [this] { XBtLogOut_Click(); });
    connect(XBtEdit, &QPushButton::clicked, this, [this] { XBtEdit_Click(); });
    for (QWidget* w : {static_cast<QWidget*>(xTxtId), static_cast<QWidget*>(xTxtPass), static_cast<QWidget*>(xChkRem)})
        w->installEventFilter(this);
    xPicLogout->raise();
    pictureLayout(false);
    nameControls();
}

QList<QPair<QWidget*, QWidget*>> frmSms::overlapsByDesign() const {
    QList<QPair<QWidget*, QWidget*>> out{{xPicLogout, xPicLogin},
                                         {xPicScroll, xTxtMessage},
                                         {gLblOut[2], gLblOut[3]},
                                         {cmdPDel, xImgPic},
                                         {xListSaveNae, nullptr}};
    for (QLabel* area : gLblOAuth) out.push_back({area, Image1});
    return out;
}

// Names for every control, so that what a test or the log reports can be found.
void frmSms::nameControls() {
    const std::pair<QWidget*, const char*> named[] = {
        {List1, "List1"}, {xListSungM, "xListSungM"}, {xListA, "xListA"}, {xListB, "xListB"}, {xChkAll, "xChkAll"},
        {xChkMess, "xChkMess"}, {xTxtSendNo, "xTxtSendNo"}, {xCmdSendEnd, "xCmdSendEnd"}, {DTPicker1, "DTPicker1"},
        {gLblDash, "gLblDash"}, {DTPicker2, "DTPicker2"}, {xCmdAdd, "xCmdAdd"}, {xCboName, "xCboName"},
        {xTxtMessage, "xTxtMessage"}, {gLblCount, "gLblCount"}, {xPicScroll, "xPicScroll"}, {xCmdSung, "xCmdSung"},
        {xCmdClear, "xCmdClear"}, {xCmdMsg, "xCmdMsg"}, {xListSaveNae, "xListSaveNae"}, {xChkYaeY, "xChkYaeY"},
        {lblYaeY, "lblYaeY"}, {DTPicker3, "DTPicker3"}, {DTPicker4, "DTPicker4"}, {xTxtRecevNo, "xTxtRecevNo"},
        {xCmdListAdd, "xCmdListAdd"}, {xPicAdd, "xPicAdd"}, {Picture1, "Picture1"}, {cmdPDel, "cmdPDel"},
        {xImgPic, "xImgPic"}, {xCmdPic, "xCmdPic"}, {xPicLogin, "xPicLogin"}, {xTxtId, "xTxtId"}, {xTxtPass, "xTxtPass"},
        {xChkRem, "xChkRem"}, {XbtLogin, "XbtLogin"}, {Image1, "Image1"}, {xPicLogout, "xPicLogout"},
        {XBtEdit, "XBtEdit"}, {XBtLogOut, "XBtLogOut"}, {XBtSend, "XBtSend"}, {xCmdMoney, "xCmdMoney"},
        {xCmdReg_phone, "xCmdReg_phone"}};
    for (const auto& [w, name] : named) w->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < 3; ++i) gLblHang[i]->setObjectName(QStringLiteral("gLblHang(%1)").arg(i));
    for (int i = 0; i < 3; ++i) gLblOAuth[i]->setObjectName(QStringLiteral("gLblOAuth(%1)").arg(i));
    for (int i = 0; i < 4; ++i) gLblOut[i]->setObjectName(QStringLiteral("gLblOut(%1)").arg(i));
}

// --- text of the message box ---------------------------------------------------

QString frmSms::messageText() const {
    return xTxtMessage->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void frmSms::setMessageText(const QString& text) {
    xTxtMessage->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

bool frmSms::longMessage() const { return !gLblCount->property(kTag).toString().isEmpty(); }

void frmSms::setLongFlag(bool on) { gLblCount->setProperty(kTag, on ? MessageEditor::kLongFlag : QString()); }

QDateTime frmSms::reservationTime() const {
    const QTime t = DTPicker4->time();
    return QDateTime(DTPicker3->date(), QTime(t.hour(), t.minute(), mOpenSeconds));
}

// --- opening -----------------------------------------------------------------------

void frmSms::loadStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        const ErrInfo info = errInfoOf(e);
        ErrLog(QStringLiteral("frmSmsAPI"), QStringLiteral("Form_Load"), info);
        if (info.number == kUnspecifiedFailure) {
            ui::info(QStringLiteral("인터넷 연결에 문제가 있습니다. 전화번호를 더블클릭하신 후 다음화면에서 아이피를 새로 입력해 주세요.\r\n"
                                    "문의 : ") + supportPhone() + u'.',
                     gAppTitle);
            xTxtSendNo_DblClick();
        }
    }
}

void frmSms::Form_Load() {
    psProvControls();
    loadStep([&] {
        for (QLabel* l : gLblOAuth) l->clear();
    });
    loadStep([&] { Gm::CenterForm(*this); });
    loadStep([&] {
        const QDateTime now = sys::now();
        DTPicker3->setDate(now.date());
        DTPicker4->setTime(now.time());
        mOpenSeconds = now.time().second();
    });
    loadStep([&] {
        const QString file = SmsSettings::messageListPath();
        if (!SettingsFile::exists(file)) SettingsFile::writeLines(file, {QString()});
        xListSaveNae->clear();
        xListSaveNae->addItems(SmsSettings::parseSavedMessages(SettingsFile::readLines(file)));
        xListSaveNae->raise();
    });
    loadStep([&] {
        xPicLogout->move(0, 0);
        xPicLogout->raise();
    });
    loadStep([&] {
        const auto [sms, lms] = SmsSettings::pricesFor(gUserId);
        xPicLogout->setProperty(kTag, QString::number(sms));
        xPicLogin->setProperty(kTag, QString::number(lms));
    });
    loadStep([&] { QDir(gAppPath).mkpath(QStringLiteral("옵션")); });
    if (property(kTag).toString() != QStringLiteral("OK")) {
        loadStep([&] { setMessageText(QString()); });
        loadStep([&] {
            const RememberedSignIn::Values v = RememberedSignIn::restore();
            xTxtId->setText(v.id);
            xTxtPass->setText(v.password);
            xChkRem->setChecked(v.flag != 0);
        });
        loadStep([&] {
            if (!Api::gOAuthProvider.isEmpty()) {
                xTxtId->setText(Api::OAuthProvKo(Api::gOAuthProvider) + QStringLiteral(" 로그인"));
                xTxtPass->clear();
            } else if (!xTxtId->text().isEmpty() && !xTxtPass->text().isEmpty()) {
                mQuietLogin = true;
                XbtLogin_Click();
                mQuietLogin = false;
            }
        });
        loadStep([&] {
            const QString file = SmsSettings::messageRemPath();
            if (!SettingsFile::exists(file)) SettingsFile::writeLines(file, {QString()});
            const SmsSettings::RememberedMessage m = SmsSettings::restoreMessage(SettingsFile::readLines(file));
            if (m.longFlag) setLongFlag(true);
            if (!m.text.isEmpty()) setMessageText(m.text);
        });
        loadStep([&] {
            const QString file = SmsSettings::chkNaePath();
            if (!SettingsFile::exists(file)) SettingsFile::writeLines(file, {QStringLiteral("1")});
            const QStringList lines = SettingsFile::readLines(file);
            xChkMess->setChecked(!lines.isEmpty() && SettingsFile::number(lines[0]) != 0);
        });
        setProperty(kTag, QStringLiteral("OK"));
    }
    loadStep([&] {
        DTPicker1->setDate(sys::today());
        DTPicker2->setDate(sys::today());
    });
    loadStep([&] {
        if (MessageEditor::hasConsentPhrase(messageText())) xCmdAdd->show();
    });
}

void frmSms::fillRecipients(const std::vector<SmsRecipient>& recipients) {
    List1->hide();
    List1->clear();
    for (QListWidget* l : {xListSungM, xListA, xListB}) l->clear();
    for (const SmsRecipient& r : recipients) {
        List1->addChecked(MessageEditor::recipientEntry(r.name, r.mobileDigits), true, r.position);
        auto* name = new QListWidgetItem(r.name, xListSungM);
        name->setData(Qt::UserRole, r.codeman);
        xListA->addItem(r.nick);
        xListB->addItem(r.title);
    }
    List1->show();
    xPicLogout->setProperty(kTag, QStringLiteral("19"));
    xPicLogin->setProperty(kTag, QStringLiteral("49"));
}

// A number that an earlier entry already has would go out twice.
void frmSms::untickRepeatedNumbers() {
    QSet<QString> seen;
    for (int i = 0; i < List1->count(); ++i) {
        const QString number = MessageEditor::entryNumber(List1->item(i)->text());
        if (seen.contains(number)) List1->setTicked(i, false);
        else seen.insert(number);
    }
}

void frmSms::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (repeatsChecked_) return;
    repeatsChecked_ = true;
    trap("frmSmsAPI", "List1_Click", [&] { untickRepeatedNumbers(); });
}

void frmSms::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void frmSms::Form_Activate() {
    trap("frmSmsAPI", "Form_activate", [&] { xTxtMessage->setFocus(); });
}

// --- recipients ----------------------------------------------------------------------

void frmSms::List1_Click() {
    if (quietTicks_) return;
    trap("frmSmsAPI", "List1_Click", [&] { Api::gsSmsListClick(*List1, *this, host_); });
}

void frmSms::xChkAll_Click() {
    trap("frmSmsAPI", "xChkAll_Click", [&] {
        const bool on = xChkAll->isChecked();
        xChkAll->setText(on ? QStringLiteral("선택해제") : QStringLiteral("모두선택"));
        for (int i = 0; i < List1->count(); ++i) List1->setTicked(i, on);
    });
}

void frmSms::xCmdSendEnd_Click() {
    trap("frmSmsAPI", "xCmdSendEnd_Click", [&] {
        if (xPicLogout->isHidden()) {
            ui::info(QStringLiteral("로그인을 먼저 해주십시요!!"), gAppTitle);
            return;
        }
        if (xCmdSendEnd->toolTip() == kSendEndFirst) {
            xCmdSendEnd->setToolTip(kSendEndSecond);
            for (QWidget* w : {static_cast<QWidget*>(DTPicker1), static_cast<QWidget*>(gLblDash), static_cast<QWidget*>(DTPicker2)})
                w->show();
            return;
        }
        const QString from = DTPicker1->date().toString(QStringLiteral("yyyyMM"));
        if (from != DTPicker2->date().toString(QStringLiteral("yyyyMM"))) {
            ui::info(QStringLiteral("같은 월만 검색됩니다."), gAppTitle);
            return;
        }
        xCmdSendEnd->setToolTip(kSendEndFirst);
        for (QWidget* w : {static_cast<QWidget*>(DTPicker1), static_cast<QWidget*>(gLblDash), static_cast<QWidget*>(DTPicker2)})
            w->hide();
        frmSMSEnd results(*this, host_, this);
        ui::showModal(results);
    });
}

void frmSms::xTxtSendNo_DblClick() {
    try {
        const QString file = SmsSettings::siteFilePath();
        if (!SettingsFile::exists(file)) SettingsFile::writeLines(file, {homePageHost()});
        const QStringList lines = SettingsFile::readLines(file);
        const QString site = lines.isEmpty() ? QString() : lines[0];
        const QString answer =
            ui::inputBox(QStringLiteral("접속 사이트를 다시 입력해 주세요"), QStringLiteral("접속사이트변경"), site);
        if (answer.isEmpty()) return;
        SettingsFile::writeLines(file, {answer});
        ui::info(QStringLiteral("접속 사이트를 ") + answer + QStringLiteral("로 수정하였습니다. 재실행 해주시기 바랍니다."),
                 gAppTitle);
        unloaded_ = true;  // the program ends without this window's closing steps
        endProgramNow();
    } catch (const std::exception&) {
        // A site that cannot be changed stays as it was.
    }
}

void frmSms::xCmdAdd_Click() {
    trap("frmSmsAPI", "xCmdAdd_Click", [&] {
        if (!ui::askYesNo(QStringLiteral("전체 회원에게 수신동의 일자를 <메모>란에 기록 하시겠습니까?"), gAppTitle)) return;
        const QString today = sys::today().toString(QStringLiteral("yyyy-MM-dd"));
        // An empty or missing memo gets the date too.
        if (!host_.writeMembers("xCmdAdd_Click", [&] {
                host_.memberDb().Execute(QStringLiteral("UPDATE 회원명부 SET 메모2 = COALESCE(메모2, '') || ?"),
                                         {QStringLiteral(" 광고수신동의일 : ") + today});
            }))
            return;
        ui::info(QStringLiteral("광고수신동의일 : ") + today + QStringLiteral("이 메모란에 적용 되었습니다."), gAppTitle);
    });
}

// --- closing -------------------------------------------------------------------------

void frmSms::done(int result) {
    if (socialWaiting_) {
        // The waiting sign-in ends without a word before the window goes.
        closing_ = true;
        Api::OAuthStopListener();
    }
    if (!unloaded_) {
        unloaded_ = true;
        Form_QueryUnload();
    }
    QDialog::done(result);
}

void frmSms::Form_QueryUnload() {
    const auto quietly = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception&) {
            // Closing is never held up by a file it cannot write.
        }
    };
    const bool keep = xChkMess->isChecked();
    quietly([&] {
        if (xChkRem->isChecked()) RememberedSignIn::writeThreeLines(xTxtId->text(), xTxtPass->text(), true);
        else RememberedSignIn::writeThreeLines(QString(), QString(), false);
    });
    quietly([&] {
        SettingsFile::writeLines(SmsSettings::messageRemPath(),
                                 {keep ? SmsSettings::messageToRemember(messageText()) : QString()});
    });
    quietly([&] { SettingsFile::writeLines(SmsSettings::sendNoPath(), {xTxtSendNo->text()}); });
    quietly([&] {
        if (!keep) return;
        QStringList items;
        for (int i = 0; i < xListSaveNae->count(); ++i) items << xListSaveNae->item(i)->text();
        SettingsFile::writeLines(SmsSettings::messageListPath(),
                                 {SmsSettings::collectSavedMessages(messageText(), items)});
    });
    quietly([&] { SettingsFile::writeLines(SmsSettings::chkNaePath(), {keep ? QStringLiteral("1") : QStringLiteral("0")}); });
    quietly([&] { host_.setBusy(false); });
}

// --- message editor ------------------------------------------------------------------

void frmSms::xTxtMessage_Change() {
    trap("frmSmsAPI", "xTxtMessage_Change", [&] {
        if (xTxtMessage->property(kTag).toString() == QStringLiteral("Edit")) return;
        mCurrent = messageText();
        gLblCount->setText(MessageEditor::counterText(mCurrent, longMessage()));
        xPicScroll->setVisible(!longMessage());
    });
}

void frmSms::xTxtMessage_KeyUp(int keyCode, int) {
    trap("frmSmsAPI", "xTxtMessage_KeyUp", [&] {
        const QString text = messageText();
        mCurrent = Gm::Trim(text);
        setLongFlag(Gm::LenH(text) > MessageEditor::kShortBytes);
        if (Gm::LenH(mCurrent) > MessageEditor::kLongBytes && keyCode != kVbEnter) {
            ui::info(QStringLiteral("장문문자의 경우 2000byte를 초과할 수 없습니다."), gAppTitle);
            xTxtMessage->setProperty(kTag, QStringLiteral("Edit"));
            setMessageText(MessageEditor::cutToLong(mCurrent));
            xTxtMessage->moveCursor(QTextCursor::End);
            xTxtMessage->setProperty(kTag, QString());
            mCurrent = messageText();
        }
        gLblCount->setText(MessageEditor::counterText(mCurrent, longMessage()));
        xPicScroll->setVisible(!longMessage());
    });
}

void frmSms::xTxtMessage_LostFocus() {
    trap("frmSmsAPI", "xTxtMessage_LostFocus", [&] {
        const QString text = messageText();
        const QString shorter = MessageEditor::dropStraddlingCharacter(text);
        if (shorter == text) return;
        setMessageText(shorter);
        mCurrent = shorter;
        gLblCount->setText(MessageEditor::counterText(mCurrent, false));
        xPicScroll->show();
    });
}

void frmSms::xCmdClear_Click() {
    trap("frmSmsAPI", "xCmdClear_Click", [&] {
        setLongFlag(false);
        setMessageText(QString());
        xTxtMessage->setFocus();
    });
}

void frmSms::xCmdSung_Click() {
    trap("frmSmsAPI", "xCmdSung_Click", [&] {
        const std::optional<QString> next = MessageEditor::rotatePlaceholder(messageText());
        if (!next) return;
        setMessageText(*next);
        xTxtMessage->setFocus();
        xTxtMessage->moveCursor(QTextCursor::End);
    });
}

void frmSms::xCmdMsg_Click() {
    if (xListSaveNae->isVisible()) {
        xListSaveNae->hide();
        return;
    }
    moveTwips(xListSaveNae, 2490, 3240);
    xListSaveNae->show();
    xListSaveNae->raise();
}

void frmSms::xListSaveNae_DblClick() {
    trap("frmSmsAPI", "xListSaveNae_DblClick", [&] {
        const QListWidgetItem* item = xListSaveNae->currentItem();
        if (!item) return;
        const QString text = item->text();
        xListSaveNae->hide();
        if (Gm::LenH(text) > MessageEditor::kShortBytes) {
            setLongFlag(true);
            ui::info(QStringLiteral("90byte를 초과하는 장문문자(LMS)서비스 요금은 건당 ") +
                         xPicLogin->property(kTag).toString() + QStringLiteral("원입니다."),
                     gAppTitle);
        } else {
            setLongFlag(false);
        }
        setMessageText(text);
    });
}

void frmSms::xListSaveNae_KeyDown(int keyCode, int) {
    trap("frmSmsAPI", "xListSaveNae_KeyDown", [&] {
        if (keyCode != kVbDelete) return;
        const int at = xListSaveNae->currentRow();
        if (at >= 0) delete xListSaveNae->takeItem(at);
        if (at >= 0 && at < xListSaveNae->count()) xListSaveNae->setCurrentRow(at);
        else if (xListSaveNae->count() > 0) xListSaveNae->setCurrentRow(0);
    });
}

void frmSms::lblYaeY_Click() {
    trap("frmSmsAPI", "lblYaeY_Click", [&] { xChkYaeY->setChecked(!xChkYaeY->isChecked()); });
}

void frmSms::xChkYaeY_Click() {
    trap("frmSmsAPI", "xChkYaeY_Click", [&] {
        DTPicker3->setVisible(xChkYaeY->isChecked());
        DTPicker4->setVisible(xChkYaeY->isChecked());
    });
}

void frmSms::xCmdListAdd_Click() {
    trap("frmSmsAPI", "xCmdListAdd_Click", [&] {
        const QString typed = xTxtRecevNo->text();
        switch (MessageEditor::checkHandNumber(typed)) {
        case MessageEditor::HandNumber::Empty:
            ui::info(QStringLiteral("추가할 휴대폰 번호를 입력해 주세요."), gAppTitle);
            return;
        case MessageEditor::HandNumber::Wrong:
            ui::info(QStringLiteral("추가할 휴대폰 번호를 바르게 입력해 주세요."), gAppTitle);
            return;
        case MessageEditor::HandNumber::Accepted: break;
        }
        xListSungM->addItem(QString());
        List1->addChecked(MessageEditor::handEntry(typed), false, 0);
        List1->setCurrentRow(List1->count() - 1);
        List1->setTicked(List1->count() - 1, true);
    });
}

// The balance sits in the blank gap of its caption, sized to its text.
void frmSms::placeBalance() {
    const QString caption = gLblOut[3]->text();
    const QFontMetrics fm(gLblOut[3]->font());
    const int width = fm.horizontalAdvance(caption) + 4;
    gLblOut[3]->setGeometry((xPicLogout->width() - width) / 2, gLblOut[3]->y(), width, gLblOut[3]->height());
    const int gapEnd = gLblOut[3]->x() + fm.horizontalAdvance(caption.left(caption.size() - 1));
    gLblOut[2]->adjustSize();
    gLblOut[2]->move(gapEnd - gLblOut[2]->width(), gLblOut[3]->y() + (gLblOut[3]->height() - gLblOut[2]->height()) / 2);
    gLblOut[2]->raise();
}

// --- events ----------------------------------------------------------------------------

bool frmSms::eventFilter(QObject* watched, QEvent* event) {
    if (watched == xTxtMessage) {
        if (event->type() == QEvent::KeyRelease) {
            const auto* k = static_cast<QKeyEvent*>(event);
            if (!k->isAutoRepeat()) xTxtMessage_KeyUp(vbKeyCode(k), vbShift(k));
        } else if (event->type() == QEvent::FocusOut) {
            xTxtMessage_LostFocus();
        }
    } else if (watched == xListSaveNae && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        xListSaveNae_KeyDown(vbKeyCode(k), vbShift(k));
        if (k->key() == Qt::Key_Delete) return true;
    } else if (watched == lblYaeY && event->type() == QEvent::MouseButtonRelease) {
        lblYaeY_Click();
    } else if (watched == xTxtSendNo && event->type() == QEvent::MouseButtonDblClick) {
        xTxtSendNo_DblClick();
    } else if (watched == xImgPic && event->type() == QEvent::MouseButtonRelease) {
        xImgPic_Click();
    } else if (watched == cmdAligo && event->type() == QEvent::MouseButtonRelease) {
        cmdAligo_Click();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 3; ++i)
            if (watched == gLblOAuth[i]) gLblOAuth_Click(i);
    } else if (event->type() == QEvent::KeyPress && (watched == xTxtId || watched == xTxtPass || watched == xChkRem)) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const int code = vbKeyCode(k);
        if (watched == xTxtId) xTxtId_KeyDown(code, vbShift(k));
        else if (watched == xTxtPass) xTxtPass_KeyDown(code, vbShift(k));
        else xChkRem_KeyDown(code, vbShift(k));
        if (code == kVbEnter || code == kVbUp || code == kVbDown) return true;
    }
    return QDialog::eventFilter(watched, event);
}
