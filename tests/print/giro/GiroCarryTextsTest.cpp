/*
 * Checks the text items of multi-month slips: due dates, periods, unpaid months, names, addresses
 * and running totals. Most tests call at, which puts a slip together for a given year and month
 * and asks value for one item; dueDate and publicationAmount are also called directly. Some items
 * follow the slip's own month and others the settings, so the tests often let the two differ. The
 * last test goes through the builder, because it is about state that lasts for a whole build.
 */
#include "print/giro/GiroCarryTexts.h"

#include "GiroItemFixture.h"
#include "print/giro/GiroCarryBuilder.h"
#include "shared/PrintEnv.h"
#include "shared/UserInfo.h"

using namespace GiroCarryTexts;
using GiroCarryValues::Settings;

namespace {

class GiroCarryTextsTest : public giro_fixture::ItemTest {
protected:
    GiroCarryTextsTest() {
        s.workYear = 2024;
        s.month = 4;
        s.comma = true;
        s.itemCount = 35;
        s.workingDate = QDate(2024, 12, 28);
        member({});
    }
    // gHonor is global and one test changes it, so it is set back to its default for the tests
    // that follow.
    ~GiroCarryTextsTest() override { gHonor = PrintEnvDefaults::honor; }
    // The value of an item on the slip (year, month).
    QString at(const char* item, int year, int month, int counter = 1) {
        // Made without the builder, so the slip may stand for a month the builder would not
        // choose, even one without dues.
        const GiroCarryValues::Slip slip{env.member, year, month, GiroDues::row(db, 1, year, month, false)};
        GiroCarryValues::MemberState state;
        state.monthCounter = counter;
        // No value means that the text is not an item of this group. The marker keeps that apart
        // from an item whose value is empty.
        return value(QString::fromUtf8(item), db, slip, state, s).value_or(QStringLiteral("<none>"));
    }
    Settings s;
};

TEST_F(GiroCarryTextsTest, DueDates) {
    struct Case {
        const char* due;
        int month, counter;
        const char* org;
        const char* account;
        const char* text;
    };
    // A day past the end of the month runs on, so day 31 in April becomes 1 May. An empty day, or
    // 가, acts as day 0: for March that is 29 February. 말일 is the last day of the slip's own month,
    // with or without blanks around it, and the longer phrase is passed through as it stands.
    const Case cases[] = {
        {"25", 1, 1, "", "", "2024년02월25일"},         {"31", 3, 1, "", "", "2024년05월01일"},
        {"", 2, 1, "", "", "2024년02월29일"},           {"말일", 1, 1, "", "", "2024년02월29일"},
        {" 말일 ", 1, 1, "", "", "2024년02월29일"},     {"가", 2, 1, "", "", "2024년02월29일"},
        {"매월 말까지", 2, 1, "", "", "매월 말까지"},     {"10", 2, 1, "다온교육원", "", "2025년01월04일"},
        {"10", 0, 2, "다온교육원", "", "2024년01월17일"}, {"10", 0, 1, "", "gomrae", "2024년01월17일"},
    };
    // With the organisation set, counter 1 gives the working date plus seven days, 28 December to
    // 4 January, and counter 2 the due date plus seven, 10 to 17 January. The account named in the
    // last case gets the due date plus seven with counter 1 as well.
    for (const Case& c : cases) {
        s.organisation = QString::fromUtf8(c.org);
        s.userId = QString::fromUtf8(c.account);
        EXPECT_EQ(dueDate(QString::fromUtf8(c.due), 2024, c.month, c.counter, s), QString::fromUtf8(c.text))
            << c.due << c.org << c.account;
    }
}

TEST_F(GiroCarryTextsTest, NumberMonthQuarterAndPublications) {
    s.giroNumber = QStringLiteral("98765");
    // The number is right-aligned in seven places, and a missing one leaves seven blanks.
    EXPECT_EQ(at("지로번호", 2024, 10), QStringLiteral("  98765"));
    s.giroNumber.clear();
    EXPECT_EQ(at("지로번호", 2024, 10), QString(7, u' '));
    // The quarter fits the chosen month, May, and not the slip's November, which would be 4. The
    // month items below follow the slip.
    EXPECT_EQ(at("분기", 2024, 10), QStringLiteral("2"));
    EXPECT_EQ(at("월분", 2024, 10), QStringLiteral("11월분"));
    EXPECT_EQ(at("년", 2025, 1), QStringLiteral("2025"));
    EXPECT_EQ(at("월", 2025, 1), QStringLiteral("2"));
    const QVariant amount(15000);
    // A group holding both publications splits the amount, 7,500 each. With one publication the
    // full amount goes to that one and the other gets ten blanks.
    EXPECT_EQ(publicationAmount(QStringLiteral("가람벼리"), false, amount, true), QStringLiteral("     7,500"));
    EXPECT_EQ(publicationAmount(QStringLiteral("가람벼리"), true, amount, true), QStringLiteral("     7,500"));
    EXPECT_EQ(publicationAmount(QStringLiteral("가람"), false, amount, true), QStringLiteral("    15,000"));
    EXPECT_EQ(publicationAmount(QStringLiteral("가람"), true, amount, true), QString(10, u' '));
    EXPECT_EQ(publicationAmount(QStringLiteral("가람벼리"), false, amount, false), QStringLiteral("      7500"));
    member({{QStringLiteral("그룹"), QStringLiteral("가람")}});
    dues(2024, 4, 15000);
    EXPECT_EQ(at("가람신문금액", 2024, 4), QStringLiteral("    15,000"));
}

TEST_F(GiroCarryTextsTest, PeriodsUseTheWorkYear) {
    struct Case {
        const char* cycle;
        const char* timing;
        const char* group;
        int month;
        const char* period;
        const char* first;
    };
    // Cycles C and 2 span three months, A, 0 and an empty one a single month. Timing 1 runs
    // forward from the month and the others run back to it, which takes January 2024 back to
    // 2023.11. The last column shortens the year at the far end: the end when running forward, the
    // start when running back. A group without the first publication shows just the first month.
    const Case cases[] = {
        {"C", "1", "가람", 10, "2024.11 ~ 2025.01", "2024.11 ~ 25.01"},
        {"C", "1", "벼리", 10, "2024.11 ~ 2025.01", "2024.11"},
        {"2", "", "가람", 0, "2023.11 ~ 2024.01", "23.11 ~ 2024.01"},
        {"A", "1", "가람", 2, "2024.03", "2024.03 ~ 24.03"},
        {"0", "2", "가람", 2, "2024.03", "24.03 ~ 2024.03"},
        {"", "2", "가람", 1, "2024.02", "24.02 ~ 2024.02"},
    };
    for (const Case& c : cases) {
        member({{QStringLiteral("분기구분"), QString::fromUtf8(c.cycle)},
                {QStringLiteral("가입년월일"), QString::fromUtf8(c.timing)},
                {QStringLiteral("그룹"), QString::fromUtf8(c.group)}});
        // The year of the slip does not count: a 2025 slip shows the work year.
        EXPECT_EQ(at("기간", 2025, c.month), QString::fromUtf8(c.period)) << c.cycle << c.group;
        EXPECT_EQ(at("가람신문내역", 2025, c.month), QString::fromUtf8(c.first)) << c.cycle << c.group;
    }
}

TEST_F(GiroCarryTextsTest, UnpaidMonthsOfTheSlip) {
    // November and December 2024 are owed. The paid October and the September of 0 must not turn
    // up in any of the lists.
    dues(2024, 10, 10000);
    dues(2024, 11, 10000);
    dues(2024, 9, 10000, 1);
    dues(2024, 8, 0);
    dues(2025, 0, 10000);
    dues(2025, 1, 10000);  // after the slip
    // The year is written again only when it changes, so December goes without one. The plain
    // items stop before the slip's month and the 포함 items take it in.
    EXPECT_EQ(at("미납월분", 2025, 0), QStringLiteral("2024년11월, 12월"));
    EXPECT_EQ(at("미납포함월분", 2025, 0), QStringLiteral("2024년11월, 12월, 2025년1월"));
    EXPECT_EQ(at("미납월수", 2025, 0), QStringLiteral("2"));
    EXPECT_EQ(at("미납포함월수", 2025, 0), QStringLiteral("3"));
    EXPECT_EQ(at("미납포함월분기간", 2025, 0), QStringLiteral("2024.11 ~ 2025.1"));
    // November is the first month owed, so nothing comes before it: the list is empty, but the
    // count is 0.
    EXPECT_EQ(at("미납월분", 2024, 10), QString());
    EXPECT_EQ(at("미납월수", 2024, 10), QStringLiteral("0"));
}

TEST_F(GiroCarryTextsTest, NamesAddressesTotalsAndPlaceholders) {
    gHonor = QStringLiteral("귀하");
    // A missing 배달장소 has to give the same result as "1", the home address.
    for (const QVariant& home : {QVariant(QStringLiteral("1")), QVariant()}) {
        member({{QStringLiteral("성명"), QStringLiteral("홍길동")}, {QStringLiteral("회사명"), QStringLiteral("가나상사")},
                {QStringLiteral("인쇄추가"), QStringLiteral("1")}, {QStringLiteral("주소21"), QStringLiteral(" 집길 ")},
                {QStringLiteral("배달장소"), home}});
        // Both address parts are trimmed and joined by one blank, which stays even when the second
        // part, or both, are empty.
        EXPECT_EQ(at("주소1 & 주소2", 2024, 2), QStringLiteral("집길 "));
        EXPECT_EQ(at("회사명(창봉투)", 2024, 2), QString());
        EXPECT_EQ(at("회사명", 2024, 2), QString());
        EXPECT_EQ(at("회사명(8)", 2024, 2), QStringLiteral("가나상사"));
    }
    member({});
    EXPECT_EQ(at("주소1 & 주소2", 2024, 2), QStringLiteral(" "));
    EXPECT_EQ(at("성명 & 존칭", 2024, 2), QStringLiteral("  귀하"));
    // The trailing blank makes it a text outside this group.
    EXPECT_EQ(at("주소1 ", 2024, 2), QStringLiteral("<none>"));
    // [기타2] reads index 12, so the list needs thirteen entries.
    for (int i = 0; i < 13; ++i) s.placeholders << QStringLiteral("칸%1").arg(i);
    EXPECT_EQ(at("[기타2]", 2024, 2), QStringLiteral("칸12"));

    // These payments belong to other members: the totals run over everyone's paid dues, not just
    // those of the slip's member.
    fixture::addDues(db, 2, 2024, 1, 2000000, 1);
    fixture::addDues(db, 3, 2024, 0, 580000, 1);
    fixture::addDues(db, 3, 2024, 2, 999, 1);  // the slip month itself
    EXPECT_EQ(at("전월누계액", 2024, 2), QStringLiteral("      2,000,000"));
    // January and February together, 580,000 + 2,000,000. The 999 of March is not in it.
    EXPECT_EQ(at("년누계액", 2024, 2), QStringLiteral("      2,580,000"));
    // No month comes before January, and the year total is then 0 and not empty.
    EXPECT_EQ(at("년누계액", 2024, 0), QString(14, u' ') + u'0');
    EXPECT_EQ(at("전월누계액", 2024, 5), QString());  // no paid row in May
}

TEST_F(GiroCarryTextsTest, EveryMemberOfAMonthShowsTheSameTotals) {
    s.month = 2;
    fixture::addDues(db, 1, 2024, 2, 10000, 0);
    fixture::addDues(db, 2, 2024, 2, 10000, 0);
    fixture::addDues(db, 9, 2024, 1, 7000, 1);
    std::vector<GiroMember> members;
    // member() fills env.member for the current env.codeman, so the number must be set first and
    // the result copied before the next round.
    for (qint64 c : {1, 2}) {
        env.codeman = c;
        member({});
        members.push_back(env.member);
    }
    QStringList shown;
    const auto build = [&](const std::function<void(int)>& before) {
        shown.clear();
        GiroCarryBuilder::BuildMultiMonthGiroRecords(
            db, 2,
            [&](int k) {
                before(k);
                return std::optional<GiroMember>(members[size_t(k)]);
            },
            {QStringLiteral("전월누계액"), QStringLiteral("회사명(창봉투)")}, s,
            [&](const GiroCarryBuilder::Row& r) { shown << r.values[0]; });
    };
    // Worked out once a build: a payment between two members does not reach the second.
    build([&](int k) {
        // The payment arrives as the second member is fetched, after the first one's total of
        // 7,000 was worked out.
        if (k == 1) fixture::addDues(db, 8, 2024, 1, 10000, 1);
    });
    EXPECT_EQ(shown, QStringList(2, QStringLiteral("          7,000")));
    // A new build starts afresh and finds both payments: 7,000 + 10,000.
    build([](int) {});
    EXPECT_EQ(shown, QStringList(2, QStringLiteral("         17,000")));
}

}  // namespace
