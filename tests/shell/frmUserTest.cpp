/*
 * Tests the user settings window against the eight-line file and the global gUserInfo.
 * Constructing the form creates the file if needed and loads it into the slots and boxes; the save
 * button writes the boxes back and accepts, while the close button rejects. The tests compare raw
 * bytes, slots and message boxes after each path. Keys are sent either straight to a widget or to
 * the one holding the focus.
 */
#include "shell/frmUser.h"

#include "TestSupport.h"
#include "Viri35File.h"
#include "platform/text/Cp949.h"
#include "shared/GmSys.h"
#include "shared/UserInfo.h"
#include "shell/Viri35.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QByteArray cp(const char* s) { return Cp949::encode(QString::fromUtf8(s)); }

class frmUserTest : public ::testing::Test {
protected:
    TempHome home;
    ScriptedUi boxes;
    void SetUp() override {
        Gm::GetDir();
        // gUserInfo is global and would otherwise carry slots over from another test.
        gUserInfo.fill(QString());
    }
    QByteArray file() const { return viri35Bytes(); }
    void put(const QByteArray& bytes) const { putViri35(bytes); }
    // Sends the press straight to the widget, then runs the event loop so that queued focus
    // changes are done before the caller looks.
    static void press(QWidget* w, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &down);
        QApplication::processEvents();
    }
    // Sends one key press per character, because a limit on typing would not be tested by setting
    // the text from code.
    static void type(QWidget* w, const QString& text) {
        for (QChar c : text) {
            QKeyEvent ev(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &ev);
        }
    }
};

TEST_F(frmUserTest, OpensOnANewFileWithEmptyBoxesAndNoTick) {
    frmUser f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("사용자설정"));
    EXPECT_EQ(file(), QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n0\r\n0\r\n"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.txtData[i]->text(), "");
    EXPECT_FALSE(f.Check1->isChecked());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(frmUserTest, SavesTheBoxesAndTheTickAndKeepsTheHiddenPassword) {
    // The tick is stored as "2" and the password stands in the plain file, so one save shows what
    // happens to both.
    put(cp(" 협회,지부\r\n홍길동\r\n02\r\n\r\n\r\nsecret\r\n2\r\n1\r\n"));
    frmUser f;
    EXPECT_TRUE(f.Check1->isChecked());  // anything but "0" ticks
    EXPECT_TRUE(f.txtData[5]->isHidden());
    EXPECT_TRUE(f.txtData[6]->isHidden());
    EXPECT_TRUE(f.Label1[5]->isHidden());
    EXPECT_EQ(f.txtData[6]->text(), "secret");
    EXPECT_EQ(f.txtData[0]->text(), QString::fromUtf8(" 협회,지부"));

    int result = -1;
    // Takes the place of the modal loop: it fills a box, presses save as a user would and returns
    // the result to showModal.
    ui::setModalHook([&](QDialog& d) {
        auto& u = static_cast<frmUser&>(d);
        u.txtData[4]->setText(QString::fromUtf8("메모"));
        u.CmdButton[0]->click();
        return d.result();
    });
    result = ui::showModal(f);
    ui::setModalHook({});
    EXPECT_EQ(result, QDialog::Accepted);
    // The sixth line is now empty and the tick has become "1", whatever value was read before. The
    // eighth line passes through unchanged.
    EXPECT_EQ(file(), cp(" 협회,지부\r\n홍길동\r\n02\r\n\r\n메모\r\n\r\n1\r\n1\r\n"));
    EXPECT_EQ(gUserInfo,
              (Viri35::Slots{QString::fromUtf8(" 협회,지부"), QString::fromUtf8("홍길동"), "02", "",
                             QString::fromUtf8("메모"), "secret", "1", "1"}));
    // A fresh load gets the password back although its line in the file is empty, so it was stored
    // apart and not lost.
    Viri35::Slots reread;
    Viri35::load(reread);
    EXPECT_EQ(reread[5], "secret");
    EXPECT_TRUE(boxes.shown.empty());
}

// By keyboard alone: Enter in a box moves on, Enter on the save button saves.
TEST_F(frmUserTest, EnterOnTheSaveButtonSavesAndInABoxMovesOn) {
    put("a\r\nb\r\n\r\n\r\n\r\n\r\n0\r\n7\r\n");
    frmUser f;
    f.show();
    f.activateWindow();
    // Activation and focus changes are delivered as events, and pressOnFocus needs them settled.
    QApplication::processEvents();
    f.txtData[0]->setFocus();
    QApplication::processEvents();
    f.txtData[0]->setText("changed");
    ASSERT_TRUE(pressOnFocus(Qt::Key_Return));
    EXPECT_EQ(QApplication::focusWidget(), f.txtData[1]);
    EXPECT_TRUE(f.isVisible());
    f.CmdButton[0]->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(pressOnFocus(Qt::Key_Return));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(file(), QByteArray("changed\r\nb\r\n\r\n\r\n\r\n\r\n0\r\n7\r\n"));
}

TEST_F(frmUserTest, TheCloseButtonWritesNothing) {
    put("a\r\nb\r\n\r\n\r\n\r\n\r\n0\r\n7\r\n");
    frmUser f;
    f.txtData[0]->setText("changed");
    f.Check1->setChecked(true);
    f.CmdButton[1]->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(file(), QByteArray("a\r\nb\r\n\r\n\r\n\r\n\r\n0\r\n7\r\n"));
    // The slots hold what the constructor loaded, not the edited text or the new tick.
    EXPECT_EQ(gUserInfo[0], "a");
    EXPECT_EQ(gUserInfo[6], "0");
}

TEST_F(frmUserTest, AShortFileShowsTheEndOfFileErrorAndWhatWasRead) {
    // The two-line file leaves this slot alone. The box must stay unticked all the same, so the
    // tick does not come from a stale slot.
    gUserInfo[6] = "1";
    put(cp("회사\r\n성명\r\n"));
    frmUser f;
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("파일의 끝을 지나서 읽으려고 했습니다: ") +
                                         QDir::toNativeSeparators(Viri35::path())});
    EXPECT_EQ(f.txtData[1]->text(), QString::fromUtf8("성명"));
    EXPECT_EQ(f.txtData[2]->text(), "");
    EXPECT_FALSE(f.Check1->isChecked());
    EXPECT_EQ(gUserInfo[6], "1");
}

TEST_F(frmUserTest, AFailedSaveKeepsTheWindowOpenAndTheSlots) {
    frmUser f;
    f.txtData[0]->setText("new");
    // The constructor has created the file, and a folder of the same name can be made once it is
    // gone.
    QFile::remove(Viri35::path());
    QDir().mkpath(Viri35::path());  // a folder where the file should be: it cannot be written
    f.CmdButton_Click(0);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("경로/파일 액세스 오류입니다: ") +
                                         QDir::toNativeSeparators(Viri35::path())});
    EXPECT_EQ(f.result(), 0);
    // Still the loaded value: after a failed write the slots do not hold the new text.
    EXPECT_EQ(gUserInfo[0], "");
}

TEST_F(frmUserTest, BoxesTakeFortyCharactersButKeepALongerTextRead) {
    const QString longName(50, u'가');
    put(Cp949::encode(longName) + "\r\n\r\n\r\n\r\n\r\n\r\n0\r\n0\r\n");
    frmUser f;
    // QLineEdit's own maximum length would also cut text set from code. Here 50 characters survive
    // loading while typing stops at 40.
    EXPECT_EQ(f.txtData[0]->text(), longName);
    type(f.txtData[1], QString(45, u'x'));
    EXPECT_EQ(f.txtData[1]->text(), QString(40, u'x'));
    f.CmdButton_Click(0);
    // Both lengths reach the file: 50 Hangul syllables, two bytes each in Cp949, then 40 typed
    // letters.
    EXPECT_TRUE(file().startsWith(Cp949::encode(longName) + "\r\n" + QByteArray(40, 'x') + "\r\n"));
}

TEST_F(frmUserTest, ArrowsAndEnterMoveThroughTheBoxesInTabOrder) {
    frmUser f;
    f.show();
    QApplication::setActiveWindow(&f);
    f.txtData[0]->setFocus();
    press(f.txtData[0], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.txtData[0]);
    press(f.txtData[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txtData[1]);
    press(f.txtData[1], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.txtData[2]);
    press(f.txtData[2], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.txtData[1]);
    f.txtData[4]->setFocus();
    press(f.txtData[4], Qt::Key_Down);  // the hidden password box is passed over
    EXPECT_EQ(QApplication::focusWidget(), f.CmdButton[0]);
    EXPECT_EQ(f.result(), 0);  // Enter pressed no button
}

TEST_F(frmUserTest, TheAnimationShowsOnePictureAtATimeInTurn) {
    frmUser f;
    std::vector<int> shown;
    for (int tick = 0; tick < 6; ++tick) {
        f.Timer1_Timer();
        int visible = -1, count = 0;
        // isHidden() reads the picture's own flag; isVisible() would be false throughout, as the
        // form is not shown.
        for (int i = 0; i < 3; ++i)
            if (!f.Picture1[i]->isHidden()) visible = i, ++count;
        EXPECT_EQ(count, 1);
        shown.push_back(visible);
    }
    // The turn runs 0, 2, 1 and then starts over, seen twice in six ticks.
    EXPECT_EQ(shown, (std::vector<int>{0, 2, 1, 0, 2, 1}));
    EXPECT_EQ(f.Timer1->interval(), 1000);
}

}  // namespace
