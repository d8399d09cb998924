/*
 * Builds the slips of one member over several months and checks which months get a slip, what the
 * items show and how rows reach the work table. The constructor sets March 2024 and a 5% fee; a
 * test then adds dues, changes s or the member, and calls build, which collects the rows handed to
 * its callback, or column, which does so for a single item. Items of one slip share running state,
 * so the order of the contents can change a value. The last test hands rows to TableWriter
 * directly.
 */
#include "print/giro/GiroCarryBuilder.h"

#include "GiroItemFixture.h"
#include "platform/AppError.h"
#include "platform/sys/Sys.h"
#include "shared/ScratchDb.h"

#include <QDir>

using namespace GiroCarryBuilder;
using GiroCarryValues::Settings;

namespace {

class GiroCarryBuilderTest : public giro_fixture::ItemTest {
protected:
    GiroCarryBuilderTest() {
        s.workYear = 2024;
        s.month = 2;
        s.rate = 5;
        s.comma = true;
        s.itemCount = 35;
        member({});
    }
    // The lambda gives back env.member as it is at the time of the call, so a change made through
    // member() or in s counts from the next build.
    std::vector<Row> build(const QStringList& contents) {
        std::vector<Row> rows;
        BuildMultiMonthGiroRecords(
            db, 1, [&](int) { return std::optional<GiroMember>(env.member); }, contents, s,
            [&](const Row& r) { rows.push_back(r); });
        return rows;
    }
    // One item's value on every slip.
    QStringList column(const char* item) {
        QStringList out;
        for (const Row& r : build({QString::fromUtf8(item)})) out << r.values[0];
        return out;
    }
    static QStringList keys(const std::vector<Row>& rows) {
        QStringList out;
        for (const Row& r : rows) out << r.key;
        return out;
    }
    void marchToMay() {
        dues(2024, 2, 10000);
        dues(2024, 3, 10000);
        dues(2024, 4, 10000);
    }
    Settings s;
};

TEST_F(GiroCarryBuilderTest, MonthsFromTheChosenOneWhileDuesAreOwed) {
    // November, counted from 0, so the walk has to cross into the next year.
    s.month = 10;
    member({{QStringLiteral("참고14"), QStringLiteral("77")}});
    dues(2024, 10, 10000);
    dues(2024, 11, 10000);
    dues(2025, 0, 10000);
    dues(2025, 1, 10000, 1);  // paid: counts, no row
    dues(2024, 9, 10000);     // before the chosen month
    const auto rows = build({QStringLiteral("회차자동증가")});
    // The key is the member's code followed by the year and a two-digit month. The organisation
    // set further down gets the code at the end instead.
    EXPECT_EQ(keys(rows), (QStringList{"77202411", "77202412", "77202501"}));
    EXPECT_EQ(rows[2].values[0], QStringLiteral("3"));
    EXPECT_EQ(rows[0].codeman, 1);
    s.organisation = QStringLiteral("청솔유통(주)");
    EXPECT_EQ(build({}).front().key, QStringLiteral("20241177"));
}

TEST_F(GiroCarryBuilderTest, FixedKindWalksPaidMonthsAndZeroYears) {
    s.fixedKind = true;
    // The fixed kind still needs dues rows to walk over; with none there is no slip.
    EXPECT_TRUE(build({}).empty());
    dues(2024, 2, 0);         // an unpaid sum of 0 still walks
    dues(2024, 3, 10000, 1);  // paid, yet a row
    EXPECT_EQ(build({}).size(), 2u);
    // Without the fixed kind an unpaid sum of 0 gives no slips, and neither does the paid month.
    s.fixedKind = false;
    EXPECT_TRUE(build({}).empty());
}

TEST_F(GiroCarryBuilderTest, TwoMonthAccountsCutTheFirstYear) {
    s.userId = QStringLiteral("kpvo7714");
    s.month = 4;
    for (int y : {2024, 2025})
        for (int m = 0; m < 12; ++m) dues(y, m, 10000);
    const auto rows = build({});
    // This account gets May and June of the first year and then the whole of 2025: 2 + 12 = 14.
    // Another account gets May to December and 2025: 8 + 12 = 20.
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[1].key, QStringLiteral("202406"));
    EXPECT_EQ(rows[2].key, QStringLiteral("202501"));
    s.userId = QStringLiteral("tester");
    EXPECT_EQ(build({}).size(), 20u);
}

TEST_F(GiroCarryBuilderTest, AmountsBalancesAndArrearsOverThreeSlips) {
    marchToMay();
    // Months before the slip carry the 5% fee, its own month does not: 10,500 + 10,000 = 20,500,
    // then 21,000 + 10,000 = 31,000.
    EXPECT_EQ(column("미수포함금액"), (QStringList{"    10,000", "    20,500", "    31,000"}));
    // Arrears of zero are blank in this item, while the two items below print a 0.
    EXPECT_EQ(column("미수금액"), (QStringList{"          ", "    10,500", "    21,000"}));
    EXPECT_EQ(column("전월까지미납액"), (QStringList{"         0", "    10,000", "    20,000"}));
    EXPECT_EQ(column("전월까지연체료"), (QStringList{"         0", "       500", "     1,000"}));
    // What is still owed once the slip is paid: 30,000 - 10,000 = 20,000 on the first. The text is
    // 15 wide, not 10.
    EXPECT_EQ(column("납입후잔액"), (QStringList{"         20,000", "         10,000", "              0"}));
    s.userId = QStringLiteral("sarnel01");
    // For this account the item shows the fees without the principal, 400 for each month in
    // arrears.
    EXPECT_EQ(column("미수금액"), (QStringList{"          ", "       400", "       800"}));
    EXPECT_EQ(column("전월까지연체료"), (QStringList{"         0", "       400", "       800"}));
    s.comma = false;
    // The balance stays grouped even with the comma flag off.
    EXPECT_EQ(column("납입후잔액")[0], QStringLiteral("         20,000"));
}

TEST_F(GiroCarryBuilderTest, SurchargeAndTheLargestAmount) {
    dues(2024, 2, 10000);
    dues(2024, 3, 10000);
    s.surchargeRate = 5;
    auto rows = build({QStringLiteral("미수포함금액"), QStringLiteral("납기후 금액")});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].values[1], QStringLiteral("    10,500"));
    // The surcharge adds 500 to the 20,500 of this slip. Taking 5% of the whole total would give
    // 21,525.
    EXPECT_EQ(rows[1].values[1], QStringLiteral("    21,000"));
    // The highest amount among the slip's items, as plain digits. It stays empty when no item is
    // an amount, as with the greeting at the end of this test.
    EXPECT_EQ(rows[0].largest, QStringLiteral("10500"));
    EXPECT_EQ(rows[1].largest, QStringLiteral("21000"));
    // A "금액" row after it drops the surcharge.
    rows = build({QStringLiteral("미수포함금액"), QStringLiteral("금액"), QStringLiteral("납기후 금액")});
    // The total of 20,500 outlives the "금액" item, so the late amount falls back to it and not to
    // the month's 10,000.
    EXPECT_EQ(rows[1].values[2], QStringLiteral("    20,500"));
    EXPECT_EQ(rows[1].largest, QStringLiteral("20500"));
    EXPECT_EQ(build({QStringLiteral("인사말")})[0].largest, QString());
}

TEST_F(GiroCarryBuilderTest, MonthAmountAndWholeWon) {
    struct Case {
        qint64 amount;
        bool comma;
        const char* text;
    };
    // Ten places are a minimum, not a limit: 135,790,000 takes eleven and is printed whole.
    const Case cases[] = {{3500000, true, " 3,500,000"}, {135790000, true, "135,790,000"},
                          {3500000, false, "   3500000"}, {135790000, false, " 135790000"}};
    for (const Case& c : cases) {
        db.Execute(QStringLiteral("DELETE FROM 금액"));
        dues(2024, 2, c.amount);
        s.comma = c.comma;
        EXPECT_EQ(column("금액"), QStringList{QString::fromUtf8(c.text)}) << c.amount;
    }
    db.Execute(QStringLiteral("DELETE FROM 금액"));
    dues(2024, 1, 12345);
    dues(2024, 2, 10000);
    s.month = 2;
    const auto rows = build({QStringLiteral("미수포함금액")});
    EXPECT_EQ(rows[0].largest, QStringLiteral("22962"));  // 12,962.25 + 10,000
    // Halves go up. Rounding to the even neighbour would give 500 here and 10,510 below.
    EXPECT_EQ(GiroCarryValues::amountA(500.5, true, 10), QStringLiteral("       501"));
    EXPECT_EQ(GiroCarryValues::amountA(10510.5, true, 10), QStringLiteral("    10,511"));
}

TEST_F(GiroCarryBuilderTest, InstalmentsAndTotals) {
    marchToMay();
    dues(2025, 0, 10000);
    // The start month is read with or without the dot. Numbers follow the calendar, not the slips:
    // January 2025 is ten months after March 2024, so the fourth slip shows 11.
    for (const char* start : {"2024.03", "202403"}) {
        member({{QStringLiteral("참고9"), QString::fromUtf8(start)}});
        EXPECT_EQ(column("회차"), (QStringList{"1", "2", "3", "11"})) << start;
    }
    member({});
    // With no start month the count runs as if from year 0, month 0: 24,288 + 2 + 2 = 24,292.
    EXPECT_EQ(column("회차").first(), QString::number(2024 * 12 + 2 + 2));
    db.Execute(QStringLiteral("DELETE FROM 금액 WHERE 년도 = 2025"));
    db.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1 WHERE 월 = 3"));
    s.startNumber = 5;
    // April is paid and has no slip, yet it uses up number 6.
    EXPECT_EQ(column("회차자동증가"), (QStringList{"5", "7"}));
    s.fixedKind = true;
    // With the dues at 0, the totals below have to come from 참고10. The fixed kind still gives
    // three slips, the paid April included.
    db.Execute(QStringLiteral("UPDATE 금액 SET 금액 = 0"));
    member({{QStringLiteral("참고10"), QStringLiteral("30,000")}});
    EXPECT_EQ(column("총금액"), QStringList(3, QStringLiteral("         30,000")));
    member({});
    EXPECT_EQ(column("총금액"), QStringList(3, QStringLiteral("              0")));
    // Too large for 32 bits, so the total must be kept in a wider type.
    member({{QStringLiteral("참고10"), QStringLiteral("3,000,000,000")}});
    EXPECT_EQ(column("총금액"), QStringList(3, QStringLiteral("  3,000,000,000")));
    // The letter O makes this no number. The item is then empty, unlike a missing 참고10, which
    // prints 0.
    member({{QStringLiteral("참고10"), QStringLiteral("1O,000")}});
    EXPECT_EQ(column("총금액"), QStringList(3, QString()));
}

TEST_F(GiroCarryBuilderTest, CodesAndMemberColumns) {
    dues(2024, 2, 10000);
    member({{QStringLiteral("참고14"), QStringLiteral("1000012")},
            {QStringLiteral("배달장소"), QStringLiteral("0")},
            {QStringLiteral("주소21"), QStringLiteral("집주소")},
            {QStringLiteral("우편번호2"), QStringLiteral("470-112")}});
    // Code, two-digit year and month: 1000012 followed by 2403. The electronic number breaks the
    // same digits into groups of four.
    EXPECT_EQ(column("고객코드(년월포함)"), QStringList{QStringLiteral("10000122403")});
    EXPECT_EQ(column("전자납부번호"), QStringList{QStringLiteral("1000-0122-403")});
    EXPECT_EQ(column("납부자고객코드"), QStringList{QStringLiteral("1000012")});
    // The chosen address without "_", the column itself with it.
    EXPECT_EQ(column("006 주소21"), QStringList{QString()});
    EXPECT_EQ(column("006 주소21_"), QStringList{QStringLiteral("집주소")});
    // The postcode follows the chosen address too, so 우편번호2 is not shown for this member.
    EXPECT_EQ(column("우편번호"), QStringList{QString()});
    member({{QStringLiteral("참고14"), QStringLiteral("ABCDEFGHIJKL")}});
    // Twelve characters and 2403 make 16, of which 14 are kept, so the final 03 is cut.
    EXPECT_EQ(column("전자납부번호"), QStringList{QStringLiteral("ABCD-EFGH-IJKL-24")});
    // A content that is no item is printed as its own text, without the outer blanks.
    EXPECT_EQ(column(" 인사말 "), QStringList{QStringLiteral("인사말")});
}

TEST_F(GiroCarryBuilderTest, TableGetsTheRowsOnlyWithItsLayoutsColumns) {
    gAppPath = home.file(QString());
    Gm::CreateScratchDb(QStringLiteral("carry.mdb"), 6);  // 5 layout rows
    const QString path = QDir(sys::windowsFolder()).filePath(QStringLiteral("carry.mdb"));
    dao::Database work = Gm::openScratchDb(path);
    addRecordColumn(work);
    addRecordColumn(work);  // once only
    {
        // Five layout rows take 필드0 to 필드4, so the key goes to 필드5 and the largest amount to 필드6.
        TableWriter writer(work, 5);
        writer({{QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("key"), QStringLiteral("100"), 42});
        writer.commit();
    }
    EXPECT_EQ(work.Scalar(QStringLiteral("SELECT 필드0 || 필드1 || 필드5 || 필드6 || codeman FROM 임시")).toString(),
              QStringLiteral("abkey10042"));
    {
        TableWriter again(work, 5);  // empties the table first
        again.commit();
    }
    EXPECT_EQ(work.Scalar(QStringLiteral("SELECT count(*) FROM 임시")).toInt(), 0);
    // The item count has to fit the table: 5 is accepted, 4 is refused.
    EXPECT_THROW(TableWriter(work, 4), AppError);
}

}  // namespace
