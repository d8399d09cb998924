/*
 * Runs the dial dialog: it starts a call by itself on first showing, waits for the modem's "OK" or
 * a cancel, then hangs up. The wait is a nested event loop inside Dial, with wait_ pointing to it,
 * so the window stays alive and other handlers can end it. Closing during a call is put off until
 * that loop has ended. The port and outside-line settings are loaded at construction and saved
 * from the controls on closing.
 */
#include "planner/frmDialler.h"
#include "platform/ui/Pictures.h"

#include "planner/DialString.h"
#include "platform/serial/Serial.h"
#include "platform/text/Val.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/OptionFolder.h"
#include "shared/PassOver.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"
#include "shared/UserInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <cmath>

namespace {

// The second entry of each item is the value used as its default: port 2, no outside line, prefix
// 9.
const SettingsLayout kComPort = {
    {"PortNo", "2", ItemLine}, {"OutsideLineFlag", "0", ItemLine}, {"OutsideLinePrefix", "9", ItemLine}};

const QString kSettings = QStringLiteral("9600,N,8,1");
const QString kTitle = QStringLiteral("전화 걸기");
const QString kCheckNumber = QStringLiteral("전화번호를 확인 후 다시 걸어주시기 바랍니다.");
const QString kInternational = QStringLiteral("국제전화 번호(+)는 걸 수 없습니다. 국내 번호로 입력해 주세요.");

void writeComPort(const QString& port, const QString& flag, const QString& prefix) {
    SettingsValues v(kComPort);
    v.set("PortNo", port);
    v.set("OutsideLineFlag", flag);
    v.set("OutsideLinePrefix", prefix);
    SettingsFile::save(frmDialler::settingsPath(), kComPort, v);
}

// A handset with 0, 1 or 2 rings beside it: the three frames of the animation.
QPixmap frame(int rings) {
    QPixmap p(twipsSize(495, 495));
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x20, 0x40, 0x80), 2));
    g.setBrush(QColor(0x40, 0x70, 0xC0));
    g.drawRoundedRect(QRectF(3, p.height() * 0.45, p.width() * 0.45, p.height() * 0.4), 3, 3);
    g.setBrush(Qt::NoBrush);
    for (int i = 0; i < rings; ++i) {
        // Radii of 6 and 12 pixels; drawArc counts in sixteenths of a degree, so 90 * 16 is a
        // quarter circle, the upper right one.
        const qreal r = 6 + i * 6;
        g.drawArc(QRectF(p.width() * 0.4 - r, p.height() * 0.45 - r, 2 * r, 2 * r), 0, 90 * 16);
    }
    return p;
}

}  // namespace

QString frmDialler::settingsPath() { return optionFile(QStringLiteral("ComPort.opt")); }

// The controls must exist before Form_Load fills them, and the dialog has its size before it is
// centred. A failure in Form_Load is logged and leaves the constructor as an exception.
frmDialler::frmDialler(const QString& number, const QString& name, QWidget* parent)
    : QDialog(parent), number_(number), name_(name) {
    setWindowTitle(kTitle);
    buildControls();
    logAndRethrow("Dialler", "Form_Load", [&] { Form_Load(); });
    Gm::CenterForm(*this);
}

frmDialler::~frmDialler() = default;

void frmDialler::buildControls() {
    resize(twipsSize(4065, 2295));
    QFont windowFont(QStringLiteral("굴림"));
    windowFont.setPointSizeF(9);
    setFont(windowFont);

    Status = new QLabel(kCheckNumber, this);
    Status->setFrameShape(QFrame::Box);
    Status->setWordWrap(true);
    Status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTwips(Status, 60, 60, 2535, 1575);

    struct Button {
        QPushButton** button;
        const char* text;
        const char* picture;
        int top;
    };
    const Button buttons[] = {{&DialButton, "전화걸기", "go-jump", 60},
                              {&cmdFindModem, "모뎀찾기", "edit-find", 480},
                              {&CancelButton, "취소", "process-stop", 900},
                              {&QuitButton, "닫기", "system-log-out", 1320}};
    for (const Button& b : buttons) {
        *b.button = new QPushButton(ui::picture(b.picture), QString::fromUtf8(b.text), this);
        (*b.button)->setAutoDefault(false);
        setTwips(*b.button, 2670, b.top, 1305, 350);
    }
    // Two buttons start hidden: dialling again is offered after a first attempt, and the modem
    // search after a port failed to open. As the default button, the search takes Enter once it is
    // visible.
    DialButton->hide();
    cmdFindModem->hide();
    cmdFindModem->setDefault(true);
    CancelButton->setEnabled(false);
    connect(DialButton, &QPushButton::clicked, this, [this] { DialButton_Click(); });
    connect(cmdFindModem, &QPushButton::clicked, this, [this] { cmdFindModem_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    connect(QuitButton, &QPushButton::clicked, this, [this] { QuitButton_Click(); });

    Check1 = new QCheckBox(QStringLiteral("외부회선 사용"), this);
    setTwips(Check1, 60, 1965, 1485, 225);  // clear of the prefix box beside it
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    Text1 = new QLineEdit(this);
    Text1->setStyleSheet(QStringLiteral("QLineEdit { background: #808080; }"));
    Text1->setEnabled(false);
    setTwips(Text1, 1560, 1920, 315, 315);
    Label1 = new QLabel(QStringLiteral(","), this);
    QFont comma(QStringLiteral("굴림체"));
    comma.setPointSizeF(12);
    comma.setBold(true);
    Label1->setFont(comma);
    setTwips(Label1, 1890, 1950, 135, 285);
    Label2 = new QLabel(QStringLiteral("모뎀포트"), this);
    setTwips(Label2, 2220, 1980, 780, 255);
    txtPort = new QLineEdit(this);
    setTwips(txtPort, 3060, 1920, 315, 315);

    // The three frames lie on the same spot; Timer1_Timer leaves one of them visible at a time.
    for (int i = 0; i < 3; ++i) {
        Picture1[i] = new QLabel(this);
        Picture1[i]->setPixmap(frame(i));
        setTwips(Picture1[i], 3480, 1740, 495, 495);
    }
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();

    MSComm1 = new serial::Port(this);
}

// --- loading and unloading ------------------------------------------------------

void frmDialler::Form_Load() {
    PortNo = QStringLiteral("2");
    OutsideLineFlag = QStringLiteral("0");
    OutsideLinePrefix = QStringLiteral("9");
    SettingsValues v(kComPort);
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    SettingsFile::load(settingsPath(), kComPort, v);
    PortNo = v.text("PortNo");
    OutsideLineFlag = v.text("OutsideLineFlag");
    OutsideLinePrefix = v.text("OutsideLinePrefix");
    Check1->setChecked(text::Val(OutsideLineFlag) != 0);
    // setChecked does not emit clicked, so the prefix box has to be enabled or disabled by this
    // direct call.
    Check1_Click();
    Text1->setText(OutsideLinePrefix);
    txtPort->setText(PortNo);
}

// Saves what the controls hold now, not the members read at loading. The trap keeps a failed save
// from stopping the close.
void frmDialler::Form_Unload() {
    trap("Dialler", "Form_Unload", [&] {
        writeComPort(txtPort->text(), Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), Text1->text());
    });
}

void frmDialler::done(int result) {
    if (waiting()) {
        // The close box while the modem dials: end the wait first; the call
        // hangs the modem up and closes the port, then the window goes.
        closeAfterCall_ = true;
        CancelButton_Click();
        return;
    }
    // Guards the save and the timer stop against a second pass through done().
    if (!unloaded_) {
        unloaded_ = true;
        Timer1->stop();
        Form_Unload();
    }
    QDialog::done(result);
}

// --- the call ---------------------------------------------------------------------

void frmDialler::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first showing starts a call; the call runs once the window stands.
    if (shown_) return;
    shown_ = true;
    // Queued, so that showEvent returns before the call starts; Dial blocks in its own loop until
    // the call is over.
    QTimer::singleShot(0, this, [this] { Form_Resize(); });
}

void frmDialler::Form_Resize() {
    trap("Dialler", "Form_Resize", [&] { DialButton_Click(); });
}

// Makes one call from start to end: Dial returns only after the wait is over and the port is
// closed, or at once when the port does not open. Both of these ways lead on to the lines that
// give the buttons back and offer another try.
void frmDialler::DialButton_Click() {
    trap("Dialler", "DialButton_Click", [&] {
        const DialString::Dial d =
            DialString::make(number_, gUserInfo[2], Check1->isChecked(), Text1->text());
        if (d.refused) {
            Status->setText(d.international ? kInternational : kCheckNumber);
            return;
        }
        DialButton->setEnabled(false);
        QuitButton->setEnabled(false);
        CancelButton->setEnabled(true);
        Status->setText(name_ + QStringLiteral("으로 전화를 거는 중 ") + d.dialString);
        Dial(d.dialString);
        DialButton->setEnabled(true);
        QuitButton->setEnabled(true);
        CancelButton->setEnabled(false);
        DialButton->show();
        Status->setText(QStringLiteral("전화를 다시 걸으시려면 '전화걸기'를 눌러주세요"));
    });
    // A close asked for during the call was put off by done(). By now wait_ is null again, so this
    // second done() goes through; the flag is cleared first.
    if (closeAfterCall_) {
        closeAfterCall_ = false;
        done(QDialog::Rejected);
    }
}

// Sends the dial command and waits. The ";" at the end of the command keeps the modem in command
// mode, so its "OK" means that the number was dialled, not that somebody answered. The user lifts
// the handset, confirms the message, and the modem is then hung up.
void frmDialler::Dial(const QString& number) {
    const QByteArray command = DialString::dialCommand(number);
    logAndRethrow("Dialler", "Dial", [&] {
        // The port comes from the box, so a number just typed counts without saving. Val reads the
        // leading number and halves round to the even side: "2.5" gives 2.
        MSComm1->setCommPort(int(std::nearbyint(text::Val(txtPort->text()))));
        MSComm1->setSettings(kSettings);
    });

    bool opened = false;
    // An exception and a plain false both leave opened false and are answered by the same message.
    passOver([&] { opened = MSComm1->open(); });
    if (!opened) {
        passOver([&] {
            ui::message(QStringLiteral("COM 포트를 사용할 수 없습니다. 모뎀찾기를 실행하세요."), ui::Buttons::Ok,
                        ui::Icon::None, kTitle);
        });
        cmdFindModem->show();
        return;
    }
    cmdFindModem->hide();
    passOver([&] {
        // Old input is dropped before sending, so that an earlier "OK" cannot pass for the answer
        // to this command.
        MSComm1->discardInput();
        MSComm1->Output(command);
    });

    // Waits on the modem's data and the cancel button, with no time limit.
    QEventLoop loop;
    // Collects the answer across reads, because "O" and "K" may arrive separately.
    QByteArray reply;
    // Shared by arriving data, the cancel button and the first check below. It runs inside the
    // loop, so its quit() takes effect.
    auto step = [&] {
        passOver([&] {
            if (MSComm1->InBufferCount() > 0) {
                reply += MSComm1->Input();
                if (reply.contains("OK")) {
                    QApplication::beep();
                    ui::message(QStringLiteral("연결되었습니다.\r\n\r\n① 전화기를 듭니다.\r\n② Enter키 또는 [확인] 단추를 "
                                               "누릅니다.\r\n③ 통화를 합니다"),
                                ui::Buttons::Ok, ui::Icon::None, kTitle);
                    // A cancel pressed meanwhile is forgotten; left set, it would end the next
                    // call as soon as its wait began.
                    CancelFlag = false;
                    loop.quit();
                    return;
                }
            }
            if (CancelFlag) {
                CancelFlag = false;
                loop.quit();
            }
        });
    };
    const QMetaObject::Connection data = connect(MSComm1, &serial::Port::dataArrived, &loop, step);
    const QMetaObject::Connection cancel = connect(CancelButton, &QPushButton::clicked, &loop, step);
    wait_ = &loop;
    // Data may have come in before the connections were made and would raise no further signal.
    // The check is queued because quit() has no effect on a loop that is not running yet.
    if (MSComm1->InBufferCount() > 0 || CancelFlag) QTimer::singleShot(0, &loop, step);
    loop.exec();
    // Must be cleared before the local loop goes out of scope; waiting() and CancelButton_Click
    // both rely on it.
    wait_ = nullptr;
    disconnect(data);
    disconnect(cancel);

    // Hang-up and close are wrapped separately, so the port is closed even when the hang-up cannot
    // be sent.
    passOver([&] { MSComm1->Output(DialString::kHangUp); });
    passOver([&] { MSComm1->close(); });
}

void frmDialler::CancelButton_Click() {
    trap("Dialler", "CancelButton_Click", [&] {
        CancelFlag = true;
        CancelButton->setEnabled(false);
        // On a real click, step in Dial usually takes the flag first and this queued call finds
        // nothing to do. When done() calls this method directly there is no click signal, and this
        // call is what ends the wait. With the loop as context it is dropped if the loop is gone.
        if (wait_) QTimer::singleShot(0, wait_, [this] {
            if (!wait_ || !CancelFlag) return;
            CancelFlag = false;
            wait_->quit();
        });
    });
}

void frmDialler::QuitButton_Click() {
    trap("Dialler", "QuitButton_Click", [&] { done(QDialog::Accepted); });
}

// --- the port search ------------------------------------------------------------

// A port that opens and answers "AT" with "OK" within a second.
bool frmDialler::answersOk(int port) {
    bool opened = false;
    passOver([&] {
        MSComm1->setCommPort(port);
        MSComm1->setSettings(kSettings);
        opened = MSComm1->open();
    });
    if (!opened) return false;
    QByteArray reply;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    // Two ways out of the loop: the one-second limit or an "OK" in the collected answer.
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(MSComm1, &serial::Port::dataArrived, &loop, [&] {
        reply += MSComm1->Input();
        if (reply.contains("OK")) loop.quit();
    });
    passOver([&] {
        MSComm1->discardInput();
        MSComm1->Output("AT\r");
    });
    limit.start(1000);
    loop.exec();
    // The handler refers to local variables, so it is cut off before they go; the port object
    // lives on.
    disconnect(MSComm1, &serial::Port::dataArrived, &loop, nullptr);
    passOver([&] { MSComm1->close(); });
    // The loop does not tell why it ended, so the answer itself is looked at again.
    return reply.contains("OK");
}

void frmDialler::cmdFindModem_Click() {
    trap("Dialler", "cmdFindModem_Click", [&] {
        // The first port that answers wins. A port that cannot be opened skips the one-second
        // wait, so the waits add up to about 20 seconds at most.
        for (int port = 1; port <= 20; ++port) {
            if (!answersOk(port)) continue;
            ui::message(QStringLiteral("모뎀을 COM%1에서 찾았습니다").arg(port), ui::Buttons::Ok, ui::Icon::None,
                        gAppTitle);
            // The new port is stored at once, together with the outside-line values read at
            // loading; the state of those controls is saved on closing.
            writeComPort(QString::number(port), OutsideLineFlag, OutsideLinePrefix);
            PortNo = QString::number(port);
            // Dial and Form_Unload read the port from this box, so setting PortNo alone would
            // change neither.
            txtPort->setText(PortNo);
            return;
        }
        ui::message(QStringLiteral("모뎀을 찾지 못했습니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
    });
}

void frmDialler::Check1_Click() {
    trap("Dialler", "Check1_Click", [&] { Text1->setEnabled(Check1->isChecked()); });
}

void frmDialler::Timer1_Timer() {
    trap("Dialler", "Timer1_Timer", [&] {
        // With frame 0 alone visible, frame 2 comes next, then 1, then 0 again. At the first tick
        // none is hidden yet, so the test on frame 1 picks frame 0.
        int show = 2;
        if (!Picture1[1]->isHidden()) show = 0;
        else if (!Picture1[2]->isHidden()) show = 1;
        for (int i = 0; i < 3; ++i) Picture1[i]->setVisible(i == show);
    });
}
