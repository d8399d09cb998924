// The main screen as a person sees it: nothing cut, covered or unreadable,
// at the frame's restored size and on a large screen, with each panel, in
// new-record mode and with a search list.
#include "LayoutCheck.h"
#include "LoadedScreen.h"
#include "MemberFixture.h"
#include "dues/BulkAmountPanel.h"
#include "platform/ui/Pictures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gmock/gmock.h>

namespace {

using ::testing::IsEmpty;

struct LookedAt : LoadedScreen {
    // Members with a year of paid dues, so that amounts and dates fill their boxes.
    void membersWithDues() {
        members(3);
        dao::Database db = openDefaultFile();
        for (int m = 0; m < 12; ++m)
            fixture::addDues(db, 1000000, 2025, m, 125000, 1, QStringLiteral("2025.12.%1").arg(10 + m));
    }
    void start(QSize size) {
        load();
        top->Form_Activate();
        top->txtData[16]->setText(QStringLiteral("sample@example.com"));
        top->txtData[15]->setText(QStringLiteral("www.example.com"));
        layout::show(*frame, size);
        frame->msResize(*top);
    }
    std::vector<std::string> problems() const { return layoutProblems(); }
};

TEST_F(LookedAt, EveryPanelAtTheRestoredAndALargeSize) {
    membersWithDues();
    for (const QSize size : {QSize(904, 632), QSize(1600, 1000)}) {
        start(size);
        SCOPED_TRACE(size.width());
        EXPECT_EQ(top->xTxtDate[11]->text(), QStringLiteral("2025.12.21"));
        EXPECT_THAT(problems(), IsEmpty()) << "opened";
        top->SSTab1->setCurrentIndex(1);
        EXPECT_THAT(problems(), IsEmpty()) << "payment dates";
        top->SSTab1->setCurrentIndex(0);
        // An address typed widens its first line; the panels still cover it whole.
        top->txtData[3]->setText(QStringLiteral("서울특별시 종로구 세종대로 209"));
        top->txtData_GotFocus(3);
        for (int label : {1, 2, 0}) {
            frame->zLblDisplay_Click(label);
            EXPECT_THAT(problems(), IsEmpty()) << "panel label " << label;
        }
        // One address switch shows at a time: the one that leads to the other group.
        EXPECT_TRUE(top->cmdJuso->isVisible());
        EXPECT_FALSE(top->cmdJuso2->isVisible());
        top->cmdJuso_Click();
        EXPECT_TRUE(top->cmdJuso2->isVisible());
        EXPECT_THAT(problems(), IsEmpty()) << "home address";
        top->cmdJuso2_Click();
        EXPECT_TRUE(top->cmdJuso->isVisible());
        EXPECT_FALSE(top->cmdJuso2->isVisible());
        top->Form_Unload();
        frame.reset();
        top = nullptr;
    }
}

// Box 34 belongs to no member column: it sits on the dues panel beside its
// caption, under the fee options, not among the member's own fields.
TEST_F(LookedAt, TheUnboundDateBoxSitsOnTheDuesPanelBesideItsCaption) {
    members(1);
    start(QSize(904, 632));
    QWidget* frameArea = top->xFrame;
    const auto at = [&](const QWidget* w) { return QRect(w->mapTo(frameArea, QPoint(0, 0)), w->size()); };
    const QRect box = at(top->txtData[34]), caption = at(top->Label1[34]);
    EXPECT_TRUE(top->txtData[34]->isVisible());
    EXPECT_TRUE(top->Label1[34]->isVisible());
    // Beside its caption, on one line.
    EXPECT_LE(caption.right(), box.left());
    EXPECT_TRUE(caption.top() < box.bottom() && box.top() < caption.bottom());
    // In the dues column beside the tab strip, below the billing-period choice.
    const QRect tabs = at(top->SSTab1), period = at(top->xCboKae);
    EXPECT_GT(box.left(), tabs.right());
    EXPECT_GT(box.top(), period.bottom());
    EXPECT_LE(box.bottom(), tabs.bottom());
    EXPECT_EQ(caption.left(), at(top->Label1[36]).left());
    EXPECT_THAT(problems(), IsEmpty());
}

// The block of members is picked in the list while the bulk-amount panel is
// open: the panel opens under the list, its caption no longer over the
// list's scroll bar.
TEST_F(LookedAt, TheBulkAmountPanelLeavesTheWholeListInSight) {
    members(30);
    for (const QSize size : {QSize(904, 632), QSize(1600, 1000)}) {
        start(size);
        SCOPED_TRACE(size.width());
        top->xCmdNext->click();
        QWidget* panel = top->xFrameList;
        ASSERT_TRUE(panel->isVisible());
        const QRect list(top->DBGrid1->mapTo(top->xFrame, QPoint(0, 0)), top->DBGrid1->size());
        EXPECT_FALSE(panel->geometry().intersects(list));
        EXPECT_TRUE(top->xFrame->rect().contains(panel->geometry()));
        EXPECT_THAT(problems(), IsEmpty());
        top->Form_Unload();
        frame.reset();
        top = nullptr;
    }
}

TEST_F(LookedAt, PictureButtonsShowWhatTheyDo) {
    members(1);
    start(QSize(904, 632));
    const struct {
        QToolButton* button;
        const char* picture;
        const char* tip;
    } buttons[] = {{top->xCmdPrint, "document-print", "인쇄"},
                   {top->xCmdSms, "internet-group-chat", "문자메시지 보내기"},
                   {top->xCmdMail, "internet-mail", "이메일 전송창이 뜹니다(Outlook Express)"},
                   {top->xCmdInternet, "internet-web-browser", "인터넷 홈페이지로 바로 연결합니다."},
                   {top->xCmdExit, "system-log-out", "End"}};
    for (const auto& b : buttons) {
        const QSize size = b.button->iconSize();
        EXPECT_EQ(b.button->icon().pixmap(size).toImage(), ui::picture(b.picture).pixmap(size).toImage()) << b.picture;
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.tip));
    }
}

TEST_F(LookedAt, TheAltSButtonHidesBehindTheSaveButtonAndStillSaves) {
    members(1);
    start(QSize(904, 632));
    EXPECT_EQ(top->xCmdSaveShort->geometry(), top->xCmdSave->geometry());
    EXPECT_EQ(top->xCmdSaveShort->parentWidget()->childAt(top->xCmdSave->geometry().center()), top->xCmdSave);
    int pressed = 0;
    QObject::connect(top->xCmdSaveShort, &QPushButton::clicked, [&] { ++pressed; });
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    top->txtData[1]->setFocus();
    QTest::keyClick(top->txtData[1], Qt::Key_S, Qt::AltModifier);
    // An access key presses its button as a click shown for a moment.
    for (int i = 0; i < 100 && pressed == 0; ++i) QTest::qWait(50);
    EXPECT_EQ(pressed, 1);
}

TEST_F(LookedAt, OpenPanelsCoverTheBoxesBeneathAndComeBackClosed) {
    members(1);
    start(QSize(904, 632));
    frame->zLblDisplay_Click(1);
    EXPECT_TRUE(top->FrameMain2->isVisible());
    // What a click on the company address box reaches while the extra fields are open.
    QWidget* hit = top->xFrame->childAt(top->txtData[3]->geometry().center());
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(top->FrameMain2 == hit || top->FrameMain2->isAncestorOf(hit));
    frame->zLblDisplay_Click(1);
    EXPECT_EQ(top->xFrame->childAt(top->txtData[3]->geometry().center()), top->txtData[3]);
}

TEST_F(LookedAt, NewRecordModeGreysWhatItLocksAndHidesNothing) {
    members(2);
    start(QSize(904, 632));
    top->xCmdAddNew_Click();
    EXPECT_FALSE(top->OptSort[0]->isEnabled());
    EXPECT_TRUE(top->OptSort[0]->isVisible());
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(LookedAt, SearchListAndTheContentBelowTheMenuBar) {
    members(5);
    start(QSize(904, 632));
    search(QStringLiteral(" where 성명 = ? "), {QStringLiteral("회원1")});
    EXPECT_EQ(top->Data1->RecordCount(), 1);
    EXPECT_THAT(problems(), IsEmpty());
    // However tall the platform draws the menu bar, the content frame starts below it.
    const QRect bar(top->menuBar->mapTo(top, QPoint(0, 0)), top->menuBar->size());
    const QRect content(top->xFrame->mapTo(top, QPoint(0, 0)), top->xFrame->size());
    EXPECT_GE(content.top(), bar.bottom() + 1);
}

}  // namespace
