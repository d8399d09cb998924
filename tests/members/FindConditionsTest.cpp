/*
 * Checks the search conditions of the member list, from their SQL text to the stack that combines
 * them. A builder such as word() or addressWord() returns a SqlCond, a text with ? marks plus the
 * values bound to them, and its first argument is the slot, which decides between "where" and
 * "and". FindStack::pushAndShow asks for a condition for the next free slot, runs the query and
 * either hands the records to its Host or puts an earlier stack back. The slots, the account and
 * the database are globals shared by all tests, so tests and fixtures that change them clear them
 * again.
 */
#include "members/FindConditions.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "shared/Account.h"
#include "shared/MemberState.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

using namespace FindConditions;

// The word itself never enters the SQL text, so "a'b" needs no escaping. An empty word turns the
// contains and starts-with tests into a comparison with "". The number range adds <> 0, which
// drops texts that val() reads as 0. The date range binds four values, as each bound is tried with
// dots and with dashes.
TEST(FindConditions, TextsKeepTheirPiecesAndBindTheWords) {
    struct Case {
        SqlCond got;
        const char* text;
        QVariantList values;
    };
    // An address condition tests two columns, so the word is bound twice. The halves are joined by
    // Or, but under kNot by And: a member is left out as soon as either column contains the word.
    const Case cases[] = {
        {word(0, "성명", kLike, "a'b"), " where (instr(성명, ?)<>0) ", {"a'b"}},
        {word(0, "성명", kNot, ""), " where  not (성명 = ?) ", {""}},
        {word(0, "성명", kNot, "김"), " where  not (instr(성명, ?)<>0) ", {"김"}},
        {word(0, "성명", kSame, "김"), " where (성명 = ?) ", {"김"}},
        {word(1, "성명", kStart, "김"), " and   (instr(성명, ?)=1) ", {"김"}},
        {word(1, "성명", kStart, ""), " and   (성명 = ?) ", {""}},
        {numberRange(0, "참고1", 0, 100), " where val(참고1) >= ? and val(참고1) <= ? and val(참고1) <> 0 ", {0.0, 100.0}},
        {dateRange(0, "일자", "2024.01.01", "2024.12.31"),
         " where (일자 >= ? and 일자 <= ? or 일자 >= ? and 일자 <= ?) ",
         {"2024.01.01", "2024.12.31", "2024-01-01", "2024-12-31"}},
        {addressWord(0, false, kLike, "중구"), " where ((instr(주소11,?)<>0)  Or  (instr(trim(주소12),?)<>0)) ",
         {"중구", "중구"}},
        {addressWord(0, false, kNot, "중구"),
         " where ( not (instr(주소11,?)<>0)  And  not  (instr(trim(주소12),?)<>0)) ", {"중구", "중구"}},
        {addressWord(1, true, kStart, "서울"), " and (  (instr(주소21, ?)=1)  Or    (instr(trim(주소22), ?)=1)) ",
         {"서울", "서울"}},
        {addressWord(0, false, kSame, "x"), " where ((주소11 = ?)  Or  (trim(주소12) = ? COLLATE NOCASE)) ", {"x", "x"}},
        {addressWord(0, true, kLike, ""), " where ((주소21 = ?)  Or  (trim(주소22) = ? COLLATE NOCASE)) ", {"", ""}},
        {addressPattern(0, false, kLike, "중구", false),
         " where ((jet_like(주소11, ?))  Or  (jet_like(trim(주소12), ?))) ", {"*중구*", "*중구*"}},
        {addressPattern(0, false, kLike, "중구", true),
         " where ((jet_like(주소11, ?))  Or  (jet_like(trim(주소12), ?))) ", {"중구*", "중구*"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.text, QString::fromUtf8(c.text));
        // The number and order of the values must fit the ? marks, so they are compared along with
        // the text.
        EXPECT_EQ(c.got.values, c.values) << c.text;
    }
}

TEST(FindConditions, AddressFieldsSearchTheirGroupExceptForOneAccount) {
    // Fields 3 and 6 are widened from one column to their address pair, while field 1 stays a
    // plain word condition. The extra true in the next check selects the pattern form, hence
    // "*중구*".
    EXPECT_EQ(fieldWord(0, 3, "주소11", kLike, "중구").text, addressWord(0, false, kLike, "중구").text);
    EXPECT_EQ(fieldWord(0, 6, "주소21", kLike, "중구", true).values, QVariantList({"*중구*", "*중구*"}));
    EXPECT_EQ(fieldWord(0, 1, "성명", kLike, "김").text, " where (instr(성명, ?)<>0) ");
    // For this account the same calls search just the named column.
    gUserId = "qf5121";
    EXPECT_EQ(fieldWord(0, 3, "주소11", kLike, "중구").text, " where (instr(주소11, ?)<>0) ");
    EXPECT_EQ(fieldWord(0, 6, "주소21", kLike, "중구").text, " where (instr(주소21, ?)<>0) ");
    // The account is global and would change the conditions built by later tests.
    gUserId.clear();
}

// Every word condition of the address groups counts what the same search
// counts in the sqlite3 shell written case-blind, as the search compares, on
// addresses in mixed letter case.
TEST(FindConditions, AddressConditionsIgnoreLetterCaseAsTheShellDoes) {
    TempHome home;
    const QString path = home.file(QStringLiteral("m.mdb"));
    dao::Database db = dao::Database::Create(path);
    fixture::createMemberTables(db);
    // Each of the seven values is paired with each, which makes 49 members. They differ in letter
    // case, outer blanks, a longer number, a leading word, an empty text and a null. The second
    // address group gets the same pairs with the columns swapped.
    const QVariant lines[] = {QStringLiteral("APT 3"), QStringLiteral("apt 3"), QStringLiteral(" Apt 3 "),
                              QStringLiteral("APT 30"), QStringLiteral("서울 aPt 3"), QString(), QVariant()};
    qint64 n = 0;
    for (const QVariant& first : lines)
        for (const QVariant& detail : lines)
            fixture::addMember(db, ++n, {{"주소11", first}, {"주소12", detail}, {"주소21", detail}, {"주소22", first}});

    // The shell query has no bound values, so the word is written into it as an SQL literal with
    // its quotes doubled.
    const auto literal = [](const QString& w) { return u'\'' + QString(w).replace(u'\'', QStringLiteral("''")) + u'\''; };
    // The search's own query, spliced, in the shell's words: = and LIKE blind
    // to ASCII case, instr on lower-cased texts.
    const auto shellQuery = [&](bool homeGroup, const QString& mode, const QString& w, int kind) {
        const QString a = homeGroup ? QStringLiteral("주소21") : QStringLiteral("주소11");
        const QString b = homeGroup ? QStringLiteral("주소22") : QStringLiteral("주소12");
        // The mode text is placed before each half, so a kNot negates both; kSame has no such
        // prefix.
        const QString m = mode == kSame ? QString() : mode;
        const QString j = mode == kNot ? QStringLiteral(" And ") : QStringLiteral(" Or ");
        // The two brackets close lower( and instr( opened in the halves below: the word apt gives
        // instr(lower(주소11), lower('apt')) <> 0.
        const QString test = mode == kStart ? QStringLiteral(")) = 1") : QStringLiteral(")) <> 0");
        QString half1, half2;
        // Comes before the check of kind, so an empty word is compared for equality in each of the
        // three kinds.
        if (mode == kSame || w.isEmpty()) {
            half1 = a + QStringLiteral(" = ") + literal(w) + QStringLiteral(" COLLATE NOCASE");
            half2 = QStringLiteral("trim(") + b + QStringLiteral(") = ") + literal(w) + QStringLiteral(" COLLATE NOCASE");
        } else if (kind == 0) {
            half1 = QStringLiteral("instr(lower(") + a + QStringLiteral("), lower(") + literal(w) + test;
            half2 = QStringLiteral("instr(lower(trim(") + b + QStringLiteral(")), lower(") + literal(w) + test;
        } else {
            // Kind 1 gives '%apt%' and finds the word anywhere, kind 2 gives 'apt%' and finds it
            // only at the start.
            const QString like = literal((kind == 1 ? QStringLiteral("%") : QString()) + w + u'%');
            half1 = a + QStringLiteral(" LIKE ") + like;
            half2 = QStringLiteral("trim(") + b + QStringLiteral(") LIKE ") + like;
        }
        return QStringLiteral("SELECT count(*) FROM 회원명부 WHERE (%1(%2)%3%1(%4))").arg(m, half1, j, half2);
    };
    // Two groups, four modes, four words and three kinds make 96 comparisons, each with its own
    // run of the shell.
    const QString modes[] = {kSame, kLike, kNot, kStart};
    for (const bool homeGroup : {false, true})
        for (const QString& mode : modes)
            for (const QString w : {QStringLiteral("APT 3"), QStringLiteral("apt"), QStringLiteral("Apt 3"), QString()})
                for (int kind = 0; kind < 3; ++kind) {  // position test, pattern anywhere, pattern from the start
                    const SqlCond c = kind == 0 ? addressWord(0, homeGroup, mode, w)
                                                : addressPattern(0, homeGroup, mode, w, kind == 2);
                    const qint64 ours =
                        db.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부") + c.text, c.values).toLongLong();
                    QProcess shell;
                    shell.start(QStringLiteral("sqlite3"), {path, shellQuery(homeGroup, mode, w, kind)});
                    // Also fails when sqlite3 cannot be started, so the test needs that program on
                    // the path.
                    ASSERT_TRUE(shell.waitForFinished(10000));
                    const std::string theirs = QString::fromUtf8(shell.readAllStandardOutput()).trimmed().toStdString();
                    // If the shell rejects the query, its output is empty and cannot equal a
                    // count; its error text is then printed with the failed case.
                    EXPECT_EQ(std::to_string(ours), theirs) << shell.readAllStandardError().toStdString()
                        << homeGroup << " [" << mode.toStdString() << "] " << w.toStdString() << " kind " << kind;
                }
}

TEST(FindConditions, EveryColumnReadFromTheFileStandsAsItsName) {
    TempHome home;
    dao::Database db = dao::Database::Create(home.file("m.mdb"));
    // A file's own names: a number, a keyword, blanks, quotes and brackets.
    const QStringList names = {"참고14", "my_col2", "1", "ORDER", "select", "이름 2", "a) or (1=1", "say \"hi\"", "[x]"};
    QStringList defs, marks;
    QVariantList values;
    // Each column holds a text made from its own name, so a match shows that this very column was
    // read and not, for example, the number 1 or a keyword.
    for (const QString& n : names) {
        defs << dao::quoteName(n) + " TEXT";
        marks << "?";
        values << "값 " + n;
    }
    db.Execute("CREATE TABLE t (" + defs.join(',') + ")");
    db.Execute("INSERT INTO t VALUES (" + marks.join(',') + ")", values);
    // A second row with a bare '1' in column "1" and nulls elsewhere. It must never be counted:
    // the search there is for "값 1", which '1' does not contain.
    db.Execute("INSERT INTO t (" + dao::quoteName("1") + ") VALUES ('1')");
    for (const QString& n : names) {
        for (const QString& mode : {kSame, kLike}) {
            const SqlCond c = word(0, column(n), mode, "값 " + n);
            // Stays at -1 if the query throws, so the count check fails as well.
            int found = -1;
            EXPECT_NO_THROW(found = db.Scalar("SELECT count(*) FROM t" + c.text, c.values).toInt()) << n.toStdString();
            EXPECT_EQ(found, 1) << n.toStdString() << " " << mode.toStdString();
        }
    }
}

TEST(FindConditions, ByteSearchSwitch) {
    struct Case {
        const char* bits;
        const char* id;
        int level;
        bool on;
    };
    // The switch depends on three globals together. Level 8 turns it on in both cases that try it,
    // each with an id for which it is off at level 0. The id "quoz12" turns it on but "xquoz" does
    // not, so finding that piece somewhere in the id is not enough.
    const Case cases[] = {
        {"64-bit", "demo", 0, true},   {"64-bit", "solmaru", 0, false}, {"64-bit", "solmaru", 8, true},
        {"", "demo", 0, false},        {"", "hobi", 0, true},           {"", "다래울", 0, true},
        {"", "demo", 8, true},         {"", "quoz12", 0, true},         {"", "vekt", 0, true},
        {"", "xquoz", 0, false},
    };
    for (const Case& c : cases) {
        gOsBits = QString::fromUtf8(c.bits);
        gUserId = QString::fromUtf8(c.id);
        gOptLevel = static_cast<qint16>(c.level);
        EXPECT_EQ(gfByteSearch(), c.on) << c.bits << c.id << c.level;
    }
    // These globals also steer other searches, so they go back to their cleared state.
    gOsBits.clear();
    gUserId.clear();
    gOptLevel = 0;
    // Every instr( in the text is replaced, not just the first.
    EXPECT_EQ(byteSwitched(" where (instr(성명, ?)<>0) and (instr(x, ?)=1)"),
              " where (instrb(성명, ?)<>0) and (instrb(x, ?)=1)");
}

// A member file with a few members and a host that keeps what it was shown.
struct Stack : ::testing::Test, FindStack::Host {
    TempHome home;
    ScriptedUi ui;
    QString sSort = QStringLiteral("Order By 회원명부.성명 Asc, 회원명부.전화1");
    std::vector<QStringList> shown;

    Stack() {
        fixture::openMemberFolder(home.file(QString()));
        const struct {
            qint64 no;
            const char* name;
            QVariant code;
            const char* date;
        } rows[] = {{1, "김영희", "0", "2024.03.01"}, {2, "a'b", "50", "2024-05-01"}, {3, "박철수", "x", ""},
                    {4, "김민수", "", "2023.12.31"}, {5, "최", "100", "2024.12.31"}};
        for (const auto& r : rows)
            fixture::addMember(gDbMember, r.no,
                               {{"성명", QString::fromUtf8(r.name)}, {"참고1", r.code}, {"일자", QString::fromUtf8(r.date)}});
    }
    // Runs before the members are destroyed, so the database is closed while its folder in home
    // still exists, and no condition reaches the next test.
    ~Stack() override {
        gFindCond = {};
        gFindCondOld = {};
        gDbMember.Close();
    }
    // Returns sSort itself, so a test that assigns sSort changes the order of its next search.
    const QString& listOrder() const override { return sSort; }
    // Adds one entry per list shown. The size of shown therefore tells whether a search replaced
    // the list, even when its names would be the same.
    void showSearchList(dao::Recordset rs) override {
        QStringList names;
        for (; !rs.isEOF(); rs.MoveNext()) names << rs.Value(QStringLiteral("성명")).toString();
        shown.push_back(names);
    }
    // build receives the slot chosen by the stack; passing it on to the builder gives "where" for
    // slot 0 and "and" for later ones.
    FindStack::Outcome search(const std::function<SqlCond(int)>& build, bool byteSwitch = false) {
        return FindStack::pushAndShow(*this, build, byteSwitch, QStringLiteral("test"));
    }
};

TEST_F(Stack, ASearchStacksItsConditionAndShowsTheListInOrder) {
    // Starts a new stack, so the next condition goes into slot 0. Without this call a search
    // narrows the one before it.
    FindStack::saveAndClear();
    EXPECT_EQ(search([](int s) { return word(s, "성명", kLike, "김"); }), FindStack::Outcome::Shown);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], QStringList({"김민수", "김영희"}));
    // Two blanks stand before where: one ends the fixed part of the query, the other begins the
    // condition.
    EXPECT_EQ(gSql, "Select * from 회원명부  where (instr(성명, ?)<>0) " + sSort);
    // A second condition narrows the first.
    EXPECT_EQ(search([](int s) { return word(s, "성명", kStart, "김영"); }), FindStack::Outcome::Shown);
    EXPECT_EQ(shown[1], QStringList({"김영희"}));
    EXPECT_EQ(gFindCond[1].text, " and   (instr(성명, ?)=1) ");
    // A quote is searched as typed.
    FindStack::saveAndClear();
    search([](int s) { return word(s, "성명", kLike, "a'b"); });
    EXPECT_EQ(shown[2], QStringList({"a'b"}));
}

TEST_F(Stack, NoMatchBringsBackTheStackOfTheLastSearchFromAllRecords) {
    gFindCond[0] = word(0, "성명", kLike, "김");
    // Saves the stack with "김" and empties it. The search for "박" then fills slot 0, and the
    // failing search after it brings back "김", the saved stack, rather than "박".
    FindStack::saveAndClear();
    search([](int s) { return word(s, "성명", kLike, "박"); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(search([](int s) { return word(s, "성명", kLike, "없는이름"); }), FindStack::Outcome::NoMatch);
    EXPECT_EQ(shown.size(), 1u);  // the list stays
    EXPECT_EQ(ui.texts(), QStringList({"일치되는 데이타가 없습니다."}));
    EXPECT_EQ(gFindCond[0].values, QVariantList({"김"}));
    EXPECT_TRUE(gFindCond[1].text.isEmpty());
}

TEST_F(Stack, TenConditionsTakeNoEleventh) {
    // Fills all ten slots directly with conditions that every named member meets, so only the
    // missing slot can stop the next search.
    for (int i = 0; i < 10; ++i) gFindCond[i] = word(i, "성명", kNot, "zz");
    const auto before = gFindCond;
    EXPECT_EQ(search([](int s) { return word(s, "성명", kLike, "김"); }), FindStack::Outcome::Full);
    EXPECT_EQ(ui.texts(), QStringList({"검색 조건은 10개까지만 가능합니다."}));
    EXPECT_TRUE(shown.empty());
    // A refused search must leave the full stack as it was, not restore an older one.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(gFindCond[i].text, before[i].text);
}

TEST_F(Stack, AConditionThatCannotRunNeverStays) {
    FindStack::saveAndClear();
    // The unknown column makes the query fail, yet the caller gets NoMatch and the usual message
    // instead of an exception.
    EXPECT_EQ(search([](int s) { return word(s, column("없는열"), kLike, "김"); }), FindStack::Outcome::NoMatch);
    EXPECT_EQ(ui.texts(), QStringList({"일치되는 데이타가 없습니다."}));
    EXPECT_TRUE(gFindCond[0].text.isEmpty());
    EXPECT_TRUE(shown.empty());
    // A list order that cannot be opened: the stack is restored, the list stays, nothing is said.
    ui.shown.clear();
    sSort = QStringLiteral("Order By 없는열");
    // The condition is valid and finds members, so only the order can fail: the outcome is Failed.
    // With a name nobody has, the same order gives NoMatch and its message.
    EXPECT_EQ(search([](int s) { return word(s, "성명", kLike, "김"); }), FindStack::Outcome::Failed);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(gFindCond[0].text.isEmpty());
    // The same order with no member found says so, as the count would have.
    EXPECT_EQ(search([](int s) { return word(s, "성명", kLike, "없는이름"); }), FindStack::Outcome::NoMatch);
    EXPECT_EQ(ui.texts(), QStringList({"일치되는 데이타가 없습니다."}));
    EXPECT_TRUE(gFindCond[0].text.isEmpty());
}

TEST_F(Stack, RangesMatchAsTheirTextsSay) {
    FindStack::saveAndClear();
    search([](int s) { return numberRange(s, "참고1", 0, 100); });
    EXPECT_EQ(shown.back(), QStringList({"a'b", "최"}));  // 0, "x" and "" never match
    FindStack::saveAndClear();
    search([](int s) { return dateRange(s, "일자", "2024.01.01", "2024.12.31"); });
    // Dates are compared as texts, and "-" sorts before ".". So "2024-05-01" lies below
    // "2024.01.01" and is found only through the bounds written with dashes, while the members
    // dated with dots need the other pair.
    EXPECT_EQ(shown.back(), QStringList({"a'b", "김영희", "최"}));  // 2024-05-01 and both ends
}

TEST_F(Stack, TheByteSwitchChangesTheQueriesNeverTheSlots) {
    FindStack::saveAndClear();
    // The true asks for the byte switch. It applies to the query text that is run, while the slot
    // keeps instr(, so later searches start from the unchanged condition.
    search([](int s) { return word(s, "성명", kLike, "영"); }, true);
    EXPECT_EQ(shown.back(), QStringList({"김영희"}));
    EXPECT_TRUE(gSql.contains("instrb("));
    EXPECT_EQ(gFindCond[0].text, " where (instr(성명, ?)<>0) ");
}

}  // namespace
