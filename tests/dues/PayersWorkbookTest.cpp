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
    QStringList out;
    for (int c = 1; c <= cols; ++c) out << s.at(r, c).toString();
    return out;
}

TEST(PayersWorkbook, UnpaidMonthHasOneRowPerListedMemberAndTheTotal) {
    TempHome home;
    FakeHost host(home.file(u("Member.mdb")));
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
    EXPECT_EQ(s.at(11, 5).toLongLong(), 23000);
}

TEST(PayersWorkbook, UpToTheMonthSumsWhatIsStillOwed) {
    TempHome home;
    FakeHost host(home.file(u("Member.mdb")));
    const auto s = PayersWorkbook::build(Kind::Unpaid, host.db, host.list, u("2024"), u("3"), u("1"), u("0"));
    EXPECT_EQ(s.at(3, 5).toString(), u("미납액(3월 기준)"));
    EXPECT_EQ(s.at(4, 5).toLongLong(), 10000);  // 가: April is after March
    EXPECT_TRUE(s.at(5, 5).isNull());           // 나 paid
    EXPECT_TRUE(s.at(6, 5).isNull());           // 다: only a zero row
    EXPECT_EQ(s.at(8, 5).toLongLong(), 7000);   // 마: December of the year before
    EXPECT_EQ(s.at(9, 5).toLongLong(), 2000);   // 바: March itself
    EXPECT_EQ(s.at(11, 5).toLongLong(), 19000);
}

TEST(PayersWorkbook, PaidMonthHasTheDatesAndAnEmptyZeroTotal) {
    TempHome home;
    FakeHost host(home.file(u("Member.mdb")));
    auto s = PayersWorkbook::build(Kind::Paid, host.db, host.list, u("2024"), u("1"), u("0"), u("1"));
    EXPECT_EQ(s.at(1, 2).toString(), u("2024년1월 납입내역"));
    EXPECT_EQ(row(s, 3).mid(4), (QStringList{u("1월"), u("납입날짜")}));
    EXPECT_EQ(row(s, 5).mid(4), (QStringList{u("10000"), u("2024.01.05")}));
    EXPECT_EQ(s.at(11, 1).toString(), u("납입합계:"));

    // Nothing found for the month: the total cell stays empty.
    s = PayersWorkbook::build(Kind::Paid, host.db, host.list, u("2024"), u("9"), u("0"), u("1"));
    EXPECT_EQ(s.at(11, 1).toString(), u("납입합계:"));
    EXPECT_TRUE(s.at(11, 5).isNull());
}

TEST(PayersWorkbook, WorkbookIsWrittenOpenedAndTheListPutBack) {
    TempHome home;
    ScriptedUi boxes;
    QList<QUrl> opened;
    sys::setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    FakeHost host(home.file(u("Member.mdb")));
    host.list.setAbsolutePosition(2);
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
    EXPECT_EQ(host.busyWhileHidden, (QVector<bool>{true, true}));
    ASSERT_EQ(opened.size(), 1);
    const QString path = opened[0].toLocalFile();
    EXPECT_EQ(QFileInfo(path).dir().dirName(), u("Excel"));
    const xl::SheetReader book = xl::SheetReader::openFirstSheet(path);
    EXPECT_EQ(book.text(1, 2), u("2024년1월 미납내역"));
    EXPECT_EQ(book.text(4, 3), u("가"));
    EXPECT_EQ(book.text(4, 5), u("10000"));
    EXPECT_EQ(book.text(11, 1), u("미납합계:"));
    EXPECT_EQ(book.text(11, 5), u("23000"));

    const QList<QStringList> lo = workbook::libreOfficeRows(path);
    if (lo.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    EXPECT_EQ(lo[0].value(1), u("2024년1월 미납내역"));
    EXPECT_EQ(lo[3].mid(0, 5), (QStringList{u("1000"), u("가상사"), u("가"), u("010-1000000"), u("10,000")}));
    EXPECT_EQ(lo[10].value(4), u("23,000"));
}

TEST(PayersWorkbook, AFailureIsToldAndTheBusyFlagCleared) {
    TempHome home;
    ScriptedUi boxes;
    FakeHost host(home.file(u("Member.mdb")));
    home.write(u("Excel"), "a file where the folder should be");
    gFindFrom = u("1");
    gFindTo = u("0");
    gFindMode = u("1");
    pExcelNap(host);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, ui::Icon::Information);
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(QString::fromUtf8(home.read(u("Log/") + sys::today().toString(u("yyyyMMdd")) + u(".log")))
                    .contains(u("Top\tpExcelNap\t75\t")));
}

}  // namespace
