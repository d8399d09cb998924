/*
 * Checks the month dialog's two outputs: the gFind globals left for the caller, and the month
 * index kept in a file for the next opening. The constructor reads that file, so each test sets up
 * its Home first, and the mode string passed in decides which payment options can be picked. The
 * file holds a zero-based index while gFindFrom holds the month number, so December is "11" in one
 * and "12" in the other. Confirm and cancel both store the month, but only confirm hands it back.
 */
#include "dues/frmFindMon.h"

#include "LayoutCheck.h"
#include "TestSupport.h"
#include "shared/FindState.h"
#include "shared/SettingsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QKeyEvent>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Fails the test on any box: the dialog shows none on its normal roads.
struct Home {
    TempHome home;
    ScriptedUi boxes;
    // The folder is made up front, since writing a file does not create its parent folder.
    Home() { QDir().mkpath(home.file(u("옵션"))); }
    // A dialog declared after Home is destroyed before this runs, so boxes raised while it goes
    // away count as well.
    ~Home() { EXPECT_EQ(boxes.texts(), QStringList()); }
    QString stored() const { return QString::fromLatin1(home.read(u("옵션/검색월.opt"))).trimmed(); }
    void store(const char* line) const { home.write(u("옵션/검색월.opt"), QByteArray(line) + "\r\n"); }
};

void handOver(const char* from, const char* to, const char* mode, const char* text) {
    gFindFrom = u(from);
    gFindTo = u(to);
    gFindMode = u(mode);
    gFindText = u(text);
}

TEST(frmFindMon, FirstUseCreatesTheFileAndChoosesJanuary) {
    Home h;
    // The "x" is there so that the empty gFindText expected below proves it was cleared.
    handOver("", "", "", "x");
    frmFindMon dlg(u("0"));
    // No button has been pressed yet: the constructor alone creates the file.
    EXPECT_EQ(h.stored(), u("0"));
    EXPECT_EQ(dlg.windowTitle(), u("찾기"));
    EXPECT_EQ(dlg.cboFind[0]->count(), 12);
    EXPECT_EQ(dlg.cboFind[0]->currentText(), u("1"));
    dlg.Command1[0]->click();
    EXPECT_EQ(gFindFrom, u("1"));
    EXPECT_EQ(gFindTo, u("0"));
    EXPECT_EQ(gFindMode, u("0"));
    EXPECT_EQ(gFindText, QString());
}

TEST(frmFindMon, CallerModeDecidesWhatIsOffered) {
    Home h;
    struct Case {
        const char* tag;
        bool checkShown, unpaidChosen, unpaidEnabled, paidEnabled;
    };
    // "0" allows only unpaid, "1" allows only paid and hides the check box, and an empty mode
    // allows both with unpaid chosen.
    const Case cases[] = {{"0", true, true, true, false}, {"1", false, false, false, true}, {"", true, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        frmFindMon dlg(u(c.tag));
        // isHidden() reports an explicit hide even before the window is shown, when isVisible()
        // would be false for every child.
        EXPECT_EQ(!dlg.Check1->isHidden(), c.checkShown);
        EXPECT_FALSE(dlg.Check1->isChecked());
        EXPECT_EQ(dlg.OptNap[0]->isChecked(), c.unpaidChosen);
        EXPECT_EQ(dlg.OptNap[1]->isChecked(), !c.unpaidChosen);
        EXPECT_EQ(dlg.OptNap[0]->isEnabled(), c.unpaidEnabled);
        EXPECT_EQ(dlg.OptNap[1]->isEnabled(), c.paidEnabled);
        // The option not offered still reads, greyed, on the dialog's grey.
        layout::show(dlg);
        EXPECT_THAT(layout::problems(&dlg), ::testing::IsEmpty());
    }
}

TEST(frmFindMon, ConfirmHandsBackTheChoiceAndRemembersTheMonth) {
    Home h;
    {
        frmFindMon dlg(u("1"));
        dlg.cboFind[0]->setCurrentIndex(11);
        dlg.Command1[0]->click();
    }
    EXPECT_EQ(gFindFrom, u("12"));
    EXPECT_EQ(gFindTo, u("0"));
    EXPECT_EQ(gFindMode, u("1"));
    EXPECT_EQ(h.stored(), u("11"));

    // The empty mode leaves both options enabled, so paid can be chosen here.
    frmFindMon again(u(""));
    EXPECT_EQ(again.cboFind[0]->currentText(), u("12"));
    again.Check1->setChecked(true);
    again.OptNap[1]->setChecked(true);
    again.Command1[0]->click();
    EXPECT_EQ(gFindTo, u("1"));
    EXPECT_EQ(gFindMode, u("1"));
}

TEST(frmFindMon, TypedMonthCountsAsNoneChosen) {
    Home h;
    {
        frmFindMon dlg(u("0"));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, u("5"));
        QApplication::sendEvent(dlg.cboFind[0]->lineEdit(), &key);
        dlg.Command1[0]->click();
    }
    // Typing "5" does not select May. The index becomes -1, which is handed back as -1 + 1 = 0 and
    // is stored and read again as a valid "none chosen".
    EXPECT_EQ(gFindFrom, u("0"));
    EXPECT_EQ(h.stored(), u("-1"));
    frmFindMon next(u("0"));
    EXPECT_EQ(next.monthIndex(), -1);
    EXPECT_EQ(next.cboFind[0]->currentText(), QString());
}

TEST(frmFindMon, CancelKeepsTheToFlagButRemembersTheMonth) {
    Home h;
    handOver("3", "1", "0", "");
    {
        frmFindMon dlg(u(""));
        dlg.cboFind[0]->setCurrentIndex(6);
        dlg.Command1[1]->click();
    }
    // Cancel gives "-1", which the caller can tell from the "0" of a confirm with no month.
    EXPECT_EQ(gFindFrom, u("-1"));
    EXPECT_EQ(gFindTo, u("1"));
    EXPECT_EQ(gFindMode, QString());
    EXPECT_EQ(h.stored(), u("6"));
    frmFindMon next(u(""));
    EXPECT_EQ(next.cboFind[0]->currentText(), u("7"));
}

TEST(frmFindMon, CloseBoxCountsAsCancel) {
    Home h;
    handOver("5", "0", "1", "");
    frmFindMon dlg(u(""));
    // A QDialog turns a close into a reject only while it is visible.
    dlg.show();
    dlg.close();
    EXPECT_EQ(gFindFrom, u("-1"));
    EXPECT_EQ(gFindMode, QString());
    EXPECT_EQ(gFindTo, u("0"));
    EXPECT_EQ(h.stored(), u("0"));
}

TEST(frmFindMon, DamagedFileChoosesJanuaryAndIsRewritten) {
    // The lines are text, one past the last index 11, a fraction, and one below the valid -1.
    for (const char* line : {"abc", "12", "2.5", "-2"}) {
        SCOPED_TRACE(line);
        // A fresh Home for each line keeps one rewritten file from serving the next case, and the
        // line must be stored before the dialog is built.
        Home h;
        h.store(line);
        frmFindMon dlg(u(""));
        EXPECT_EQ(dlg.cboFind[0]->currentText(), u("1"));
        dlg.Command1[1]->click();
        EXPECT_EQ(h.stored(), u("0"));
    }
}

}  // namespace
