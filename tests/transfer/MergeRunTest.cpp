/*
 * Runs whole merges into a test database and checks the stored members, the counts in the Outcome
 * and the log. MergeFixture holds the settings; merge() builds a RecordBuilder from them and plays
 * the source, pushing its rows into the sink that MergeRun::run() hands it. Settings and host
 * values must therefore be set before merge() is called. Two kinds of failure are kept apart: a
 * row that cannot be built or stored is counted, logged and left out, while an error thrown by the
 * source itself undoes the whole merge.
 */
#include "transfer/MergeRun.h"

#include "ImportFixture.h"
#include "platform/text/Cp949.h"

#include <gtest/gtest.h>

namespace {

// Adds merge settings to the database, host and home folder of ImportFolder. By default the first
// source column goes to 성명 and the second to 참고14.
struct MergeFixture : ImportFolder {
    MergeRules::Settings s;
    MergeFixture() {
        s.window = MergeRules::Window::Table;
        s.positions = {2, 34};
        s.texts = {QStringLiteral("성명"), QStringLiteral("참고14")};
        // Fills 일자 in rows whose source maps nothing to it, even though no column has the date
        // role here.
        s.workingDate = QDate(2024, 3, 5);
        // Tests about dates replace this. The argument is a zero-based column index, so k == 0
        // means position 1, 일자.
        s.isDateColumn = [](int) { return false; };
    }
    // Can be called repeatedly on one fixture: the database stays, so a later merge numbers on
    // from the records of the earlier one.
    MergeRun::Outcome merge(const QVector<QVector<QVariant>>& rows) {
        const MergeRules::RecordBuilder b(s, MergeRun::memberFields(db));
        // The callback runs inside run(), while rows is still alive, so capturing by reference is
        // enough.
        return MergeRun::run(db, b, host, [&](const MergeRun::RowSink& sink) {
            for (const auto& r : rows) sink(r, {});
        }, s.window == MergeRules::Window::Sheet, "frmGetDbf");
    }
};

}  // namespace

TEST(MergeRun, EveryRowGetsTheNextRecordNumber) {
    MergeFixture r;
    // The last row has no cells at all, fewer than the positions ask for, and still becomes a
    // record.
    EXPECT_EQ(r.merge({{QStringLiteral("가")}, {QStringLiteral("나")}, {}}).stored, 3);
    EXPECT_EQ(r.merge({{QStringLiteral("다")}}).stored, 1);
    const auto m = ImportFolder::members(r.db);
    ASSERT_EQ(m.size(), 4);
    // An empty database starts at 1000000. The first merge uses up to 1000002, so the row of the
    // second merge gets 1000003.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m[i][QStringLiteral("codeman")].toLongLong(), 1000000 + i);
    EXPECT_EQ(m[2][QStringLiteral("성명")].toString(), QString());  // an empty row is a record too
}

TEST(MergeRun, GeneratedCustomerCodesCountOnFromTheLargest) {
    struct Case {
        const char* prefix;
        // Text, as the host supplies it; 4가 counts as 4.
        const char* width;
        const char* existing;
        const char* first;
        const char* second;
    };
    // A code is the prefix followed by a counter padded with zeros to the width: 100 and 0001 give
    // 1000001. An existing 1000041 continues with 1000042, and with no prefix 57 continues as
    // 0058. An empty width means no padding, so 100 and 1 give 1001.
    const Case cases[] = {
        {"100", "4", nullptr, "1000001", "1000002"},
        {"100", "4", "1000041", "1000042", "1000043"},
        {"", "4", "57", "0058", "0059"},
        {"100", "4가", nullptr, "1000001", "1000002"},
        {"100", "", nullptr, "1001", "1002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        MergeFixture r;
        // 참고14 must not be mapped, because a code from the source switches numbering off.
        r.s.positions = {2};
        r.s.autoCode = true;
        r.host.prefix = QString::fromUtf8(c.prefix);
        r.host.width = QString::fromUtf8(c.width);
        // The old record has number 5, so the two new ones become 6 and 7.
        if (c.existing)
            r.db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, 참고14, codeman) VALUES ('old', ?, 5)"),
                         {QString::fromUtf8(c.existing)});
        r.merge({{QStringLiteral("가")}, {QStringLiteral("나")}});
        const auto m = ImportFolder::members(r.db);
        ASSERT_EQ(m.size(), c.existing ? 3 : 2);
        // Counted from the end, to step over the old record when there is one.
        EXPECT_EQ(m[m.size() - 2][QStringLiteral("참고14")].toString(), QString::fromUtf8(c.first));
        EXPECT_EQ(m[m.size() - 1][QStringLiteral("참고14")].toString(), QString::fromUtf8(c.second));
        EXPECT_EQ(m.last()[QStringLiteral("codeman")].toLongLong(), c.existing ? 7 : 1000001);
    }
}

TEST(MergeRun, ARowThatCannotBeStoredIsCountedAndTheOthersStay) {
    MergeFixture r;
    // The trigger lets the row pass the builder and fail in the database. ABORT takes back the
    // refused INSERT alone and leaves the transaction open, so the rows around it can still be
    // stored.
    r.db.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON 회원명부 WHEN NEW.성명 = '불량' "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const MergeRun::Outcome out = r.merge({{QStringLiteral("가")}, {QStringLiteral("불량")}, {QStringLiteral("나")}});
    EXPECT_EQ(out.stored, 2);
    EXPECT_EQ(out.failed, 1);
    const auto m = ImportFolder::members(r.db);
    ASSERT_EQ(m.size(), 2);
    // The refused row used up no number: 나 follows directly on 가, which has 1000000.
    EXPECT_EQ(m[1][QStringLiteral("codeman")].toLongLong(), 1000001);
    // The name searched for is plain ASCII, so the raw bytes of the log need no decoding.
    EXPECT_TRUE(r.home.read(QStringLiteral("Log/") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                            QStringLiteral(".log")).contains("cmdGet_Click"));
}

TEST(MergeRun, DateTextsAreStoredWholeOrLoggedWithTheirRowNeverCut) {
    MergeFixture r;
    // The first source column is the name, the second the date for 일자.
    r.s.positions = {2, 1};
    r.s.isDateColumn = [](int k) { return k == 0; };
    const auto row = [](const char* name, const char* date) {
        return QVector<QVariant>{QString::fromUtf8(name), QString::fromUtf8(date)};
    };
    // Row 1 and row 4 are dates and are rewritten. Row 2 is not read as a date but fits the
    // column, so it is stored as typed. Row 3 has month 13 and takes 15 bytes as it stands, too
    // many for 일자, so the row is refused.
    const MergeRun::Outcome out = r.merge({row("가", "2024. 1. 5."), row("나", "05/01/2024"), row("다", "2024년 13월 5일"),
                                           row("라", "24.01.05")});
    EXPECT_EQ(out.stored, 3);
    EXPECT_EQ(out.failed, 1);  // longer than 일자 holds: refused whole, never cut
    const auto m = ImportFolder::members(r.db);
    ASSERT_EQ(m.size(), 3);
    // The third entry belongs to source row 4, since row 3 left no record.
    const char* const stored[] = {"2024.01.05", "05/01/2024", "2024.01.05"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m[i][QStringLiteral("일자")].toString(), QString::fromUtf8(stored[i]));
    const QString log = r.home.todaysLog();
    // Log rows count from 1 in source order, so they point to the place in the outside file
    // whatever was stored.
    EXPECT_TRUE(log.contains(QStringLiteral("row 2, date '05/01/2024'"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("row 3, date '2024년 13월 5일'"))) << log.toStdString();
    // One entry for each text that is no date, whether its row was stored or not. Row 3 thus
    // appears twice, here and with its refusal.
    EXPECT_EQ(log.count(QStringLiteral("Type mismatch")), 2);
    // The refused one is logged with its row too.
    EXPECT_TRUE(log.contains(QStringLiteral("\t3163\t행 3: 필드가 너무 작아서"))) << log.toStdString();
}

TEST(MergeRun, EightDigitsThatMakeNoDateAreKeptAsTypedAndLoggedWithTheirRow) {
    MergeFixture r;
    r.s.positions = {2, 1};
    r.s.isDateColumn = [](int k) { return k == 0; };
    // The last two name months 13 and 34. At eight characters they fit 일자, so unlike a longer text
    // they cost no row.
    const char* const dates[] = {"20240105", "20241345", "12345678"};
    QVector<QVector<QVariant>> rows;
    for (const char* d : dates) rows << QVector<QVariant>{QStringLiteral("가"), QString::fromUtf8(d)};
    EXPECT_EQ(r.merge(rows).stored, 3);
    const auto m = ImportFolder::members(r.db);
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[0][QStringLiteral("일자")].toString(), QStringLiteral("2024.01.05"));
    EXPECT_EQ(m[1][QStringLiteral("일자")].toString(), QStringLiteral("20241345"));
    EXPECT_EQ(m[2][QStringLiteral("일자")].toString(), QStringLiteral("12345678"));
    const QString log = r.home.todaysLog();
    EXPECT_TRUE(log.contains(QStringLiteral("row 2, date '20241345'"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("row 3, date '12345678'"))) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Type mismatch")), 2);
}

TEST(MergeRun, AValueTooWideToMeasureIsRefusedInKoreanWithItsRowInEveryTextColumn) {
    // Every text column of the sheet's choices, 성명 first: the widths are
    // 16-bit, and a 32,767-character value passes them.
    const QString huge(32767, u'가');
    // The positions go through different rules, among them plain text, addresses that spread over
    // lines, and the customer code; each must report the overflow in the same way.
    for (const int position : {2, 3, 4, 10, 11, 19, 21, 26, 34}) {
        SCOPED_TRACE(position);
        MergeFixture r;
        r.s.window = MergeRules::Window::Sheet;
        r.s.positions = {position};
        r.s.texts = {QStringLiteral("x")};
        // The huge value stands between two ordinary rows, which shows that it takes neither of
        // them along.
        const MergeRun::Outcome out = r.merge({{QStringLiteral("가")}, {huge}, {QStringLiteral("나")}});
        EXPECT_EQ(out.stored, 2);
        EXPECT_EQ(out.failed, 1);
        const QString log = r.home.todaysLog();
        // The row number is part of the message, behind the name of the procedure and the error
        // number 6.
        EXPECT_TRUE(log.contains(QStringLiteral("cmdGet_Click\t6\t행 2: 오버플로"))) << log.toStdString();
    }
}

// A date text is the outside file's: its line breaks and tabs are escaped in the log.
TEST(MergeRun, ADateTextInTheLogCannotForgeALine) {
    MergeFixture r;
    r.s.positions = {2, 1};
    r.s.isDateColumn = [](int k) { return k == 0; };
    // Holds a line feed, a tab and a carriage return. The text is no date but short enough to be
    // stored, so the log gets just the entry about the date.
    const MergeRun::Outcome out = r.merge({QVector<QVariant>{QStringLiteral("가"), QStringLiteral("5\n1\t2\r")}});
    EXPECT_EQ(out.stored, 1);
    const QString log = Cp949::decode(r.home.read(QStringLiteral("Log/") +
                                                      QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                                                      QStringLiteral(".log")));
    // The doubled backslashes stand for single ones in the log: each control character is written
    // as \x and two hex digits. The line end behind the closing quote is the log's own.
    EXPECT_TRUE(log.contains(QStringLiteral("row 1, date '5\\x0a1\\x092\\x0d'\r\n"))) << log.toStdString();
    // Exactly one line and four separating tabs; a raw control character from the date would raise
    // one of these counts.
    EXPECT_EQ(log.count(u'\n'), 1);
    EXPECT_EQ(log.count(u'\t'), 4);
}

TEST(MergeRun, ARefusedRowAmongManyIsLeftOutAloneAndTheNumbersCloseUp) {
    MergeFixture r;
    r.s.positions = {2};
    r.s.autoCode = true;
    r.host.prefix = QStringLiteral("100");
    r.host.width = QStringLiteral("4");
    r.db.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON 회원명부 WHEN NEW.성명 = '불량' "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Enough rows that the refused one sits inside a run stored together.
    QVector<QVector<QVariant>> rows;
    // The names expected in the database, in source order without the refused one.
    QStringList names;
    for (int i = 0; i < 200; ++i) {
        rows << QVector<QVariant>{i == 100 ? QStringLiteral("불량") : QStringLiteral("회원%1").arg(i)};
        if (i != 100) names << rows.last()[0].toString();
    }
    const MergeRun::Outcome out = r.merge(rows);
    EXPECT_EQ(out.stored, 199);
    EXPECT_EQ(out.failed, 1);
    const auto m = ImportFolder::members(r.db);
    ASSERT_EQ(m.size(), 199);
    // The first hundred records match their source rows. From index 100 on each comes from the
    // source row one further down, which is where a gap in the numbers would show.
    for (int i = 0; i < m.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m[i][QStringLiteral("성명")].toString(), names[i]);
        EXPECT_EQ(m[i][QStringLiteral("codeman")].toLongLong(), 1000000 + i);
        // Index 0 has 1000001 and index 100 has 1000101, so the refused row used up no customer
        // code either.
        EXPECT_EQ(m[i][QStringLiteral("참고14")].toString(), QStringLiteral("100%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        EXPECT_EQ(m[i][QStringLiteral("인쇄추가")].toString(), QStringLiteral("1"));
        EXPECT_EQ(m[i][QStringLiteral("일자")].toString(), QStringLiteral("2024.03.05"));
        // Not mapped from the source, yet written with a value rather than left null.
        EXPECT_FALSE(m[i][QStringLiteral("그룹")].isNull());
    }
    const QString log = QString::fromUtf8(r.home.read(QStringLiteral("Log/") +
                                                      QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                                                      QStringLiteral(".log")));
    // The rows that shared a run with the refused one must not be logged as failures.
    EXPECT_EQ(log.count(QStringLiteral("cmdGet_Click")), 1);
}

TEST(MergeRun, RowsStoredTogetherKeepEveryValueWhicheverColumnsStayEmpty) {
    MergeFixture r;
    // 성명 always; 직책, 회사명, 전화1..3 filled in some runs of rows only,
    // each run of 64 in its own way, more ways than the store keeps apart.
    r.s.positions = {2, 3, 10, 11, 12, 13};
    r.s.texts = {QStringLiteral("성명"), QStringLiteral("직책"), QStringLiteral("회사명"), QStringLiteral("전화1"),
                 QStringLiteral("전화2"), QStringLiteral("전화3")};
    const char* const others[] = {"직책", "회사명", "전화1", "전화2", "전화3"};
    // Bit j of the run number decides about column j. Rows 64 to 127 are run 1 and fill 직책 alone;
    // rows 192 to 255 are run 3 and fill 직책 and 회사명.
    const auto filled = [](int i, int j) { return (i / 64 >> j) & 1; };
    QVector<QVector<QVariant>> rows;
    // 1,290 rows make 20 full runs and a last one of 10. The run numbers 0 to 20 fit in five bits,
    // so each run has its own combination.
    for (int i = 0; i < 20 * 64 + 10; ++i) {
        QVector<QVariant> row{QStringLiteral("n%1").arg(i)};
        // The value carries the row's index, so a value stored with the wrong row is noticed.
        for (int j = 0; j < 5; ++j) row << (filled(i, j) ? QStringLiteral("v%1").arg(i) : QString());
        rows << row;
    }
    EXPECT_EQ(r.merge(rows).stored, rows.size());
    const auto m = ImportFolder::members(r.db);
    ASSERT_EQ(m.size(), rows.size());
    for (int i = 0; i < m.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m[i][QStringLiteral("성명")].toString(), QStringLiteral("n%1").arg(i));
        for (int j = 0; j < 5; ++j) {
            const QVariant v = m[i][QString::fromUtf8(others[j])];
            // A column left empty in the source is stored as empty text, not as null, whichever
            // other columns its row fills.
            EXPECT_FALSE(v.isNull());
            EXPECT_EQ(v.toString(), filled(i, j) ? QStringLiteral("v%1").arg(i) : QString());
        }
    }
}

TEST(MergeRun, ASourceThatFailsAfterManyRowsLeavesNothingMerged) {
    MergeFixture r;
    // Calls run() directly, because merge() has no way to let the source throw.
    const MergeRules::RecordBuilder b(r.s, MergeRun::memberFields(r.db));
    EXPECT_THROW(MergeRun::run(r.db, b, r.host, [&](const MergeRun::RowSink& sink) {
        // These rows have all been handed over before the error comes, and they must go as well.
        for (int i = 0; i < 1000; ++i) sink({QStringLiteral("가")}, {});
        throw AppError(1004, QStringLiteral("파일을 읽을 수 없습니다"));
    }, false, "frmGetDbf"), AppError);
    EXPECT_TRUE(ImportFolder::members(r.db).isEmpty());
    // The transaction must be closed after the error, or later work on this database would become
    // part of it.
    EXPECT_FALSE(r.db.inTransaction());
}

// The same with a single row handed over before the error.
TEST(MergeRun, ASourceThatFailsMidwayLeavesNothingMerged) {
    MergeFixture r;
    const MergeRules::RecordBuilder b(r.s, MergeRun::memberFields(r.db));
    EXPECT_THROW(MergeRun::run(r.db, b, r.host, [&](const MergeRun::RowSink& sink) {
        sink({QStringLiteral("가")}, {});
        throw AppError(1004, QStringLiteral("파일을 읽을 수 없습니다"));
    }, false, "frmGetDbf"), AppError);
    EXPECT_TRUE(ImportFolder::members(r.db).isEmpty());
    EXPECT_FALSE(r.db.inTransaction());
}
