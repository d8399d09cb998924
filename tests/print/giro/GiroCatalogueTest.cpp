/*
 * Checks the list of contents a user can pick for a giro row, the text a picked entry turns into,
 * and the default layout written from that list. build puts the column captions first, then fixed
 * entries and some that depend on the account, with the direct input entry at the end. content
 * turns a list index into the stored text, and isColumnReference tells a column from other texts
 * by its form. The database test starts from a copied template.
 */
#include "print/giro/GiroCatalogue.h"

#include "TestSupport.h"
#include "platform/dao/Dao.h"
#include "print/engine/GiroLayoutDb.h"
#include "shared/GmSys.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace GiroCatalogue;

namespace {

QStringList captions() {
    QStringList c;
    for (int i = 0; i < 34; ++i) c << QStringLiteral("칸%1").arg(i);
    // The blanks in these captions matter: they stay in the list but must be gone from the stored
    // references.
    c[1] = QStringLiteral("성 명");
    c[3] = QStringLiteral("주소1");
    c[9] = QStringLiteral("회 사 명");
    return c;
}

TEST(GiroCatalogueTest, DirectInputIndexByAccount) {
    struct Case { const char* user; int index; const char* before; };
    // Extra entries for some accounts push direct input back from 85, by four to 89 for example. A
    // longer account name can still match, as with the 77 ending, but one letter too few gives the
    // ordinary list.
    const Case cases[] = {{"", 85, "집배코드(회사)"},     {"someone", 85, "집배코드(회사)"}, {"yurak5530", 88, "골프"},
                          {"sarnel", 89, "영수금액"},     {"sarnel77", 89, "영수금액"},        {"dolmin", 86, "적요(월분)"},
                          {"hoewon2", 86, "적요(월분)"},  {"sarne", 85, "집배코드(회사)"}};
    for (const Case& c : cases) {
        const QStringList list = build(captions(), QString::fromUtf8(c.user));
        EXPECT_EQ(directInputIndex(list), c.index) << c.user;
        EXPECT_EQ(list.last(), QStringLiteral("직접입력"));
        EXPECT_EQ(list.at(c.index - 1), QString::fromUtf8(c.before)) << c.user;
    }
}

TEST(GiroCatalogueTest, FixedEntriesStandAtTheirIndexes) {
    const QStringList list = build(captions(), {});
    struct Case { int index; const char* text; };
    // Fixed entries begin at 33, so the last of the 34 captions does not stand at its own index.
    const Case cases[] = {{33, "미수포함금액"}, {34, "인물메모"}, {41, "금액"},        {47, "납기후 금액"},
                          {50, "지로번호"},     {60, "월"},       {66, "성명 & 존칭"}, {72, "우편번호"},
                          {81, "최종입금일&입금액"}, {84, "집배코드(회사)"}};
    for (const Case& c : cases) EXPECT_EQ(list.at(c.index), QString::fromUtf8(c.text)) << c.index;
    EXPECT_EQ(list.at(1), QStringLiteral("성 명"));
}

TEST(GiroCatalogueTest, ColumnReferenceForm) {
    struct Case { const char* text; bool ref; };
    // A reference is exactly three ASCII digits and a blank. The name behind it may be empty, but
    // "009" without the blank is not enough, and full-width digits do not count.
    const Case cases[] = {{"001 성명", true}, {"009 ", true},     {"009", false},      {"12 성명", false},
                          {"12a 성명", false}, {"0012 x", false}, {"금액", false},     {"", false},
                          {"１２３ x", false}};
    for (const Case& c : cases) EXPECT_EQ(isColumnReference(QString::fromUtf8(c.text)), c.ref) << c.text;
    EXPECT_EQ(columnNumber(QStringLiteral("032 x")), 32);
}

TEST(GiroCatalogueTest, ContentOfAPickedEntry) {
    QStringList cap = captions();
    cap[9] = QString();
    const QStringList list = build(cap, {});
    EXPECT_EQ(content(list, 1, false, {}), QStringLiteral("001 성명"));
    // An empty caption still leaves the blank after the number, without which the text would no
    // longer read as a column.
    EXPECT_EQ(content(list, 9, false, {}), QStringLiteral("009 "));
    EXPECT_TRUE(isColumnReference(content(list, 9, false, {})));
    EXPECT_EQ(content(list, 36, false, {}), QStringLiteral("미수금액"));
    // Blanks are removed from captions but not from fixed entries.
    EXPECT_EQ(content(list, 47, false, {}), QStringLiteral("납기후 금액"));
    // Direct input is taken as typed, outer blanks included, and the picked index then has no
    // effect.
    EXPECT_EQ(content(list, 85, true, QStringLiteral(" 감사 ")), QStringLiteral(" 감사 "));
    EXPECT_EQ(content(list, 2, true, QStringLiteral("금액")), QStringLiteral("금액"));
}

class UpDateDataTest : public ::testing::Test {
protected:
    UpDateDataTest() {
        // Has to run before gAppPath is used for the path below.
        Gm::GetDir();
        const QString path = QDir(gAppPath).filePath(QStringLiteral("지로/viri.mdb"));
        EXPECT_TRUE(GiroLayoutDb::copyTemplateTo(path));
        db = dao::Database::Open(path);
    }
    // Declared before db, so that the database is destroyed first and the temporary home after it.
    TempHome home;
    dao::Database db;
};

TEST_F(UpDateDataTest, WritesTheTwentyOneDefaultRowsInOrder) {
    // A leftover row, which must be gone afterwards: the defaults replace the table's rows and are
    // not added to them.
    db.Execute(QStringLiteral("INSERT INTO \"지로\" VALUES ('1', '2', 'old', '9')"));
    UpDateData(db, build(captions(), {}));
    QVector<QVariantList> rows;
    db.ForEachRow(QStringLiteral("SELECT * FROM \"지로\" ORDER BY rowid"), {},
                  [&](const QVariantList& r) { rows << r; });
    ASSERT_EQ(rows.size(), 21);
    const char* items[] = {"지로번호", "001 성명", "003 주소1", "009 회사명", "감사합니다", "금액", "납기후 금액"};
    for (int i = 0; i < 21; ++i) {
        // Seven items in three blocks, 80 apart in x and 10 apart in y within a block. Row 8 is
        // the second item of the second block: 30, 100, "001 성명", 13.
        const int x = (i / 7) == 0 ? 20 : (i / 7) == 1 ? 100 : 180;
        EXPECT_EQ(rows[i][0].toString(), QString::number(20 + 10 * (i % 7))) << i;
        EXPECT_EQ(rows[i][1].toString(), QString::number(x)) << i;
        EXPECT_EQ(rows[i][2].toString(), QString::fromUtf8(items[i % 7])) << i;
        EXPECT_EQ(rows[i][3].toString(), i % 7 == 1 ? QStringLiteral("13") : QStringLiteral("10")) << i;
    }
}

}  // namespace
