/*
 * Checks the splitting of an amount into supply and tax, the workbooks that TaxInvoice::write
 * makes, and the part of the frmViri window that starts it. The fixture opens a member database in
 * a temporary home folder; a test adds members and dues, calls selectAll() to fill the grid, runs
 * the walk and reads the saved workbooks back. Months are counted from zero in the dues, in
 * write() and in the month box, so 4 is May. The walk changes the grid's selection, so a second
 * run needs selectAll() again.
 */
#include "print/giro/TaxInvoice.h"

#include "LayoutCheck.h"
#include "MemberFixture.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "WorkbookCheck.h"
#include "cms/CmsMonth.h"
#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "platform/xl/SheetReader.h"
#include "print/giro/frmViri.h"
#include "shared/Account.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/UserInfo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The fixed year makes the results exact: month index 4 with this year gives 202405.
class Screen : public ViriScreen {
public:
    QString fieldCaption(int n) const override { return u("항목%1").arg(n); }
    QString workYear() const override { return u("2024"); }
};

// The main list over the member file, its grid selection and what the walk did to it.
struct Grid : CountHost {
    dao::Recordset list;
    QVector<dao::Bookmark> rows;
    QStringList views;
    QVector<dao::Bookmark> selection() const override { return rows; }
    dao::Recordset& listRecordset() override { return list; }
    void setSelection(const QVector<dao::Bookmark>& r) override { rows = r; }
    // Each call is logged, so a test can prove that the list was hidden first and shown again at
    // the end, also after an exception.
    void showListViews(bool shown) override { views << (shown ? u("shown") : u("hidden")); }
    QList<qint64> selected() const {
        QList<qint64> out;
        // The member number is read from the last column of the list's row, so the tests depend on
        // that column order.
        for (dao::Bookmark b : rows) out << list.ValuesAt(list.PositionOf(b)).last().toLongLong();
        return out;
    }
};

class TaxInvoiceTest : public ::testing::Test {
protected:
    // The opener catches folder openings in a list instead of starting a desktop program. It
    // captures this, so it must not outlive the fixture.
    TaxInvoiceTest() {
        fixture::openMemberFolder(home.file(QString()));
        QDir(gAppPath).mkpath(u("옵션"));
        sys::setUrlOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
    }
    // The opener is replaced first because it points into this object. The recordset is closed
    // before the database it was opened from.
    ~TaxInvoiceTest() override {
        sys::setUrlOpener({});
        grid.list.Close();
        gDbMember.Close();
    }
    // A member with a registration number in 비고2 and the given columns.
    void member(qint64 n, const QVariantMap& extra = {}) {
        // With its hyphens removed the number has ten digits: member 8 has 123-45-67898, which the
        // workbook shows as 1234567898. The blanks after the second address part are there to be
        // trimmed.
        QVariantMap c = {{u("성명"), u("대표%1").arg(n)}, {u("회사명"), u("상호%1").arg(n)}, {u("비고2"), u("123-45-6789%1").arg(n % 10)},
                         {u("주소11"), u("서울 중구")}, {u("주소12"), u("1층  ")}, {u("이메일"), u("m%1@example.org").arg(n)}};
        // Inserting an existing key replaces its value, so a test can override a default column
        // such as 비고2.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it) c.insert(it.key(), it.value());
        fixture::addMember(gDbMember, n, c);
    }
    // Members 1..n who paid May, all selected.
    void payingMembers(qint64 count) {
        dao::Transaction t(gDbMember);
        for (qint64 n = 1; n <= count; ++n) {
            member(n);
            fixture::addDues(gDbMember, n, 2024, 4, 1100, 1, u("2024.05.03"));
        }
        t.commit();
        selectAll();
    }
    // Bookmarks are taken from the recordset opened here, so this must run after the members are
    // added. Ascending member numbers make the highest one the last selected.
    void selectAll() {
        grid.list = gDbMember.OpenRecordset(u("SELECT * FROM 회원명부 ORDER BY codeman"));
        grid.rows.clear();
        for (int i = 0; i < grid.list.RecordCount(); ++i) grid.rows << grid.list.BookmarkAt(i);
    }
    QString book(int n = 0) const { return TaxInvoice::bookPath(u("2024-05 세금계산서"), n); }
    // Rows and columns count from one, as in the sheet: row 7, column 4 is D7.
    QStringList cells(const QString& path, int row, const QVector<int>& cols) const {
        const xl::SheetReader s = xl::SheetReader::openFirstSheet(path);
        QStringList out;
        for (int c : cols) out << s.text(row, c);
        return out;
    }

    TempHome home;
    ScriptedUi boxes;
    Grid grid;
    QStringList opened;
};

TEST(TaxInvoice, TheSplitRoundsBothPartsAndTheyAddUpToTheAmount) {
    // 15 divided by 1.1 is 13.64 and rounds to 14, its tax 1.36 rounds to 1. Cutting off the
    // decimals would give 13 and 1, one short of the amount.
    const qint64 cases[][3] = {{15, 14, 1}, {10000, 9091, 909}, {5500, 5000, 500}, {11, 10, 1}, {1, 1, 0}};
    for (const auto& c : cases) {
        const TaxInvoice::Split s = TaxInvoice::split(c[0]);
        EXPECT_EQ(s.supply, c[1]) << c[0];
        EXPECT_EQ(s.tax, c[2]) << c[0];
    }
    // The exact parts are ten elevenths and one eleventh. When they are not whole, their fractions
    // add up to one and neither can be exactly a half, so just one part rounds up and the sum
    // holds.
    for (qint64 a = 1; a < 3000; ++a) {
        const TaxInvoice::Split s = TaxInvoice::split(a);
        ASSERT_EQ(s.supply + s.tax, a) << a;
    }
}

TEST_F(TaxInvoiceTest, TheToggleSetsTheMonthTheDateAndTheCaption) {
    Screen screen;
    frmViri w(screen, 0, &grid);
    w.cboMonth->setCurrentIndex(4);
    w.xCmdTax->click();
    EXPECT_EQ(gCmsMonth, u("202405"));
    EXPECT_FALSE(w.xFrameTax->isHidden());
    EXPECT_EQ(w.xDtStart->date(), sys::today());
    EXPECT_EQ(w.xDtTax->date(), QDate(2024, 5, 25));
    EXPECT_EQ(w.xCmdTaxBal->text(), u("2024-05 세금계산서 발급"));
    // These 13 characters, seven for the month, a blank and five for the word, are the title the
    // other tests pass to write() and bookPath().
    EXPECT_EQ(w.xCmdTaxBal->text().left(13), u("2024-05 세금계산서"));
    layout::show(w);
    EXPECT_THAT(layout::problems(&w, {{w.txtInput, w.cboItem}, {w.xTxtOver}, {w.txtPersent}}), ::testing::IsEmpty());
    EXPECT_TRUE(w.xCmdKaSang->isHidden());
    EXPECT_TRUE(w.xFrameKaSang->isHidden());

    // A month chosen while the frame is shown moves the date and the name with it.
    w.cboMonth->setCurrentIndex(5);
    EXPECT_EQ(w.xDtTax->date(), QDate(2024, 6, 25));
    EXPECT_EQ(w.xCmdTaxBal->text(), u("2024-06 세금계산서 발급"));
    // Hiding the frame leaves the chosen month in gCmsMonth.
    w.xCmdTax->click();
    EXPECT_TRUE(w.xFrameTax->isHidden());
    EXPECT_EQ(gCmsMonth, u("202406"));

    // The electronic-payment frame shares the strip: one of the two shows.
    w.xCmdTax->click();
    w.xCmdCd->click();
    EXPECT_TRUE(w.xFrameTax->isHidden());
    EXPECT_FALSE(w.xFrameCd->isHidden());
    w.xCmdTax->click();
    EXPECT_TRUE(w.xFrameCd->isHidden());
    EXPECT_THAT(layout::problems(&w, {{w.txtInput, w.cboItem}, {w.xTxtOver}, {w.txtPersent}}), ::testing::IsEmpty());
    w.close();
}

TEST_F(TaxInvoiceTest, TheWalkSkipsNarrowsAndAddsTheMonthsPaidOnTheSameDate) {
    // Member 1 is paid on one day for several months: 10000 + 4000 + 3000 + 5000 = 22000, split
    // into 20000 and 2000. The three rows marked as another day, not paid and after the month must
    // not enter that sum.
    member(1);
    fixture::addDues(gDbMember, 1, 2024, 4, 10000, 1, u("2024.05.03"));
    fixture::addDues(gDbMember, 1, 2024, 3, 4000, 1, u("2024.05.03"));
    fixture::addDues(gDbMember, 1, 2024, 2, 3000, 1, u("2024.05.03"));
    fixture::addDues(gDbMember, 1, 2023, 11, 5000, 1, u("2024-05-03"));  // an older import's form, a year before
    fixture::addDues(gDbMember, 1, 2024, 1, 2000, 1, u("2024.02.01"));   // another day
    fixture::addDues(gDbMember, 1, 2024, 0, 1000, 0, u("2024.05.03"));   // not paid
    fixture::addDues(gDbMember, 1, 2024, 5, 6000, 1, u("2024.05.03"));   // after the month
    // Members 2 and 3 also have a paid row for May, added further down, so only these column
    // values can take them out of the selection.
    member(2, {{u("납입유무"), u("2")}});
    member(3, {{u("입력일시"), u("1")}});
    member(4);  // no row for the month
    // Eight digits instead of ten: the member stays selected but gets no row, like member 6
    // without a payment date and member 7 with an amount of 0.
    member(5, {{u("비고2"), u("123-45-678")}});
    fixture::addDues(gDbMember, 5, 2024, 4, 10000, 1, u("2024.05.03"));
    member(6);
    fixture::addDues(gDbMember, 6, 2024, 4, 10000, 1, QString());
    member(7);
    fixture::addDues(gDbMember, 7, 2024, 4, 0, 1, u("2024.05.03"));
    // The blanks around the first part and the empty second part must leave just 부산, with no blank
    // at either end.
    member(8, {{u("주소11"), u(" 부산 ")}, {u("주소12"), QString()}});
    fixture::addDues(gDbMember, 8, 2024, 4, 15, 1, u("2024.05.20"));
    for (qint64 n : {2, 3}) fixture::addDues(gDbMember, n, 2024, 4, 10000, 1, u("2024.05.03"));
    selectAll();

    // The result counts the rows written, here members 8 and 1, not the six members still
    // selected.
    EXPECT_EQ(TaxInvoice::write(&grid, u("2024"), 4, QDate(2024, 5, 25), u("2024-05 세금계산서")), 2);
    EXPECT_EQ(grid.selected(), (QList<qint64>{1, 4, 5, 6, 7, 8}));
    EXPECT_EQ(grid.views, (QStringList{u("hidden"), u("shown")}));
    const QVector<int> cols = {1, 2, 3, 4, 5, 6, 7, 10, 12, 13, 15, 16, 20, 21, 47, 51};
    // Six heading rows come first and the walk runs backwards, so member 8 stands in row 7 and
    // member 1 in row 8. The day in column 15 is 25, from the invoice date, although the payment
    // was made on the 20th.
    EXPECT_EQ(cells(book(), 7, cols),
              (QStringList{u("01"), u("20240525"), u("1234567898"), u(""), u("상호8"), u("대표8"), u("부산"),
                           u("m8@example.org"), u("14"), u("1"), u("25"), u("통신료"), u("14"), u("1"), u("15"), u("02")}));
    EXPECT_EQ(cells(book(), 8, {3, 7, 12, 13, 47}),
              (QStringList{u("1234567891"), u("서울 중구 1층"), u("20000"), u("2000"), u("22000")}));
    EXPECT_EQ(xl::SheetReader::openFirstSheet(book()).lastRow(), 8);
    EXPECT_EQ(xl::SheetReader::openFirstSheet(book()).text(6, 3), u("공급받는자 등록번호"));

    // Invoiced for April the same payment gives March and April and the year before.
    selectAll();
    TaxInvoice::write(&grid, u("2024"), 3, QDate(2024, 4, 25), u("2024-04 세금계산서"));
    // 4000 + 3000 + 5000 = 12000; the 10000 for May now lies after the invoiced month.
    EXPECT_EQ(cells(TaxInvoice::bookPath(u("2024-04 세금계산서"), 0), 7, {6, 47}), (QStringList{u("대표1"), u("12000")}));

    SKIP_WITHOUT_TOOL(hasProgram("unzip"), "unzip");
    ASSERT_FALSE(workbook::part(book()).isEmpty()) << "unzip found no sheet in the workbook";
    // Codes, dates and registration numbers must be stored as text, while the amounts checked next
    // must be numbers. D7 is empty but still has to exist as a cell.
    for (const char* ref : {"A7", "B7", "C7", "D7", "O7", "AY7"}) EXPECT_FALSE(workbook::look(book(), u(ref)).number) << ref;
    for (const char* ref : {"L7", "M7", "T7", "U7", "AU7"}) EXPECT_TRUE(workbook::look(book(), u(ref)).number) << ref;
    EXPECT_FALSE(workbook::look(book(), u("D7")).missing);

    const QList<QStringList> lo = workbook::libreOfficeRows(book());
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(lo.isEmpty()) << "LibreOffice ran but wrote nothing";
    // These rows and columns count from zero, so lo[5].value(2) is the cell read above as row 6,
    // column 3.
    EXPECT_EQ(lo[5].value(2), u("공급받는자 등록번호"));
    EXPECT_EQ(lo[6].mid(0, 3), (QStringList{u("01"), u("20240525"), u("1234567898")}));
    EXPECT_EQ(lo[7].value(46), u("22000"));
}

TEST_F(TaxInvoiceTest, NineHundredNinetyNineRowsAWorkbook) {
    // 1999 is two full workbooks of 999 and one more row. Six heading rows and 999 members end at
    // row 1005, and the third workbook ends at row 7 with member 1.
    payingMembers(1999);
    EXPECT_EQ(TaxInvoice::write(&grid, u("2024"), 4, QDate(2024, 5, 25), u("2024-05 세금계산서")), 1999);
    // The walk runs from the last selected member: member 1999 is the first row.
    const xl::SheetReader first = xl::SheetReader::openFirstSheet(book());
    EXPECT_EQ(first.lastRow(), 1005);
    EXPECT_EQ(first.text(7, 6), u("대표1999"));
    EXPECT_EQ(first.text(1005, 6), u("대표1001"));
    const xl::SheetReader second = xl::SheetReader::openFirstSheet(book(1));
    EXPECT_EQ(second.text(7, 6), u("대표1000"));
    EXPECT_EQ(second.lastRow(), 1005);
    const xl::SheetReader third = xl::SheetReader::openFirstSheet(book(2));
    EXPECT_EQ(third.text(7, 6), u("대표1"));
    EXPECT_EQ(third.lastRow(), 7);
    EXPECT_FALSE(QFileInfo::exists(book(3)));
}

TEST_F(TaxInvoiceTest, TheButtonAsksAndOpensTheFolderAndAFailedSaveIsNoSuccess) {
    Screen screen;
    frmViri w(screen, 0, &grid);
    w.cboMonth->setCurrentIndex(4);
    w.xCmdTax->click();
    selectAll();  // nothing selected: one workbook without rows
    grid.rows.clear();
    // The answer is queued before the click because the question is asked while the click is still
    // being handled.
    boxes.then(ui::Answer::Yes);
    w.xCmdTaxBal->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, u("엑셀자료가 생성 되었습니다.파일을 확인하시겠습니까?"));
    EXPECT_EQ(boxes.shown[0].title, u("세금계산서 확인"));
    EXPECT_EQ(opened, QStringList{QDir(gAppPath).filePath(u("세금계산서"))});
    // Only the six heading rows are there.
    EXPECT_EQ(xl::SheetReader::openFirstSheet(book()).lastRow(), 6);

    // A workbook that cannot be written: logged, told, and no question.
    QFile::remove(book());
    // A folder at the workbook's path makes the save fail whatever rights the test runs with.
    QDir().mkpath(book());
    w.xCmdTaxBal->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_NE(boxes.shown[1].title, u("세금계산서 확인"));
    // The log is named after today's date and encoded in CP949, so it is decoded before the
    // search.
    const QString log = Cp949::decode(home.read(u("Log/") + sys::today().toString(u("yyyyMMdd")) + u(".log")));
    EXPECT_TRUE(log.contains(u("\tViri.frm\txCmdTaxBal_Click\t"))) << log.toStdString();
    w.close();
}

TEST_F(TaxInvoiceTest, WorkbooksSavedBeforeAFailureStay) {
    // 999 members fill and save the first workbook; the last one needs a second, whose path is
    // taken by a folder. The exception reaches the caller, the first workbook keeps all its rows
    // and the list is shown again.
    payingMembers(1000);
    QDir().mkpath(book(1));
    EXPECT_THROW(TaxInvoice::write(&grid, u("2024"), 4, QDate(2024, 5, 25), u("2024-05 세금계산서")), std::exception);
    EXPECT_EQ(xl::SheetReader::openFirstSheet(book()).lastRow(), 1005);
    EXPECT_EQ(grid.views.last(), u("shown"));
}

}  // namespace
