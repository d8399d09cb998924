/*
 * Checks an import that brings a member list workbook and a folder of ledger workbooks into the
 * member database. The first tests give in-memory sheets to the row scanner, the column mapper and
 * the dues reader; the later ones write workbook files into a temporary folder, run the import and
 * read the tables back. The list has to go in before the ledgers, because a ledger finds its
 * member through the code that the list import stored in 참고14. One Counts object passes through
 * both steps, and the closing message is made from its totals.
 */
#include "maintenance/LedgerImport.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "XlsxFixture.h"
#include "platform/dao/Dao.h"
#include "platform/xl/SheetReader.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// The scan starts at row 3. Row 4 is a single gap, and rows 6 to 14 make nine empty rows, so row
// 15 is still reached and the count starts again. Rows 16 to 25 make ten, which ends the scan
// before row 26.
TEST(LedgerImport, RowsRunUntilTheTenthEmptyRowInARow) {
    xl::SheetReader s;
    s.set(1, 1, QStringLiteral("제목"));
    s.set(3, 2, QStringLiteral("B만"));
    s.set(5, 9, QStringLiteral("I"));
    s.set(5, 10, QStringLiteral("J"));
    s.set(6, 10, QStringLiteral("J뿐"));  // beyond I: an empty row
    s.set(15, 1, QStringLiteral("아홉 칸 건너"));
    s.set(26, 1, QStringLiteral("열 칸 뒤"));
    QVector<int> rows;
    LedgerImport::forEachRow(s, 3, [&](int r) { rows << r; });
    EXPECT_EQ(rows, (QVector<int>{3, 5, 15}));
}

// Ten cells go in and fifteen columns come out: nine cells have a target column, column 6 has none
// and is dropped, and six columns are filled without any cell. Of those six only 일자 depends on an
// argument, the date, written as yyyy.MM.dd.
TEST(LedgerImport, MemberColumnsAndFixedValues) {
    xl::SheetReader s;
    const std::pair<int, const char*> cells[] = {{3, "123456"}, {4, "홍길동"}, {5, "e"},  {7, "g"},  {12, "02-1"},
                                                 {16, "p"},     {21, "u"},     {25, "서울"}, {26, "1층"}, {6, "버림"}};
    for (const auto& [c, v] : cells) s.set(3, c, QString::fromUtf8(v));
    const QVariantMap m = LedgerImport::memberColumns(s, 3, QDate(2025, 7, 9));
    const std::pair<const char*, const char*> expected[] = {
        {"참고14", "123456"}, {"성명", "홍길동"}, {"참고1", "e"},   {"참고2", "g"},       {"전화1", "02-1"},
        {"비고2", "p"},       {"참고3", "u"},     {"주소11", "서울"}, {"주소12", "1층"},     {"배달장소", "0"},
        {"인쇄추가", "1"},    {"가입년월일", ""}, {"납입유무", "1"}, {"분기구분", "0"},     {"일자", "2025.07.09"},
    };
    // Looking values up by name can't reveal a column too many, such as one carrying the text of
    // column 6; the size can.
    EXPECT_EQ(m.size(), int(std::size(expected)));
    // A missing key would also read as an empty string, so the entry for 가입년월일 relies on the size
    // check as well.
    for (const auto& [k, v] : expected) EXPECT_EQ(m.value(QString::fromUtf8(k)).toString(), QString::fromUtf8(v)) << k;
}

TEST(LedgerImport, LedgerRows) {
    // The three outcomes of duesRow: a filled optional, an empty optional for a row to pass over
    // quietly, and an AppError for an amount that must be reported.
    enum Use { Used, Unused, Refused };
    struct Case {
        const char *when, *amount, *date;
        Use use;
        int year, month;
        qint32 sum;
        bool paid;
    };
    // Months are stored from zero, so "2018.03" gives 2 and "2018.12" gives 11. A thousands comma
    // and a trailing 원 are accepted in the amount, while zero, negative and empty amounts make the
    // row unused, as do a year of 0000 and a month of 13. 2147483648 is one more than a qint32 can
    // hold.
    const Case cases[] = {
        {"2018.03", "12,000", "2018.03.25", Used, 2018, 2, 12000, true},
        {"2018.12", "5000원", "", Used, 2018, 11, 5000, false},
        {"2018.01", "0", "x", Unused},
        {"2018.01", "-300", "x", Unused},
        {"2018.01", "", "x", Unused},
        {"0000.01", "100", "x", Unused},
        {"abcd.01", "100", "x", Unused},
        {"2018.13", "100", "x", Unused},
        // No whole amount of a month: refused with the row, never a piece of it stored.
        {"2018.01", "없음", "x", Refused},
        {"2018.01", "1O,000", "x", Refused},
        {"2018.01", "3333.33333333333", "x", Refused},
        {"2018.01", "12500.5", "x", Refused},
        {"2018.01", "1E+20", "x", Refused},
        {"2018.01", "1.5만", "x", Refused},
        {"2018.01", "１５,０００", "x", Refused},
        {"2018.01", "2147483648", "x", Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.when) + " " + c.amount);
        xl::SheetReader s;
        s.set(2, 1, QString::fromUtf8(c.when));
        s.set(2, 5, QString::fromUtf8(c.amount));
        // An empty date leaves the cell unset, which is how an unpaid month looks: the row is
        // still used, with paid false and an empty date.
        if (*c.date) s.set(2, 7, QString::fromUtf8(c.date));
        if (c.use == Refused) {
            try {
                LedgerImport::duesRow(s, 2);
                ADD_FAILURE() << "read";
            } catch (const AppError& e) {
                // The message has to open with the sheet's row number, since importLedgers only
                // puts the file name in front of it.
                EXPECT_TRUE(e.description.startsWith(QStringLiteral("2행: "))) << e.description.toStdString();
            }
            continue;
        }
        const auto d = LedgerImport::duesRow(s, 2);
        ASSERT_EQ(d.has_value(), c.use == Used);
        // Unused rows have nothing further to compare, and reading through an empty optional would
        // be undefined.
        if (!d) continue;
        EXPECT_EQ(d->year, c.year);
        EXPECT_EQ(d->month, c.month);
        EXPECT_EQ(d->amount, c.sum);
        EXPECT_EQ(d->paid, c.paid);
        EXPECT_EQ(d->date, QString::fromUtf8(c.date));
    }
    // A formula's error in the amount cell.
    xl::SheetReader s;
    s.set(2, 1, QStringLiteral("2018.01"));
    s.setError(2, 5);
    EXPECT_THROW(LedgerImport::duesRow(s, 2), AppError);
    EXPECT_EQ(LedgerImport::ledgerCode(QStringLiteral("123456원장.xls")), QStringLiteral("123456"));
}

namespace {

// A database with empty member tables and an input folder beside it. home is declared before db so
// that db is destroyed first, while its folder still exists. The functions from next() and
// byCode() capture this, so they must not outlive the Folder.
struct Folder {
    TempHome home;
    dao::Database db;
    qint64 nextNumber = 1000000;
    Folder() {
        db = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
        fixture::createMemberTables(db);
        // The workbooks get a folder of their own, so importLedgers, which is given the whole
        // folder, doesn't meet m.mdb there.
        QDir().mkpath(home.file(QStringLiteral("in")));
    }
    QString in(const char* name) { return home.file(QStringLiteral("in/") + QString::fromUtf8(name)); }
    std::function<qint64()> next() {
        return [this] { return nextNumber++; };
    }
    // Several members may carry one code; min(codeman) settles on the lowest number. An aggregate
    // over no rows still returns one row holding null, which becomes nullopt here and means the
    // code has no member.
    std::function<std::optional<qint64>(const QString&)> byCode() {
        return [this](const QString& code) -> std::optional<qint64> {
            const QVariant v = db.Scalar(QStringLiteral("SELECT min(codeman) FROM 회원명부 WHERE 참고14 = ?"), {code});
            if (v.isNull()) return std::nullopt;
            return v.toLongLong();
        };
    }
    // Takes the month as stored, counted from zero. An empty list means there is no row for that
    // month, which the tests use to show that nothing was written.
    QVariantList dues(qint64 codeman, int month) {
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT 금액, 납입여부, 납입날짜 FROM 금액 WHERE 회원번호 = ? AND 년도 = 2018 AND 월 = ?"),
            dao::RecordsetType::Snapshot, {codeman, month});
        return rs.isEOF() ? QVariantList{} : rs.Values();
    }
};

}  // namespace

TEST(LedgerImport, TheListAddsMembersAndTheLedgersWriteTheirMonths) {
    Folder f;
    {
        // Each fixture sits in a block of its own, so it is destroyed before the import opens the
        // file.
        XlsxFixture list(f.in("회원목록.xls"));
        list.text(1, 3, QStringLiteral("제목")).text(2, 3, QStringLiteral("코드"));
        list.text(3, 3, QStringLiteral("123456")).text(3, 4, QStringLiteral("홍길동"));
        // A row with nothing but column B still becomes a member, the second of three; rows 1 and
        // 2 are headings and add none.
        list.text(4, 2, QStringLiteral("B만"));
        // The same code as row 3, so members 1000000 and 1000002 share it when the ledger looks
        // for its owner.
        list.text(5, 3, QStringLiteral("123456")).text(5, 4, QStringLiteral("둘째"));
    }
    {
        // The extension is in capitals here, and the file must be picked up all the same.
        XlsxFixture ledger(f.in("123456원장.XLS"));
        ledger.text(1, 1, QStringLiteral("년월"));
        ledger.text(2, 1, QStringLiteral("2018.03")).text(2, 5, QStringLiteral("12,000")).text(2, 7, QStringLiteral("2018.03.25"));
        ledger.text(3, 1, QStringLiteral("2018.04")).text(3, 5, QStringLiteral("0"));
        ledger.text(4, 1, QStringLiteral("2018.05")).text(4, 5, QStringLiteral("3000"));
        ledger.text(5, 1, QStringLiteral("2018.05")).text(5, 5, QStringLiteral("4000"));
    }
    {
        XlsxFixture other(f.in("999999원장.xls"));
        other.text(2, 1, QStringLiteral("2018.03")).text(2, 5, QStringLiteral("1"));
    }
    QFile broken(f.in("888888.xls"));  // no member of that code: never opened
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("junk");
    broken.close();
    fixture::addDues(f.db, 999, 2018, 0, 1, 0, QString());
    LedgerImport::Counts c;
    LedgerImport::importMembers(f.db, f.in("회원목록.xls"), QDate(2025, 7, 9), f.next(), c);
    EXPECT_EQ(c.members, 3);
    EXPECT_EQ(f.db.Scalar(QStringLiteral("SELECT 성명 FROM 회원명부 WHERE codeman = 1000000")).toString(), QStringLiteral("홍길동"));
    EXPECT_EQ(f.db.Scalar(QStringLiteral("SELECT 납입유무 FROM 회원명부 WHERE codeman = 1000001")).toString(), QStringLiteral("1"));
    // Month 2 is also in the ledger, so its 500 must give way to 12000; month 6 is not, so its 700
    // must survive.
    fixture::addDues(f.db, 1000000, 2018, 2, 500, 0, QString());
    fixture::addDues(f.db, 1000000, 2018, 6, 700, 0, QString());
    LedgerImport::importLedgers(f.db, f.home.file(QStringLiteral("in")), f.byCode(), c);
    // Counts rows handled, not months stored: 2018.03 and the two rows for 2018.05 make three,
    // though they leave only two months behind. The zero amount of 2018.04 is not counted.
    EXPECT_EQ(c.dues, 3);
    // Files whose code has no member are passed over and are not failures.
    EXPECT_EQ(c.failed, 0);
    EXPECT_EQ(f.dues(1000000, 2), (QVariantList{12000, 1, QStringLiteral("2018.03.25")}));
    EXPECT_EQ(f.dues(1000000, 3), QVariantList{});
    EXPECT_EQ(f.dues(1000000, 4).value(0).toInt(), 4000);  // the row handled last wins
    EXPECT_EQ(f.dues(1000000, 4).value(1).toInt(), 0);
    EXPECT_EQ(f.dues(1000000, 6).value(0).toInt(), 700);
    EXPECT_EQ(f.dues(1000002, 2), QVariantList{});  // the first member of the code takes the rows
    EXPECT_EQ(LedgerImport::closingMessage(c), QStringLiteral("결합이 완료되었습니다.\r\n회원 3명, 금액 3건"));
}

// Rows 2 to 8 each hold an amount that can't be stored whole, some as text and some as numeric
// cells, and row 9 holds a good one. A refused row must not stop the rows after it.
TEST(LedgerImport, AmountsThatAreNoWholeAmountAreCountedAsFailuresAndNothingOfThemIsStored) {
    Folder f;
    fixture::addMember(f.db, 1000000, {{"참고14", QStringLiteral("123456")}});
    {
        XlsxFixture ledger(f.in("123456원장.xls"));
        ledger.text(2, 1, QStringLiteral("2018.01")).text(2, 5, QStringLiteral("1O,000"));
        ledger.text(3, 1, QStringLiteral("2018.02")).number(3, 5, 12500.5);
        ledger.text(4, 1, QStringLiteral("2018.03")).number(4, 5, 1e20);
        ledger.text(5, 1, QStringLiteral("2018.04")).number(5, 5, 10000.0 / 3);
        ledger.text(6, 1, QStringLiteral("2018.05")).text(6, 5, QStringLiteral("1.5만"));
        ledger.text(7, 1, QStringLiteral("2018.06")).text(7, 5, QStringLiteral("１５,０００"));
        ledger.text(8, 1, QStringLiteral("2018.07")).number(8, 5, 2147483648.0);
        ledger.text(9, 1, QStringLiteral("2018.08")).number(9, 5, 30000);
    }
    LedgerImport::Counts c;
    LedgerImport::importLedgers(f.db, f.home.file(QStringLiteral("in")), f.byCode(), c);
    EXPECT_EQ(c.dues, 1);
    EXPECT_EQ(c.failed, 7);
    // Only the earliest failure is kept, here row 2, with the file name ahead of the text that
    // duesRow threw.
    EXPECT_TRUE(c.firstError.startsWith(QStringLiteral("123456원장.xls 2행: "))) << c.firstError.toStdString();
    // Months 0 to 6 are the refused rows 2018.01 to 2018.07; month 7 below is 2018.08, the one
    // amount stored.
    for (int m = 0; m < 7; ++m) EXPECT_EQ(f.dues(1000000, m), QVariantList{}) << m;
    EXPECT_EQ(f.dues(1000000, 7).value(0).toInt(), 30000);
    // The third line of the message appears only when something failed.
    EXPECT_EQ(LedgerImport::closingMessage(c),
              QStringLiteral("결합이 완료되었습니다.\r\n회원 0명, 금액 1건\r\n7건은 처리하지 못했습니다"));
}

// A value too long for its column sends the member in column by column: the
// columns go to the row just added, not to another member of its number.
TEST(LedgerImport, AMemberAddedColumnByColumnLeavesAnotherOfItsNumberAlone) {
    Folder f;
    // Takes 1000000, the first number next() hands out, so the imported member is bound to share
    // it.
    fixture::addMember(f.db, 1000000, {{"성명", QStringLiteral("기존")}});
    {
        XlsxFixture list(f.in("회원목록.xls"));
        list.text(3, 3, QStringLiteral("123456")).text(3, 4, QStringLiteral("새회원"));
        list.text(3, 12, QString(21, u'1'));  // 전화1 holds 20
    }
    LedgerImport::Counts c;
    LedgerImport::importMembers(f.db, f.in("회원목록.xls"), QDate(2025, 7, 9), f.next(), c);
    // The one row counts on both sides: the member was added, and the column that did not fit is a
    // failure.
    EXPECT_EQ(c.members, 1);
    EXPECT_EQ(c.failed, 1);
    // The names are read in rowid order, the order of insertion, because codeman can't tell these
    // two rows apart.
    EXPECT_EQ(fixture::columnTexts(f.db, QStringLiteral("SELECT 성명 FROM 회원명부 ORDER BY rowid")),
              (QStringList{"기존", "새회원"}));
}

TEST(LedgerImport, UnreadableWorkbooksAddNothing) {
    Folder f;
    QFile list(f.in("목록.xls"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("not a workbook");
    list.close();
    LedgerImport::Counts c;
    // An unreadable list ends the import with an exception, whereas an unreadable ledger, further
    // down, is only counted.
    EXPECT_ANY_THROW(LedgerImport::importMembers(f.db, f.in("목록.xls"), QDate(2025, 7, 9), f.next(), c));
    fixture::addMember(f.db, 5, {{"참고14", QStringLiteral("목록.xls")}});
    // This lookup answers 5 for any code, so the broken file is not skipped for want of a member
    // and really gets opened.
    LedgerImport::importLedgers(f.db, f.home.file(QStringLiteral("in")), [](const QString&) { return qint64(5); }, c);
    EXPECT_EQ(c.failed, 1);
    EXPECT_EQ(LedgerImport::closingMessage(c), QStringLiteral("결합이 완료되었습니다.\r\n회원 0명, 금액 0건\r\n1건은 처리하지 못했습니다"));
}
