/*
 * Tests GiroOcr::book on real member databases, from matching a customer number to a member up to
 * settling arrears, undoing failures and refusing repeated files. GiroRun supplies the temporary
 * folders: db() creates a database in the data folder, and book() writes the content to one fixed
 * path and runs a job on it. The tests keep their own database handles open and read the paid
 * flags back through them, next to the counts and lists in the returned Result. The later tests
 * turn a Result into the report, its file name and the messages, partly without booking at all.
 */
#include "dues/GiroOcr.h"

#include "GiroFixture.h"
#include "TestSupport.h"
#include "dues/GiroOcrFile.h"
#include "platform/text/Cp949.h"
#include "platform/AppError.h"

#include <QDir>
#include <gtest/gtest.h>

using giro::Pay;

namespace {

// A program folder with a data folder to book into.
struct GiroRun {
    TempHome home;
    QString data = home.file(QStringLiteral("데이타"));
    QString file = home.file(QStringLiteral("입금/GR15001.txt"));

    dao::Database db(const char* name = "Member.mdb", const QVariant& giroNo = QStringLiteral("1234567")) {
        return giro::memberDb(QDir(data).filePath(QString::fromUtf8(name)), giroNo);
    }
    GiroOcr::Result book(const QByteArray& content, bool arrears, const QString& user = {},
                         const QString& organisation = {}) {
        // The path is the same for every call and its content is overwritten, so repeated runs
        // differ by content and not by name.
        giro::writeFile(file, content);
        GiroOcr::Job job;
        job.filePath = file;
        job.dataFolder = data + u'/';
        // A fixed day keeps the results independent of the clock.
        job.today = QDate(2024, 1, 20);
        job.userId = user;
        job.organisation = organisation;
        job.arrears = arrears;
        return GiroOcr::book(job);
    }
};

QVariant value(dao::Database& db, const QString& sql, const QVariantList& params = {}) {
    return db.Scalar(sql, params);
}

}  // namespace

TEST(GiroOcr, BooksThePaidMonthOfTheFirstMemberWhoseCodeReadsAsTheSameNumber) {
    GiroRun run;
    dao::Database db = run.db();
    giro::member(db, 1000000, QStringLiteral("A1"));     // no number
    // Codes are compared as numbers, so "00123" equals customer 123. It comes before the member
    // with the plain "123" and therefore gets the payment.
    giro::member(db, 1000001, QStringLiteral("00123"));
    giro::member(db, 1000002, QStringLiteral("123"));    // same number, later
    giro::member(db, 1000003, QStringLiteral(""));       // no code: not customer 0
    giro::member(db, 1000004, QStringLiteral("456"));
    giro::due(db, 1000001, 2024, 0, 10000);
    giro::due(db, 1000002, 2024, 0, 10000);
    giro::due(db, 1000003, 2024, 0, 10000);
    // Months 1 and 2 here are those the file writes as 02 and 03.
    giro::due(db, 1000004, 2024, 1, 20000);
    giro::due(db, 1000004, 2024, 2, 20000);

    // The 8000 paid by customer 123 is less than the 10000 due, yet the month is marked as paid in
    // full.
    const GiroOcr::Result r = run.book(giro::file(QVector<Pay>{{123, 2024, 1, 8000}, {456, 2024, 2, 20000},
                                                               {999, 2024, 1, 5000}, {456, 2024, 3, 20000},
                                                               {0, 2024, 1, 1000}}),
                                       false);
    EXPECT_EQ(giro::paidMonths(db, 1000001), QStringList{QStringLiteral("2024/0")});
    EXPECT_TRUE(giro::paidMonths(db, 1000002).isEmpty());
    EXPECT_TRUE(giro::paidMonths(db, 1000003).isEmpty());
    EXPECT_EQ(giro::paidMonths(db, 1000004), (QStringList{QStringLiteral("2024/1"), QStringLiteral("2024/2")}));
    // The payment date is the one in the record, not the header's 2024.01.10, and the due amount
    // keeps its 10000.
    EXPECT_EQ(value(db, QStringLiteral("SELECT 납입날짜 || '/' || 금액 FROM 금액 WHERE 회원번호 = 1000001")).toString(),
              QStringLiteral("2024.01.05/10000"));

    EXPECT_EQ(r.databasesProcessed, 1);
    EXPECT_EQ(r.examined, 5);
    EXPECT_EQ(r.booked, 3);
    EXPECT_EQ(r.failed, 0);
    // Codes without a member keep the order of the file. Customer 0 is among them because an empty
    // member code does not read as 0.
    EXPECT_EQ(r.notFound, (QVector<qint64>{999, 0}));
    EXPECT_EQ(r.completed, (QVector<qint64>{123, 456, 456}));
    // One line for each booked record, then the total and an empty line that closes the block of
    // this database.
    EXPECT_EQ(r.reportLines, (QStringList{QStringLiteral("Member.mdb  123  202401"),
                                          QStringLiteral("Member.mdb  456  202402"),
                                          QStringLiteral("Member.mdb  456  202403"),
                                          QStringLiteral("Member.mdb  총 : 3"), QString()}));
    EXPECT_EQ(r.lastDate, QStringLiteral("2024.01.10"));
}

TEST(GiroOcr, AnExcessSettlesEarlierUnpaidMonthsWhenTheArrearsItemIsOn) {
    struct Case {
        const char* name;
        Pay pay;
        bool arrears;
        const char* user;
        const char* paid;  // the member's paid months afterwards
        int booked;
        int lines;  // report lines of booked records
    };
    // A payment first marks its own month, and with arrears on the rest settles earlier unpaid
    // months, the last even if only partly covered. 35000 for month 4 leaves 25000 after its own
    // 10000: months 2 and 1 (0-based) take 20000 and the remaining 5000 still marks month 0. For
    // user "lomu" the walk starts at the oldest month of the year: 25000 leaves 15000, which marks
    // months 0 and 1. With 55000 the year's three earlier months use 30000 of 45000, and 15000
    // goes on to 2023/11 and 2023/10.
    const Case cases[] = {
        {"exact payment", {7, 2024, 4, 10000}, true, "", "2024/3 2024/4", 1, 1},
        {"smaller payment still marks", {7, 2024, 4, 4000}, true, "", "2024/3 2024/4", 1, 1},
        {"latest first, last one partly", {7, 2024, 4, 35000}, true, "", "2024/0 2024/1 2024/2 2024/3 2024/4", 1, 1},
        {"oldest first account", {7, 2024, 4, 25000}, true, "lomu", "2024/0 2024/1 2024/3 2024/4", 1, 1},
        {"then the previous year", {7, 2024, 4, 55000}, true, "",
         "2023/10 2023/11 2024/0 2024/1 2024/2 2024/3 2024/4", 1, 1},
        {"arrears off ignores the excess", {7, 2024, 4, 65000}, false, "", "2024/3 2024/4", 1, 1},
        {"missing month settles up to it", {7, 2024, 7, 15000}, true, "", "2024/2 2024/3 2024/4", 1, 0},
        {"missing month without arrears", {7, 2024, 7, 15000}, false, "", "2024/4", 0, 0},
        {"month 00 settles earlier years only", {7, 2024, 0, 15000}, true, "", "2023/10 2023/11 2024/4", 1, 0},
    };
    // When the paid month has no row, the whole amount counts as excess. Month 7 is index 6,
    // absent here, so 15000 passes over the empty and the paid month and marks 2024/3 and 2024/2.
    // Month "00" has no earlier month within its year, so the walk begins in the previous one.
    for (const Case& c : cases) {
        GiroRun run;
        dao::Database db = run.db();
        giro::member(db, 1000000, QStringLiteral("7"));
        for (int m : {9, 10, 11}) giro::due(db, 1000000, 2023, m, 10000);
        for (int m : {0, 1, 2, 3}) giro::due(db, 1000000, 2024, m, 10000);
        // Already paid, so it appears in each expected list and must not use up any excess.
        giro::due(db, 1000000, 2024, 4, 10000, 1);
        giro::due(db, 1000000, 2024, 5, 0);  // no amount: never settled

        const GiroOcr::Result r = run.book(giro::file(QVector<Pay>{c.pay}), c.arrears, QString::fromUtf8(c.user));
        EXPECT_EQ(giro::paidMonths(db, 1000000).join(u' '), QString::fromUtf8(c.paid)) << c.name;
        EXPECT_EQ(r.booked, c.booked) << c.name;
        // The extra two lines are the total and the empty line after it. A run that books nothing
        // writes no block at all, and a settlement without a row for the paid month counts as
        // booked but gets no line of its own.
        EXPECT_EQ(r.reportLines.size(), c.booked ? c.lines + 2 : 0) << c.name;
        // A matched customer is listed as completed even in the case where no month was marked.
        EXPECT_EQ(r.completed, QVector<qint64>{7}) << c.name;
        EXPECT_TRUE(r.notFound.isEmpty()) << c.name;
        // Settling changes flags, not amounts: the eight dues of 10000 still add up to 80000.
        EXPECT_EQ(value(db, QStringLiteral("SELECT sum(금액) FROM 금액")).toLongLong(), 80000) << c.name;
    }
}

TEST(GiroOcr, FormattedCodeAccountsMatchTheMaskedCodeAndTakeTheHeaderDate) {
    GiroRun run;
    dao::Database db = run.db();
    // The digits are right but the mask is missing, so this member must not match.
    giro::member(db, 1000000, QStringLiteral("0000123456"));
    giro::member(db, 1000001, QStringLiteral("00-00123-456"));
    giro::member(db, 1000002, QStringLiteral("12-34567-890"));
    for (qint64 m = 1000000; m <= 1000002; ++m) giro::due(db, m, 2024, 0, 1000);

    // With this user the number is padded to ten digits and split 2-5-3 before comparing: 123456
    // becomes 0000123456 and then "00-00123-456", and 1234567890 becomes "12-34567-890".
    const GiroOcr::Result r = run.book(giro::file(QVector<Pay>{{123456, 2024, 1, 1000}, {1234567890, 2024, 1, 1000}}),
                                       false, QStringLiteral("pwn8130"));
    EXPECT_TRUE(giro::paidMonths(db, 1000000).isEmpty());
    // The header's date is stored here, although the record itself carries 20240105.
    EXPECT_EQ(value(db, QStringLiteral("SELECT 납입날짜 FROM 금액 WHERE 회원번호 = 1000001")).toString(),
              QStringLiteral("2024.01.10"));
    EXPECT_EQ(giro::paidMonths(db, 1000002), QStringList{QStringLiteral("2024/0")});
    EXPECT_EQ(r.booked, 2);
}

TEST(GiroOcr, TheOtherLayoutReadsYearMonthAndCodeFurtherOnAndListsNoCompletion) {
    GiroRun run;
    dao::Database db = run.db();
    giro::member(db, 1000000, QStringLiteral("321"));
    giro::due(db, 1000000, 2024, 2, 5000);
    // Year, month and code sit at 59, 63 and 65, while date and amount keep their usual places.
    // Read in the usual layout, positions 52 to 64 would give customer 202403 instead of 321.
    const giro::Record rec = giro::Record().put(10, "20240105").put(59, "2024").put(63, "03").put(65, "000321")
                                 .put(74, giro::digits(5000, 11));
    const GiroOcr::Result r = run.book(giro::file({giro::header(), rec, giro::Record()}), false, QString(),
                                       QStringLiteral("(주)청솔유통"));
    EXPECT_EQ(giro::paidMonths(db, 1000000), QStringList{QStringLiteral("2024/2")});
    // This layout prints the month before the code, the reverse of the usual line.
    EXPECT_EQ(r.reportLines.value(0), QStringLiteral("Member.mdb  202403  321"));
    EXPECT_TRUE(r.completed.isEmpty());
    // With no completed codes the closing line stands without a list in front of it.
    EXPECT_EQ(GiroOcr::reportText(r).last(), QStringLiteral("입금처리 완료"));
}

TEST(GiroOcr, WalksTheDatabasesOfTheGiroAccountInNameOrderAndNeverTheTrashFile) {
    GiroRun run;
    std::vector<dao::Database> dbs;
    // Created out of name order on purpose, so that A.mdb ahead of B.MDB in the results proves the
    // sorting. The trash file appears in both spellings of its extension.
    const char* names[] = {"B.MDB", "A.mdb", "C.mdb", "D.mdb", "E.mdb", "휴지통.mdb", "휴지통.MDB"};
    // The two QVariant entries differ: the typed null stores a row whose giro number is null,
    // while the invalid one makes memberDb insert no row. Neither database may be booked.
    const QVariant giroNos[] = {QStringLiteral("1234567"), QStringLiteral("1234567"), QStringLiteral("7654321"),
                                QVariant(QMetaType(QMetaType::QString)), QVariant(),
                                QStringLiteral("1234567"), QStringLiteral("1234567")};
    for (int i = 0; i < 7; ++i) {
        dbs.push_back(run.db(names[i], giroNos[i]));
        giro::member(dbs.back(), 1000000, QStringLiteral("5"));
        giro::due(dbs.back(), 1000000, 2024, 0, 1000);
    }
    giro::member(dbs[5], 1000001, QStringLiteral("6"));  // only in the trash
    giro::due(dbs[5], 1000001, 2024, 0, 1000);
    // A Jet file in the same folder cannot be opened as a member database, and the walk must get
    // past it. The explicit length 19 is needed because the literal begins with a zero byte.
    giro::writeFile(QDir(run.data).filePath(QStringLiteral("Jet.mdb")),
                    QByteArray("\x00\x01\x00\x00Standard Jet DB", 19) + QByteArray(2000, '\0'));

    const GiroOcr::Result r = run.book(giro::file(QVector<Pay>{{5, 2024, 1, 1000}, {6, 2024, 1, 1000}}), false);
    EXPECT_EQ(r.databasesProcessed, 2);
    // Records are counted once for each database processed: two records in A.mdb and B.MDB make
    // four.
    EXPECT_EQ(r.examined, 4);
    EXPECT_EQ(r.booked, 2);
    EXPECT_EQ(r.reportLines, (QStringList{QStringLiteral("A.mdb  5  202401"), QStringLiteral("A.mdb  총 : 1"), QString(),
                                          QStringLiteral("B.MDB  5  202401"), QStringLiteral("B.MDB  총 : 1"), QString()}));
    // Customer 5 was booked in both databases and is listed once for each.
    EXPECT_EQ(r.completed, (QVector<qint64>{5, 5}));
    // The only member with code 6 is in the trash file, which does not count as a match. Customer
    // 5 is found and stays off this list.
    EXPECT_EQ(r.notFound, QVector<qint64>{6});
    // The databases from index 2 on are the ones passed over, so none of their dues may be marked.
    for (int i = 2; i < 7; ++i)
        EXPECT_EQ(value(dbs[i], QStringLiteral("SELECT sum(납입여부) FROM 금액")).toInt(), 0) << names[i];
    // The foreign file was logged, not shown.
    EXPECT_TRUE(QDir(run.home.file(QStringLiteral("Log"))).entryList(QDir::Files).size() == 1);
}

TEST(GiroOcr, AFileBookedOnceIsRefusedBeforeAnythingIsBookedAgain) {
    GiroRun run;
    dao::Database db = run.db();
    giro::member(db, 1000000, QStringLiteral("7"));
    giro::due(db, 1000000, 2024, 0, 1000);
    // An unpaid earlier month, which a wrongly repeated run with arrears on might settle.
    giro::due(db, 1000000, 2023, 11, 1000);
    const QByteArray content = giro::file(QVector<Pay>{{7, 2024, 1, 1000}});
    EXPECT_FALSE(run.book(content, true).alreadyBooked);
    // With all flags back at 0, any booking by the second run would be visible.
    db.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 0"));

    const GiroOcr::Result again = run.book(content, true);
    EXPECT_TRUE(again.alreadyBooked);
    EXPECT_EQ(again.booked, 0);
    EXPECT_TRUE(giro::paidMonths(db, 1000000).isEmpty());
    // Other content still books.
    EXPECT_EQ(run.book(giro::file(QVector<Pay>{{7, 2024, 1, 1000}, {8, 2024, 1, 1}}), true).booked, 1);
}

TEST(GiroOcr, ARerunSkipsOnlyTheDatabasesThatBookedTheFile) {
    GiroRun run;
    dao::Database a = run.db("A.mdb");
    dao::Database b = run.db("B.mdb");
    giro::member(a, 1000000, QStringLiteral("7"));
    giro::due(a, 1000000, 2024, 0, 1000);
    giro::member(b, 1000000, QStringLiteral("8"));
    giro::member(b, 1000001, QStringLiteral("9"));
    giro::due(b, 1000000, 2024, 0, 1000);
    giro::due(b, 1000001, 2024, 0, 1000);
    const QByteArray content = giro::file(QVector<Pay>{{7, 2024, 1, 1000}, {8, 2024, 1, 1000}, {9, 2024, 1, 1000}});
    // B cannot be written the first time: its whole booking is undone.
    b.Execute(QStringLiteral("CREATE TABLE 지로입금파일 (해시 TEXT(64), 파일명 TEXT(255), 처리일 TEXT(10))"));
    // The table was created beforehand so that a trigger can hang on it. Recording the file now
    // aborts, and that must take the bookings already made in B with it.
    b.Execute(QStringLiteral("CREATE TRIGGER stuck BEFORE INSERT ON 지로입금파일 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    const GiroOcr::Result first = run.book(content, false);
    // A.mdb is finished on its own, so the failure in B does not undo customer 7.
    EXPECT_EQ(first.booked, 1);
    EXPECT_EQ(first.failed, 2) << "the two matched records of B, never the one of A";
    EXPECT_TRUE(first.notFound.isEmpty()) << "a member holds every code";
    EXPECT_TRUE(giro::paidMonths(b, 1000000).isEmpty());

    b.Execute(QStringLiteral("DROP TRIGGER stuck"));
    const GiroOcr::Result again = run.book(content, false);
    // The file counts as already booked only when no database is left to do, and B still is.
    EXPECT_FALSE(again.alreadyBooked);
    EXPECT_EQ(again.skipped, QStringList{QStringLiteral("A.mdb")});
    EXPECT_EQ(again.databasesProcessed, 1);
    // Customers 8 and 9 are booked now; 7 belongs to the skipped A.mdb and is not counted again.
    EXPECT_EQ(again.booked, 2);
    EXPECT_EQ(again.failed, 0);
    EXPECT_EQ(giro::paidMonths(b, 1000001), QStringList{QStringLiteral("2024/0")});
    EXPECT_EQ(giro::paidMonths(a, 1000000), QStringList{QStringLiteral("2024/0")});
    EXPECT_EQ(GiroOcr::skippedMessage(again), QStringLiteral("이미 입금처리되어 건너뛴 회원파일: A.mdb"));

    // Booked everywhere now: the refusal as before.
    const GiroOcr::Result third = run.book(content, false);
    EXPECT_TRUE(third.alreadyBooked);
    EXPECT_EQ(third.booked, 0);
}

TEST(GiroOcr, ARecordThatFailsIsUndoneWholeAndCountedWhileTheOthersStand) {
    GiroRun run;
    dao::Database db = run.db();
    giro::member(db, 1000000, QStringLiteral("7"));
    giro::member(db, 1000001, QStringLiteral("8"));
    for (int m : {0, 1, 2}) giro::due(db, 1000000, 2024, m, 10000);
    giro::due(db, 1000001, 2024, 0, 10000);
    // The settlement's last month cannot be written.
    db.Execute(QStringLiteral("CREATE TRIGGER stuck BEFORE UPDATE ON 금액 WHEN NEW.회원번호 = 1000000 AND NEW.월 = 0 "
                              "BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    // The 30000 marks month 2 first, and its excess of 20000 then goes to months 1 and 0. The
    // trigger stops month 0, so the two months marked before it must be rolled back too.
    const GiroOcr::Result r = run.book(giro::file(QVector<Pay>{{7, 2024, 3, 30000}, {8, 2024, 1, 10000}}), true);
    EXPECT_TRUE(giro::paidMonths(db, 1000000).isEmpty());
    EXPECT_EQ(giro::paidMonths(db, 1000001), QStringList{QStringLiteral("2024/0")});
    EXPECT_EQ(r.examined, 2);
    EXPECT_EQ(r.booked, 1);
    EXPECT_EQ(r.failed, 1);
    // A customer whose record failed is left out of the completed list.
    EXPECT_EQ(r.completed, QVector<qint64>{8});
    // The line about failures is appended only when there are some; a summary without failures
    // ends after the path.
    EXPECT_TRUE(GiroOcr::summaryText(r, run.file).endsWith(QStringLiteral("\n1건은 처리하지 못했습니다")));
    EXPECT_EQ(QDir(run.home.file(QStringLiteral("Log"))).entryList(QDir::Files).size(), 1);
}

TEST(GiroOcr, ARecordWhosePaymentDateIsNoDateIsLoggedWithItsPlaceAndCountedAsFailed) {
    GiroRun run;
    dao::Database db = run.db();
    giro::member(db, 1000000, QStringLiteral("7"));
    giro::member(db, 1000001, QStringLiteral("8"));
    giro::due(db, 1000000, 2024, 0, 10000);
    giro::due(db, 1000001, 2024, 0, 10000);
    const GiroOcr::Result r = run.book(
        giro::file(QVector<Pay>{{7, 2024, 1, 10000, "20241345"}, {8, 2024, 1, 10000, "20240105"}}), false);
    EXPECT_TRUE(giro::paidMonths(db, 1000000).isEmpty());
    EXPECT_EQ(giro::paidMonths(db, 1000001), QStringList{QStringLiteral("2024/0")});
    EXPECT_EQ(r.booked, 1);
    EXPECT_EQ(r.failed, 1);
    const QString log = run.home.todaysLog();
    // Places in the log count the header as record 1, so the first data record is 2.
    EXPECT_TRUE(log.contains(QStringLiteral("레코드 2: 납입일자가 날짜가 아닙니다 '20241345'"))) << log.toStdString();
}

TEST(GiroOcr, AnEmptyOrPlainTextFileIsNoResultFileAndNothingIsRecorded) {
    // No bytes at all, and a short line of text that does not fill one record.
    for (const QByteArray& content : {QByteArray(), QByteArray("입금 자료 없음\r\n")}) {
        GiroRun run;
        dao::Database db = run.db();
        const GiroOcr::Result r = run.book(content, false);
        EXPECT_TRUE(r.notResultFile);
        EXPECT_EQ(r.examined, 0);
        EXPECT_EQ(r.databasesProcessed, 0);
        // Without the table, no trace remains that could make a later run take the file for
        // booked.
        EXPECT_FALSE(db.HasTable(QString::fromUtf8(GiroOcr::kBookedTable)));
    }
}

TEST(GiroOcr, AnUnreadableFileGivesNoRecords) {
    GiroRun run;
    dao::Database db = run.db();
    GiroOcr::Job job;
    // No file exists at this path. The run must return an empty Result instead of throwing, and
    // reportText must still give its closing line.
    job.filePath = run.home.file(QStringLiteral("없는GR15"));
    job.dataFolder = run.data;
    const GiroOcr::Result r = GiroOcr::book(job);
    EXPECT_EQ(r.examined, 0);
    EXPECT_TRUE(r.notFound.isEmpty());
    EXPECT_TRUE(r.lastDate.isEmpty());
    EXPECT_EQ(GiroOcr::reportText(r), (QStringList{QString(), QString(), QStringLiteral("입금처리 완료")}));
}

TEST(GiroOcr, OnlyAnEightDigitHeaderDateGoesIntoTheReportsName) {
    struct Case {
        QString date;
        const char* name;
    };
    // The date becomes part of a path, so anything but ASCII digits in the dotted form is dropped
    // and the name goes without it. The two dottedDate inputs are eight characters long but hold
    // dots and slashes, the full-width digits are digits only in Unicode, and "2024.01.1" is one
    // digit short.
    const Case cases[] = {
        {QStringLiteral("2024.01.10"), "2024.01.10입금결과파일.txt"},
        {QString(), "입금결과파일.txt"},
        {GiroOcrFile::dottedDate("../././x"), "입금결과파일.txt"},
        {GiroOcrFile::dottedDate("2024/../"), "입금결과파일.txt"},
        {QStringLiteral("２０２４.01.10"), "입금결과파일.txt"},
        {QStringLiteral("2024.01.1"), "입금결과파일.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GiroOcr::reportPath(QStringLiteral("/start/"), c.date),
                  QStringLiteral("/start/") + QString::fromUtf8(c.name))
            << c.date.toStdString();
}

TEST(GiroOcr, TheReportIsWrittenByteForByteInCodePage949) {
    TempHome home;
    GiroOcr::Result r;
    r.reportLines = {QStringLiteral("Member.mdb  123  202401"), QStringLiteral("Member.mdb  총 : 1"), QString()};
    // Unlike the completed codes, these end up in a message that brings its own line break, which
    // explains the extra empty line after it in the expected bytes.
    r.notFound = {999, 12};
    r.completed = {123, 456};
    const QString folder = home.file(QStringLiteral("결과")) + u'/';
    QDir().mkpath(folder);
    const QString path = GiroOcr::reportPath(folder, QStringLiteral("2024.01.10"));
    EXPECT_EQ(path, folder + QStringLiteral("2024.01.10입금결과파일.txt"));
    GiroOcr::writeReport(path, r);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Cp949::encode(QStringLiteral(
                               "Member.mdb  123  202401\r\nMember.mdb  총 : 1\r\n\r\n\r\n"
                               "오류알림 999 12 ,(해당코드없음)\r\n\r\n123 456 입금처리 완료\r\n")));

    // Code 0 alone gives no notice, so its place in the report stays empty. mid(3) skips the three
    // report lines set above.
    r.notFound = {0};
    EXPECT_EQ(GiroOcr::reportText(r).mid(3), (QStringList{QString(), QString(), QStringLiteral("123 456 입금처리 완료")}));
    try {
        GiroOcr::writeReport(QStringLiteral("C:\\입금결과파일.txt"), r);
        // Reached only if writeReport returned without throwing; the failure has to arrive as an
        // AppError.
        ADD_FAILURE() << "a folder of another system was written";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, 76);
    }
}

TEST(GiroOcr, MessagesAndNameCheck) {
    EXPECT_EQ(GiroOcr::notFoundMessage({}), QString());
    EXPECT_EQ(GiroOcr::notFoundMessage({0}), QString());
    // Zero is listed once another code stands beside it; only a list of nothing but zeros stays
    // silent.
    EXPECT_EQ(GiroOcr::notFoundMessage({0, 5}), QStringLiteral("오류알림 0 5 ,(해당코드없음)\r\n"));
    GiroOcr::Result r;
    r.examined = 4;
    r.booked = 3;
    EXPECT_EQ(GiroOcr::summaryText(r, QStringLiteral("/a/GR15.txt")),
              QStringLiteral("4건 중 3건 입금체크 하였습니다(/a/GR15.txt)"));
    struct Case { const char* name; bool ok; };
    // The prefix may start with N and its case does not matter, but a blank inside it does. The
    // last case shows that folders in the path are ignored.
    for (const Case c : {Case{"GR15001", true}, {"ngr15x.txt", true}, {"gR15", true}, {"G R15", false},
                         {"/data/GR15/abc.txt", false}}) {
        EXPECT_EQ(GiroOcr::isGiroFileName(QString::fromUtf8(c.name)), c.ok) << c.name;
    }
}
