/*
 * Writes small Jet, dBASE and SQLite files, reads them back through the tables library, and checks
 * the rows, the columns and the error raised for spoiled input. The files live in a TempHome and
 * come from jetfixture, writeDbf or dao::Database. mdbtools checks the Jet writer independently,
 * so that writer and reader cannot merely agree on the same mistake. Damage tests change the bytes
 * of a good file and pass the copy to expectUnreadable or expectTableUnreadable. ReaderScript
 * replaces the child reader through an environment variable, which is state of the whole process
 * and has to be put back before the next test.
 */
#include "platform/tables/Tables.h"
#include "platform/dao/Dao.h"
#include "platform/text/Cp949.h"

#include "JetWriter.h"
#include "TestSupport.h"

#include <QDate>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <shapefil.h>

namespace {

using jetfixture::Type;

// The two rows are chosen to differ: the first fills each column and has a date without a time,
// the second has two nulls, a negative number and a date with a time of day. kFirst and kSecond
// repeat these values as the reader gives them, so a change here has to be made there and in the
// CSV text of the mdbtools test too.
jetfixture::Table memberTable() {
    jetfixture::Table t{QStringLiteral("회원"),
                        {{QStringLiteral("성명"), Type::Text, 20},
                         {QStringLiteral("주소"), Type::Text, 100},
                         {QStringLiteral("번호"), Type::Long},
                         {QStringLiteral("구분"), Type::Integer},
                         {QStringLiteral("가입일"), Type::Date}},
                        {}};
    t.rows.push_back({QStringLiteral("홍길동"), QStringLiteral("서울 종로구 1-2 ABC"), qlonglong(6234), qlonglong(7),
                      QDate(2024, 1, 5)});
    t.rows.push_back({QStringLiteral("김철수"), QVariant(), qlonglong(-15), QVariant(),
                      QDateTime(QDate(1999, 12, 31), QTime(13, 45, 10))});
    return t;
}

// mdbtools itself reads Jet 3 text in the code page it is told.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MDB_JET3_CHARSET"), QStringLiteral("CP949"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(20000);
    // Error output is appended to standard output, so a complaint from the tool breaks an exact
    // comparison and shows up in the failure message.
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

// One way of writing a Jet file. The name serves both as the file's base name and as the trace
// label, so it must be unique and fit for a file name.
struct JetCase {
    const char* name;
    jetfixture::Version version;
    bool compress;
};
const JetCase kJetCases[] = {
    {"jet4", jetfixture::Version::Jet4, false},
    {"jet4c", jetfixture::Version::Jet4, true},
    {"jet3", jetfixture::Version::Jet3, false},
};

// The member table with rows of many lengths, row i numbered i: many pages.
jetfixture::Table manyRows(int rows) {
    jetfixture::Table t = memberTable();
    // Only the columns of the member table are kept; its two sample rows would upset the rule that
    // row i carries number i.
    t.rows.clear();
    // The address repeats a two-character word 1 to 23 times, so it runs from 2 to 46 characters
    // and stays inside the column's 100. Every fifth row, beginning with row 0, has a null in the
    // fourth column. Row 7, for example, has 8 repeats, number 7, the value 2 and the date
    // 2024-01-08.
    for (int i = 0; i < rows; ++i)
        t.rows.push_back({QStringLiteral("이름%1").arg(i), QStringLiteral("주소").repeated(1 + i % 23), qlonglong(i),
                          i % 5 ? QVariant(qlonglong(i % 5)) : QVariant(), QDate(2024, 1, 1).addDays(i)});
    return t;
}

QString writeCase(const TempHome& home, const JetCase& c) {
    const QString path = home.file(QStringLiteral("%1.mdb").arg(QLatin1String(c.name)));
    jetfixture::write(path, {memberTable()}, {c.version, c.compress});
    return path;
}

}  // namespace

TEST(JetFixture, MdbtoolsReadsBackWhatWasWritten) {
    TempHome home;
    for (const JetCase& c : kJetCases) {
        SCOPED_TRACE(c.name);
        const QString path = writeCase(home, c);
        // mdb-tables leaves out system tables unless asked for them, so the one user table is the
        // whole answer; trimmed() drops the line end after it.
        EXPECT_EQ(run(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), path}).trimmed(), QStringLiteral("회원"));
        const QString schema = run(QStringLiteral("mdb-schema"), {path});
        EXPECT_TRUE(schema.contains(QStringLiteral("[성명]"))) << schema.toStdString();
        // The date format is given explicitly so that the expected text does not hang on the
        // tool's default; a date without a time then prints as midnight.
        const QString csv = run(QStringLiteral("mdb-export"), {QStringLiteral("-T"), QStringLiteral("%Y-%m-%d %H:%M:%S"), path, QStringLiteral("회원")});
        // Nulls appear as nothing between two commas, without quotes, which tells them apart from
        // an empty text.
        EXPECT_EQ(csv.toStdString(),
                  "성명,주소,번호,구분,가입일\n"
                  "\"홍길동\",\"서울 종로구 1-2 ABC\",6234,7,\"2024-01-05 00:00:00\"\n"
                  "\"김철수\",,-15,,\"1999-12-31 13:45:10\"\n");
    }
}

namespace {

// Numbers and dates are expected as text. Midnight is left out, giving 2024-01-05, while kSecond
// keeps its 13:45:10. A null stays an invalid QVariant.
const tables::Row kFirst{QStringLiteral("홍길동"), QStringLiteral("서울 종로구 1-2 ABC"), QStringLiteral("6234"),
                         QStringLiteral("7"), QStringLiteral("2024-01-05")};
const tables::Row kSecond{QStringLiteral("김철수"), QVariant(), QStringLiteral("-15"), QVariant(),
                          QStringLiteral("1999-12-31 13:45:10")};

void expectRows(const QVector<tables::Row>& rows) {
    // The size is asserted, not just expected, because the lines below index both rows. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], kFirst);
    EXPECT_EQ(rows[1], kSecond);
}

void expectUnreadable(const QString& path) {
    try {
        auto file = tables::open(path);
        // Each listed table is read to its end, since damage may not show when the file is opened
        // or its tables are listed. An error from any of these calls satisfies the check.
        for (const tables::Table& t : file->tables()) file->allRows(t.name);
        FAIL() << "read " << path.toStdString();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, tables::kUnreadable);
        // Only the start of the message is fixed; what follows may differ with the kind of damage.
        EXPECT_TRUE(e.description.startsWith(QStringLiteral("파일을 읽을 수 없습니다"))) << e.description.toStdString();
    }
}

// The member table of a spoiled file, read by the reader processes and in
// this one: both fail, neither gives the rows it found.
void expectTableUnreadable(const QString& bad) {
    for (const bool child : {true, false}) {
        try {
            auto file = child ? tables::open(bad) : tables::openInProcess(bad);
            const qsizetype read = file->allRows(QStringLiteral("회원")).size();
            // ADD_FAILURE does not return, unlike FAIL, so when the child readers miss the damage
            // the in-process reader is still tried.
            ADD_FAILURE() << read << " rows read without an error, child " << child;
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, tables::kUnreadable);
            EXPECT_TRUE(e.description.startsWith(QStringLiteral("파일을 읽을 수 없습니다: "))) << e.description.toStdString();
        }
    }
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// The whole content is replaced, so tests can write one damaged copy after another under the same
// .bad name with nothing left over from a longer one.
void writeBytes(const QString& path, const QByteArray& b) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(b);
}

// A dBASE table with the fixture's rows; text in code page 949 unless a
// .cpg beside it says UTF-8.
void writeDbf(const QString& path, bool utf8) {
    DBFHandle h = DBFCreateEx(QFile::encodeName(path).constData(), utf8 ? "UTF-8" : "");
    // Field names go through the same encoding as the values. A dBASE field name has room for 10
    // bytes; the longest here, three Hangul syllables, takes 9 in UTF-8 and 6 in code page 949.
    const auto bytes = [&](const QString& s) { return utf8 ? s.toUtf8() : Cp949::encode(s); };
    DBFAddNativeFieldType(h, bytes(QStringLiteral("성명")).constData(), 'C', 20, 0);
    DBFAddNativeFieldType(h, bytes(QStringLiteral("주소")).constData(), 'C', 100, 0);
    DBFAddNativeFieldType(h, bytes(QStringLiteral("번호")).constData(), 'N', 10, 0);
    // Two decimals are stored, so 7.0 goes into the file as 7.00, yet kFirst expects plain 7: the
    // reader has to drop the trailing zeros.
    DBFAddNativeFieldType(h, bytes(QStringLiteral("구분")).constData(), 'N', 6, 2);
    DBFAddNativeFieldType(h, bytes(QStringLiteral("가입일")).constData(), 'D', 8, 0);
    DBFWriteStringAttribute(h, 0, 0, bytes(QStringLiteral("홍길동")).constData());
    DBFWriteStringAttribute(h, 0, 1, bytes(QStringLiteral("서울 종로구 1-2 ABC")).constData());
    DBFWriteIntegerAttribute(h, 0, 2, 6234);
    DBFWriteDoubleAttribute(h, 0, 3, 7.0);
    char date[] = "20240105";
    // The eight characters go into the field as they are, in dBASE's year, month, day order; the
    // reader is expected to give 2024-01-05.
    DBFWriteAttributeDirectly(h, 0, 4, date);
    // A deleted record in between stays hidden.
    DBFWriteStringAttribute(h, 1, 0, bytes(QStringLiteral("지운행")).constData());
    DBFMarkRecordDeleted(h, 1, 1);
    // Deleting marks a record without renumbering the rest: this one is record 2 in the file but
    // must come back as row 1.
    DBFWriteStringAttribute(h, 2, 0, bytes(QStringLiteral("김철수")).constData());
    DBFWriteNULLAttribute(h, 2, 1);
    DBFWriteIntegerAttribute(h, 2, 2, -15);
    DBFWriteNULLAttribute(h, 2, 3);
    DBFWriteNULLAttribute(h, 2, 4);
    // shapelib keeps the current record and the final header in memory until the close, so the
    // file must not be read before this.
    DBFClose(h);
}

}  // namespace

TEST(Tables, JetFilesOfEveryVersionReadBackExactly) {
    TempHome home;
    for (const JetCase& c : kJetCases) {
        SCOPED_TRACE(c.name);
        const QString path = writeCase(home, c);
        ASSERT_EQ(tables::kindOf(path), tables::Kind::Jet);
        auto file = tables::open(path);
        const QVector<tables::Table> list = file->tables();
        // The fixture was given one table, but the file's own catalog is listed too, ahead of it
        // and flagged as a system table.
        ASSERT_EQ(list.size(), 2);
        EXPECT_EQ(list[0].name, QStringLiteral("MSysObjects"));
        EXPECT_TRUE(list[0].system);
        EXPECT_EQ(list[1].name, QStringLiteral("회원"));
        EXPECT_FALSE(list[1].system);
        const QVector<tables::Column> cols = file->columns(QStringLiteral("회원"));
        ASSERT_EQ(cols.size(), 5);
        EXPECT_EQ(cols[0].name, QStringLiteral("성명"));
        EXPECT_EQ(cols[0].type, tables::ColumnType::Text);
        EXPECT_EQ(cols[0].size, 20);
        EXPECT_EQ(cols[2].type, tables::ColumnType::Long);
        EXPECT_EQ(cols[3].type, tables::ColumnType::Integer);
        EXPECT_EQ(cols[4].type, tables::ColumnType::Date);
        expectRows(file->allRows(QStringLiteral("회원")));
    }
}

// A table of many pages is read by more than one reader: its rows come
// whole and in stored order, as one reader in this process gives them, and
// packed as they are, each value of a packed row readable by itself.
TEST(Tables, ATableOfManyPagesReadsInStoredOrder) {
    TempHome home;
    for (const JetCase& c : kJetCases) {
        SCOPED_TRACE(c.name);
        constexpr int kRows = 2501;
        const jetfixture::Table t = manyRows(kRows);
        const QString path = home.file(QStringLiteral("many_%1.mdb").arg(QLatin1String(c.name)));
        jetfixture::write(path, {t}, {c.version, c.compress});
        const QVector<tables::Row> rows = tables::open(path)->allRows(QStringLiteral("회원"));
        ASSERT_EQ(rows.size(), kRows);
        // Column 2 holds the row's number, so a lost, repeated or misplaced row shows at the first
        // wrong index. ASSERT stops there and spares thousands of follow-on failures.
        for (int i = 0; i < kRows; ++i) ASSERT_EQ(rows[i][2].toString(), QString::number(i)) << "row " << i;
        EXPECT_EQ(rows, tables::openInProcess(path)->allRows(QStringLiteral("회원")));
        QVector<tables::Row> packed;
        // The callback gets a view of one packed row and unpacks it before returning; returning
        // true asks for the next row.
        tables::open(path)->readPackedRows(QStringLiteral("회원"), [&](QByteArrayView r) {
            tables::Row row;
            EXPECT_TRUE(tables::unpackRow(r, row));
            for (int c = 0; c < row.size(); ++c) EXPECT_EQ(tables::packedValue(r, c), row[c]) << "column " << c;
            // Asking for the column just past the last gives an invalid value, not an error.
            EXPECT_FALSE(tables::packedValue(r, row.size()).isValid());
            packed << row;
            return true;
        });
        EXPECT_EQ(packed, rows);
    }
    // Every kind of value a row may pack.
    const tables::Row mixed{QStringLiteral("가"), QVariant(), qlonglong(5), QString(), QStringLiteral("끝"), 2.5};
    QByteArray bytes;
    tables::packRow(bytes, mixed);
    tables::Row back;
    ASSERT_TRUE(tables::unpackRow(bytes, back));
    // The row holds both an invalid QVariant and a string QVariant made from QString(). These are
    // unequal, so packing has to keep a null apart from a text without characters.
    EXPECT_EQ(back, mixed);
    for (int c = 0; c < mixed.size(); ++c) EXPECT_EQ(tables::packedValue(bytes, c), mixed[c]) << "column " << c;
    // With its last byte gone the row must be refused as a whole, even though its earlier values
    // are intact.
    EXPECT_FALSE(tables::unpackRow(QByteArrayView(bytes).first(bytes.size() - 1), back));
}

TEST(Tables, JetMemosReadWholeHoweverLong) {
    TempHome home;
    const QString path = home.file(QStringLiteral("memo.mdb"));
    QString longMemo;
    // Each line carries its own number, so a piece lost, repeated or joined in the wrong order
    // changes the text. Reaching 100000 characters takes more than 5000 lines, far beyond what one
    // page can hold.
    for (int i = 0; longMemo.size() < 100000; ++i) longMemo += QStringLiteral("회비 %1번째 줄 memo\r\n").arg(i);
    jetfixture::write(path, {{QStringLiteral("회원"),
                              {{QStringLiteral("성명"), Type::Text, 20}, {QStringLiteral("메모"), Type::Memo}},
                              {{QStringLiteral("가"), longMemo}, {QStringLiteral("나"), QStringLiteral("짧은 메모")}}}});
    const auto rows = tables::open(path)->allRows(QStringLiteral("회원"));
    ASSERT_EQ(rows.size(), 2);
    // The length is compared separately, so a memo cut short is reported as two plain numbers
    // besides the long text difference.
    EXPECT_EQ(rows[0][1].toString().size(), longMemo.size());
    EXPECT_EQ(rows[0][1].toString(), longMemo);
    EXPECT_EQ(rows[1][1].toString(), QStringLiteral("짧은 메모"));
}

TEST(Tables, DbaseTablesReadInTheirCodePage) {
    TempHome home;
    for (bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8);
        // The table's name is taken from the file's name, so both files must be called the same.
        // The separate folder keeps the .cpg of the UTF-8 table from lying beside the other one.
        const QString path = home.file(utf8 ? QStringLiteral("u/회원.dbf") : QStringLiteral("회원.dbf"));
        QDir().mkpath(QFileInfo(path).path());
        writeDbf(path, utf8);
        ASSERT_EQ(tables::kindOf(path), tables::Kind::Dbf);
        auto file = tables::open(path);
        ASSERT_EQ(file->tables().size(), 1);
        EXPECT_EQ(file->tables()[0].name, QStringLiteral("회원"));
        const QVector<tables::Column> cols = file->columns(QStringLiteral("회원"));
        ASSERT_EQ(cols.size(), 5);
        EXPECT_EQ(cols[1].name, QStringLiteral("주소"));
        EXPECT_EQ(cols[4].type, tables::ColumnType::Date);
        QVector<tables::Row> rows = file->allRows(QStringLiteral("회원"));
        // dBASE keeps no time of day.
        tables::Row second = kSecond;
        // writeDbf stores a null in this place, so the expected row differs from kSecond in the
        // date alone.
        second[4] = QVariant();
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0], kFirst);
        EXPECT_EQ(rows[1], second);
    }
}

TEST(Tables, KindGoesByContentNotName) {
    TempHome home;
    const QString jet = home.file(QStringLiteral("a.dbf"));
    jetfixture::write(jet, {memberTable()});
    const QString dbf = home.file(QStringLiteral("b.mdb"));
    writeDbf(home.file(QStringLiteral("b.dbf")), false);
    // shapelib puts the .dbf ending on whatever name it is given, so the misleading name can only
    // come from a rename afterwards.
    QFile::rename(home.file(QStringLiteral("b.dbf")), dbf);
    home.write(QStringLiteral("c.mdb"), "not a database at all, just some text here");
    EXPECT_EQ(tables::kindOf(jet), tables::Kind::Jet);
    EXPECT_EQ(tables::kindOf(dbf), tables::Kind::Dbf);
    EXPECT_EQ(tables::kindOf(home.file(QStringLiteral("c.mdb"))), tables::Kind::Unknown);
    expectUnreadable(home.file(QStringLiteral("c.mdb")));
    // A file that does not exist must give the same error number and message start as one with
    // unusable content.
    expectUnreadable(home.file(QStringLiteral("missing.mdb")));
}

TEST(Tables, ADbaseDateOfEightCharactersThatMakeNoDateComesAsItIs) {
    TempHome home;
    const QString path = home.file(QStringLiteral("dates.dbf"));
    DBFHandle h = DBFCreateEx(QFile::encodeName(path).constData(), "");
    DBFAddNativeFieldType(h, "D", 'D', 8, 0);
    // The first is a real leap day and is reformatted. The others must come back untouched: month
    // 13, month 56 of the year 1234, and letters where the month belongs.
    const char* const stored[] = {"20240229", "20241345", "12345678", "2024AB01"};
    for (int i = 0; i < 4; ++i) {
        // The copy supplies writable memory, as shapelib takes the value through a non-const
        // pointer.
        QByteArray field(stored[i]);
        DBFWriteAttributeDirectly(h, i, 0, field.data());
    }
    DBFClose(h);
    const QVector<tables::Row> rows = tables::open(path)->allRows(QStringLiteral("dates"));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0][0], QStringLiteral("2024-02-29"));
    for (int i = 1; i < 4; ++i) EXPECT_EQ(rows[i][0], QString::fromLatin1(stored[i]));
}

TEST(Tables, DamagedCopiesGiveTheUnreadableError) {
    TempHome home;
    struct Damage {
        const char* name;
        std::function<QByteArray(QByteArray)> apply;
    };
    const QString jet4 = home.file(QStringLiteral("j4.mdb")), jet3 = home.file(QStringLiteral("j3.mdb")),
                  dbf = home.file(QStringLiteral("d.dbf"));
    jetfixture::write(jet4, {memberTable()}, {jetfixture::Version::Jet4, true});
    jetfixture::write(jet3, {memberTable()}, {jetfixture::Version::Jet3, false});
    writeDbf(dbf, false);
    // The catalog is page 2, counting from 0, so its first byte lies at 8192 with Jet 4's pages of
    // 4096 bytes and at 4096 with Jet 3's pages of 2048.
    const std::pair<QString, int> pageOfCatalog[] = {{jet4, 4096 * 2}, {jet3, 2048 * 2}};
    for (const auto& [path, catalog] : pageOfCatalog) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray good = bytesOf(path);
        const QString bad = path + QStringLiteral(".bad");
        // Cutting 100 bytes leaves the last page incomplete, so the file's size is no longer a
        // whole number of pages.
        writeBytes(bad, good.left(good.size() - 100));
        expectUnreadable(bad);
        QByteArray flipped = good;
        flipped[catalog] = char(flipped[catalog] ^ 0x04);  // the catalog's page type
        writeBytes(bad, flipped);
        expectUnreadable(bad);
    }
    const QByteArray good = bytesOf(dbf);
    // A record takes 145 bytes, one for the deletion mark and 20 + 100 + 10 + 6 + 8 for the
    // fields, so losing 40 bytes cuts into the last record.
    writeBytes(dbf + QStringLiteral(".bad"), good.left(good.size() - 40));
    expectUnreadable(dbf + QStringLiteral(".bad"));
    QByteArray flipped = good;
    // Bytes 8 and 9 hold the header length, low byte first. It is 32 + 5 * 32 + 1 = 193; setting
    // this bit adds 16384 and puts the start of the records far past the end of the file.
    flipped[9] = char(flipped[9] ^ 0x40);  // the header length
    writeBytes(dbf + QStringLiteral(".bad"), flipped);
    expectUnreadable(dbf + QStringLiteral(".bad"));
}

TEST(Tables, AJetDataPageThatCannotBeReadFailsTheReadNeverShortensIt) {
    TempHome home;
    for (const JetCase& c : kJetCases) {
        SCOPED_TRACE(c.name);
        const QString path = home.file(QStringLiteral("pages_%1.mdb").arg(QLatin1String(c.name)));
        jetfixture::write(path, {manyRows(2000)}, {c.version, c.compress});
        const QByteArray good = bytesOf(path);
        // Spoiled: the type byte of a data page (the first, one inside, the
        // last), and a last page cut from the file's end.
        const QVector<int> data = jetfixture::lastTableDataPages(good, c.version);
        // With fewer than three data pages, the first, middle and last picked below would not be
        // three different pages.
        ASSERT_GE(data.size(), 3);
        // Reading the good file first shows that the failures below come from the damage and not
        // from the fixture.
        ASSERT_EQ(tables::open(path)->allRows(QStringLiteral("회원")).size(), 2000);
        for (const int p : {data.first(), data[data.size() / 2], data.last()}) {
            SCOPED_TRACE(p);
            QByteArray spoiled = good;
            spoiled[jetfixture::pageTypeByte(p, c.version)] = 0;
            const QString bad = path + QStringLiteral(".bad");
            writeBytes(bad, spoiled);
            expectTableUnreadable(bad);
        }
        // True only when the last data page is also the last page of the file: the page after it
        // would then begin exactly at the file's end. Cutting at the page's type byte, its first,
        // removes that page whole and leaves a file of complete pages.
        if (jetfixture::pageTypeByte(data.last() + 1, c.version) == good.size()) {
            const QString cut = path + QStringLiteral(".cut");
            writeBytes(cut, good.left(jetfixture::pageTypeByte(data.last(), c.version)));
            expectUnreadable(cut);
        }
    }
}

TEST(Tables, AJetTableThatGivesFewerRowsThanItCountsFailsTheReadWhole) {
    TempHome home;
    constexpr int kRows = 20000;
    for (const JetCase& c : kJetCases) {
        SCOPED_TRACE(c.name);
        const QString path = home.file(QStringLiteral("lost_%1.mdb").arg(QLatin1String(c.name)));
        jetfixture::write(path, {manyRows(kRows)}, {c.version, c.compress});
        const QByteArray good = bytesOf(path);
        ASSERT_EQ(tables::open(path)->allRows(QStringLiteral("회원")).size(), kRows);
        const QVector<int> data = jetfixture::lastTableDataPages(good, c.version);
        const int size = jetfixture::pageSize(c.version);
        const int page = data[data.size() / 2];
        // Overwrites as many bytes as it is given and never changes the file's length, so
        // everything behind the spot keeps its offset. It works on its own copy, which leaves the
        // good bytes for the next damage.
        const auto put = [](QByteArray b, qsizetype at, QByteArray bytes) { return b.replace(at, bytes.size(), bytes); };
        // Each loses a few rows or many, and libmdb reads on without a word.
        const std::pair<const char*, QByteArray> damages[] = {
            {"three pages cut at a page boundary", good.left(good.size() - 3 * size)},
            {"cut to half at a page boundary", good.left(good.size() / size / 2 * size)},
            {"a row pointer spoiled", put(good, jetfixture::rowPointerByte(page, 1, c.version), "\xff\xff")},
            {"a page's row count 0", put(good, jetfixture::rowCountByte(page, c.version), QByteArray(2, '\0'))},
            {"a usage map byte cleared", put(good, jetfixture::usageMapByte(good, page, c.version), QByteArray(1, '\0'))},
            {"a page's owner spoiled", put(good, jetfixture::ownerByte(page, c.version), QByteArray("\xef\xcd\xab\x00", 4))},
        };
        for (const auto& [name, bytes] : damages) {
            SCOPED_TRACE(name);
            const QString bad = path + QStringLiteral(".bad");
            writeBytes(bad, bytes);
            expectTableUnreadable(bad);
        }
        // A reader stopped early by its caller is no loss.
        int seen = 0;
        // The callback returns false on the tenth row, and reading must end there without the
        // error for missing rows, although nearly 20000 remain unread. The undamaged file is used
        // here.
        tables::open(path)->readRows(QStringLiteral("회원"), [&](const tables::Row&) { return ++seen < 10; });
        EXPECT_EQ(seen, 10);
    }
}

TEST(Tables, OurMemberFilesReadThroughTheDatabaseLayer) {
    TempHome home;
    const QString path = home.file(QStringLiteral("m.mdb"));
    {
        // The inner block ends the database object's life before the tables library opens the same
        // file.
        dao::Database db = dao::Database::Create(path);
        db.Execute(QStringLiteral("CREATE TABLE 회원명부 (성명 TEXT(50), 금액 DOUBLE, codeman LONG)"));
        db.Execute(QStringLiteral("INSERT INTO 회원명부 VALUES (?, ?, ?)"), {QStringLiteral("홍길동"), 6234.0, 1000000});
        db.Execute(QStringLiteral("INSERT INTO 회원명부 VALUES (?, ?, ?)"), {QVariant(), 0.5, 1000001});
    }
    // Despite the .mdb name the content is SQLite, and the kind must follow the content.
    ASSERT_EQ(tables::kindOf(path), tables::Kind::Sqlite);
    auto file = tables::open(path);
    ASSERT_EQ(file->tables().size(), 1);
    const QVector<tables::Column> cols = file->columns(QStringLiteral("회원명부"));
    ASSERT_EQ(cols.size(), 3);
    // The size comes from the declared TEXT(50), not from the values stored.
    EXPECT_EQ(cols[0].size, 50);
    EXPECT_EQ(cols[2].type, tables::ColumnType::Long);
    const QVector<tables::Row> rows = file->allRows(QStringLiteral("회원명부"));
    ASSERT_EQ(rows.size(), 2);
    // A whole number in a DOUBLE column must come back without a decimal part, and the seven-digit
    // one without an exponent.
    EXPECT_EQ(rows[0], (tables::Row{QStringLiteral("홍길동"), QStringLiteral("6234"), QStringLiteral("1000000")}));
    EXPECT_EQ(rows[1], (tables::Row{QVariant(), QStringLiteral("0.5"), QStringLiteral("1000001")}));
}

namespace {

// Makes the child reader a script of the test's own while it lives.
struct ReaderScript {
    // The old value is saved in the initializer, before the body overwrites the variable. Every
    // script is written to the same path, so two of these must not be alive at once in one
    // TempHome.
    ReaderScript(const TempHome& home, const QByteArray& body) : old_(qgetenv("HOEWON_XLSREAD")) {
        const QString path = home.file(QStringLiteral("reader.sh"));
        writeBytes(path, "#!/bin/sh\n" + body + "\n");
        // The program is started straight from its path, so the script needs the execute
        // permission.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOEWON_XLSREAD", QFile::encodeName(path));
    }
    ~ReaderScript() {
        // qgetenv gives the same empty result for an unset variable and an empty one; both end up
        // unset.
        if (old_.isEmpty()) qunsetenv("HOEWON_XLSREAD");
        else qputenv("HOEWON_XLSREAD", old_);
        // The timeout goes to a minute whether or not the test changed it, so a test may shorten
        // it and leave the rest to this destructor.
        tables::setChildTimeoutMs(60000);
    }
    QByteArray old_;
};

}  // namespace

TEST(Tables, AReaderThatCrashesOrHangsGivesTheUnreadableError) {
    TempHome home;
    const QString jet = home.file(QStringLiteral("j.mdb"));
    jetfixture::write(jet, {memberTable()});
    {
        // The shell sends the signal to itself, so the child dies by a signal instead of returning
        // an exit code.
        ReaderScript crash(home, "kill -SEGV $$");
        expectUnreadable(jet);
    }
    {
        // exec turns the shell itself into the sleeper. Without it, killing the child could leave
        // a separate sleep process behind, still holding the output pipe open.
        ReaderScript hang(home, "exec sleep 30");
        tables::setChildTimeoutMs(300);
        QElapsedTimer t;
        t.start();
        expectUnreadable(jet);
        // The bound lies well above the 300 ms timeout, to allow for a slow machine, and well
        // below the 30 seconds of sleep, so waiting for the child to finish by itself would fail
        // here.
        EXPECT_LT(t.elapsed(), 5000);
    }
    {
        // Rows that stop inside the last one, the reader ending well.
        const QByteArray real = QFile::encodeName(tables::readerProgram());
        // Each reader's own output file: a table may be read by several at once.
        ReaderScript cut(home, "o=\"$0.$$.out\"; \"" + real + "\" \"$@\" > \"$o\"; n=$(wc -c < \"$o\"); "
                               "if [ \"$4\" = rows ]; then n=$((n - 3)); fi; head -c $n \"$o\"");
        // The script stores the real reader's output, counts its bytes and passes on all but the
        // last 3 when the fourth argument is rows; other answers come whole. It ends with the
        // status of head, so only the missing bytes can reveal the loss. The real reader's path
        // was fetched before the variable was changed, or the script could end up calling itself.
        expectUnreadable(jet);
    }
    {
        // An answer to the rows that stops inside the column list.
        const QByteArray real = QFile::encodeName(tables::readerProgram());
        // Here the answer to rows keeps only its first 40 bytes, whatever its length, so it breaks
        // off before any row begins.
        ReaderScript cut(home, "o=\"$0.$$.out\"; \"" + real + "\" \"$@\" > \"$o\"; n=$(wc -c < \"$o\"); "
                               "if [ \"$4\" = rows ]; then n=40; fi; head -c $n \"$o\"");
        QElapsedTimer t;
        t.start();
        expectUnreadable(jet);
        // The destructor of the hanging script has set the timeout back to a minute, so finishing
        // within 5 seconds shows that the short answer is recognised when the output ends, not by
        // running into the timeout.
        EXPECT_LT(t.elapsed(), 5000);
    }
    // The real reader again.
    EXPECT_EQ(tables::open(jet)->allRows(QStringLiteral("회원")).size(), 2);
}
