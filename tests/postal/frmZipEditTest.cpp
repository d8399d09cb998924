/*
 * Drives the postal code window through its own slots and through real key events, then compares
 * the boxes, the list lines, the messages and the stored rows. A ZipEditHome comes before
 * instance() in each test, because it supplies the register rows the window reads. Its ui member
 * records the messages in shown and takes answers in advance through then(), and stored() reads
 * the rows back joined by bars. The search tests also install a SearchAnswer, which stands in for
 * the dialog and replies through the globals gFindText and gFindMode.
 */
#include "postal/frmZipEdit.h"

#include "LayoutCheck.h"
#include "ZipEditFixture.h"
#include "shared/FindState.h"

#include <QListWidget>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The values stand in the order of the boxes: code, address, area code, short region. The codes
// already ascend, so line numbers in the tests match the indexes here.
const QList<QStringList> kRows = {{"100-011", "서울 중구 충무로1가", "02", "서울 중구"},
                                  {"412-100", "경기 고양시 덕양구 덕은동", "031", "경기 고양시"},
                                  {"690-010", "제주 제주시 일도1동", "064", "제주시"}};

// Joins the box texts in index order. Four empty boxes therefore give "|||", which is how a test
// recognises a cleared form.
QString box(const frmZipEdit& w) {
    QStringList out;
    for (QLineEdit* t : w.txtData) out << t->text();
    return out.join(u'|');
}

TEST(frmZipEdit, TheListShowsEveryRowAndALineShowsItsRow) {
    ZipEditHome h(kRows);
    frmZipEdit& w = frmZipEdit::instance();
    // A line puts the area code before the address, unlike the boxes, and leaves out the fourth
    // column.
    EXPECT_EQ(lines(w), (QStringList{"100-011 02 서울 중구 충무로1가", "412-100 031 경기 고양시 덕양구 덕은동",
                                     "690-010 064 제주 제주시 일도1동"}));
    // Row 0 fills the boxes without any selection having been made.
    EXPECT_EQ(box(w), QStringLiteral("100-011|서울 중구 충무로1가|02|서울 중구"));
    EXPECT_EQ(w.lblCount->text(), QStringLiteral("1 / 3"));
    w.selectLine(2);
    EXPECT_EQ(w.lblCount->text(), QStringLiteral("3 / 3"));
    EXPECT_EQ(w.txtData[3]->text(), QStringLiteral("제주시"));
    EXPECT_TRUE(h.ui.shown.empty());
}

TEST(frmZipEdit, ShowingARowStoresABlankForAMissingValue) {
    ZipEditHome h({});
    // Two columns are left without a value. Showing the row writes a single space into both, hence
    // "| | " at the end of the stored text. The list line keeps two spaces in a row because an
    // empty area code still sits between its separators.
    gDbZip.Execute(QStringLiteral("INSERT INTO addr (zipcode, Address) VALUES ('100-011', '서울 중구')"));
    frmZipEdit& w = frmZipEdit::instance();
    EXPECT_EQ(h.stored(), QStringList{QStringLiteral("100-011|서울 중구| | ")});
    EXPECT_EQ(lines(w), QStringList{QStringLiteral("100-011  서울 중구")}) << "the line was read before the repair";
}

TEST(frmZipEdit, TheCodeBoxPutsItsHyphenInAndBoxesCheckTheirWidthOnLeaving) {
    ZipEditHome h(kRows);
    frmZipEdit& w = frmZipEdit::instance();
    w.txtData[0]->clear();
    // Keys arrive one at a time, so the formatting runs on partial input too. Five digits must
    // stay plain, as 04524 shows, so the hyphen has to wait for the sixth.
    QTest::keyClicks(w.txtData[0], QStringLiteral("123456"));
    EXPECT_EQ(w.txtData[0]->text(), QStringLiteral("123-456"));
    w.txtData[0]->clear();
    QTest::keyClicks(w.txtData[0], QStringLiteral("04524"));
    EXPECT_EQ(w.txtData[0]->text(), QStringLiteral("04524"));
    // Backspace on 123 must leave 12. Formatting that reacted to the deletion by adding something
    // would keep the user from clearing the box.
    w.txtData[0]->setText(QStringLiteral("123"));
    QTest::keyClick(w.txtData[0], Qt::Key_Backspace);
    EXPECT_EQ(w.txtData[0]->text(), QStringLiteral("12"));

    // Box 3 is the one with a tight limit here: 99 characters pass and 100 are refused. Box 1
    // still accepts 100, and box 2 accepts an area code of four digits.
    struct Case {
        int box;
        QString text;
        bool refused;
    } cases[] = {
        {3, QString(100, u'a'), true},           {3, QString(99, u'a'), false},
        {1, QString(100, u'a'), false},          {1, QString(100, u'가').left(50), false},
        {2, QStringLiteral("0312"), false},
    };
    w.CmdButton_Click(1);  // the width check holds in every state; the address search only browsing
    for (const Case& c : cases) {
        // Emptied for each case, so a refusal from the case before cannot count for this one.
        h.ui.shown.clear();
        w.txtData[c.box]->setText(c.text);
        w.txtData_LostFocus(c.box);
        EXPECT_EQ(h.ui.texts(), c.refused ? QStringList{QStringLiteral("길이의 범위가 넘었습니다")} : QStringList())
            << c.box << " " << c.text.size();
    }
    // These are limits on what the box can hold, one above the longest accepted text. The extra
    // character lets an overlong entry stay visible to the width check instead of being cut down
    // to a valid one.
    EXPECT_EQ(w.txtData[1]->maxLength(), 101);
    EXPECT_EQ(w.txtData[0]->maxLength(), 8);
}

TEST(frmZipEdit, SaveRewritesTheCurrentRowOrAddsANewOneAndRefusesDuplicatesAndLongTexts) {
    ZipEditHome h(kRows);
    frmZipEdit& w = frmZipEdit::instance();
    // While browsing, button 0 writes to the current row. The changed line stays at its index and
    // the other three columns keep their values.
    w.selectLine(1);
    w.txtData[2]->setText(QStringLiteral("02"));
    w.CmdButton_Click(0);
    EXPECT_EQ(lines(w)[1], QStringLiteral("412-100 02 경기 고양시 덕양구 덕은동"));
    EXPECT_EQ(h.stored()[1], QStringLiteral("412-100|경기 고양시 덕양구 덕은동|02|경기 고양시"));

    // Button 1 starts a new row: the boxes are emptied and the list is disabled, so the current
    // row cannot change during entry.
    w.CmdButton_Click(1);
    EXPECT_FALSE(w.browseState());
    EXPECT_FALSE(w.List1->isEnabled());
    EXPECT_EQ(box(w), QStringLiteral("|||"));
    w.txtData[0]->setText(QStringLiteral("100-011"));
    // A refused save keeps the new-row state. The steps below depend on that, since they correct
    // the boxes and save again without pressing button 1.
    w.CmdButton_Click(0);
    EXPECT_EQ(h.ui.texts(), QStringList{QStringLiteral("이미 입력된 우편번호입니다.")});
    EXPECT_EQ(h.stored().size(), 3);

    h.ui.shown.clear();
    // Nine characters are cut to the eight box 0 can hold, which is still too long for a code such
    // as 100-011. Together with the five digits in box 2 that makes two faults, and each gives its
    // own message.
    w.txtData[0]->setText(QStringLiteral("1234-5678"));
    w.txtData[2]->setText(QStringLiteral("03100"));
    w.CmdButton_Click(0);
    EXPECT_EQ(h.ui.texts(), QStringList(2, QStringLiteral("데이타 길이를 초과하여 입력한 것이 \r\n있어서 저장이 안됩니다")));
    EXPECT_EQ(h.stored().size(), 3);

    h.ui.shown.clear();
    // By code this row belongs before 412-100, yet its line is added at the end and becomes the
    // current one, index 3.
    w.txtData[0]->setText(QStringLiteral("339-000"));
    w.txtData[1]->setText(QStringLiteral("세종 조치원읍"));
    w.txtData[2]->setText(QStringLiteral("044"));
    w.CmdButton_Click(0);
    EXPECT_TRUE(w.browseState());
    EXPECT_EQ(lines(w).last(), QStringLiteral("339-000 044 세종 조치원읍"));
    EXPECT_EQ(w.currentLine(), 3);
    EXPECT_EQ(w.lblCount->text(), QStringLiteral("4 / 4"));
    EXPECT_TRUE(h.ui.shown.empty());

    // Today's five-digit code is stored as typed; an old six-digit one with its hyphen.
    for (const auto& [keys, code] : {std::pair{"04524", "04524"}, std::pair{"135080", "135-080"}}) {
        // Both rounds use the same address and neither is refused, so the duplicate check goes by
        // the code. The untouched boxes are stored as empty text, not as the single space that
        // replaces a missing value.
        w.CmdButton_Click(1);
        QTest::keyClicks(w.txtData[0], QString::fromUtf8(keys));
        w.txtData[1]->setText(QStringLiteral("서울 중구 남대문로"));
        w.CmdButton_Click(0);
        EXPECT_TRUE(h.stored().contains(QString::fromUtf8(code) + QStringLiteral("|서울 중구 남대문로||"))) << keys;
    }
    EXPECT_TRUE(h.ui.shown.empty());
}

TEST(frmZipEdit, DeleteAsksAndSelectsTheNeighbourAndTheLastRowLeavesTheNewRowState) {
    ZipEditHome h(kRows);
    frmZipEdit& w = frmZipEdit::instance();
    w.selectLine(2);
    // The answer is queued before the click because the question opens and closes inside
    // CmdButton_Click.
    h.ui.then(ui::Answer::No);
    w.CmdButton_Click(2);
    EXPECT_EQ(h.stored().size(), 3);
    EXPECT_EQ(h.ui.shown[0].title, QStringLiteral("삭   제"));
    EXPECT_EQ(h.ui.shown[0].text, QStringLiteral("정말로 삭제 하시겠습니까?"));
    h.ui.then(ui::Answer::Yes);
    w.CmdButton_Click(2);
    EXPECT_EQ(lines(w).size(), 2);
    EXPECT_EQ(w.currentLine(), 1) << "the line before the deleted last one";
    EXPECT_EQ(w.lblCount->text(), QStringLiteral("2 / 2"));
    // Deleting the first of two lines has no line before it to fall back on, so the next row moves
    // up to index 0 and fills the boxes. The Delete key on the list must ask the same question as
    // button 2.
    w.selectLine(0);
    h.ui.shown.clear();
    h.ui.then(ui::Answer::Yes);
    QTest::keyClick(w.List1, Qt::Key_Delete);
    EXPECT_EQ(h.ui.texts(), QStringList{QStringLiteral("정말로 삭제 하시겠습니까?")}) << "no error after the delete";
    EXPECT_EQ(lines(w), QStringList{QStringLiteral("412-100 031 경기 고양시 덕양구 덕은동")});
    EXPECT_EQ(w.currentLine(), 0);
    EXPECT_EQ(w.txtData[0]->text(), QStringLiteral("412-100"));
    EXPECT_EQ(w.lblCount->text(), QStringLiteral("1 / 1"));
    h.ui.shown.clear();
    h.ui.then(ui::Answer::Yes);
    w.CmdButton_Click(2);
    EXPECT_EQ(w.lblCount->text(), QStringLiteral("0 / 0"));
    // The question comes first and the notice about the empty register second. The size is
    // asserted because shown[1] is read next.
    ASSERT_EQ(h.ui.shown.size(), 2u);
    EXPECT_EQ(h.ui.shown[1].text, QStringLiteral("새로운 레코드를 추가하시오!"));
    EXPECT_EQ(h.ui.shown[1].title, QStringLiteral("자료없음"));
    EXPECT_EQ(h.ui.shown[1].icon, ui::Icon::Exclamation);
    EXPECT_TRUE(lines(w).isEmpty());
    EXPECT_FALSE(w.browseState());
}

TEST(frmZipEdit, AnEmptyRegisterAsksForDataAtActivation) {
    ZipEditHome h({});
    frmZipEdit& w = frmZipEdit::instance();
    w.Form_Activate();
    EXPECT_EQ(h.ui.texts(), QStringList{QStringLiteral("데이타가 없습니다. 입력해 주세요")});
    EXPECT_FALSE(w.browseState());
}

TEST(frmZipEdit, AnEmptyRegisterAsksOnceForEachActivationByTheUser) {
    ZipEditHome h({});
    frmZipEdit& w = frmZipEdit::instance();
    // sendEvent returns when the handler is done, but work the handler posts waits for the event
    // loop. processEvents runs it, so one step is finished before the next event is sent.
    const auto event = [&](QEvent::Type t) {
        QEvent e(t);
        QCoreApplication::sendEvent(&w, &e);
        QCoreApplication::processEvents();
    };
    // The window coming back each time its own box closes asks no more.
    for (int i = 0; i < 3; ++i) event(QEvent::WindowActivate);
    EXPECT_EQ(h.ui.texts().size(), 1);
    // The user leaves for another window and comes back: asked again.
    event(QEvent::WindowDeactivate);
    // The deactivation just before is all that sets this activation apart from the three above, so
    // that is what makes the window ask again.
    event(QEvent::WindowActivate);
    EXPECT_EQ(h.ui.texts().size(), 2);
}

TEST(frmZipEdit, SelectAllTogglesAndTheBoxesKeepTheirRow) {
    ZipEditHome h(kRows);
    frmZipEdit& w = frmZipEdit::instance();
    w.selectLine(1);
    // With one row selected, the first click clears the selection and the second selects all three
    // rows. The caption names what the next click will do. The boxes stay on 412-100 throughout,
    // so a change of selection must not be taken for a change of row.
    w.cmdAllSelect_Click();
    EXPECT_EQ(w.cmdAllSelect->text(), QStringLiteral("모두선택(&A)"));
    EXPECT_TRUE(w.List1->selectionModel()->selectedIndexes().isEmpty());
    w.cmdAllSelect_Click();
    EXPECT_EQ(w.cmdAllSelect->text(), QStringLiteral("선택해제(&A)"));
    EXPECT_EQ(w.List1->selectionModel()->selectedIndexes().size(), 3);
    EXPECT_EQ(w.txtData[0]->text(), QStringLiteral("412-100"));
}

TEST(frmZipEdit, TheAreaCodeRunRewritesTheRegisterButNotTheLines) {
    ZipEditHome h({{"100-011", "서울 중구", "99", ""}, {"412-100", "경기 고양시 덕양구 덕은동", "99", ""}});
    frmZipEdit& w = frmZipEdit::instance();
    // Both rows go from 99 to 02, the second one too, although kRows pairs the same address with
    // 031.
    w.CmdZipChange_Click();
    EXPECT_EQ(h.stored(), (QStringList{"100-011|서울 중구|02|", "412-100|경기 고양시 덕양구 덕은동|02|"}));
    EXPECT_EQ(lines(w)[0], QStringLiteral("100-011 99 서울 중구"));
    // The lines are texts read earlier, so they show 99 until this call reads the register again.
    w.mnuFirst_Click();
    EXPECT_EQ(lines(w)[0], QStringLiteral("100-011 02 서울 중구"));
}

TEST(frmZipEdit, NothingIsClippedHiddenOrOverlapping) {
    ZipEditHome h(kRows);
    frmZipEdit& w = frmZipEdit::instance();
    layout::show(w);
    EXPECT_THAT(layout::problems(&w, {{w.cmdButton[1], w.cmdButton[3]}}), ::testing::IsEmpty());
    EXPECT_THAT(layout::problemsOnScreen(w, {1366, 768}, {{w.cmdButton[1], w.cmdButton[3]}}), ::testing::IsEmpty());
}

}  // namespace

// --- the searches ------------------------------------------------------------------

namespace {

// Answers the search dialog with a word and a comparison, or cancels.
struct SearchAnswer {
    // The lambda keeps a pointer to this object, which must therefore outlive any search it is to
    // answer. A word of "-1" plays the cancelled dialog.
    SearchAnswer(QString word, QString mode = {}) {
        frmZipEdit::setSearchDialog([this, word, mode] {
            ++asked;
            gFindText = word;
            gFindMode = mode;
        });
    }
    // The hook is static and would otherwise go on pointing at a destroyed object in the next
    // test.
    ~SearchAnswer() { frmZipEdit::setSearchDialog({}); }
    int asked = 0;
};

const QList<QStringList> kSearchRows = {{"412-100", "경기 고양시 덕양구 덕은동", "031", "고양 덕은"},
                                        {"100-011", "서울 중구 충무로1가", "02", "중구 충무로"},
                                        {"100-012", "서울 중구 충무로2가", "02", "중구 충무로2"},
                                        {"690-010", "제주 제주시 50%할인로", "064", "제주시"}};

TEST(frmZipEditSearch, ACaptionNarrowsTheListByItsColumn) {
    // A word matches anywhere in the column: 100 finds 412-100 as well as 100-011, and "Same"
    // still finds 충무로 inside a longer address. " not " inverts the match. A question mark needs
    // one character in its place, so "충무로?" finds 충무로2 but not the row ending in 충무로.
    struct Case {
        int column;
        const char* word;
        const char* mode;
        QStringList codes;
    } cases[] = {
        {1, "충무로", "", {"100-011", "100-012"}},
        {1, "충무로", " not ", {"412-100", "690-010"}},
        {1, "충무로", "Same", {"100-011", "100-012"}},
        {1, "충무로", "  ", {"100-011", "100-012"}},
        {2, "0", "Position", {"100-011", "100-012", "412-100", "690-010"}},
        {1, "50%", "", {"690-010"}},
        {3, "충무로?", "", {"100-012"}},
        {0, "100", "", {"100-011", "100-012", "412-100"}},
    };
    for (const Case& c : cases) {
        ZipEditHome h(kSearchRows);
        SearchAnswer answer(QString::fromUtf8(c.word), QString::fromUtf8(c.mode));
        frmZipEdit& w = frmZipEdit::instance();
        w.Label1_Click(c.column);
        // The clicked column reaches the dialog through this global: caption 3 gives 1003.
        EXPECT_EQ(gFindItem, 1000 + c.column);
        QStringList codes;
        for (const QString& line : lines(w)) codes << line.section(u' ', 0, 0);
        EXPECT_EQ(codes, c.codes) << c.word << c.mode;
        EXPECT_EQ(w.txtData[0]->text(), c.codes[0]) << "row 0 is shown";
        EXPECT_TRUE(h.ui.shown.empty());
    }
}

TEST(frmZipEditSearch, NoHitACancelAndTheNewRowStateLeaveTheList) {
    ZipEditHome h(kSearchRows);
    frmZipEdit& w = frmZipEdit::instance();
    {
        SearchAnswer answer(QStringLiteral("없는주소"));
        w.selectLine(2);
        w.Command1_Click();
        EXPECT_EQ(h.ui.texts(), QStringList{QStringLiteral("일치되는 데이타가 없습니다.")});
        EXPECT_EQ(lines(w).size(), 4);
        EXPECT_EQ(w.txtData[0]->text(), QStringLiteral("412-100"));
    }
    {
        SearchAnswer cancel(QStringLiteral("-1"));
        w.mnuFindList_Click(1);
        EXPECT_EQ(lines(w).size(), 4);
        w.CmdButton_Click(1);
        w.Label1_Click(1);
        // The count of 1 comes from the menu search above; the caption click must not open the
        // dialog.
        EXPECT_EQ(cancel.asked, 1) << "no search in the new-row state";
    }
}

TEST(frmZipEditSearch, LeavingTheAddressBoxFillsFromOneRowOrOffersAPickList) {
    ZipEditHome h(kSearchRows);
    frmZipEdit& w = frmZipEdit::instance();
    const QStringList before = h.stored();
    // The first two have a single character once the spaces are trimmed.
    for (const char* quiet : {"가", " 서 ", "경기 고양시 덕양구"}) {
        w.txtData[1]->setText(QString::fromUtf8(quiet));
        w.txtData_LostFocus(1);
    }
    EXPECT_TRUE(h.ui.shown.empty());
    // isHidden reports the list's own state, whereas isVisible would also depend on the window
    // being shown.
    EXPECT_TRUE(w.ListZipCode->isHidden());

    w.txtData[1]->setText(QStringLiteral("없는 동네"));
    w.txtData_LostFocus(1);
    EXPECT_EQ(h.ui.texts(), QStringList{QStringLiteral("우편번호 명부에 없는 주소입니다.")});

    w.txtData[1]->setText(QStringLiteral("제주시"));
    w.txtData_LostFocus(1);
    // Boxes 1 and 3 both hold the short region, not the row's full address.
    EXPECT_EQ(box(w), QStringLiteral("690-010|제주시|064|제주시"));

    w.txtData[1]->setText(QStringLiteral("중구 충무로"));
    w.txtData_LostFocus(1);
    ASSERT_FALSE(w.ListZipCode->isHidden());
    QStringList pick;
    for (int i = 0; i < w.ListZipCode->count(); ++i) pick << w.ListZipCode->item(i)->text();
    // Item 0 is a heading, so two hits give three items and the selection starts at row 1.
    EXPECT_EQ(pick, (QStringList{"우편번호      주    소       -선택하세요-", " 100-011 중구 충무로", " 100-012 중구 충무로2"}));
    EXPECT_EQ(w.ListZipCode->currentRow(), 1);
    EXPECT_EQ(w.ListZipCode->x(), w.Label1[1]->x());
    EXPECT_EQ(w.ListZipCode->y(), w.Label1[1]->y() + w.Label1[1]->height());
    EXPECT_EQ(w.txtData[0]->text(), QStringLiteral("690-010")) << "nothing filled yet";
    // Moves from row 1 to row 2, so Return takes 100-012 and not the first hit.
    QTest::keyClick(w.ListZipCode, Qt::Key_Down);
    EXPECT_EQ(w.txtData[0]->text(), QStringLiteral("690-010")) << "arrows never fill";
    QTest::keyClick(w.ListZipCode, Qt::Key_Return);
    EXPECT_EQ(box(w), QStringLiteral("100-012|중구 충무로2|02|중구 충무로2"));
    EXPECT_TRUE(w.ListZipCode->isHidden());
    EXPECT_EQ(h.stored(), before) << "the search only fills the boxes";

    w.txtData[1]->setText(QStringLiteral("중구 충무로"));
    w.txtData_LostFocus(1);
    QTest::keyClick(w.ListZipCode, Qt::Key_Escape);
    EXPECT_TRUE(w.ListZipCode->isHidden());
    EXPECT_EQ(w.txtData[1]->text(), QString());

    // The same unknown address raised a message above; here it must pass, since a new row may well
    // have an address the register lacks.
    w.CmdButton_Click(1);
    h.ui.shown.clear();
    w.txtData[1]->setText(QStringLiteral("없는 동네"));
    w.txtData_LostFocus(1);
    EXPECT_TRUE(h.ui.shown.empty()) << "no address search in the new-row state";
}

TEST(frmZipEditSearch, PickingTheHeadingOnlyMovesOn) {
    ZipEditHome h(kSearchRows);
    frmZipEdit& w = frmZipEdit::instance();
    w.txtData[1]->setText(QStringLiteral("중구 충무로"));
    w.txtData_LostFocus(1);
    w.ListZipCode->setCurrentRow(0);
    // Plays a mouse pick as press, then click. Row 0 has no register row behind it, so the list
    // closes without filling anything.
    w.listZipCode_MouseDown();
    w.ListZipCode_Click();
    EXPECT_EQ(w.txtData[0]->text(), QStringLiteral("100-011")) << "the boxes keep the list's row";
    EXPECT_TRUE(w.ListZipCode->isHidden());
}

}  // namespace
