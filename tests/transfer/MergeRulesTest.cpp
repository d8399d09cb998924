/*
 * Feeds source rows to RecordBuilder and compares the target row that comes back, column by
 * column. Builder turns a window and a list of target positions into Settings, and its build()
 * makes a fresh RecordBuilder from them for one row; at() then finds a target cell by field name
 * through col(). Most expectations sit in case tables, so a new rule usually needs one more line
 * there. The name of a newly offered file is checked apart from this, against files in a temporary
 * directory.
 */
#include "transfer/MergeRules.h"

#include "members/MemberDb.h"
#include "platform/AppError.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using MergeRules::Window;

// Source column i goes to target position positions[i].
struct Builder {
    // Tests may change these settings after construction, because build() reads them anew at each
    // call.
    MergeRules::Settings s;
    // Positions are one-based: 2 is 성명, which sits at index 1 of the row. Zero and negative
    // positions mark source columns that are not chosen.
    explicit Builder(Window w, QVector<int> positions) {
        s.window = w;
        s.positions = positions;
        // Keeps texts as long as positions, with a null text for a column that is not chosen.
        for (int p : positions) s.texts << (p > 0 ? QStringLiteral("항목") : QString());
        // A fixed day, so that the date filled into 일자 does not depend on when the test runs.
        s.workingDate = QDate(2024, 3, 5);
        // 일자 and 참고1, as the field roles make them by default.
        s.isDateColumn = [](int k) { return k == 0 || k == 20; };
    }
    // Without a code argument the customer code generator returns a null string, which suits tests
    // that don't look at numbering.
    QVector<QVariant> build(const QVector<QVariant>& source, const std::function<QString()>& code = {}) const {
        return MergeRules::RecordBuilder(s, MemberDb::memberFields()).build(source, code ? code : [] { return QString(); });
    }
};

// Gives the zero-based index of the field with exactly this name, so one less than the position a
// Builder takes.
int col(const char* name) {
    const auto& f = MemberDb::memberFields();
    for (int i = 0; i < f.size(); ++i)
        if (f[i].name == QString::fromUtf8(name)) return i;
    // at() indexes the row with this result unchecked, so a name used in a test must exist among
    // the member fields.
    return -1;
}

// toString() makes null and empty text look alike; a test that must tell them apart asks the cell
// itself for isNull().
QString at(const QVector<QVariant>& row, const char* name) { return row[col(name)].toString(); }

}  // namespace

TEST(MergeRules, NewFileNameIsTheTitleWithoutItsExtension) {
    QTemporaryDir dir;
    const auto exists = [](const QString& p) { return QFile::exists(p); };
    // Just the last extension goes, so 명단.2024.xls keeps its inner dot, and a title without a dot
    // simply gains .mdb.
    const std::pair<const char*, const char*> cases[] = {{"회원.dbf", "회원.mdb"},
                                                         {"abc.accdb", "abc.mdb"},
                                                         {"members30.xlsx", "members30.mdb"},
                                                         {"명단.2024.xls", "명단.2024.mdb"},
                                                         {"점없음", "점없음.mdb"}};
    // The directory is still empty here, so each name is offered without a number.
    for (const auto& [title, offered] : cases)
        EXPECT_EQ(MergeRules::newFileName(dir.path(), QString::fromUtf8(title), exists), QString::fromUtf8(offered)) << title;
    // Opening for writing creates the empty files, and they stay on disk after the temporary QFile
    // closes. With the plain name and number 1 taken, the next free one is 회원2.mdb.
    for (const char* f : {"회원.mdb", "회원1.mdb"}) QFile(dir.filePath(QString::fromUtf8(f))).open(QIODevice::WriteOnly);
    EXPECT_EQ(MergeRules::newFileName(dir.path(), QStringLiteral("회원.dbf"), exists), QStringLiteral("회원2.mdb"));
}

TEST(MergeRules, ValuesFollowTheRuleOfTheirTarget) {
    struct Case {
        const char* what;
        Window window;
        // Target position of the single source column.
        int position;
        const char* in;
        // The column that is read back. It need not be the one at position: the working date case
        // maps 성명 and looks at 일자.
        const char* column;
        const char* out;
    };
    // The same input can differ by window: 6234 stays as it is in the table but becomes 06234 in
    // the sheet. Cuts count bytes, with a Korean syllable taking two, so 미정없음 is 8 bytes and its
    // first three syllables fill the 6 that remain. A carriage return and a line feed are replaced
    // one by one, which is why CR LF leaves two blanks.
    const Case cases[] = {
        {"a leading ? goes", Window::Table, 2, "?홍길동", "성명", "홍길동"},
        {"only one ? goes", Window::Table, 2, "??x", "성명", "?x"},
        {"a lone ? goes", Window::Table, 2, "?", "성명", ""},
        {"the sheet keeps its ?", Window::Sheet, 2, "?홍길동", "성명", "?홍길동"},
        {"blanks around go in the table", Window::Table, 2, "  홍길동 ", "성명", "홍길동"},
        {"six-character postal code", Window::Table, 6, "123456", "우편번호1", "123-456"},
        {"four digits stay in the table", Window::Table, 6, "6234", "우편번호1", "6234"},
        {"four digits get their zero in the sheet", Window::Sheet, 6, "6234", "우편번호1", "06234"},
        {"a code with its dash is cut to six", Window::Table, 9, "123-4567", "우편번호2", "123-45"},
        {"six letters are no code to punctuate", Window::Table, 6, "ABCDEF", "우편번호1", "ABCDEF"},
        {"nor four to pad", Window::Sheet, 6, "none", "우편번호1", "none"},
        {"four syllables are cut as any text", Window::Sheet, 9, "미정없음", "우편번호2", "미정없"},
        {"eight-digit date", Window::Table, 21, "20240105", "참고1", "2024.01.05"},
        {"a line feed becomes a blank", Window::Sheet, 19, "가\n나", "비고2", "가 나"},
        {"CR LF become two blanks", Window::Sheet, 19, "가\r\n나", "비고2", "가  나"},
        {"memos keep their line breaks", Window::Sheet, 35, "가\n나", "메모1", "가\n나"},
        {"the working date fills 일자", Window::Table, 2, "x", "일자", "2024.03.05"},
        {"a mapped 일자 stays", Window::Table, 1, "2020.01.01", "일자", "2020.01.01"},
        {"a reader's date is stored whole", Window::Table, 1, "2024-01-05", "일자", "2024.01.05"},
        {"with its time", Window::Sheet, 1, "2024-01-05 00:00:00", "일자", "2024.01.05"},
        {"one-digit month and day", Window::Table, 21, "2024/1/5", "참고1", "2024.01.05"},
        {"no real date is kept whole", Window::Table, 1, "2024-13-45", "일자", "2024-13-45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One source column per case, so no second value can join the result.
        const Builder b(c.window, {c.position});
        EXPECT_EQ(at(b.build({QString::fromUtf8(c.in)}), c.column), QString::fromUtf8(c.out));
    }
}

TEST(MergeRules, DatesAsOfficesWriteThemAreStoredWholeAndNoDateIsCut) {
    struct Case {
        const char* in;
        const char* out;  // nullptr: no date, kept as it came
    };
    // Two-digit years turn at 30: 29.12.31 is 2029, 30.01.01 is 1930. They are accepted with dots
    // or 년, but 24-01-05 is not. Separators may not be mixed, and the day must exist: 20240229
    // passes because 2024 is a leap year, 20240230 does not.
    const Case cases[] = {
        {"2024. 1. 5.", "2024.01.05"},
        {"2024. 01. 05", "2024.01.05"},
        {"2024.1.5.", "2024.01.05"},
        {"2024 . 1 . 5", "2024.01.05"},
        {"2024년 1월 5일", "2024.01.05"},
        {"2024년1월5일", "2024.01.05"},
        {"2024년 12월 31일 ", "2024.12.31"},
        {"24.01.05", "2024.01.05"},
        {"24. 1. 5.", "2024.01.05"},
        {"29.12.31", "2029.12.31"},
        {"30.01.01", "1930.01.01"},
        {"99년 3월 1일", "1999.03.01"},
        {"2024-01-05 13:45", "2024.01.05"},
        {"20240105", "2024.01.05"},
        {"05/01/2024", nullptr},
        {"01/05/24", nullptr},
        {"2024. 2. 30.", nullptr},  // kept whole: the store refuses it, never cut
        {"2024-1.5", nullptr},
        {"2024.0105", nullptr},
        {"24-01-05", nullptr},
        {"2024/01", nullptr},
        {"1월 5일", nullptr},
        {"미상", nullptr},
        {"2024010", nullptr},
        {"2024010x", nullptr},
        {"20241345", nullptr},  // eight digits are a date only when they make one
        {"12345678", nullptr},
        {"20240230", nullptr},
        {"00000000", nullptr},
        {"20240229", "2024.02.29"},
    };
    // 일자 is the first column and 참고1 the twenty-first; both have the date role.
    for (const int position : {1, 21}) {
        const Builder b(Window::Sheet, {position});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.in);
            QStringList notDates;
            // Calls RecordBuilder directly because Builder::build() does not hand on the list that
            // collects texts which are no dates.
            const QVector<QVariant> row = MergeRules::RecordBuilder(b.s, MemberDb::memberFields())
                                              .build({QString::fromUtf8(c.in)}, [] { return QString(); }, &notDates);
            const QString in = QString::fromUtf8(c.in);
            // The row is zero-based and positions are one-based, hence the minus one.
            EXPECT_EQ(row[position - 1].toString(), c.out ? QString::fromUtf8(c.out) : in);
            // A text that is no date is reported once, exactly as it came; a recognised date
            // leaves the list empty.
            EXPECT_EQ(notDates, c.out ? QStringList() : QStringList{in});
        }
    }
}

TEST(MergeRules, AFeeThatIsNoAmountRefusesItsRow) {
    // Position 18 is 비고1. An accepted amount keeps its commas and its 원 as typed, an empty one
    // passes, and 3,000,000,000 shows that the amount may exceed 32 bits.
    for (const char* kept : {"30,000", "", "3,000,000,000원"})
        EXPECT_EQ(at(Builder(Window::Sheet, {18}).build({QString::fromUtf8(kept)}), "비고1"), QString::fromUtf8(kept)) << kept;
    // Among these are a letter O for a zero, a fraction, an exponent, a sign or unit without
    // digits, and full-width digits. build() throws, so the caller gets no row at all.
    for (const char* refused : {"1O,000", "12500.5", "1E+20", "-", "원", "1.5만", "１０,０００", "#DIV/0!"})
        EXPECT_THROW(Builder(Window::Sheet, {18}).build({QString::fromUtf8(refused)}), AppError) << refused;
}

TEST(MergeRules, PlainValuesAreCutToOneByteLessThanTheColumn) {
    const Builder b(Window::Table, {11, 11});  // both to 전화1, 20 bytes
    // Two source columns with the same target are joined by one blank, in source order.
    EXPECT_EQ(at(b.build({QStringLiteral("02"), QStringLiteral("123-4567")}), "전화1"), QStringLiteral("02 123-4567"));
    const QString twenty(20, u'1');
    // Exactly 20 bytes fit and stay whole.
    EXPECT_EQ(at(Builder(Window::Table, {11}).build({twenty}), "전화1"), twenty);
    // At 21 bytes the value is cut to 19, not 20: the length left by a cut is one less than the
    // length that fits. In the next check 19 bytes hold 12 and eight syllables, 2 + 16 = 18, and
    // the last byte is half a syllable.
    EXPECT_EQ(at(Builder(Window::Table, {11}).build({twenty + u'1'}), "전화1"), QString(19, u'1'));
    // A syllable split by the cut becomes a blank: 12 + 가 x 10 = 22 bytes.
    EXPECT_EQ(at(Builder(Window::Table, {11}).build({QStringLiteral("12") + QString(10, u'가')}), "전화1"),
              QStringLiteral("12") + QString(8, u'가') + u' ');
}

TEST(MergeRules, MemosJoinInTheSheetAndReplaceInTheTable) {
    const QVector<QVariant> in{QStringLiteral("가"), QStringLiteral("나")};
    EXPECT_EQ(at(Builder(Window::Sheet, {35, 35}).build(in), "메모1"), QStringLiteral("가 나"));
    EXPECT_EQ(at(Builder(Window::Table, {35, 35}).build(in), "메모1"), QStringLiteral("나"));
    // An empty first value brings no separating blank with it.
    EXPECT_EQ(at(Builder(Window::Sheet, {35, 35}).build({QString(), QStringLiteral("나")}), "메모1"), QStringLiteral("나"));
}

TEST(MergeRules, LongAddressesSpreadOverTheirLines) {
    // Five words of 10 bytes and four blanks make 54 bytes, too long for the first line.
    const QString words = QStringList(5, QString(5, u'가')).join(u' ');  // 5 words of 10 bytes
    QVector<QVariant> row = Builder(Window::Table, {4}).build({words});
    // The break falls between words, and each part ends in a blank: three words here, the other
    // two on the next line.
    EXPECT_EQ(at(row, "주소11"), QStringList(3, QString(5, u'가')).join(u' ') + u' ');
    EXPECT_EQ(at(row, "주소12"), QStringList(2, QString(5, u'가')).join(u' ') + u' ');
    // Part 2 goes in front of what the second line already holds.
    row = Builder(Window::Table, {5, 4}).build({QStringLiteral("101호"), words});
    // Source order matters: 101호 is mapped first, so the second line is already filled when the
    // long address spreads. One of the two blanks ends the spread part, the other joins it to the
    // old text.
    EXPECT_EQ(at(row, "주소12"), QStringList(2, QString(5, u'가')).join(u' ') + QStringLiteral("  101호"));
    // 참고6 spreads to 참고7 and, in the sheet, 참고8.
    const QString eleven = QStringList(11, QString(5, u'나')).join(u' ');
    // Eleven words of 10 bytes and ten blanks are 120 bytes, enough to reach a third column.
    row = Builder(Window::Sheet, {26}).build({eleven});
    EXPECT_FALSE(at(row, "참고7").isEmpty());
    EXPECT_FALSE(at(row, "참고8").isEmpty());
    EXPECT_TRUE(at(Builder(Window::Table, {26}).build({eleven}), "참고8").isEmpty());
}

TEST(MergeRules, FixedValuesGroupAndCodePrefix) {
    // Not const, since the settings change between the two builds.
    Builder b(Window::Table, {2});
    b.s.company = false;
    b.s.group = QStringLiteral("동창");
    QVector<QVariant> row = b.build({QStringLiteral("x")});
    EXPECT_EQ(at(row, "배달장소"), QStringLiteral("1"));
    EXPECT_EQ(at(row, "인쇄추가"), QStringLiteral("1"));
    EXPECT_EQ(at(row, "가입년월일"), QString());
    EXPECT_EQ(at(row, "납입유무"), QStringLiteral("1"));
    EXPECT_EQ(at(row, "분기구분"), QStringLiteral("0"));
    EXPECT_EQ(at(row, "그룹"), QStringLiteral("동창"));
    // The builder leaves the record number null.
    EXPECT_TRUE(row[col("codeman")].isNull());
    b.s.group = MergeRules::kNoGroup;
    EXPECT_EQ(at(b.build({QStringLiteral("x")}), "그룹"), QString());
    // Positions 20 and 34 are 그룹 and 참고14. A group that comes from the source wins over the fixed
    // group set below.
    Builder mapped(Window::Table, {20, 34});
    mapped.s.group = QStringLiteral("동창");
    mapped.s.chinVisible = true;
    // The prefix goes in front of the mapped code: 16 and 0123 give 160123.
    mapped.s.chin = QStringLiteral("16");
    mapped.s.autoCode = true;  // a mapped code switches numbering off
    // If the generator were used, its text would show up in 참고14.
    row = mapped.build({QStringLiteral("가족"), QStringLiteral("0123")}, [] { return QStringLiteral("never"); });
    EXPECT_EQ(at(row, "그룹"), QStringLiteral("가족"));
    EXPECT_EQ(at(row, "참고14"), QStringLiteral("160123"));
    Builder generated(Window::Table, {2});
    generated.s.autoCode = true;
    EXPECT_EQ(at(generated.build({QStringLiteral("x")}, [] { return QStringLiteral("1000001"); }), "참고14"),
              QStringLiteral("1000001"));
}

TEST(MergeRules, SheetRowsWithoutAChosenValueAreSkipped) {
    // Just the middle source column is chosen. The first row has values on both sides of it, but
    // its chosen cell holds blanks, which count as no value.
    const Builder b(Window::Sheet, {0, 2, -1});
    const MergeRules::RecordBuilder r(b.s, MemberDb::memberFields());
    EXPECT_FALSE(r.hasValue({QStringLiteral("x"), QStringLiteral("  "), QStringLiteral("y")}));
    // A row may be shorter than the list of positions.
    EXPECT_TRUE(r.hasValue({QString(), QStringLiteral("홍")}));
    // An error value alone is no value, but is told apart from a blank row.
    EXPECT_FALSE(r.hasValue({QString(), QString()}));
    // The flags run parallel to the source columns, so the second one belongs to the chosen cell.
    EXPECT_TRUE(r.hasError({false, true}));
    EXPECT_FALSE(r.hasError({false, false, true}));  // not a chosen cell
}
