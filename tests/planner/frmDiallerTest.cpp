#include "planner/frmDialler.h"

#include "FakeModem.h"
#include "LayoutCheck.h"
#include "TestSupport.h"
#include "platform/serial/Serial.h"
#include "platform/sys/Sys.h"
#include "shared/UserInfo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

const QString kConnected = QStringLiteral(
    "연결되었습니다.\r\n\r\n① 전화기를 듭니다.\r\n② Enter키 또는 [확인] 단추를 누릅니다.\r\n③ 통화를 합니다");
const QString kAgain = QStringLiteral("전화를 다시 걸으시려면 '전화걸기'를 눌러주세요");

// A program folder whose ComPort.opt names the port, the devices the
// system reports, and the own area code 02.
struct DiallerHome {
    TempHome home;
    ScriptedUi ui;
    explicit DiallerHome(const QStringList& devices, const char* comPort = "1\r\n0\r\n9\r\n") {
        if (comPort) home.write(QStringLiteral("옵션/ComPort.opt"), comPort);
        serial::setDeviceHook([devices] { return devices; });
        gUserInfo[2] = QStringLiteral("02");
    }
    ~DiallerHome() {
        serial::setDeviceHook({});
        gUserInfo[2].clear();
    }
    QByteArray comPort() const { return home.read(QStringLiteral("옵션/ComPort.opt")); }
};

struct Buttons {
    bool dialShown, dialEnabled, findShown, cancelEnabled, quitEnabled;
    bool operator==(const Buttons&) const = default;
};
Buttons buttons(const frmDialler& d) {
    return {!d.DialButton->isHidden(), d.DialButton->isEnabled(), !d.cmdFindModem->isHidden(),
            d.CancelButton->isEnabled(), d.QuitButton->isEnabled()};
}

TEST(frmDialler, ACallSendsTheDialCommandWaitsForOkAndHangsUp) {
    FakeModem modem;
    DiallerHome h({modem.path()});
    frmDialler d(QStringLiteral("02-123-4567~1"), QStringLiteral("홍길동"));
    QString statusWhileCalling;
    Buttons whileCalling{};
    termios line{};
    modem.setAnswer([&](const QByteArray& c) {
        if (c.startsWith("ATDT")) {
            statusWhileCalling = d.Status->text();
            whileCalling = buttons(d);
            line = modem.line();
        }
        return FakeModem::hayes()(c);
    });
    d.DialButton_Click();
    EXPECT_EQ(modem.receivedThrough("ATH\r"), QByteArray("ATDT-123-4567;\rATH\r"));
    EXPECT_EQ(statusWhileCalling, QStringLiteral("홍길동으로 전화를 거는 중 -123-4567"));
    EXPECT_EQ(whileCalling, (Buttons{false, false, false, true, false}));
    EXPECT_EQ(cfgetospeed(&line), speed_t(B9600));
    EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_FALSE(line.c_cflag & (PARENB | CSTOPB));
    ASSERT_EQ(h.ui.shown.size(), 1u);
    EXPECT_EQ(h.ui.shown[0].text, kConnected);
    EXPECT_EQ(h.ui.shown[0].title, QStringLiteral("전화 걸기"));
    EXPECT_EQ(d.Status->text(), kAgain);
    EXPECT_EQ(buttons(d), (Buttons{true, true, false, false, true}));
    EXPECT_FALSE(d.MSComm1->isOpen());

    // The line is set again for the next call, whatever was made of it meanwhile.
    modem.setSpeed(B1200);
    d.Check1->click();
    d.DialButton_Click();
    EXPECT_EQ(modem.receivedThrough("9,-123-4567;\rATH\r"), QByteArray("ATDT-123-4567;\rATH\rATDT9,-123-4567;\rATH\r"));
    EXPECT_EQ(cfgetospeed(&line), speed_t(B9600));
}

TEST(frmDialler, OnlyAnUpperCaseOkConnectsAndCancelEndsTheWaitWithoutAMessage) {
    FakeModem modem([](const QByteArray& c) { return c.startsWith("ATDT") ? QByteArray("\r\nok\r\nBUSY\r\n") : QByteArray(); });
    DiallerHome h({modem.path()});
    frmDialler d(QStringLiteral("010-1234-5678"), QStringLiteral("김"));
    QTimer::singleShot(300, &d, [&] { d.CancelButton->click(); });
    d.DialButton_Click();
    EXPECT_TRUE(h.ui.shown.empty());
    EXPECT_EQ(modem.receivedThrough("ATH\r"), QByteArray("ATDT010-1234-5678;\rATH\r"));
    EXPECT_EQ(d.Status->text(), kAgain);
    EXPECT_FALSE(d.CancelFlag);
    EXPECT_FALSE(d.MSComm1->isOpen());
}

TEST(frmDialler, TheCloseBoxDuringTheWaitHangsUpBeforeTheWindowGoes) {
    FakeModem modem(FakeModem::silent());
    DiallerHome h({modem.path()});
    frmDialler d(QStringLiteral("010-1234-5678"), QStringLiteral("김"));
    QTimer::singleShot(300, &d, [&] { d.reject(); });
    d.DialButton_Click();
    EXPECT_EQ(modem.receivedThrough("ATH\r"), QByteArray("ATDT010-1234-5678;\rATH\r"));
    EXPECT_FALSE(d.MSComm1->isOpen());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(h.comPort(), QByteArray("1\r\n0\r\n9\r\n")) << "unloaded";
}

TEST(frmDialler, AShortNumberIsRefusedAndAtTheFirstShowingOnlyClosingIsLeft) {
    FakeModem modem;
    DiallerHome h({modem.path()});
    for (const char* box : {"홍길동", "02-1234", ""}) {
        frmDialler d(QString::fromUtf8(box), QStringLiteral("홍길동"));
        d.Form_Resize();
        EXPECT_EQ(d.Status->text(), QStringLiteral("전화번호를 확인 후 다시 걸어주시기 바랍니다."));
        EXPECT_EQ(buttons(d), (Buttons{false, true, false, false, true})) << box;
    }
    EXPECT_TRUE(modem.received().isEmpty());
    EXPECT_TRUE(h.ui.shown.empty());
}

TEST(frmDialler, AnInternationalNumberIsRefusedWithItsOwnNote) {
    FakeModem modem;
    DiallerHome h({modem.path()});
    for (const QString& number : {QStringLiteral("＋82-10-1234-5678"), QStringLiteral("+82-10-1234-5678")}) {
        frmDialler other(number, QStringLiteral("홍길동"));
        other.Form_Resize();
        EXPECT_EQ(other.Status->text(), QStringLiteral("국제전화 번호(+)는 걸 수 없습니다. 국내 번호로 입력해 주세요."));
        EXPECT_TRUE(modem.received().isEmpty());
    }
    frmDialler d(QStringLiteral("+82-10-1234-5678"), QStringLiteral("홍길동"));
    d.Form_Resize();
    layout::show(d);
    EXPECT_THAT(layout::problems(&d, {{d.Picture1[1], d.Picture1[0]}, {d.Picture1[2], nullptr}}), ::testing::IsEmpty());
}

TEST(frmDialler, APortThatWillNotOpenAsksForTheSearchAndSendsNothing) {
    FakeModem modem;
    DiallerHome h({QStringLiteral("/nonexistent/ttyS9"), modem.path()});
    frmDialler d(QStringLiteral("010-1234-5678"), QStringLiteral("김"));
    d.DialButton_Click();
    EXPECT_EQ(h.ui.texts(), QStringList{QStringLiteral("COM 포트를 사용할 수 없습니다. 모뎀찾기를 실행하세요.")});
    EXPECT_EQ(h.ui.shown[0].title, QStringLiteral("전화 걸기"));
    EXPECT_TRUE(modem.received().isEmpty());
    EXPECT_EQ(buttons(d), (Buttons{true, true, true, false, true}));
}

TEST(frmDialler, AnEmptyPortBoxFollowsTheErrorConvention) {
    FakeModem modem;
    DiallerHome h({modem.path()});
    frmDialler d(QStringLiteral("010-1234-5678"), QStringLiteral("김"));
    d.txtPort->clear();
    d.DialButton_Click();
    EXPECT_EQ(h.ui.texts(), QStringList{QStringLiteral("포트 번호가 잘못되었습니다: COM 0")});
    EXPECT_TRUE(modem.received().isEmpty());
    const QByteArray log = h.home.read(QStringLiteral("Log/") + sys::today().toString(QStringLiteral("yyyyMMdd")) +
                                       QStringLiteral(".log"));
    EXPECT_TRUE(log.contains("Dialler\tDial\t8002")) << log.constData();
}

TEST(frmDialler, TheSearchTakesTheFirstPortThatAnswersAndKeepsTheLoadedLines) {
    FakeModem silent(FakeModem::silent()), modem;
    DiallerHome h({QStringLiteral("/nonexistent/ttyS0"), silent.path(), modem.path()}, "  7, x\r\n1\r\n8\r\n");
    frmDialler d(QStringLiteral("010-1234-5678"), QStringLiteral("김"));
    EXPECT_EQ(d.txtPort->text(), QStringLiteral("7"));
    EXPECT_TRUE(d.Check1->isChecked());
    EXPECT_TRUE(d.Text1->isEnabled());
    d.Check1->click();  // the search writes the lines as they were loaded
    EXPECT_FALSE(d.Text1->isEnabled());
    d.cmdFindModem_Click();
    EXPECT_EQ(h.ui.texts(), QStringList{QStringLiteral("모뎀을 COM3에서 찾았습니다")});
    EXPECT_EQ(h.ui.shown[0].title, QStringLiteral("회원관리"));
    EXPECT_EQ(h.comPort(), QByteArray("3\r\n1\r\n8\r\n"));
    EXPECT_EQ(d.txtPort->text(), QStringLiteral("3"));
    EXPECT_EQ(silent.received(), QByteArray("AT\r"));
    EXPECT_EQ(modem.received(), QByteArray("AT\r"));
    d.accept();
    EXPECT_EQ(h.comPort(), QByteArray("3\r\n0\r\n8\r\n")) << "unloading writes the controls";
}

TEST(frmDialler, NoAnsweringPortIsReported) {
    DiallerHome h({QStringLiteral("/nonexistent/ttyS0")});
    frmDialler d(QStringLiteral("010-1234-5678"), QStringLiteral("김"));
    d.cmdFindModem_Click();
    EXPECT_EQ(h.ui.texts(), QStringList{QStringLiteral("모뎀을 찾지 못했습니다")});
}

TEST(frmDialler, AMissingOptionFileIsCreatedAndTheAnimationRunsItsFrames) {
    DiallerHome h({}, nullptr);
    frmDialler d(QStringLiteral("010-1234-5678"), QStringLiteral("김"));
    EXPECT_EQ(h.comPort(), QByteArray("2\r\n0\r\n9\r\n"));
    EXPECT_EQ(d.txtPort->text(), QStringLiteral("2"));
    EXPECT_FALSE(d.Check1->isChecked());
    EXPECT_FALSE(d.Text1->isEnabled());
    EXPECT_EQ(d.Text1->text(), QStringLiteral("9"));
    EXPECT_EQ(d.Timer1->interval(), 1000);
    QList<int> frames;
    for (int i = 0; i < 4; ++i) {
        d.Timer1_Timer();
        for (int f = 0; f < 3; ++f)
            if (!d.Picture1[f]->isHidden()) frames << f;
    }
    EXPECT_EQ(frames, (QList<int>{0, 2, 1, 0}));
}

TEST(frmDialler, NothingIsClippedHiddenOrOverlapping) {
    DiallerHome h({});
    frmDialler d(QStringLiteral("010-1234-5678"), QStringLiteral("김"));
    d.DialButton->show();
    d.cmdFindModem->show();
    layout::show(d);
    // The three frames of the animation lie on one place, one shown at a time.
    EXPECT_THAT(layout::problems(&d, {{d.Picture1[1], d.Picture1[0]}, {d.Picture1[2], nullptr}}), ::testing::IsEmpty());
}

}  // namespace
