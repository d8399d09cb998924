/*
 * Drives the bulk amount panel through its own widgets, with BulkFixture as the host, scripted
 * message boxes and a clock fixed at 20 November 2024. The usual path is to open the panel with
 * xCmdNext_Click, set the inputs and click xCmdNew. The results are then read from the boxes
 * shown, the dues rows, and the host's busy flag and restored count. Amount arithmetic is touched
 * only lightly here; these tests are about what is asked, refused and reported, and in which
 * order.
 */
#include "dues/BulkAmountPanel.h"
#include "dues/BulkAmounts.h"

#include "BulkFixture.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/AmountText.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Member order matters. The panel holds on to f and screen, so it is declared last and destroyed
// first. xCmdNext is a child of screen, which deletes it.
struct Panel : ::testing::Test {
    Panel() {
        f.addMember(1, QStringLiteral("20,000"));
        f.addMember(2, QStringLiteral("20,000"));
        // These are row numbers of the member table. They equal the member numbers only because
        // members 1 and 2 were added in that order.
        f.selection = {2, 1};
        f.fee = QStringLiteral("20,000");
        screen.resize(900, 600);
        screen.show();
        panel.setOpenButton(xCmdNext);
    }
    // gUserId is global, so an account set by one test would otherwise still be signed in for the
    // next.
    ~Panel() override { gUserId.clear(); }

    BulkFixture f;
    ScriptedUi boxes;
    FixedClock clock{QDateTime(QDate(2024, 11, 20), QTime(10, 0))};
    QWidget screen;
    QPushButton* xCmdNext = new QPushButton(QStringLiteral("금액일괄입력(월단위)"), &screen);
    BulkAmountPanel panel{f, &screen};
};

}  // namespace

TEST_F(Panel, OpensAtTheCurrentMonthWithTheDefaultModeAndTheFee) {
    EXPECT_TRUE(panel.isHidden());
    // The inputs are moved off their opening values first, so the checks after the click can tell
    // a reset from a value that was there all along.
    panel.xCboKumA->setCurrentText(QStringLiteral("월금액"));
    panel.xTxtKumA->setText(QStringLiteral("1"));
    panel.xDtMiN1->setDate(QDate(2020, 5, 7));
    panel.xCboKae2->setCurrentText(QStringLiteral("6"));
    panel.xChkJon->setChecked(false);

    panel.xCmdNext_Click();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.pos(), twipsRect(BulkAmountPanel::kLeft, BulkAmountPanel::kTop, 0, 0).topLeft());
    EXPECT_TRUE(xCmdNext->font().bold());
    EXPECT_EQ(panel.title(), QStringLiteral("블럭으로 선택된 인원만 변경됩니다."));
    // The clock says 20 November; the panel opens on the first of that month.
    EXPECT_EQ(panel.xDtMiN1->date(), QDate(2024, 11, 1));
    EXPECT_EQ(panel.xCboKumA->currentText(), QStringLiteral("기본금액적용"));
    EXPECT_TRUE(panel.xTxtKumA->isHidden());
    // The box is filled with the host's fee text even while this mode hides it.
    EXPECT_EQ(panel.xTxtKumA->text(), QStringLiteral("20,000"));
    // The month count and the skip box keep their values.
    EXPECT_EQ(panel.xCboKae2->currentText(), QStringLiteral("6"));
    EXPECT_FALSE(panel.xChkJon->isChecked());

    panel.xCmdKumExit->click();
    EXPECT_TRUE(panel.isHidden());
    EXPECT_FALSE(xCmdNext->font().bold());
}

TEST_F(Panel, StartsWithOneMonthAndTheSkipBoxTicked) {
    EXPECT_EQ(panel.xCboKae2->count(), 30);
    EXPECT_EQ(panel.xCboKae2->currentText(), QStringLiteral("1"));
    EXPECT_EQ(panel.xCboKae2->itemText(29), QStringLiteral("30"));
    EXPECT_TRUE(panel.xChkJon->isChecked());
    EXPECT_EQ(panel.xChkJon->text(), QStringLiteral("해당월에 금액이 존재하면 바꾸지 않음"));
}

TEST_F(Panel, TheAmountBoxShowsForTotalAndMonthlyOnly) {
    panel.xCmdNext_Click();
    struct Case { const char* mode; bool shown; };
    // The modes alternate between shown and hidden, so each step has to change the box's state.
    for (const Case c : {Case{"월금액", true}, {"기본금액적용", false}, {"총금액", true}, {"전월금액복사", false}}) {
        panel.xCboKumA->setCurrentText(QString::fromUtf8(c.mode));
        EXPECT_EQ(!panel.xTxtKumA->isHidden(), c.shown) << c.mode;
    }
}

TEST_F(Panel, ApplyAsksWritesReportsAndKeepsThePanelAndTheList) {
    panel.xCmdNext_Click();
    panel.xCboKumA->setCurrentText(QStringLiteral("총금액"));
    panel.xTxtKumA->setText(QStringLiteral("100,000"));
    panel.xCboKae2->setCurrentText(QStringLiteral("3"));
    bool busyWhileAsked = false;
    // A hook replaces the queued answers because the busy flag has to be sampled while the
    // question is still open. It answers Yes to the first box and Ok to the report.
    ui::setBoxHook([&](const ui::Box& b) {
        boxes.shown.push_back(b);
        if (boxes.shown.size() == 1) busyWhileAsked = f.busy;
        return ui::Reply{boxes.shown.size() == 1 ? ui::Answer::Yes : ui::Answer::Ok, {}};
    });
    panel.xCmdNew->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("정말로 변경하시겠습니까?"));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("금액 변경"));
    // 100,000 over 3 months is 33,333 each, cut to 33,330. November plus two more months ends in
    // January 2025, so the label carries both years.
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("2024년 11월~2025년 1월 금액의 2개 데이타를 \r\n'33330'원으로 변경하였습니다"));
    EXPECT_TRUE(busyWhileAsked);
    EXPECT_FALSE(f.busy);
    EXPECT_EQ(f.restored, 1);
    EXPECT_TRUE(panel.isVisible());
    // Months are stored from 0, so this is January 2025.
    EXPECT_EQ(f.dues(1, 2025, 0)->amount, 33330);
    EXPECT_EQ(f.notes(2), (QStringList{QStringLiteral("2024-11"), QStringLiteral("3"), QStringLiteral("99990")}));
}

TEST_F(Panel, AnAmountWithLettersIsRefusedBeforeTheQuestion) {
    panel.xCmdNext_Click();
    for (const char* mode : {"총금액", "10000"}) {
        // Each text starts with a digit, so a lenient number reader would take 1 or 3 from the
        // last two. "1O,000" has the letter O where a zero belongs.
        for (const char* typed : {"abc", "1O,000", "3만원"}) {
            panel.xCboKumA->setCurrentText(QString::fromUtf8(mode));
            panel.xTxtKumA->setText(QString::fromUtf8(typed));
            boxes.shown.clear();
            panel.xCmdNew->click();
            ASSERT_EQ(boxes.shown.size(), 1u) << mode << typed;
            EXPECT_EQ(boxes.shown[0].text, notAmountMessage(QString::fromUtf8(typed)));
        }
    }
    EXPECT_EQ(f.duesRows(), 0);
    EXPECT_FALSE(f.busy);
}

TEST_F(Panel, NoToTheQuestionChangesNothingAndShowsNothingMore) {
    panel.xCmdNext_Click();
    boxes.then(ui::Answer::No);
    panel.xCmdNew->click();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(f.duesRows(), 0);
    EXPECT_FALSE(f.busy);
    // The list position is put back after a No as well, not only after a write.
    EXPECT_EQ(f.restored, 1);
}

TEST_F(Panel, AMonthCountAbove360IsRefusedBeforeTheQuestion) {
    panel.xCmdNext_Click();
    // The second count is the largest 32-bit signed integer, where adding months to it could
    // overflow.
    for (const char* count : {"361", "2147483647"}) {
        boxes.shown.clear();
        panel.xCboKae2->setCurrentText(QString::fromUtf8(count));
        panel.xCmdNew->click();
        ASSERT_EQ(boxes.shown.size(), 1u) << count;
        EXPECT_EQ(boxes.shown[0].text, BulkAmounts::kMonthCountRefusal);
    }
    EXPECT_EQ(f.duesRows(), 0);
    boxes.shown.clear();
    boxes.then(ui::Answer::Yes);
    panel.xCboKae2->setCurrentText(QStringLiteral("360"));
    panel.xCmdNew->click();
    // The limit is inclusive: 360 months for two members gives 720 rows.
    EXPECT_EQ(f.duesRows(), 2 * 360);
}

TEST_F(Panel, AFullDiskTellsTheRealCauseAndKeepsEveryRow) {
    panel.xCmdNext_Click();
    f.addDues(1, 2024, 10, 500);
    // SQLite may not grow the file beyond its present page count, so a large enough write fails as
    // if the disk were full. The long run of 360 months makes sure the free room in existing pages
    // is used up.
    f.db.Execute(QStringLiteral("PRAGMA max_page_count = %1").arg(f.db.Scalar(QStringLiteral("PRAGMA page_count")).toInt()));
    panel.xCboKae2->setCurrentText(QStringLiteral("360"));
    boxes.then(ui::Answer::Yes);
    panel.xCmdNew->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("디스크 공간이 부족하여 저장하지 못했습니다."));
    // Only the row added above is left, so nothing from the interrupted run stays behind.
    EXPECT_EQ(f.duesRows(), 1);
    EXPECT_FALSE(f.db.inTransaction());
    EXPECT_TRUE(QString::fromUtf8(f.home.read(QStringLiteral("Log/20241120.log"))).contains(QStringLiteral("full")));
}

TEST_F(Panel, TheSignedInAccountChoosesItsVariant) {
    gUserId = QStringLiteral("sarnel01");
    panel.xCmdNext_Click();
    boxes.then(ui::Answer::Yes);
    panel.xCmdNew->click();
    EXPECT_EQ(f.dues(1, 2024, 10)->amount, 20000);
    // For this account the dues are written but the member's note fields keep the text that
    // addMember stored.
    EXPECT_EQ(f.notes(1)[0], QStringLiteral("old9"));
}

TEST(BulkAmountPanelHost, TakesInTheMainScreensMonthCountList) {
    BulkFixture f;
    QWidget screen;
    auto* xCboKae2 = new QComboBox(&screen);
    xCboKae2->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    xCboKae2->setCurrentIndex(2);
    // The optional third argument hands over an existing combo box. The panel becomes its parent,
    // and so its owner, and places it in its own layout while the list and the chosen entry stay
    // as they were.
    BulkAmountPanel panel(f, &screen, xCboKae2);
    EXPECT_EQ(panel.xCboKae2, xCboKae2);
    EXPECT_EQ(xCboKae2->parentWidget(), &panel);
    EXPECT_EQ(panel.xCboKae2->currentText(), QStringLiteral("3"));
    EXPECT_EQ(panel.xCboKae2->geometry(), twipsRect(120, 1020, 900, 315));
}
