/*
 * Checks the SQL functions and the LIKE operator that dao answers by Jet's rules rather than
 * SQLite's. Tables of expressions go through check(), which turns each into a SELECT and compares
 * the single value that comes back. One test runs over stored rows and bound words, and holds the
 * matcher called from SQL against text::jetLike called directly. The last two cover failure: a bad
 * argument or a throwing user function must fail the whole statement, and a user function answers
 * only while its FunctionScope is alive.
 */
#include "DaoTestSupport.h"
#include "platform/text/Like.h"

using namespace dao;

namespace {

struct Case {
    const char* sql;
    QVariant want;  // null = SQL NULL
};

// Compares by text, so the number type does not count: val('1e3') passes as 1000 or as 1000.0. A
// case that must pin the type asks SQL for it, as typeof(val('7')) does.
void check(Database& db, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const QVariant got = db.Scalar(QStringLiteral("SELECT ") + QString::fromUtf8(c.sql));
        // NULL gets its own test because its toString() is empty, just like that of an empty text.
        if (c.want.isNull()) {
            EXPECT_TRUE(got.isNull()) << c.sql << " gave " << got.toString().toStdString();
        } else {
            EXPECT_EQ(got.toString(), c.want.toString()) << c.sql;
        }
    }
}

}  // namespace

TEST(JetFunctions, ValTakesTheLeadingNumberOfAText) {
    DaoFile f;
    Database db = Database::Create(f.path());
    // Blanks between digits are skipped (' 1 2 3' is 123), and the first character that cannot
    // continue the number ends it ('1,000' is 1). &HFFFF is read as a signed 16-bit value, 65535 -
    // 65536 = -1. Whole numbers stay exact while they fit 64 bits; twenty nines do not, so that
    // text gives the double 1e20.
    check(db, {
        {"val('')", 0}, {"val('abc')", 0}, {"val('12abc')", 12}, {"val(' 1 2 3')", 123},
        {"val('-5')", -5}, {"val('3.5kg')", 3.5}, {"val('1e3')", 1000.0}, {"val('1.')", 1.0},
        {"val('&H1F')", 31}, {"val('&HFFFF')", -1}, {"val('&O17')", 15}, {"val('1,000')", 1},
        {"val('０1')", 0}, {"val(42)", 42}, {"val(NULL)", QVariant()},
        {"val('(가) 12-345') = 0", 1},
        {"val('000123')", 123}, {"typeof(val('7'))", "integer"}, {"val('123456789012345678')", 123456789012345678LL},
        {"val('1234567890123456789')", 1234567890123456789LL}, {"val('99999999999999999999')", 1e20},
    });
}

TEST(JetFunctions, TextFunctionsCountCharactersFromOne) {
    DaoFile f;
    Database db = Database::Create(f.path());
    // A start position moves where the search begins, not how the answer is counted: instr(3,
    // 'abcabc', 'a') is 4. The fourth argument 0 asks for exact case, so 'B' is not found there,
    // while the short form finds it at 2. In format, '#' drops a missing digit but the point
    // stays, hence '5.'.
    check(db, {
        {"left('회원관리', 2)", "회원"},   {"LEFT('abc', 9)", "abc"},      {"right('회원관리', 2)", "관리"},
        {"mid('회원관리', 2)", "원관리"},  {"mid('회원관리', 2, 2)", "원관"}, {"mid('abc', 9, 1)", ""},
        {"left(NULL, 1)", QVariant()},
        {"instr('abc', 'B')", 2},          {"instr(1, 'abc', 'B', 0)", 0},
        {"instr('', '')", 0},              {"instr('abc', '')", 1},         {"instr(3, 'abcabc', 'a')", 4},
        {"instr(9, 'abc', 'a')", 0},       {"instr('abc', NULL)", QVariant()},
        // instrb answers as instr does: the byte-wise switch changes texts, never a result.
        {"instrb('가나', '나')", 2},        {"instrb('', 'a')", 0},          {"instrb('가나다', '나다')", 2},
        {"cstr(5)", "5"},                  {"cstr(2.5)", "2.5"},            {"cstr(1e20)", "1E+20"},
        {"format(3, '00')", "03"},         {"format(11, '00')", "11"},      {"format('7', '00')", "07"},
        {"format(1234567, '###,###,##0')", "1,234,567"},                  {"format(0, '#,##0')", "0"},
        {"format(2.345, '0.00')", "2.35"}, {"format(-3, '00')", "-03"},     {"format(5, '0.##')", "5."},
        {"format(NULL, '00')", QVariant()},
        {"2024 || format(3, '00')", "202403"},
    });
}

TEST(JetFunctions, InstrOverridesSqliteForTheEmptyCases) {
    DaoFile f;
    Database db = Database::Create(f.path());
    // SQLite's own instr gives 1 for an empty text too.
    check(db, {{"instr('', 'a')", 0}, {"instr('', '')", 0}});
}

TEST(JetFunctions, LikeUsesTheEngineWildcards) {
    DaoFile f;
    Database db = Database::Create(f.path());
    check(db, {
        {"jet_like('김철수', '김*')", 1},   {"jet_like('김철수', '*철*')", 1}, {"jet_like('김철수', '김?')", 0},
        {"jet_like('김철수', '김?\?')", 1},  {"jet_like('A1', 'a#')", 1},     {"jet_like('Ab', 'a#')", 0},
        {"jet_like('b', '[a-c]')", 1},      {"jet_like('b', '[!a-c]')", 0},  {"jet_like('50%', '50%')", 1},
        {"jet_like('500', '50%')", 0},      {"jet_like('a_c', 'a_c')", 1},   {"jet_like('abc', 'a_c')", 0},
        {"jet_like(NULL, '*')", QVariant()},
        // The LIKE operator is the same matcher.
        {"'김철수' like '*철*'", 1},         {"'회의록' not like '*회의*'", 0}, {"'ABC' like 'a?c'", 1},
        {"'50%' like '50%'", 1},            {"'500' like '50%'", 0},          {"NULL like '*'", QVariant()},
        {"'a_b' like 'a\\_b' escape '\\'", 1},
    });
}

// Words that a search passes as bound values, over stored texts: every
// answer is the one the character-wise comparison gives, whether the word is
// case-free (Korean, digits) or has letters whose case may differ, and after
// characters of two UTF-16 units.
TEST(JetFunctions, InstrAndLikeOverStoredTextsAnswerAsCharacters) {
    DaoFile f;
    Database db = Database::Create(f.path());
    db.Execute(QStringLiteral("CREATE TABLE t (n INTEGER PRIMARY KEY, s TEXT, w TEXT)"));
    // Row 0 is stored as NULL and row 1 stands for the empty text. U+212A is the Kelvin sign,
    // which folds to k, so 'korea' must be found in the seventh text although ASCII case rules do
    // not join them.
    const QStringList texts = {QString(), QString(), QStringLiteral("특별회원"), QStringLiteral("일반 특별"),
                               QStringLiteral("\U0001F600특별"), QStringLiteral("ABC 특별"), QStringLiteral("\u212Aorea"),
                               QStringLiteral("서울시 중구 12길"), QStringLiteral("메모 99999"), QStringLiteral("12길 끝"),
                               QStringLiteral("k"), QStringLiteral("특")};
    const QStringList words = {QStringLiteral("특별"), QString(), QStringLiteral("korea"), QStringLiteral("k"),
                               QStringLiteral("abc"), QStringLiteral("12길"), QStringLiteral("9999"), QStringLiteral("특별회원 더")};
    for (int i = 0; i < texts.size(); ++i)
        db.Execute(QStringLiteral("INSERT INTO t VALUES (?, ?, ?)"),
                   {i, i == 0 ? QVariant() : QVariant(texts[i]), words[i % words.size()]});
    const auto column = [&](const QString& sql, const QVariantList& values) {
        QVector<QVariant> out;
        db.ForEachRow(sql, values, [&](const QVariantList& row) { out << row[0]; });
        return out;
    };
    // The reference answer. The empty text is tested first because indexOf would find an empty
    // word in it at 0 and give 1. Positions count UTF-16 units: 특별 after the emoji is at index 2,
    // so the answer is 3.
    const auto instrOf = [](const QString& t, const QString& w) {
        if (t.isEmpty()) return qint64(0);
        return w.isEmpty() ? qint64(1) : qint64(t.indexOf(w, 0, Qt::CaseInsensitive) + 1);
    };
    for (const QString& w : words) {
        const QVector<QVariant> found = column(QStringLiteral("SELECT instr(s, ?) FROM t ORDER BY n"), {w});
        // Here the word changes from row to row, while the query above has one bound word for the
        // whole statement; both must agree with instrOf.
        const QVector<QVariant> perRow = column(QStringLiteral("SELECT instr(s, w) FROM t ORDER BY n"), {});
        for (const QString& shape : {QStringLiteral("*%1*"), QStringLiteral("%1*"), QStringLiteral("*%1"), QStringLiteral("%1")}) {
            const QString pattern = shape.arg(w);
            const QVector<QVariant> liked = column(QStringLiteral("SELECT jet_like(s, ?) FROM t ORDER BY n"), {pattern});
            const QVector<QVariant> op = column(QStringLiteral("SELECT s LIKE ? FROM t ORDER BY n"), {pattern});
            for (int i = 1; i < texts.size(); ++i) {
                const int want = text::jetLike(texts[i], pattern) ? 1 : 0;
                EXPECT_EQ(liked[i].toInt(), want) << texts[i].toStdString() << " like " << pattern.toStdString();
                EXPECT_EQ(op[i].toInt(), want) << texts[i].toStdString() << " LIKE " << pattern.toStdString();
            }
            EXPECT_TRUE(liked[0].isNull());
        }
        for (int i = 1; i < texts.size(); ++i) {
            EXPECT_EQ(found[i].toLongLong(), instrOf(texts[i], w)) << texts[i].toStdString() << " / " << w.toStdString();
            const QString rowWord = words[i % words.size()];
            EXPECT_EQ(perRow[i].toLongLong(), instrOf(texts[i], rowWord)) << texts[i].toStdString() << " / " << rowWord.toStdString();
        }
        EXPECT_TRUE(found[0].isNull());
    }
}

TEST(JetFunctions, LeftAndRightAreRewrittenOnlyWhereTheyAreCalls) {
    DaoFile f;
    Database db = memberTable(f.path(), {"(가) 12-345"});
    db.Execute(QStringLiteral("CREATE TABLE 짝 (성명 TEXT)"));
    db.Execute(QStringLiteral("INSERT INTO 짝 VALUES ('left(')"));
    // right takes '2-345', left cuts it to '2-' and val reads 2. In the other two cases left is a
    // join keyword and part of a text constant, and neither may be touched.
    check(db, {
        {"val(left(right(성명, 5), 2)) FROM 회원", 2},
        {"count(*) FROM 회원 LEFT JOIN 짝 ON 회원.성명 = 짝.성명", 1},
        {"성명 FROM 짝 WHERE 성명 = 'left('", "left("},
    });
}

TEST(JetFunctions, ABadArgumentFailsTheStatement) {
    DaoFile f;
    Database db = Database::Create(f.path());
    EXPECT_EQ(jetErrorOf([&] { db.Scalar(QStringLiteral("SELECT mid('abc', 0, 1)")); }), err::InvalidArgument);
    EXPECT_EQ(jetErrorOf([&] { db.Scalar(QStringLiteral("SELECT left('abc', -1)")); }), err::InvalidArgument);
}

TEST(JetFunctions, AFunctionOfOurOwnLivesAsLongAsItsScope) {
    DaoFile f;
    Database db = memberTable(f.path(), {QStringLiteral("김"), QStringLiteral("이")});
    db.Execute(QStringLiteral("INSERT INTO 회원 (성명, 나이) VALUES (NULL, 1)"));
    {
        // The returned scope has to be kept in a variable, because the name is known to SQL until
        // it is destroyed at the closing brace. The exception thrown for 이 must surface as an
        // error of the statement that called the function.
        const FunctionScope scope = db.DefineFunction(QStringLiteral("mark"), 2, [](const FunctionArgs& a) {
            if (a.isNull(0)) return QVariant();
            if (a.text(0) == u"이") throw std::runtime_error("refused");
            return QVariant(a.text(0) + QString::number(a.number(1)) + QString::fromUtf8(a.utf8(0).toByteArray()));
        });
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT mark(성명, 나이) FROM 회원 WHERE 나이 = 20")).toString(), QStringLiteral("김20김"));
        EXPECT_TRUE(db.Scalar(QStringLiteral("SELECT mark(성명, 나이) IS NULL FROM 회원 WHERE 나이 = 1")).toBool());
        // A failure in the function fails the statement, which changes nothing.
        EXPECT_NE(jetErrorOf([&] { db.Execute(QStringLiteral("UPDATE 회원 SET 메모 = mark(성명, 나이)")); }), 0);
        // The row of 김 gets a value without trouble; the refusal at 이 must take that write back as
        // well.
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM 회원 WHERE 메모 IS NOT NULL")).toInt(), 0);
    }
    EXPECT_NE(jetErrorOf([&] { db.Scalar(QStringLiteral("SELECT mark(성명, 나이) FROM 회원")); }), 0);
}
