/*
 * Checks the marks that steer printing: which address is used, whether the company is added, and
 * whether a member is left out. Marks are changed through the handlers or real input events and
 * then read back from the member table, so a test sees both the screen and what was stored. The
 * selection tests go on from there: the whole-list and range commands pick rows by the exclusion
 * mark. Members and gFindCond[0] must be set before open(), which loads the list from them.
 */
#include "members/frmTop.h"

#include "RecordScreen.h"
#include "members/MemberDb.h"
#include "members/frmSelectTm.h"
#include "platform/ui/Ui.h"
#include "postal/frmChangeZip.h"
#include "shared/FindState.h"
#include "shared/frmMsg.h"

#include <QAction>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using fixture::RecordScreen;

// Builds the column values for add() from UTF-8 literals; a column named twice keeps the later
// value.
QVariantMap columns(std::initializer_list<std::pair<const char*, QVariant>> list) {
    QVariantMap m;
    for (const auto& [k, v] : list) m.insert(QString::fromUtf8(k), v);
    return m;
}

// Members 1..n; member i's 입력일시 from marks[i-1].
void addMarked(RecordScreen& s, const QVector<QVariant>& marks) {
    for (int i = 0; i < marks.size(); ++i)
        s.add(i + 1, columns({{"성명", QStringLiteral("회원%1").arg(i + 1)}, {"입력일시", marks[i]}}));
}

// Turns the grid's bookmarks into member numbers in the order they were selected. It relies on the
// list's last column holding the number.
QVector<qint64> selectedMembers(RecordScreen& s) {
    QVector<qint64> out;
    dao::Recordset& rs = s.top->Data1->Recordset;
    for (dao::Bookmark b : s.top->DBGrid1->SelBookmarks) out << rs.ValuesAt(rs.PositionOf(b)).last().toLongLong();
    return out;
}

TEST(frmTopPrintMarks, TheAddressChoicesExplainThemselves) {
    RecordScreen s;
    EXPECT_EQ(s.top->OptWhere[0]->toolTip(), QStringLiteral("인쇄시 회사 주소 인쇄"));
    EXPECT_EQ(s.top->OptWhere[1]->toolTip(), QStringLiteral("인쇄시 자택 주소 인쇄"));
    EXPECT_EQ(s.top->ChkAdd->toolTip(), QStringLiteral("주소 인쇄시 회사/부서 포함"));
}

TEST(frmTopPrintMarks, ChoosingHomeWithoutAHomeAddressShowsTheBoxesAndWritesNothing) {
    RecordScreen s;
    // The home address is left out and the company one is in use, so choosing home has nothing to
    // print.
    s.add(1, columns({{"주소11", QStringLiteral("회사 주소")}, {"배달장소", QStringLiteral("0")}}));
    s.open();
    s.top->OptWhere[1]->setChecked(true);
    // setChecked changes the option without a mouse release, so the handler that stores the choice
    // is called by itself.
    s.top->OptWhere_MouseUp();
    EXPECT_EQ(s.ui.texts(), QStringList{QStringLiteral("주소(자택)에 내용을 입력해 주세요")});
    // The refused choice still switches the boxes, so the user can type the missing address: box 6
    // is the home one, box 3 the company one.
    EXPECT_FALSE(s.top->txtData[6]->isHidden());
    EXPECT_TRUE(s.top->txtData[3]->isHidden());
    EXPECT_EQ(s.stored(1, QStringLiteral("배달장소")), QVariant(QStringLiteral("0")));
    EXPECT_FALSE(gBusy);
}

TEST(frmTopPrintMarks, ChoosingCompanyStoresTheSixAddressBoxesAsTheyStand) {
    RecordScreen s;
    s.add(1, columns({{"성명", QStringLiteral("김")}, {"주소11", QStringLiteral("옛 주소")},
                      {"주소21", QStringLiteral("자택")}, {"배달장소", QStringLiteral("1")}}));
    s.open();
    // The changed name is there to be ignored: the address write must not take other edited boxes
    // with it.
    s.top->txtData[1]->setText(QStringLiteral("이"));
    s.top->txtData[3]->setText(QStringLiteral("새 주소"));
    s.top->txtData[5]->setText(QStringLiteral("04524"));
    s.top->OptWhere[0]->setChecked(true);
    s.top->OptWhere_MouseUp();
    EXPECT_TRUE(s.ui.texts().isEmpty());
    EXPECT_EQ(s.stored(1, QStringLiteral("배달장소")), QVariant(QStringLiteral("0")));
    EXPECT_EQ(s.stored(1, QStringLiteral("주소11")), QVariant(QStringLiteral("새 주소")));
    EXPECT_EQ(s.stored(1, QStringLiteral("우편번호1")), QVariant(QStringLiteral("04524")));
    // Home was not edited, so writing it along with the company boxes leaves it as it was.
    EXPECT_EQ(s.stored(1, QStringLiteral("주소21")), QVariant(QStringLiteral("자택")));
    EXPECT_EQ(s.stored(1, QStringLiteral("성명")), QVariant(QStringLiteral("김"))) << "only the address columns";
}

TEST(frmTopPrintMarks, OnlyAMouseClickOnTheOptionsWritesAtOnce) {
    RecordScreen s;
    s.add(1, columns({{"주소11", QStringLiteral("회사")}, {"주소21", QStringLiteral("자택")},
                      {"배달장소", QStringLiteral("0")}, {"인쇄추가", QStringLiteral("0")}}));
    s.open();
    // Focus and real key and mouse events need the window to be shown.
    s.top->show();
    s.top->OptWhere[1]->setFocus();
    // Space ticks the option just as a click does, but without a mouse release, so the table keeps
    // its 0.
    QTest::keyClick(s.top->OptWhere[1], Qt::Key_Space);
    ASSERT_TRUE(s.top->OptWhere[1]->isChecked());
    EXPECT_EQ(s.stored(1, QStringLiteral("배달장소")), QVariant(QStringLiteral("0")));
    QTest::keyClick(s.top->ChkAdd, Qt::Key_Space);
    ASSERT_TRUE(s.top->ChkAdd->isChecked());
    EXPECT_EQ(s.stored(1, QStringLiteral("인쇄추가")), QVariant(QStringLiteral("0")));
    // Unticked again, so that the mouse click further down ticks it and has a 1 to store.
    s.top->ChkAdd->setChecked(false);

    // Back to company, so that the click on home is a real change.
    s.top->OptWhere[0]->setChecked(true);
    QTest::mouseClick(s.top->OptWhere[1], Qt::LeftButton, {}, s.top->OptWhere[1]->rect().center());
    EXPECT_EQ(s.stored(1, QStringLiteral("배달장소")), QVariant(QStringLiteral("1")));
    QTest::mouseClick(s.top->ChkAdd, Qt::LeftButton, {}, s.top->ChkAdd->rect().center());
    EXPECT_EQ(s.top->ChkAdd->isChecked(), true);
    EXPECT_EQ(s.stored(1, QStringLiteral("인쇄추가")), QVariant(QStringLiteral("1")));
}

TEST(frmTopPrintMarks, TheExclusionMarkIsWrittenOnEveryChangeOutsideTheGuards) {
    RecordScreen s;
    s.add(1, columns({{"입력일시", QStringLiteral("0")}}));
    s.open();
    // Unlike the two address choices, this box stores its mark on a plain change of state, with no
    // mouse needed.
    s.top->xChkPrint->setChecked(true);
    EXPECT_EQ(s.stored(1, QStringLiteral("입력일시")), QVariant(QStringLiteral("1")));
    s.top->xChkPrint->setChecked(false);
    EXPECT_EQ(s.stored(1, QStringLiteral("입력일시")), QVariant(QStringLiteral("0")));

    // Not ready, the form being emptied, a new member typed: nothing at once.
    s.top->ready = false;
    s.top->xChkPrint->setChecked(true);
    s.top->ready = true;
    // Unticked with all guards open, because setChecked signals only a real change and the next
    // guard needs one to hold back.
    s.top->xChkPrint->setChecked(false);
    // The Clear tag on box 0 is how the form says it is being emptied; changes made meanwhile come
    // from the program and not from the user.
    s.top->txtData[0]->setProperty("Tag", QStringLiteral("Clear"));
    s.top->xChkPrint->setChecked(true);
    s.top->ChkAdd_MouseUp();
    s.top->txtData[0]->setProperty("Tag", QString());
    // A hidden Add button means a new member is being typed, who has no row of its own to write to
    // yet.
    s.top->xCmdAddNew->hide();
    s.top->xChkPrint->setChecked(false);
    s.top->OptWhere_MouseUp();
    EXPECT_EQ(s.stored(1, QStringLiteral("입력일시")), QVariant(QStringLiteral("0")));
    EXPECT_EQ(s.stored(1, QStringLiteral("배달장소")), QVariant(QString()));
    EXPECT_EQ(s.stored(1, QStringLiteral("인쇄추가")), QVariant(QString()));
    EXPECT_TRUE(s.ui.texts().isEmpty());
}

// Two members may share a number: the marks go to the list's current member only.
TEST(frmTopPrintMarks, TheMarksOfOneMemberSpareTheOtherWhoSharesItsNumber) {
    RecordScreen s;
    s.add(7, columns({{"성명", QStringLiteral("앞")}, {"입력일시", QStringLiteral("0")}, {"주소11", QStringLiteral("회사")}}));
    s.add(7, columns({{"성명", QStringLiteral("뒤")}, {"입력일시", QStringLiteral("0")}, {"주소11", QStringLiteral("회사")}}));
    s.open();
    // Row 1 is the second of the two, so a write that went by the number 7 would reach the first
    // one as well.
    s.top->Data1->setAbsolutePosition(1);
    ASSERT_EQ(s.top->Data1->Recordset.Value(QStringLiteral("성명")), QVariant(QStringLiteral("뒤")));
    s.top->xChkPrint->setChecked(true);
    s.top->OptWhere[1]->setChecked(false);
    s.top->OptWhere[0]->setChecked(true);
    s.top->OptWhere_MouseUp();
    const auto column = [](const char* name) {
        // Sorted by rowid, which follows the order of adding, since the number can't tell the two
        // apart.
        return fixture::columnTexts(gDbMember, QStringLiteral("SELECT %1 FROM 회원명부 ORDER BY rowid").arg(QString::fromUtf8(name)));
    };
    EXPECT_EQ(column("입력일시"), (QStringList{"0", "1"}));
    EXPECT_EQ(column("배달장소"), (QStringList{"", "0"}));
}

TEST(frmTopPrintMarks, WholeListMarksChangeTheSearchResultOnly) {
    RecordScreen s;
    addMarked(s, {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")});
    // The condition is in place for open() alone, which gives a list of members 2, 3 and 4. It is
    // emptied right after, so the commands have to go by the open list and not by the global.
    gFindCond[0] = {QStringLiteral(" where codeman >= ?"), {2}};
    s.open();
    gFindCond[0] = {};
    // Moves to member 4 in the third row, so the return to row 0 and 회원2 is seen to come from the
    // command.
    s.top->DataRefresh(2);
    s.top->mnuAllCheck_Click();
    for (qint64 m : {2, 3, 4}) EXPECT_EQ(s.stored(m, QStringLiteral("입력일시")), QVariant(QStringLiteral("1"))) << m;
    // Member 1 is outside the list and keeps its mark.
    EXPECT_EQ(s.stored(1, QStringLiteral("입력일시")), QVariant(QStringLiteral("0")));
    EXPECT_EQ(s.top->Data1->AbsolutePosition(), 0);
    EXPECT_EQ(s.top->txtData[1]->text(), QStringLiteral("회원2"));
    EXPECT_TRUE(s.top->xChkPrint->isChecked());
    s.top->mnuReturn_Click();
    for (qint64 m : {2, 3, 4}) EXPECT_EQ(s.stored(m, QStringLiteral("입력일시")), QVariant(QStringLiteral("0"))) << m;
    EXPECT_FALSE(gBusy);
    // The message window of the long run must be closed again by the time the command returns.
    EXPECT_EQ(frmMsg::loaded(), nullptr);

    // Puts the screen in new-record mode, where the command has to refuse with a message and leave
    // the table alone.
    s.top->xCmdAddNew->hide();
    s.top->mnuAllCheck_Click();
    EXPECT_EQ(s.ui.texts(), QStringList{QStringLiteral("현재 입력작업 중입니다. <취소> 후 작업해 주세요")});
    EXPECT_EQ(s.stored(2, QStringLiteral("입력일시")), QVariant(QStringLiteral("0")));
}

TEST(frmTopPrintMarks, WholeListMarksSpareAMemberOutsideTheListWhoSharesARecordNumber) {
    RecordScreen s;
    s.add(7, columns({{"성명", QStringLiteral("안")}, {"입력일시", QStringLiteral("0")}}));
    s.add(7, columns({{"성명", QStringLiteral("밖")}, {"입력일시", QStringLiteral("0")}}));
    gFindCond[0] = {QStringLiteral(" where 성명 = ?"), {QStringLiteral("안")}};
    s.open();
    gFindCond[0] = {};
    s.top->mnuAllCheck_Click();
    // Looks the mark up by name, as both members have the number 7 and only the name tells which
    // was in the list.
    const auto mark = [](const char* name) {
        return gDbMember.Scalar(QStringLiteral("SELECT 입력일시 FROM 회원명부 WHERE 성명 = ?"), {QString::fromUtf8(name)});
    };
    EXPECT_EQ(mark("안"), QVariant(QStringLiteral("1")));
    EXPECT_EQ(mark("밖"), QVariant(QStringLiteral("0")));
}

TEST(frmTopPrintMarks, TheWholeListSelectionFollowsThePrintMark) {
    RecordScreen s;
    const QVariant null;
    // The Null is not on the first row: the record display repairs the Nulls
    // of the row it shows.
    addMarked(s, {QStringLiteral("1"), null, QStringLiteral("0"), QStringLiteral(""), QStringLiteral("0")});
    s.open();
    s.top->cmdAllSelect_Click();
    // Member 1 is excluded by its 1 and member 2 by its Null; an empty text, as with member 4,
    // counts as printable just like 0.
    EXPECT_EQ(selectedMembers(s), (QVector<qint64>{3, 4, 5}));
    EXPECT_EQ(s.top->Data1->AbsolutePosition(), 2) << "the first selected member is current";
    EXPECT_TRUE(s.top->cmdAllSelect->isHidden());
    EXPECT_FALSE(s.top->DBGrid1->isHidden());
    EXPECT_FALSE(s.top->xFrame->isHidden());

    // With this menu entry ticked the marks are passed over and all five members are selected.
    s.top->mnuSelectAllPrint->trigger();
    EXPECT_TRUE(s.top->mnuSelectAllPrint->isChecked());
    s.top->cmdAllSelect_Click();
    EXPECT_EQ(selectedMembers(s), (QVector<qint64>{1, 2, 3, 4, 5}));
    s.top->mnuSelectAllPrint->trigger();
    EXPECT_FALSE(s.top->mnuSelectAllPrint->isChecked());
}

TEST(frmTopPrintMarks, AnEmptyListSelectsNothingAndKeepsTheButton) {
    RecordScreen s;
    s.open();
    // With no rows there is nothing to select, and the button stays so that it can be used once
    // there are members.
    s.top->cmdAllSelect_Click();
    EXPECT_TRUE(s.top->DBGrid1->SelBookmarks.isEmpty());
    EXPECT_FALSE(s.top->cmdAllSelect->isHidden());
}

TEST(frmTopPrintMarks, ARangeSelectsItsRowsThatMayBePrinted) {
    RecordScreen s;
    QDir(gAppPath).mkpath(QStringLiteral("옵션"));
    addMarked(s, {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")});
    s.open();
    QString from, to;
    // Answers the range dialog in place of a user. from and to are held by reference, so setting
    // them scripts the next run, and an empty from stands for Cancel.
    ui::setModalHook([&](QDialog& d) {
        auto& range = dynamic_cast<frmSelectTm&>(d);
        if (from.isEmpty()) {
            range.Command1_Click(1);
            return 0;
        }
        range.txtTerm[0]->setText(from);
        range.txtTerm[1]->setText(to);
        range.Command1_Click(0);
        return 1;
    });
    from = "3", to = "3";
    s.top->CmdTerm_Click();
    EXPECT_EQ(selectedMembers(s), QVector<qint64>{3});
    EXPECT_EQ(s.top->Data1->AbsolutePosition(), 2);

    from.clear();  // cancelled: neither the selection nor the current row changes
    s.top->CmdTerm_Click();
    EXPECT_EQ(selectedMembers(s), QVector<qint64>{3});
    EXPECT_EQ(s.top->Data1->AbsolutePosition(), 2);

    // The end lies far beyond the five members. The range stops at the last row and skips member 4
    // for its mark, leaving 2, 3 and 5.
    from = "2", to = "500";
    s.top->CmdTerm_Click();
    EXPECT_EQ(selectedMembers(s), (QVector<qint64>{2, 3, 5}));
    EXPECT_FALSE(s.top->cmdAllSelect->isHidden());

    from = "4", to = "4";  // excluded: the list goes to its first row
    s.top->CmdTerm_Click();
    EXPECT_EQ(s.top->Data1->AbsolutePosition(), 0);
    EXPECT_FALSE(selectedMembers(s).contains(4));
    // The hook refers to from and to, which end with this test, so it must not stay set.
    ui::setModalHook({});
}

TEST(frmTopPrintMarks, SmallCommands) {
    RecordScreen s;
    s.add(1);
    s.open();
    // The list columns back to 성명 and 전화1 (the captions fill the combos).
    for (QComboBox* items : s.top->xCboItem) {
        for (int i = 0; i < 36; ++i) items->addItem(QString::number(i));
        // Index 5 differs from both expected results, 1 for 성명 and 10 for 전화1, so the command has
        // to move each combo.
        items->setCurrentIndex(5);
    }
    s.top->mnuListFirst_Click();
    EXPECT_EQ(s.top->xCboItem[0]->currentIndex(), 1);
    EXPECT_EQ(s.top->xCboItem[1]->currentIndex(), 10);
    // The command must leave the screen ready, or later changes of the marks would not be stored.
    EXPECT_TRUE(s.top->ready);
    EXPECT_EQ(s.top->mnuListFirst->shortcut(), QKeySequence(Qt::Key_F5));

    s.top->xFrameJK->show();
    s.top->xOptJK[2]->setChecked(true);
    s.top->xCmdExitJK_Click();
    EXPECT_TRUE(s.top->xFrameJK->isHidden());
    // Closing the panel hides it but keeps the option chosen in it.
    EXPECT_TRUE(s.top->xOptJK[2]->isChecked());

    // The postal-code button tags the group on show and opens the lookup on it.
    QStringList tags;
    ui::setModalHook([&](QDialog& d) {
        // Joins the button's tag and the dialog's index: 03 is tag 0 with box 3, the company
        // address, and 16 is tag 1 with box 6, the home address. The cast throws if another dialog
        // opens.
        tags << s.top->xCmdEditZip->property("Tag").toString() + QString::number(dynamic_cast<frmChangeZip&>(d).JusoIndex);
        return 0;
    });
    s.top->xCmdEditZip_Click();
    // Switches from one address group to the other between the two lookups.
    s.top->cmdJuso_Click();
    s.top->xCmdEditZip_Click();
    ui::setModalHook({});
    EXPECT_EQ(tags, (QStringList{"03", "16"}));

    const std::pair<QWidget*, const char*> help[] = {
        {s.top->ChkAdd, "회사명이 주소두번째 줄에 인쇄됨"},
        {s.top->chkClear, "입력버튼을 눌렀을때 데이타 남겨두기"},
        {s.top->cmdAllSelect, "프린트를 위해 전체 선택을 하기 위한 버튼"},
        {s.top->CmdTerm, "프린트를 위해 범위를 선택하기 위한 버튼"},
    };
    for (const auto& [control, text] : help) {
        // A move with no button pressed, as when the pointer passes over the control; made by
        // hand, it needs neither a real pointer nor a shown window.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent handles the event before it returns, so the help line can be read right away.
        QApplication::sendEvent(control, &move);
        EXPECT_EQ(s.top->lblHelp->text(), QString::fromUtf8(text));
    }
}

}  // namespace
