/*
 * Runs the member form's own search bar end to end: a field, a comparison and a word go into the
 * widgets, the command runs, and the outcome is read from Data1, the global gFindCond slots and
 * the messages. Comparisons either narrow the list by a stored condition or just move the current
 * record, and the tests tell the two apart by the record count. The members have to be written
 * before the screen loads, which start takes care of.
 */
#include "LayoutCheck.h"
#include "LoadedScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>

namespace {

struct FindFrame : LoadedScreen {
    void start(int n) {
        members(n);
        load();
        top->Form_Activate();
        // Cleared last, so that messages from loading and activating do not count among those a
        // test expects.
        ui.shown.clear();
    }
    // gFindCondOld is global and outlives the fixture; a search remembered here would otherwise
    // reach the next test.
    ~FindFrame() override { gFindCondOld = {}; }
    // Field box entry (0 all fields, 1 + field), comparison text and word.
    void find(int item, const QString& comparison, const QString& word) {
        top->xCboFindItem->setCurrentIndex(item);
        // The text is set rather than an index chosen, so a comparison can be typed over the box's
        // entries.
        top->cboFind->setEditText(comparison);
        top->txtFind->setText(word);
        top->xCmdFind_Click();
    }
};

TEST_F(FindFrame, AnEmptyWordWithLikeAsksForOne) {
    start(3);
    find(2, QStringLiteral("비슷"), QString());
    EXPECT_EQ(ui.texts(), QStringList({"찾으실 내용을 입력해 주세요"}));
    EXPECT_TRUE(gFindCond[0].text.isEmpty());
}

TEST_F(FindFrame, OneFieldNarrowsAndWidensTheFrameRememberStacksASecond) {
    start(12);
    layout::show(*frame, QSize(904, 632));
    EXPECT_FALSE(top->xChkRem->isVisible());
    find(2, QStringLiteral("비슷"), QStringLiteral("회원1"));  // 회원1, 회원10, 회원11
    EXPECT_EQ(top->Data1->RecordCount(), 3);
    EXPECT_TRUE(top->xChkRem->isVisible());
    top->xChkRem->setChecked(true);
    find(2, QStringLiteral("시작"), QStringLiteral("회원10"));
    EXPECT_EQ(top->Data1->RecordCount(), 1);
    // The second condition lands in slot 1 and is joined with "and"; 시작 becomes instr = 1. Of the
    // three members left, 회원10 alone begins with the word.
    EXPECT_EQ(gFindCond[1].text, QStringLiteral(" and   (instr(\"성명\", ?)=1) "));
    EXPECT_THAT(layoutProblems(), ::testing::IsEmpty());
    top->cmdFirst_Click();
    EXPECT_FALSE(top->xChkRem->isVisible());
}

TEST_F(FindFrame, AllFieldsSearchIsNeverStacked) {
    start(5);
    // Codes run from 1000000, so this condition holds for 4 of the 5 members, the count the
    // refresh at the end comes back to.
    gFindCond[0] = {QStringLiteral(" where codeman < ? "), {1000004}};
    find(0, QStringLiteral("비슷"), QStringLiteral("555-0003"));
    EXPECT_EQ(top->Data1->RecordCount(), 1);
    EXPECT_EQ(gFindCond[0].values, QVariantList({1000004}));
    EXPECT_TRUE(gFindCond[1].text.isEmpty());
    top->RefreshJuso();  // a refresh shows the stored conditions' list again
    EXPECT_EQ(top->Data1->RecordCount(), 4);
}

TEST_F(FindFrame, NotWithAnEmptyWordKeepsTheNamedMembers) {
    start(4);
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 성명 = '' WHERE codeman = ?"), {1000001});
    find(2, QStringLiteral("아님"), QString());
    // Four members less the one whose name was just emptied.
    EXPECT_EQ(top->Data1->RecordCount(), 3);
}

TEST_F(FindFrame, TheCompanyAddressMatchesFromTheStartWithPositionAnywhereWithLike) {
    start(3);
    // 중구 stands inside 주소11 for 회원0 and after a leading blank in 주소12 for 회원1; 대구 수성구 does not
    // contain it. 비슷 therefore finds two, 위치 just 회원1.
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 주소11 = '서울 중구', 주소12 = '' WHERE codeman = ?"), {1000000});
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 주소11 = '부산', 주소12 = ' 중구 2층' WHERE codeman = ?"),
                      {1000001});
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 주소11 = '대구 수성구', 주소12 = '' WHERE codeman = ?"),
                      {1000002});
    find(4, QStringLiteral("비슷"), QStringLiteral("중구"));
    EXPECT_EQ(top->Data1->RecordCount(), 2);
    find(4, QStringLiteral("위치"), QStringLiteral("중구"));
    EXPECT_EQ(top->Data1->RecordCount(), 1);
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("회원1"));
}

TEST_F(FindFrame, ATypedOverComparisonMovesToMembersWhoseFieldEndsWithTheWord) {
    start(5);
    find(2, QStringLiteral("끝"), QStringLiteral("3"));
    EXPECT_EQ(top->Data1->AbsolutePosition(), 3);
    // Still five: this comparison moves to 회원3 at position 3 and does not narrow.
    EXPECT_EQ(top->Data1->RecordCount(), 5);
    find(2, QStringLiteral("끝"), QStringLiteral("3"));
    EXPECT_EQ(ui.texts(), QStringList({"일치되는 자료가 없습니다"})) << "no further member ends with 3";
    find(2, QStringLiteral("끝"), QStringLiteral("9"));
    EXPECT_EQ(ui.texts().size(), 2);
}

TEST_F(FindFrame, EnterInTheWordBoxRunsTheCommand) {
    start(3);
    top->xCboFindItem->setCurrentIndex(2);
    top->cboFind->setEditText(QStringLiteral("같음"));
    top->txtFind->setText(QStringLiteral("회원2"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(top->txtFind, &enter);
    EXPECT_EQ(top->Data1->RecordCount(), 1);
}

}  // namespace
