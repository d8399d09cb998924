/*
 * Drives the dues panel of the main member screen through its own widgets and checks what lands in
 * the dues table, the balance label and the message boxes. Most tests add members and dues rows,
 * call open() to read them into the screen, click or type, and then read the rows back from
 * gDbMember. The screen shares gDbMember, gRsAmount, gUserInfo, gCmsMonth and gBusy with the
 * tests, so records and settings have to be in place before the step that reads them. Months count
 * from 0 in the widget arrays and in the table, and from 1 on the labels.
 */
#include "members/frmTop.h"

#include "LoadedScreen.h"
#include "ScriptedFileDialog.h"
#include "TopScreen.h"
#include "XlsxFixture.h"
#include "cms/CmsMonth.h"
#include "cms/xfrmCMS.h"
#include "cms/xfrmCMSViri.h"
#include "dues/frmPrintJun.h"
#include "platform/ui/Ui.h"
#include "members/MemberList.h"
#include "shared/Account.h"
#include "shared/AmountText.h"
#include "shared/AppTitle.h"
#include "shared/UserInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>

namespace {

// One month's dues as stored. The defaulted comparison covers all three fields, so one EXPECT_EQ
// checks amount, paid mark and date together. An unpaid month compares equal to an empty QString,
// whether the column holds NULL or an empty text.
struct Row {
    qint64 amount;
    int paid;
    QString date;
    bool operator==(const Row&) const = default;
};

// The computer's and the working date are 2025-01-15 unless a test moves the clock.
struct DuesScreen : TopScreen {
    // The base class is built before these two members and destroyed after them, so the screen
    // already exists when the fixed date and the scripted answers come in.
    FixedClock clock{QDateTime(QDate(2025, 1, 15), QTime(10, 0))};
    ScriptedUi boxes;

    // The group is the member's class, kept as text. Only the class-change test needs more than
    // one.
    void member(qint64 codeman, const QString& group = QStringLiteral("1")) {
        add(codeman, {{QStringLiteral("그룹"), group}});
    }
    // Reads the table and not the screen, so a test sees what was really written. The empty
    // optional keeps "no row at all" apart from a row holding amount 0. The default year is the
    // work year the screen shows under this clock.
    std::optional<Row> row(qint64 codeman, int month, int year = 2024) {
        dao::Recordset rs = gDbMember.OpenRecordset(
            QStringLiteral("SELECT 금액, 납입여부, 납입날짜 FROM 금액 WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
            dao::RecordsetType::Snapshot, {codeman, year, month});
        if (rs.isEOF()) return std::nullopt;
        // The values are taken by position, so this order has to match the SELECT list.
        return Row{rs.Value(0).toLongLong(), rs.Value(1).toInt(), rs.Value(2).toString()};
    }
    // Toggles the box and runs its handlers as a user's click would, so the same call ticks a
    // clear box and unticks a ticked one. tick(3) is April.
    void tick(int month) { top->xCheckNap[month]->click(); }
    // sendEvent delivers at once and does not take ownership, so a temporary event is enough and
    // its effect is in place on return.
    void send(QObject* to, QEvent&& e) { QCoreApplication::sendEvent(to, &e); }
    // Gives the box only the press, directly, so neither focus nor a visible window is needed.
    void type(QLineEdit* box, int key, const QString& text) {
        send(box, QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    }
};

}  // namespace

// The parents are compared as well as the texts, because a box on the wrong tab would still work
// but be out of the user's sight.
TEST(frmTopDues, PanelHoldsTheMonthsOnTwoTabs) {
    DuesScreen s;
    ASSERT_EQ(s.top->SSTab1->count(), 2);
    EXPECT_EQ(s.top->SSTab1->tabText(0), QStringLiteral("금액(원)"));
    EXPECT_EQ(s.top->SSTab1->tabText(1), QStringLiteral("입금 날짜"));
    QWidget* amounts = s.top->SSTab1->widget(0);
    QWidget* dates = s.top->SSTab1->widget(1);
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(s.top->xtxtDon[m]->parentWidget(), amounts);
        EXPECT_EQ(s.top->xCheckNap[m]->parentWidget(), amounts);
        EXPECT_EQ(s.top->xTxtDate[m]->parentWidget(), dates);
        EXPECT_EQ(s.top->gLblDate[m]->text(), QStringLiteral("%1월").arg(m + 1));
    }
    EXPECT_EQ(s.top->xCheckNap[1]->text(), QStringLiteral(" 2월"));
    // isAncestorOf accepts any depth, so these buttons may sit in a frame inside the tab.
    EXPECT_TRUE(amounts->isAncestorOf(s.top->xCmd8));
    EXPECT_TRUE(amounts->isAncestorOf(s.top->xCmdJaBank));
    EXPECT_TRUE(dates->isAncestorOf(s.top->xCheckJun));
    EXPECT_TRUE(dates->isAncestorOf(s.top->xCmdCMSViri));
    // A free member's dues are out of sight with the tabs.
    EXPECT_TRUE(s.top->FrameKum->isAncestorOf(s.top->SSTab1));
}

// The balance adds up unpaid rows only. It starts at 1,000 because the 5,000 is paid, stays there
// when April is booked with amount 0, and becomes 1,000 + 5,000 = 6,000 once February is unticked.
TEST(frmTopDues, TickBooksTheMonthAndTheBalanceFollows) {
    DuesScreen s;
    s.member(1);
    fixture::addDues(gDbMember, 1, 2024, 0, 1000, 0);
    fixture::addDues(gDbMember, 1, 2024, 1, 5000, 1, QStringLiteral("2024.02.03"));
    s.open();
    EXPECT_EQ(s.top->gLblMisu->text(), QStringLiteral("미수금 1,000 원"));

    s.tick(3);  // an empty amount box
    EXPECT_EQ(s.row(1, 3), (Row{0, 1, QStringLiteral("2025.01.15")}));
    EXPECT_EQ(s.top->xTxtDate[3]->text(), QStringLiteral("2025.01.15"));
    EXPECT_EQ(s.top->gLblMisu->text(), QStringLiteral("미수금 1,000 원"));

    s.tick(1);  // unticked: the row stays with its amount
    EXPECT_EQ(s.row(1, 1), (Row{5000, 0, QString()}));
    EXPECT_EQ(s.top->xTxtDate[1]->text(), QString());
    EXPECT_EQ(s.top->gLblMisu->text(), QStringLiteral("미수금 6,000 원"));
    EXPECT_TRUE(s.boxes.shown.empty());
}

// Covers the states in which a tick must not reach the table: an empty list, ticks being set by
// the display code, and a new member being typed.
TEST(frmTopDues, TickWritesNothingWhileANewMemberIsTypedOrTheListIsEmpty) {
    DuesScreen s;
    s.open();
    s.tick(0);
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 0), 0);
    // A marker text: any refresh of the balance would overwrite it, so finding it again shows that
    // the handler stopped before that step.
    s.top->gLblMisu->setText(QStringLiteral("kept"));
    s.top->xCheckJun->click();  // nor the whole-year tick
    EXPECT_EQ(s.top->gLblMisu->text(), QStringLiteral("kept"));

    s.member(1);
    s.open();
    s.top->bSettingMonths = true;  // the display setting the ticks
    s.tick(1);
    s.top->bSettingMonths = false;
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 1), 0);

    // The hidden add button is how the screen knows that a new entry is being typed. No member
    // number belongs to the dues yet.
    s.top->xCmdAddNew->hide();
    s.tick(2);
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 1), 0);
    EXPECT_EQ(s.top->xTxtDate[2]->text(), QString());
}

// The question depends on the organisation name in gUserInfo[0]. In the booking test above,
// unticking shows no box at all.
TEST(frmTopDues, UntickAsksForTheOrganisationAndNoLeavesEverything) {
    DuesScreen s;
    gUserInfo[0] = QStringLiteral("(주)들녘일보 지국");
    s.member(1);
    fixture::addDues(gDbMember, 1, 2024, 4, 3000, 1, QStringLiteral("2024.05.01"));
    s.open();

    // The answer has to be queued before the click, since the box is answered while click() is
    // still running.
    s.boxes.then(ui::Answer::No);
    s.tick(4);
    ASSERT_EQ(s.boxes.shown.size(), 1u);
    EXPECT_EQ(s.boxes.shown[0].text, QStringLiteral("저장 하시겠습니까?"));
    EXPECT_EQ(s.boxes.shown[0].title, QStringLiteral("저장여부"));
    EXPECT_EQ(s.row(1, 4), (Row{3000, 1, QStringLiteral("2024.05.01")}));
    EXPECT_EQ(s.top->xTxtDate[4]->text(), QStringLiteral("2024.05.01"));

    // After No the row and date keep the payment but the check box stays cleared, so this click
    // ticks it. Had the box been ticked again, the click would be another untick and would ask a
    // second time.
    s.tick(4);  // ticking never asks
    EXPECT_EQ(s.boxes.shown.size(), 1u);
    s.boxes.then(ui::Answer::Yes);
    s.tick(4);
    EXPECT_EQ(s.row(1, 4), (Row{3000, 0, QString()}));
}

// The amount is plain digits while the box has the focus and grouped by thousands once it is left.
// An empty box becomes 0 on leaving.
TEST(frmTopDues, AmountBoxesEditAsDigitsAndDoubleClickMultipliesForItsAccounts) {
    DuesScreen s;
    QLineEdit* box = s.top->xtxtDon[0];
    box->setText(QStringLiteral("1,000"));
    s.send(box, QFocusEvent(QEvent::FocusIn, Qt::OtherFocusReason));
    EXPECT_EQ(box->text(), QStringLiteral("1000"));
    // Ten digits grow to thirteen characters with their commas. QLineEdit also cuts texts set from
    // code to its maximum length, so the limit for typing must not apply to the grouped form.
    box->setText(QStringLiteral("1234567890"));
    s.send(box, QFocusEvent(QEvent::FocusOut, Qt::OtherFocusReason));
    EXPECT_EQ(box->text(), QStringLiteral("1,234,567,890"));  // wider than the eleven typed characters
    box->clear();
    s.send(box, QFocusEvent(QEvent::FocusOut, Qt::OtherFocusReason));
    EXPECT_EQ(box->text(), QStringLiteral("0"));

    // The two factors of the double click: 3 x 10,000 = 30000. The comma in the second must not
    // end the number early.
    s.top->txtData[12]->setText(QStringLiteral("3"));
    s.top->txtData[17]->setText(QStringLiteral("10,000"));
    const auto doubleClick = [&] {
        s.send(box, QMouseEvent(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier));
    };
    // The same double click is sent under two user ids. The first leaves the 0 alone, the second
    // replaces it with the product, written without commas.
    gUserId = QStringLiteral("someone");
    doubleClick();
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    gUserId = QStringLiteral("dolmin");
    doubleClick();
    EXPECT_EQ(box->text(), QStringLiteral("30000"));
}

TEST(frmTopDues, DateBoxPutsTheDotsAsTheDigitsAreTyped) {
    DuesScreen s;
    QLineEdit* box = s.top->xTxtDate[0];
    // The key codes of the digits are consecutive, so Key_0 plus the digit's value gives the
    // matching key. Eight presses yield ten characters, the dots coming in front of the fifth and
    // the seventh digit.
    for (const char* digit : {"2", "0", "2", "4", "1", "2", "0", "5"})
        s.type(box, Qt::Key_0 + (digit[0] - '0'), QString::fromLatin1(digit));
    EXPECT_EQ(box->text(), QStringLiteral("2024.12.05"));

    // Seven characters is also the length of 2024.12, where a dot is due. This text already ends
    // in one, so the 9 follows without a second dot.
    box->setText(QStringLiteral("2024.3."));
    s.type(box, Qt::Key_9, QStringLiteral("9"));
    EXPECT_EQ(box->text(), QStringLiteral("2024.3.9"));

    // Backspace on four characters: the dot comes and goes again.
    box->setText(QStringLiteral("2024"));
    s.type(box, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(box->text(), QStringLiteral("2024"));
    // A key that types nothing does not count.
    s.type(box, Qt::Key_Shift, QString());
    // Had the key counted, a dot would now stand behind the year with no character after it.
    EXPECT_EQ(box->text(), QStringLiteral("2024"));
}

// One click books the whole year, the next takes it back. Only boxes with some content take part,
// and a month already paid keeps the date it was paid on.
TEST(frmTopDues, WholeYearTickMarksEveryFilledMonthAndKeepsEarlierDates) {
    DuesScreen s;
    s.member(1);
    fixture::addDues(gDbMember, 1, 2024, 0, 1000, 0);
    fixture::addDues(gDbMember, 1, 2024, 2, 2000, 1, QStringLiteral("2024.03.02"));
    // A debt from another year: it shows that the balance spans all years while the tick changes
    // only the work year.
    fixture::addDues(gDbMember, 1, 2023, 5, 700, 0);
    s.open();
    s.top->xtxtDon[4]->setText(QStringLiteral("  "));  // blanks only: stored as 0

    s.top->xCheckJun->click();
    EXPECT_EQ(s.row(1, 0), (Row{1000, 1, QStringLiteral("2025.01.15")}));
    EXPECT_EQ(s.row(1, 2), (Row{2000, 1, QStringLiteral("2024.03.02")}));
    EXPECT_EQ(s.row(1, 4), (Row{0, 1, QStringLiteral("2025.01.15")}));
    EXPECT_FALSE(s.row(1, 5));  // an empty box is never touched
    // Every 2024 row is paid now, which leaves the 700 of 2023.
    EXPECT_EQ(s.top->gLblMisu->text(), QStringLiteral("미수금 700 원"));
    // The flag is raised while the ticks are set by code and has to be down afterwards, because a
    // tick made while it is up writes nothing.
    EXPECT_FALSE(s.top->bSettingMonths);

    // Clearing the year also takes the payment from March, which was paid before the first click.
    // The balance is then 1,000 + 2,000 + 0 + 700 = 3,700.
    s.top->xCheckJun->click();
    for (int m : {0, 2, 4}) {
        EXPECT_EQ(s.row(1, m)->paid, 0) << m;
        EXPECT_EQ(s.row(1, m)->date, QString()) << m;
        EXPECT_EQ(s.top->xTxtDate[m]->text(), QString()) << m;
        EXPECT_FALSE(s.top->xCheckNap[m]->isChecked()) << m;
    }
    EXPECT_EQ(s.top->gLblMisu->text(), QStringLiteral("미수금 3,700 원"));

    // Paid again in 2023 too: nothing unpaid is left in any year.
    gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1 WHERE 년도 = 2023"));
    // The UPDATE went past the screen, so the new text shows that the balance is read from the
    // table again and not carried along.
    s.top->xCheckJun->click();
    EXPECT_EQ(s.top->gLblMisu->text(), QStringLiteral("미수금 없음"));
}

// Two ways for the whole-year tick to come to nothing: no stored record to write to, and a write
// that fails midway.
TEST(frmTopDues, WholeYearTickChangesNothingWithoutARecordAndRecoversFromAnError) {
    DuesScreen s;
    s.member(1);
    fixture::addDues(gDbMember, 1, 2024, 0, 1000, 0);
    s.open();
    s.top->xCmdAddNew->hide();
    s.top->gLblMisu->setText(QStringLiteral("kept"));
    s.top->xCheckJun->click();
    EXPECT_EQ(s.row(1, 0)->paid, 0);
    EXPECT_EQ(s.top->gLblMisu->text(), QStringLiteral("kept"));
    // Ends the new-entry state, so the next click gets as far as the write.
    s.top->xCmdAddNew->show();

    // A month write that fails: the error is shown, that nothing was saved, and the single tick works again.
    gRsAmount.Close();
    s.top->xCheckJun->click();
    // The error comes first and the notice second. The assertion also protects the index used on
    // the next line.
    ASSERT_EQ(s.boxes.shown.size(), 2u);
    EXPECT_EQ(s.boxes.shown[1].text, QStringLiteral("저장되지 않았습니다."));
    EXPECT_FALSE(s.top->xCheckNap[0]->isChecked());
    // Left up after the error, the flag would silence all later single ticks.
    EXPECT_FALSE(s.top->bSettingMonths);
    s.open();
    s.tick(7);
    EXPECT_TRUE(s.row(1, 7));
}

// The cut-off lies five months before the clock's date, and a last payment on that very day still
// falls under it. Member 1 paid on 2024.08.15 and changes, member 2 paid a day later and does not.
TEST(frmTopDues, ClassButtonsChangeTheClassAndReReadTheList) {
    DuesScreen s;
    s.member(1, QStringLiteral("1"));
    fixture::addDues(gDbMember, 1, 2024, 0, 1000, 1, QStringLiteral("2024.08.15"));  // cut-off of 2025-01-15
    s.member(2, QStringLiteral("3"));
    fixture::addDues(gDbMember, 2, 2024, 0, 1000, 1, QStringLiteral("2024.08.16"));
    s.open();

    s.top->xCmd8->click();
    ASSERT_EQ(s.boxes.shown.size(), 1u);
    EXPECT_EQ(s.boxes.shown[0].text, QStringLiteral("1건의 데이타가 '8'로 변환되었습니다"));
    EXPECT_EQ(s.boxes.shown[0].title, gAppTitle);
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 그룹 FROM 회원명부 WHERE codeman = 1")).toString(), QStringLiteral("8"));
    // The list on screen has its own recordset, so it is checked beside the table: the new class
    // must show without opening the screen again.
    EXPECT_EQ(s.top->Data1->Recordset.Value(QStringLiteral("그룹")).toString(), QStringLiteral("8"));
    EXPECT_FALSE(gBusy);

    s.top->xCmd9->click();
    EXPECT_EQ(s.boxes.shown[1].text, QStringLiteral("0건의 데이타가 '9'로 변환되었습니다"));
}

// The month before January 2025 is December 2024, so month and year both have to step back.
TEST(frmTopDues, TransferButtonsOpenTheirWindowsOnTheMonthBefore) {
    DuesScreen s;
    s.top->xDtJobYear->setProperty("Tag", QStringLiteral("2025"));
    // loaded() gives the window that is already open, or null. One left over from elsewhere would
    // be reused, so it is removed first.
    if (xfrmCMSViri* w = xfrmCMSViri::loaded()) delete w;

    // This button sets the month but leaves the transfer window closed.
    s.top->xCmdKasang->click();
    EXPECT_EQ(gCmsMonth, QStringLiteral("202412"));
    EXPECT_EQ(xfrmCMSViri::loaded(), nullptr);

    // Emptied so that the same value below can only come from the second button.
    gCmsMonth.clear();
    s.top->xCmdCMSViri->click();
    xfrmCMSViri* w = xfrmCMSViri::loaded();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gCmsMonth, QStringLiteral("202412"));
    EXPECT_EQ(w->xDtJobYear->date(), QDate(2024, 1, 1));
    EXPECT_EQ(w->cboMonth->currentText(), QStringLiteral("12 월내역"));
    EXPECT_FALSE(w->xCmdIPCheck->isHidden());
    EXPECT_EQ(s.top->xCmdCMSViri->property("Tag").toString(), QString());

    // Counted from June, the month before would be May. The window is already open, so the click
    // keeps it and its December, and the button's Tag turns to 1.
    s.clock.set(QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
    s.top->xCmdCMSViri->click();
    EXPECT_EQ(xfrmCMSViri::loaded(), w);
    EXPECT_EQ(w->cboMonth->currentText(), QStringLiteral("12 월내역"));
    EXPECT_EQ(s.top->xCmdCMSViri->property("Tag").toString(), QStringLiteral("1"));
    // The test owns the windows it opened. Deleting them here keeps loaded() from returning them
    // later.
    delete w;

    s.top->xCmdCMS->click();
    ASSERT_NE(xfrmCMS::loaded(), nullptr);
    delete xfrmCMS::loaded();
    // The result window's loading asks for the giro number, which this file lacks.
    EXPECT_EQ(s.boxes.texts(), QStringList{QStringLiteral("지로번호를 정확히 입력해주세요-지로출력 셋팅 화면")});
}

// The work year is kept as text in the picker's Tag, and the caption and the amount boxes have to
// follow it. Dues exist only for 2025, so the boxes are empty in 2024, filled one step up and
// empty again in 2023.
TEST(frmTopDues, YearArrowsStepTheWorkYearAndShowItsDues) {
    DuesScreen s;
    s.member(1);
    fixture::addDues(gDbMember, 1, 2025, 3, 4000, 0);
    s.open();
    EXPECT_EQ(s.top->xtxtDon[3]->text(), QString());

    s.top->lblFirstUp->click();
    EXPECT_EQ(s.top->xDtJobYear->property("Tag").toString(), QStringLiteral("2025"));
    EXPECT_EQ(s.top->lblDefine->text(), QStringLiteral("회비년도(2025년)"));
    EXPECT_EQ(s.top->xtxtDon[3]->text(), QStringLiteral("4,000"));

    s.top->lblFirstDown->click();
    s.top->lblFirstDown->click();
    EXPECT_EQ(s.top->xDtJobYear->property("Tag").toString(), QStringLiteral("2023"));
    EXPECT_EQ(s.top->lblDefine->text(), QStringLiteral("회비년도(2023년)"));
    EXPECT_EQ(s.top->xtxtDon[3]->text(), QString());
}

TEST(frmTopDues, WorkYearPickerReloadsOnlyOnceTheScreenIsReady) {
    DuesScreen s;
    s.member(1);
    fixture::addDues(gDbMember, 1, 2026, 0, 900, 0);
    s.open();
    // While the screen is not ready, a new date still updates the Tag but must not load any dues.
    s.top->ready = false;
    s.top->xDtJobYear->setDate(QDate(2026, 5, 1));
    EXPECT_EQ(s.top->xDtJobYear->property("Tag").toString(), QStringLiteral("2026"));
    EXPECT_EQ(s.top->xtxtDon[0]->text(), QString());

    s.top->ready = true;
    // QDateEdit signals only a real change, so another day is needed to run the handler again. The
    // year is the same, yet the dues load, and the picker settles on 1 January.
    s.top->xDtJobYear->setDate(QDate(2026, 7, 1));
    EXPECT_EQ(s.top->xDtJobYear->date(), QDate(2026, 1, 1));
    EXPECT_EQ(s.top->xtxtDon[0]->text(), QStringLiteral("900"));
    EXPECT_EQ(s.top->gLblMisu->text(), QStringLiteral("미수금 900 원"));
}

// The cut-off counts back from the computer's date, whatever the working date.
using ClassChangeDates = LoadedScreen;
TEST_F(ClassChangeDates, CutOffFollowsTheComputersDate) {
    // The two members get the numbers 1000000 and 1000001, which the rows below use.
    members(2);  // the clock says 2025-07-19: the cut-off is 2025-02-19
    {
        // The inner block closes this connection before load() opens the same file for the screen.
        dao::Database db = openDefaultFile();
        // With both members in class 1, only the payment date decides who changes.
        db.Execute(QStringLiteral("UPDATE 회원명부 SET 그룹 = '1'"));
        db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES "
                                  "(1000000, 2025, 1, 1000, 1, '2025.02.19'), (1000001, 2025, 2, 1000, 1, '2025.03.01')"));
    }
    load();
    // Counted from this date the cut-off would be 2025-08-01, and both members would change. The
    // count of 1 shows that the working date plays no part.
    frame->DTPicker1->setDate(QDate(2026, 1, 1));
    top->xCmd8->click();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("1건의 데이타가 '8'로 변환되었습니다")});
    dao::Database db = openDefaultFile();
    EXPECT_EQ(column(db, 1000000, "그룹").toString(), QStringLiteral("8"));
    // The change also leaves a trace in the member's note: old class, new class and the computer's
    // date, ending in a space.
    EXPECT_EQ(column(db, 1000000, "참고11").toString(), QStringLiteral("1->8 2025-07-19 "));
    EXPECT_EQ(column(db, 1000001, "그룹").toString(), QStringLiteral("1"));
}

// The first click opens the period panel, the second closes it and shows the certificates.
TEST(frmTopDues, CertificateButtonOpensThePeriodThenTheCertificatesOfTheSelection) {
    DuesScreen s;
    for (qint64 c : {1, 2, 3}) s.add(c, {{QStringLiteral("성명"), QStringLiteral("회원%1").arg(c)}});
    s.open();
    dao::Recordset& rs = s.top->Data1->Recordset;
    QVector<dao::Bookmark> marks;
    // A bookmark belongs to the current row, so the recordset is moved before each is taken. The
    // order 2, 0 is deliberate: the pages have to follow the selection and not the list.
    for (int p : {2, 0}) {
        rs.setAbsolutePosition(p);
        marks << rs.bookmark();
    }
    s.top->DBGrid1->SelBookmarks = marks;
    // A row outside the selection, so that the return to it afterwards can be seen.
    s.top->Data1->setAbsolutePosition(1);
    s.top->listGroup->show();

    s.top->xCmdMa->click();
    // isHidden looks at the widget's own state, so it gives an answer even when the main window is
    // not on screen.
    EXPECT_FALSE(s.top->xFrameNap->isHidden());
    EXPECT_TRUE(s.top->listGroup->isHidden());
    EXPECT_EQ(s.top->DTPicker1->date(), QDate(2024, 1, 1));
    EXPECT_EQ(s.top->DTPicker2->date(), QDate(2024, 12, 1));
    EXPECT_EQ(s.top->DTPicker1->displayFormat(), QStringLiteral("yyyy-MM"));

    QStringList shown;  // the record screen's name behind each page
    // The hook runs in place of the modal loop, inside the click. It has to be set before that
    // click and removed before the variables it refers to are gone.
    ui::setModalHook([&](QDialog& d) {
        // A cast to a reference throws if another kind of dialog appears, so the hook cannot go on
        // with the wrong window.
        auto& w = dynamic_cast<frmPrintJun&>(d);
        shown << w.texts().labels[1] << s.top->txtData[1]->text();
        w.cmdPage_Click(2);
        shown << w.texts().labels[1] << s.top->txtData[1]->text();
        return 0;
    });
    s.top->xCmdMa->click();
    ui::setModalHook({});
    EXPECT_TRUE(s.top->xFrameNap->isHidden());
    // Each page adds two names, the one on the certificate and the one in the record screen behind
    // it. Equal pairs show that both move together.
    EXPECT_EQ(shown, (QStringList{"회원3", "회원3", "회원1", "회원1"}));
    EXPECT_EQ(s.top->Data1->AbsolutePosition(), 1);
    EXPECT_EQ(s.top->txtData[1]->text(), QStringLiteral("회원2"));
}

// Saving writes what the boxes show. If the import changed only the table, the save after it would
// put back the unpaid month and the old note.
TEST(frmTopDues, ABookedSheetShowsAtOnceSoASaveRightAfterKeepsItsMonthsAndNote) {
    DuesScreen s;
    // The same 77 stands in column 18 of the sheet and ties its row to this member.
    s.add(1, {{QStringLiteral("참고14"), QStringLiteral("77")}});
    fixture::addDues(gDbMember, 1, 2024, 4, 10000, 0);
    s.open();
    ASSERT_FALSE(s.top->xCheckNap[4]->isChecked());
    const QString sheet = s.home.file(QStringLiteral("결과/cms.xlsx"));
    // The folder has to exist before the workbook is written into it.
    QDir().mkpath(QFileInfo(sheet).path());
    {
        XlsxFixture x(sheet);
        x.text(1, 2, QStringLiteral("구분"));
        const std::pair<int, const char*> cells[] = {{2, "CMS"}, {3, "2024-06-25"}, {6, "6월분"},
                                                     {15, "10000"}, {17, "출금성공"}, {18, "77"}};
        for (const auto& [col, text] : cells) x.text(2, col, QString::fromUtf8(text));
    }
    ScriptedFileDialog files;
    files.choose(sheet);
    s.top->xCmdGetCMS->click();
    // value(0) gives an empty string when no box was shown, so that case fails the comparison and
    // does not read past the end.
    ASSERT_EQ(s.boxes.texts().value(0), QStringLiteral("1건 입금체크 하였습니다"));
    EXPECT_TRUE(s.top->xCheckNap[4]->isChecked());
    EXPECT_EQ(s.top->txtData[30]->text(), QStringLiteral("6월분"));

    s.top->txtData[1]->setText(QStringLiteral("새이름"));
    s.top->xCmdSave->click();
    EXPECT_EQ(s.row(1, 4)->paid, 1);
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 참고11 FROM 회원명부 WHERE codeman = 1")).toString(), QStringLiteral("6월분"));
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 성명 FROM 회원명부 WHERE codeman = 1")).toString(), QStringLiteral("새이름"));
}

// The save button and both ticks can write a month's amount. Each must name the bad text in its
// message and leave the table as it was, with no part of the record stored.
TEST(frmTopDues, AMonthAmountWithLettersIsRefusedOnEveryRoadThatWritesIt) {
    DuesScreen s;
    s.member(1);
    fixture::addDues(gDbMember, 1, 2024, 0, 1000, 0);
    s.open();
    // Joins all dues rows into one text, here 0:1000:0 for January, so a changed row and an added
    // one both show up in a single comparison.
    const auto stored = [&] {
        return gDbMember.Scalar(QStringLiteral("SELECT group_concat(월 || ':' || 금액 || ':' || 납입여부) FROM 금액"))
            .toString();
    };
    const QString before = stored();
    struct Road { const char* name; std::function<void()> run; };
    const Road roads[] = {
        {"save", [&] { s.top->xCmdSave->click(); }},
        {"month tick", [&] { s.tick(2); }},
        {"whole-year tick", [&] { s.top->xCheckJun->click(); }},
    };
    for (const Road& road : roads) {
        for (const char* typed : {"abc", "1O,000"}) {
            s.top->txtData[1]->setText(QStringLiteral("새이름"));
            // Month 2 has no row yet, so a road that wrote in spite of the letters would add one.
            s.top->xtxtDon[2]->setText(QString::fromUtf8(typed));
            // Leaving the box keeps the letters: they must not turn into 0 or 1,000 on the way.
            QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(s.top->xtxtDon[2], &out);
            EXPECT_EQ(s.top->xtxtDon[2]->text(), QString::fromUtf8(typed));
            // Cleared after the box is left, so that the first message belongs to the road under
            // test.
            s.boxes.shown.clear();
            road.run();
            ASSERT_FALSE(s.boxes.shown.empty()) << road.name << typed;
            EXPECT_TRUE(s.boxes.shown[0].text.contains(notAmountMessage(QString::fromUtf8(typed)))) << road.name << typed;
            EXPECT_EQ(stored(), before) << road.name << typed;
            EXPECT_NE(gDbMember.Scalar(QStringLiteral("SELECT 성명 FROM 회원명부 WHERE codeman = 1")).toString(),
                      QStringLiteral("새이름"))
                << road.name;
            // A refused road may leave its box ticked. Clearing it makes the next round's click a
            // tick again.
            if (s.top->xCheckNap[2]->isChecked()) s.top->xCheckNap[2]->setChecked(false);
            if (s.top->xCheckJun->isChecked()) s.top->xCheckJun->setChecked(false);
        }
    }
}
