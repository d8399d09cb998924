/*
 * Checks the payer and non-payer workbooks in two stages. Most tests call build and look at the
 * sheet in memory, where rows and columns count from 1. The others run pExcelMi or pExcelNap,
 * which take their search from global variables, write a file and hand it to the URL opener, and
 * then read that file back. The fake screen supplies the database, the list and the six members
 * that the row numbers rely on.
 */
#include "dues/PayersWorkbook.h"

#include "PayStatusHostFake.h"
#include "TestSupport.h"
#include "WorkbookCheck.h"
#include "shared/FindState.h"
#include "platform/sys/Sys.h"
#include "platform/xl/SheetReader.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

using namespace duesfx;
using PayersWorkbook::Kind;

namespace {

// Column A..F of a row, "" for an empty cell.
QStringList row(const PayersWorkbook::Sheet& s, int r, int cols = 6) {
    // An empty cell and a cell with empty text look the same here. Use isNull on the cell where
    // the difference matters.
    QStringList out;
    for (int c = 1; c <= cols; ++c) out << s.at(r, c).toString();
    return out;
}

TEST(PayersWorkbook, UnpaidMonthHasOneRowPerListedMemberAndTheTotal) {
    TempHome home;
    FakeHost host(home.file(u("Member.mdb")));
    // The last three texts are the month, the flag for counting up to that month, and the mode.
    // Row 1 holds the title, row 3 the headings, rows 4 to 9 the six members, row 10 stays empty
    // and row 11 has the total.
    const auto s = PayersWorkbook::build(Kind::Unpaid, host.db, host.list, u("2024"), u("1"), u("0"), u("0"));
    EXPECT_EQ(s.at(1, 2).toString(), u("2024년1월 미납내역"));
    EXPECT_EQ(row(s, 3, 5), (QStringList{u("코드"), u("회사명"), u("성명"), u("전화"), u("1월")}));
    // The whole list, in its order (가 나 다 라 마 바); a missing row leaves E empty.
    EXPECT_EQ(row(s, 4, 5), (QStringList{u("1000"), u("가상사"), u("가"), u("010-1000000"), u("10000")}));
    EXPECT_EQ(s.at(5, 5).toString(), u("10000"));  // 나's January row, whatever its state
    EXPECT_TRUE(s.at(6, 5).isNull());              // amount 0 shows nothing
    EXPECT_TRUE(s.at(7, 5).isNull());              // no row
    EXPECT_EQ(s.at(9, 3).toString(), u("바"));
    EXPECT_TRUE(row(s, 10).join(QString()).isEmpty());
    EXPECT_EQ(s.at(11, 1).toString(), u("미납합계:"));
    // 가 and 나 make 20000, so the remaining 3000 come from 마 and 바 in rows 8 and 9.
    EXPECT_EQ(s.at(11, 5).toLongLong(), 23000);
}

TEST(PayersWorkbook, UpToTheMonthSumsWhatIsStillOwed) {
    TempHome home;
    FakeHost host(home.file(u("Member.mdb")));
    // With the flag set, column E holds a sum over the months up to March, and its heading names
    // that month.
    const auto s = PayersWorkbook::build(Kind::Unpaid, host.db, host.list, u("2024"), u("3"), u("1"), u("0"));
    EXPECT_EQ(s.at(3, 5).toString(), u("미납액(3월 기준)"));
    EXPECT_EQ(s.at(4, 5).toLongLong(), 10000);  // 가: April is after March
    EXPECT_TRUE(s.at(5, 5).isNull());           // 나 paid
    EXPECT_TRUE(s.at(6, 5).isNull());           // 다: only a zero row
    EXPECT_EQ(s.at(8, 5).toLongLong(), 7000);   // 마: December of the year before
    EXPECT_EQ(s.at(9, 5).toLongLong(), 2000);   // 바: March itself
    // 10000 + 7000 + 2000 leaves nothing for 라 in row 7.
    EXPECT_EQ(s.at(11, 5).toLongLong(), 19000);
}

TEST(PayersWorkbook, PaidMonthHasTheDatesAndAnEmptyZeroTotal) {
    TempHome home;
    FakeHost host(home.file(u("Member.mdb")));
    auto s = PayersWorkbook::build(Kind::Paid, host.db, host.list, u("2024"), u("1"), u("0"), u("1"));
    EXPECT_EQ(s.at(1, 2).toString(), u("2024년1월 납입내역"));
    EXPECT_EQ(row(s, 3).mid(4), (QStringList{u("1월"), u("납입날짜")}));
    // Row 5 is 나. The payer sheet has the payment date in column F, which the non-payer sheet
    // lacks.
    EXPECT_EQ(row(s, 5).mid(4), (QStringList{u("10000"), u("2024.01.05")}));
    EXPECT_EQ(s.at(11, 1).toString(), u("납입합계:"));

    // Nothing found for the month: the total cell stays empty.
    s = PayersWorkbook::build(Kind::Paid, host.db, host.list, u("2024"), u("9"), u("0"), u("1"));
    EXPECT_EQ(s.at(11, 1).toString(), u("납입합계:"));
    // A total of zero is left out, not written as 0, while its caption still stands in row 11.
    EXPECT_TRUE(s.at(11, 5).isNull());
}

TEST(PayersWorkbook, WorkbookIsWrittenOpenedAndTheListPutBack) {
    TempHome home;
    ScriptedUi boxes;
    QList<QUrl> opened;
    // The opener captures a local list by reference, so it has to be reset before the test ends.
    sys::setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    FakeHost host(home.file(u("Member.mdb")));
    // Making the workbook walks through the whole list. Starting on the third row shows that the
    // old position is restored and the list not merely rewound.
    host.list.setAbsolutePosition(2);
    // No search runs before this, so the month, the flag and the mode are set by hand.
    gFindFrom = u("1");
    gFindTo = u("0");
    gFindMode = u("0");
    pExcelMi(host);
    sys::setUrlOpener({});
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(host.list.AbsolutePosition(), 2);
    EXPECT_EQ(host.printTag, u("2"));
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(host.calls, (QStringList{u("hidden"), u("shown")}));
    // Busy is set before the views are hidden and cleared only after they are shown again.
    EXPECT_EQ(host.busyWhileHidden, (QVector<bool>{true, true}));
    ASSERT_EQ(opened.size(), 1);
    const QString path = opened[0].toLocalFile();
    EXPECT_EQ(QFileInfo(path).dir().dirName(), u("Excel"));
    const xl::SheetReader book = xl::SheetReader::openFirstSheet(path);
    EXPECT_EQ(book.text(1, 2), u("2024년1월 미납내역"));
    EXPECT_EQ(book.text(4, 3), u("가"));
    EXPECT_EQ(book.text(4, 5), u("10000"));
    EXPECT_EQ(book.text(11, 1), u("미납합계:"));
    // The reader returns the stored number without a separator. LibreOffice below applies the cell
    // format and gives 23,000 for the same cell.
    EXPECT_EQ(book.text(11, 5), u("23000"));

    const QList<QStringList> lo = workbook::libreOfficeRows(path);
    // A skip ends the test at this point, so the checks that need no outside program stand above
    // it.
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(lo.isEmpty()) << "LibreOffice ran but wrote nothing";
    EXPECT_EQ(lo[0].value(1), u("2024년1월 미납내역"));
    // These rows count from 0, so index 3 is sheet row 4 and index 10 is the total in row 11.
    EXPECT_EQ(lo[3].mid(0, 5), (QStringList{u("1000"), u("가상사"), u("가"), u("010-1000000"), u("10,000")}));
    EXPECT_EQ(lo[10].value(4), u("23,000"));
}

TEST(PayersWorkbook, AFailureIsToldAndTheBusyFlagCleared) {
    TempHome home;
    ScriptedUi boxes;
    FakeHost host(home.file(u("Member.mdb")));
    // A plain file with the folder's name keeps the folder from being created, which makes the
    // export fail.
    home.write(u("Excel"), "a file where the folder should be");
    gFindFrom = u("1");
    gFindTo = u("0");
    gFindMode = u("1");
    pExcelNap(host);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, ui::Icon::Information);
    // The flag has to be cleared on the error path too, or the screen would stay busy.
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(QString::fromUtf8(home.read(u("Log/") + sys::today().toString(u("yyyyMMdd")) + u(".log")))
                    .contains(u("Top\tpExcelNap\t75\t")));
}

}  // namespace

namespace {

TEST(PayersWorkbook, CustomerVariantsAddAndReplaceColumns) {
    TempHome home;
    FakeHost host(home.file(u("Member.mdb")));
    host.db.Execute(u("UPDATE 회원명부 SET 주소11 = '회사1', 주소12 = '회사2', 주소21 = '집1', 주소22 = '', "
                      "일자 = '2024.01.01', 이메일 = 'a@b', 참고14 = '1612345678' WHERE 성명 = '가'"));
    host.db.Execute(u("UPDATE 회원명부 SET 참고14 = '16123' WHERE 성명 = '나'"));
    // Opened again so that the list is read after the updates above.
    host.list = host.db.OpenRecordset(u("Select * from 회원명부 order by 성명"));
    // The caption repeats the field number it was asked for, so the expected headings show which
    // fields were used.
    const auto caption = [](int k) { return u("칸%1").arg(k); };
    struct Case {
        Kind kind;
        const char* organisation;
        const char* user;
        const char* dbName;
        QStringList head;  // row 3, A..J
        QStringList first;  // 가's row 4, A..J
    };
    // The first two cases differ only in organisation: one adds a code and an address, the other
    // nothing, although the names share a part. In the third the user name wins over the
    // organisation and brings four captioned columns instead. In the fourth the year and address
    // replace the company and phone, and the added columns move one to the right of the payment
    // date. In the last the database name alone shortens the code.
    const Case cases[] = {
        {Kind::Unpaid, "온새환경협회", "x", "Member.mdb",
         {u("코드"), u("회사명"), u("성명"), u("전화"), u("1월"), u("코드"), u("주소"), u(""), u(""), u("")},
         {u("1612345678"), u("가상사"), u("가"), u("010-1000000"), u("10000"), u("1612345678"), u("집1 "), u(""), u(""), u("")}},
        {Kind::Unpaid, "우리온새환경", "x", "Member.mdb",
         {u("코드"), u("회사명"), u("성명"), u("전화"), u("1월"), u(""), u(""), u(""), u(""), u("")},
         {u("1612345678"), u("가상사"), u("가"), u("010-1000000"), u("10000"), u(""), u(""), u(""), u(""), u("")}},
        {Kind::Unpaid, "온새환경협회", "hoewon", "Member.mdb",
         {u("코드"), u("회사명"), u("성명"), u("전화"), u("1월"), u("칸0"), u("칸16"), u("칸19"), u("칸3"), u("")},
         {u("1612345678"), u("가상사"), u("가"), u("010-1000000"), u("10000"), u("2024.01.01"), u("a@b"), u("1"), u("회사1"), u("")}},
        {Kind::Paid, "푸른들마을", "kgh3920416", "Member.mdb",
         {u("코드"), u("년도"), u("성명"), u("주소"), u("1월"), u("납입날짜"), u("칸0"), u("칸16"), u("칸19"), u("칸3")},
         {u("1612345678"), u("1"), u("가"), u("회사1 회사2"), u("10000"), u(""), u("2024.01.01"), u("a@b"), u("1"), u("회사1")}},
        {Kind::Paid, "x", "x", "푸른들2020_03_본.mdb",
         {u("코드"), u("회사명"), u("성명"), u("전화"), u("1월"), u("납입날짜"), u(""), u(""), u(""), u("")},
         {u("2345678"), u("가상사"), u("가"), u("010-1000000"), u("10000"), u(""), u(""), u(""), u(""), u("")}},
    };
    for (const Case& c : cases) {
        // The payer workbook takes the month's row of whoever the list holds.
        const auto s = PayersWorkbook::build(c.kind, host.db, host.list, u("2024"), u("1"), u("0"), u("0"),
                                             {u(c.organisation), u(c.user), u(c.dbName), caption});
        EXPECT_EQ(row(s, 3, 10), c.head) << c.organisation << " " << c.user;
        EXPECT_EQ(row(s, 4, 10), c.first) << c.organisation << " " << c.user;
        // The short code beginning "16" stays whole even in the payer file of that name.
        EXPECT_EQ(s.at(5, 1).toString(), u("16123")) << c.dbName;
    }
}

TEST(PayersWorkbook, TheAmountFormatCoversEveryRowDownToTheTotal) {
    TempHome home;
    FakeHost host(home.file(u("Member.mdb")));
    const auto s = PayersWorkbook::build(Kind::Unpaid, host.db, host.list, u("2024"), u("1"), u("0"), u("0"));
    EXPECT_EQ(s.formatFrom, 4);
    // Six members fill rows 4 to 9. The format also covers the empty row 10 and the total in row
    // 11.
    EXPECT_EQ(s.formatTo, 11);
    const QString path = home.file(u("f.xlsx"));
    {
        // The block ends the writer's life after close, before the file is unpacked below.
        xl::XlWriter book(path);
        PayersWorkbook::write(s, book);
        book.close();
    }
    SKIP_WITHOUT_TOOL(hasProgram("unzip"), "unzip");
    ASSERT_FALSE(workbook::part(path).isEmpty()) << "unzip found no sheet in the workbook";
    // These cells must exist in the file because they carry the format, but hold no number. A
    // written 0 would show up here.
    for (const char* ref : {"E6", "E7", "E10"}) {  // zero, no row, the empty row
        const workbook::Look l = workbook::look(path, u(ref));
        EXPECT_FALSE(l.missing) << ref;
        EXPECT_FALSE(l.number) << ref;
    }
    EXPECT_TRUE(workbook::look(path, u("E11")).number);
    // The format ends with the total, so the next row has no cell.
    EXPECT_TRUE(workbook::look(path, u("E12")).missing);
}

}  // namespace

namespace {

TEST(PayersWorkbook, TheCumulativeAndThePayerWorkbooksOpenInLibreOffice) {
    TempHome home;
    ScriptedUi boxes;
    QStringList opened;
    sys::setUrlOpener([&](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });
    FakeHost host(home.file(u("Member.mdb")));
    // March with the flag set gives the cumulative sheet. The globals are set again before the
    // second export, which wants January alone.
    gFindFrom = u("3");
    gFindTo = u("1");
    gFindMode = u("0");
    pExcelMi(host);
    gFindFrom = u("1");
    gFindTo = u("0");
    gFindMode = u("1");
    pExcelNap(host);
    sys::setUrlOpener({});
    // Both exports run before either file is read, so the first file must survive the second
    // export.
    ASSERT_EQ(opened.size(), 2);
    const QList<QStringList> upTo = workbook::libreOfficeRows(opened[0]);
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(upTo.isEmpty()) << "LibreOffice ran but wrote nothing";
    EXPECT_EQ(upTo[2].value(4), u("미납액(3월 기준)"));
    EXPECT_EQ(upTo[7].value(4), u("7,000"));
    EXPECT_EQ(upTo[10].mid(0, 5), (QStringList{u("미납합계:"), u(""), u(""), u(""), u("19,000")}));
    const QList<QStringList> paid = workbook::libreOfficeRows(opened[1]);
    EXPECT_EQ(paid[0].value(1), u("2024년1월 납입내역"));
    // Index 4 is sheet row 5, the member 나, with amount and payment date.
    EXPECT_EQ(paid[4].mid(4, 2), (QStringList{u("10,000"), u("2024.01.05")}));
    EXPECT_EQ(paid[10].value(0), u("납입합계:"));
}

}  // namespace
