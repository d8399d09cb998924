/*
 * Checks how the field captions travel between the stored row, the labels on the screen and the
 * entries of the list, search and menu choices. The first group calls the conversions directly
 * with captions held in memory. The DefLabel tests run the whole way: captionFile makes a database
 * with given rows, DefLabel reads it or fills it from the screen, and the labels, combo boxes and
 * menus are compared. Captions 4 and 7 are detail lines built from the caption before them, and 31
 * is fixed whatever the row says.
 */
#include "members/FieldCaptions.h"

#include "CaptionFixture.h"
#include "TestSupport.h"
#include "platform/dao/Dao.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace FieldCaptions;
using namespace captionfixture;

namespace {


TEST(FieldCaptions, StoredRowDerivesTheDetailLinesAndIgnoresTheDeliveryCode) {
    QStringList stored;
    for (int i = 0; i < kCount; ++i) stored << QStringLiteral("c%1").arg(i);
    // Entry 4 keeps its stored "c4", yet the result is built from entry 3. With entry 6 empty, the
    // derived caption 7 is the bare prefix with its closing blank.
    stored[3] = u("사무실");
    stored[6] = QString();  // Null
    stored[31] = u("바뀐이름");
    const Captions c = fromStored(stored);
    EXPECT_EQ(c[4], u("상세주소 사무실"));
    EXPECT_EQ(c[7], u("상세주소 "));
    EXPECT_EQ(c[31], u("집배코드"));
    EXPECT_EQ(c[6], QString());
    EXPECT_EQ(c[33], u("c33"));
    // A missing row yields empty captions rather than an access out of range.
    EXPECT_EQ(fromStored({})[5], QString());
}

TEST(FieldCaptions, RowForAnEmptyTableComesFromTheScreen) {
    Captions shown = defaults();
    shown[4] = u("상세주소 주소(회사)");
    shown[31] = u("아무거나");
    const QStringList row = toStore(shown);
    ASSERT_EQ(row.size(), 35);
    EXPECT_EQ(row[0], u("가입 일자"));
    EXPECT_EQ(row[4], u("상세주소 주소(회사)"));
    EXPECT_EQ(row[7], QString());
    EXPECT_EQ(row[31], u("집배코드"));
    // The last column holds the key by which DefLabel picks a row, so the new row gets a value
    // that sorts early.
    EXPECT_EQ(row[34], u("가"));
}

TEST(FieldCaptions, ChoicesNameTheDetailLinesAfterTheirMainLine) {
    const Captions c = defaults();
    const QStringList list = listChoices(c);
    // The 34 captions keep their own index and two sort orders follow, which makes 36. The search
    // list puts 전체 in front instead, so each caption moves up by one: caption 4 is entry 5 there,
    // and the list has 35.
    ASSERT_EQ(list.size(), 36);
    EXPECT_EQ(list[3], u("주소(회사)"));
    EXPECT_EQ(list[4], u("주소(회사)2"));
    EXPECT_EQ(list[7], u("주소(자택)2"));
    EXPECT_EQ(list[34], u("고객코드순"));
    EXPECT_EQ(list[35], u("고유번호순"));
    const QStringList find = findChoices(c);
    ASSERT_EQ(find.size(), 35);
    EXPECT_EQ(find[0], u("전체"));
    EXPECT_EQ(find[1], u("가입 일자"));
    EXPECT_EQ(find[5], u("주소(회사)2"));
    EXPECT_EQ(find[34], u("고객코드"));
}

TEST(FieldCaptions, MenuCaptionsDropEveryBlank) {
    Captions c = defaults();
    EXPECT_EQ(envMenuCaption(c), u("존칭/인쇄크기/직책 인쇄여부 변경"));
    // Blanks inside a caption go as well as those around it, so " 직 책명 " shows as 직책명.
    c[2] = u(" 직 책명 ");
    EXPECT_EQ(envMenuCaption(c), u("존칭/인쇄크기/직책명 인쇄여부 변경"));
    EXPECT_EQ(roleItemCaption(c, 0), u("가입일자"));
    EXPECT_EQ(sameListCaption(c, 1), u("성명"));
    // Item 1 is the name alone; the other items join the name with their own caption.
    EXPECT_EQ(sameListCaption(c, 9), u("성명+회사/부서"));
    EXPECT_EQ(sameListCaption(c, 0), u("성명+가입일자"));
}


TEST(FieldCaptions, DefaultListOptionsSelectNameAndCompanyTelephone) {
    Screen sc;
    // The two numbers are positions in the list choices. The search box does not start on 전체 at
    // position 0 but on the first caption.
    fillChoices(sc.s, 1, 10);
    EXPECT_EQ(sc.s.xCboItem[0]->currentText(), u("성명"));
    EXPECT_EQ(sc.s.xCboItem[1]->currentText(), u("전화(회사)"));
    EXPECT_EQ(sc.s.xCboItem[1]->count(), 36);
    EXPECT_EQ(sc.s.xCboFindItem->currentText(), u("가입 일자"));
    EXPECT_EQ(sc.env->text(), u("존칭/인쇄크기/직책 인쇄여부 변경"));

    // A second fill replaces the entries.
    sc.s.Label1[1]->setText(u("이름"));
    fillChoices(sc.s, 35, 34);
    EXPECT_EQ(sc.s.xCboItem[0]->count(), 36);
    EXPECT_EQ(sc.s.xCboItem[0]->currentText(), u("고유번호순"));
    EXPECT_EQ(sc.s.xCboItem[1]->currentText(), u("고객코드순"));
    EXPECT_EQ(sc.s.xCboFindItem->itemText(2), u("이름"));
}

TEST(DefLabel, StoredCaptionsReachTheLabelsAndChoices) {
    TempHome home;
    QStringList first, second;
    // Columns 0 to 33 are filled here; the sort key is appended below as the 35th.
    for (int i = 0; i < 34; ++i) {
        first << QStringLiteral("a%1").arg(i);
        second << QStringLiteral("b%1").arg(i);
    }
    first[3] = u("사무소");
    first[31] = u("바뀐이름");
    first << u("나");
    second << u("가");  // sorts first
    second[6] = u("집 주소");
    // The second row is stored later but has the lower key, so its b captions must appear. The
    // special values in the first row would show up if the wrong row were taken.
    const QString path = captionFile(home, {first, second});

    Screen sc;
    DefLabel(sc.s, path, 1, 10, {});
    EXPECT_EQ(sc.s.Label1[1]->text(), u("b1"));
    EXPECT_EQ(sc.s.Label1[7]->text(), u("상세주소 집 주소"));
    EXPECT_EQ(sc.s.Label1[31]->text(), u("집배코드"));
    EXPECT_EQ(sc.s.xCboItem[0]->currentText(), u("b1"));
    EXPECT_EQ(sc.s.xCboItem[1]->currentText(), u("b10"));
    EXPECT_EQ(sc.s.xCboItem[1]->itemText(7), u("집 주소2"));
    EXPECT_EQ(sc.env->text(), u("존칭/인쇄크기/b2 인쇄여부 변경"));
    // The search menu names the columns as the headings do, from the first start on.
    EXPECT_EQ(sc.s.mnuFindList[2]->text(), u("b2"));
    // Menu entries lose their blanks, while the label and the list entry made from the same
    // caption keep them.
    EXPECT_EQ(sc.s.mnuFindList[6]->text(), u("집주소"));
}

TEST(DefLabel, EmptyTableReceivesTheCaptionsOnScreen) {
    TempHome home;
    const QString path = captionFile(home, {});
    Screen sc;
    Captions other = defaults();
    other[1] = u("회원명");
    other[4] = u("상세주소 주소(회사)");
    other[31] = u("무엇");
    // The labels are changed before DefLabel runs, so the stored row can be told apart from the
    // defaults.
    show(sc.s, other);
    DefLabel(sc.s, path, 1, 10, {});

    const QStringList row = storedRow(path);
    ASSERT_EQ(row.size(), 35);
    EXPECT_EQ(row[1], u("회원명"));
    EXPECT_EQ(row[4], u("상세주소 주소(회사)"));
    EXPECT_EQ(row[31], u("집배코드"));
    EXPECT_EQ(row[32], QString());
    EXPECT_EQ(row[34], u("가"));
    EXPECT_EQ(sc.s.Label1[31]->text(), u("무엇"));  // the labels keep what they show
    EXPECT_EQ(sc.s.xCboItem[0]->currentText(), u("회원명"));
}

TEST(DefLabel, MissingTableIsLoggedAndShownAndTheChoicesStayEmpty) {
    TempHome home;
    ScriptedUi boxes;
    const QString path = home.file("plain.mdb");
    // The database exists and opens, but has no caption table. The labels then keep their defaults
    // and the choices are not filled at all.
    dao::Database::Create(path).Close();
    Screen sc;
    DefLabel(sc.s, path, 1, 10, {});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(sc.s.xCboItem[0]->count(), 0);
    EXPECT_EQ(sc.s.Label1[1]->text(), u("성명"));
    EXPECT_TRUE(QDir(home.file("Log")).exists());
}

}  // namespace
