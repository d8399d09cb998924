/*
 * Tests option files that hold one value per line, matched to names by position through a
 * SettingsLayout. SettingsFile::load fills a SettingsValues from the file and returns how many
 * lines it used, or creates a missing file from the current values; read does not create one, and
 * save rewrites the file from the layout. The kind of a line decides both how its text is parsed
 * and how its value is printed. The fixture supplies a temporary home with the 옵션 folder.
 */
#include "shared/SettingsFile.h"

#include "DevService.h"
#include "TestSupport.h"
#include "platform/AppError.h"
#include "platform/text/Cp949.h"

#include <QDir>
#include <QFile>
#include <limits>
#include <gtest/gtest.h>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// One line of every kind, with the defaults written in each form.
const SettingsLayout kSample = {
    {"honor", " 귀 하", WholeLine},
    {"startNo", "1", ItemLine},
    {"footer", "a, b ", WholeLine},
    {"flag", 0},
    {"side", 1},
    {"gap", 6.5},
    {"fraction", 0.25},
    {"left", -1},
    {"state", "2", NumberLine},
    {"role", true},
    {"other", false},
};

// Numeric defaults are printed with a blank or a minus in front and a blank behind, and without a
// zero before the point. Text defaults stand as given, even for a NumberLine, and booleans become
// a bare 1 or 0.
const char* kSampleBytes = " 귀 하\r\n1\r\na, b \r\n 0 \r\n 1 \r\n 6.5 \r\n .25 \r\n-1 \r\n2\r\n1\r\n0\r\n";

class SettingsFileTest : public ::testing::Test {
protected:
    TempHome home;
    QString opt(const char* name) const { return home.file(u8("옵션/") + u8(name)); }
    // The folder has to exist first: load creates a missing file but raises an error for a missing
    // folder.
    void SetUp() override { QDir().mkpath(home.file(u8("옵션"))); }
};

TEST_F(SettingsFileTest, MissingFileIsCreatedWithItsDefaultsAndReadBack) {
    SettingsValues v(kSample);
    v.set("flag", 3);  // a value that keeps its current one is written as it stands
    EXPECT_EQ(SettingsFile::load(opt("Env70.opt"), kSample, v), int(kSample.size()));

    QByteArray expected = Cp949::encode(u8(kSampleBytes));
    // Only flag differs from the defaults. The pattern includes the blanks and the following line,
    // so it cannot match the bare 1 and 0 of the two booleans at the end.
    expected.replace("\r\n 0 \r\n 1 ", "\r\n 3 \r\n 1 ");
    EXPECT_EQ(home.read(u8("옵션/Env70.opt")), expected);

    EXPECT_EQ(v.text("honor"), u8(" 귀 하"));
    EXPECT_EQ(v.text("footer"), u8("a, b "));
    EXPECT_EQ(v.integer("flag"), 3);
    EXPECT_EQ(v.number("gap"), 6.5);
    EXPECT_EQ(v.number("fraction"), 0.25);
    EXPECT_EQ(v.integer("left"), -1);
    EXPECT_EQ(v.integer("state"), 2);
    // The default was the text "2", but the new file is read back in the same call, which turns it
    // into a number.
    EXPECT_EQ(v.value("state").typeId(), QMetaType::Double);  // read back as a number
    EXPECT_TRUE(v.isOn("role"));
    EXPECT_FALSE(v.isOn("other"));
}

TEST_F(SettingsFileTest, ShortFileSetsItsLinesAndLeavesTheRest) {
    // Two lines for a layout of eleven. The second is an ItemLine, so " 7 , x" ends at the comma
    // and loses its blanks, leaving "7".
    home.write(u8("옵션/Env70.opt"), Cp949::encode(u8("님\r\n 7 , x\r\n")));
    SettingsValues v(kSample);
    v.set("side", 9);
    EXPECT_EQ(SettingsFile::load(opt("Env70.opt"), kSample, v), 2);
    EXPECT_EQ(v.text("honor"), u8("님"));
    EXPECT_EQ(v.text("startNo"), u8("7"));
    EXPECT_EQ(v.text("footer"), u8("a, b "));
    // Neither the default 1 nor the file decides here: a name without a line keeps the value it
    // had before load.
    EXPECT_EQ(v.integer("side"), 9);
    // Reading never writes: the short file stays as it was.
    EXPECT_EQ(home.read(u8("옵션/Env70.opt")), Cp949::encode(u8("님\r\n 7 , x\r\n")));
}

TEST_F(SettingsFileTest, LinesBeyondTheLayoutAreIgnoredAndTheWriterDropsThem) {
    const SettingsLayout two = {{"a", "", WholeLine}, {"b", 0}};
    home.write(u8("옵션/x.opt"), "first\r\n 5 \r\nthird\r\nfourth\r\n");
    SettingsValues v(two);
    EXPECT_EQ(SettingsFile::load(opt("x.opt"), two, v), 2);
    EXPECT_EQ(v.text("a"), u8("first"));
    EXPECT_EQ(v.integer("b"), 5);
    v.set("b", -12);
    SettingsFile::save(opt("x.opt"), two, v);
    // Saving writes exactly the lines of the layout, so the third and fourth lines of the old file
    // are gone.
    EXPECT_EQ(home.read(u8("옵션/x.opt")), QByteArray("first\r\n-12 \r\n"));
}

TEST(SettingsFileLine, EachKindReadsItsLineByItsRule) {
    struct Case { const char* line; SettingsKind kind; QVariant expected; };
    // WholeLine keeps everything. ItemLine trims and stops at a comma, or takes what stands
    // between quotes. NumberLine reads the longest numeric beginning, so "12abc" gives 12 and "2e"
    // gives 2, and anything without one gives 0. ExactLine is true for "1" alone, not even with a
    // blank beside it.
    const Case cases[] = {
        {"  두 칸, 쉼표 ", WholeLine, u8("  두 칸, 쉼표 ")},
        {"", WholeLine, u8("")},
        {"  Member.mdb  ", ItemLine, u8("Member.mdb")},
        {" 데이타,둘째", ItemLine, u8("데이타")},
        {"  \"a, b\" rest", ItemLine, u8("a, b")},
        {"\"open", ItemLine, u8("open")},
        {"\t1\t", ItemLine, u8("1")},
        {"", ItemLine, u8("")},
        {" 6 ", NumberLine, 6.0},
        {"-1 ", NumberLine, -1.0},
        {" .5 ", NumberLine, 0.5},
        {"11745", NumberLine, 11745.0},
        {" 12,34", NumberLine, 12.0},
        {" 3 4", NumberLine, 3.0},
        {"12abc", NumberLine, 12.0},
        {"1.5E2", NumberLine, 150.0},
        {"2e", NumberLine, 2.0},
        {"abc", NumberLine, 0.0},
        {"", NumberLine, 0.0},
        {"-", NumberLine, 0.0},
        {".", NumberLine, 0.0},
        {"\" 8 \"", NumberLine, 8.0},
        {"1", ExactLine, true},
        {"1 ", ExactLine, false},
        {" 1 ", ExactLine, false},
        {"0", ExactLine, false},
        {"", ExactLine, false},
        {"2", ExactLine, false},
    };
    TempHome home;
    for (const Case& c : cases) {
        const SettingsLayout layout = {SettingsLine(u8("v"), QString(), c.kind)};
        home.write("one.opt", Cp949::encode(u8(c.line)) + "\r\n");
        SettingsValues v(layout);
        // Reading into a fresh SettingsValues keeps one case from passing on the value of the case
        // before.
        ASSERT_TRUE(SettingsFile::read(home.file("one.opt"), layout, v)) << c.line;
        EXPECT_EQ(v.value(u8("v")), c.expected) << '"' << c.line << '"';
    }
}

TEST(SettingsFileLine, NumbersAreWrittenInPrintForm) {
    struct Case { double value; const char* text; };
    // The leading blank holds the place of the sign, so -1 has none. The last value is one above
    // the largest int and must still be printed in full, without an exponent.
    const Case cases[] = {{0, " 0 "}, {6, " 6 "}, {-1, "-1 "}, {0.5, " .5 "}, {-0.25, "-.25 "},
                          {11745, " 11745 "}, {6.1, " 6.1 "}, {2147483648.0, " 2147483648 "}};
    for (const Case& c : cases) EXPECT_EQ(SettingsFile::formatNumber(c.value), u8(c.text)) << c.value;
}

TEST_F(SettingsFileTest, AnyLineEndIsReadAndALastLineNeedsNone) {
    const SettingsLayout three = {{"a", ""}, {"b", ""}, {"c", ""}, {"d", "x"}};
    // The file mixes a line feed, a bare carriage return and a last line with no end. It has three
    // lines for four names, so d keeps its default "x".
    home.write(u8("옵션/e.opt"), "1\n2\r3");
    SettingsValues v(three);
    EXPECT_EQ(SettingsFile::load(opt("e.opt"), three, v), 3);
    EXPECT_EQ(v.text("a") + v.text("b") + v.text("c") + v.text("d"), u8("123x"));
    // An empty line is a line; an empty file has none.
    home.write(u8("옵션/e.opt"), "\r\n");
    EXPECT_EQ(SettingsFile::readLines(opt("e.opt")), QStringList{QString()});
    home.write(u8("옵션/e.opt"), "");
    EXPECT_TRUE(SettingsFile::readLines(opt("e.opt")).isEmpty());
}

TEST_F(SettingsFileTest, FileNamesMatchWithoutRegardToCase) {
    const SettingsLayout one = {{"n", 0}};
    home.write(u8("옵션/MAIN65.OPT"), " 4 \r\n");
    SettingsValues v(one);
    // The file is found as MAIN65.OPT although asked for as Main65.opt. Saving under a third
    // spelling must reuse it, or two files would stand side by side and the next load could take
    // either.
    EXPECT_EQ(SettingsFile::load(opt("Main65.opt"), one, v), 1);
    EXPECT_EQ(v.integer("n"), 4);
    v.set("n", 5);
    SettingsFile::save(opt("main65.opt"), one, v);
    EXPECT_EQ(QDir(home.file(u8("옵션"))).entryList(QDir::Files), QStringList{"MAIN65.OPT"});
    EXPECT_EQ(home.read(u8("옵션/MAIN65.OPT")), QByteArray(" 5 \r\n"));
}

TEST_F(SettingsFileTest, FailuresRaiseVbErrorNumbers) {
    const SettingsLayout one = {{"n", 0}};
    SettingsValues v(one);
    try {
        SettingsFile::load(home.file(u8("없는폴더/a.opt")), one, v);
        FAIL() << "no error";
    } catch (const AppError& e) {
        // VB's number for a path that was not found.
        EXPECT_EQ(e.number, 76);
    }
    EXPECT_FALSE(SettingsFile::read(opt("none.opt"), one, v));
    // A name outside the layout throws instead of being added, since it would have no line in the
    // file.
    EXPECT_THROW(v.set("nope", 1), std::out_of_range);
}

TEST_F(SettingsFileTest, LayoutsOfLikeLinesAreBuiltInALoop) {
    SettingsLayout roles;
    // The comparison gives a bool, so these are ExactLine entries and only box1 starts switched
    // on.
    for (int i = 0; i < 34; ++i) roles.emplace_back(QStringLiteral("box%1").arg(i), i == 1);
    SettingsValues v(roles);
    SettingsFile::load(opt("su.opt"), roles, v);
    const QByteArray bytes = home.read(u8("옵션/su.opt"));
    EXPECT_EQ(bytes.count("\r\n"), 34);
    EXPECT_TRUE(bytes.startsWith("0\r\n1\r\n0\r\n"));
    // The blank after the first 1 makes it something other than an exact "1", so box0 reads as
    // off.
    home.write(u8("옵션/su.opt"), "1 \r\n1\r\n");
    SettingsFile::load(opt("su.opt"), roles, v);
    EXPECT_FALSE(v.isOn("box0"));
    EXPECT_TRUE(v.isOn("box1"));
}

}  // namespace

TEST_F(SettingsFileTest, ANumberBeyondIntIsHeldAtIntsEnds) {
    const SettingsLayout one = {{"n", 0}};
    QFile::copy(fixture(QStringLiteral("hostile/settings_1e11.opt")), opt("big.opt"));
    SettingsValues v(one);
    SettingsFile::load(opt("big.opt"), one, v);
    // Out-of-range numbers stop at the nearest int limit instead of wrapping round, for values
    // read from a file and for values set in code: -1e11 gives -2147483648.
    EXPECT_EQ(v.integer("n"), std::numeric_limits<int>::max());
    v.set("n", -1e11);
    EXPECT_EQ(v.integer("n"), std::numeric_limits<int>::min());
}
