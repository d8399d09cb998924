/*
 * Drives the Excel import window from a workbook on disk to member rows in a database. A test
 * writes a workbook at ExcelWindow's book path or points book at a ready one, and open() hands
 * that path over in gFileName and builds the window. The merging tests then pick a field for a
 * sheet column in cboField, put a TargetAnswer in place and call cmdGet_Click(0). Results are read
 * from the member rows and from the message boxes that ScriptedUi recorded, so both helpers must
 * exist before the call that needs them.
 */
#include "transfer/frmGetExcel.h"

#include "DevService.h"
#include "ImportFixture.h"
#include "XlsxFixture.h"
#include "platform/text/Cp949.h"
#include "shell/frmMyFile.h"
#include "transfer/ColumnMapping.h"
#include "shared/Twips.h"

#include <QDir>
#include <QFileInfo>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include "LayoutCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

// The base is built first, so home is ready when book takes its default path, and w is destroyed
// before the host it was built from. A test with another workbook has to change book before
// open(), which reads it once.
struct ExcelWindow : ImportFolder {
    std::unique_ptr<frmGetExcel> w;
    QString book = home.file(QStringLiteral("명단.xlsx"));
    bool open() {
        gFileName = book;
        w = std::make_unique<frmGetExcel>(host);
        // True means the window may stay, which includes an empty sheet; false means the workbook
        // could not be copied or read.
        return w->Form_Resize();
    }
    // Counts from 0 while XlsxFixture counts from 1, so row 2, column 2 of the sheet is cell(1,
    // 1). A place without an item reads as empty text, just like an item that holds none.
    QString cell(int r, int c) const {
        const QTableWidgetItem* i = w->xGrdKyoY->item(r, c);
        return i ? i->text() : QString();
    }
    QString header(int c) const { return w->xGrdKyoY->horizontalHeaderItem(c)->text(); }
};

// The sheet merged with its column 1 as 일자 (a date column) and 2 as 성명.
void mergeDatesAndNames(ExcelWindow& f) {
    // The field marked 0 here is the one that sits at index 1 in the combos below.
    f.host.dateColumns = {0};
    // A failed ASSERT leaves this function but not the test. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE, so that they stop too and do not go on to read members that were
    // not merged.
    ASSERT_TRUE(f.open());
    f.w->sourceTitle = QStringLiteral("명단.xlsx");
    f.w->cboField[0]->setCurrentIndex(1);  // 일자
    f.w->cboField[1]->setCurrentIndex(2);  // 성명
    // With "0" the tests find the rows in f.db; with "1" they find them in a new database named
    // after the workbook.
    TargetAnswer target("0");
    f.w->cmdGet_Click(0);
}

}  // namespace

TEST(frmGetExcel, TheGridShowsTheFirstRowsWithColumnLettersAndTheCount) {
    ExcelWindow f;
    {
        XlsxFixture x(f.book);
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 3; ++c) x.text(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        // These two writes replace texts set by the loop. The line break must come out as two
        // spaces, one for each of its two characters.
        x.text(2, 2, QStringLiteral("가\r\n나"));
        x.number(3, 1, 6234);
        // A single cell far to the right: it widens the grid to 52 columns, but row 4 was filled
        // already, so the count stays at 10.
        x.text(4, 52, QStringLiteral("끝"));
    }
    ASSERT_TRUE(f.open());
    layout::show(*f.w);
    EXPECT_THAT(layout::problems(f.w.get()), ::testing::IsEmpty());
    EXPECT_EQ(f.w->gLblCount->text(), QStringLiteral("10건"));
    EXPECT_EQ(f.w->xGrdKyoY->rowCount(), 10);
    EXPECT_EQ(f.w->xGrdKyoY->columnCount(), 52);
    EXPECT_EQ(f.w->lastColumn(), 51);
    EXPECT_EQ(f.w->cboField.size(), 52);
    EXPECT_EQ(f.header(0), QStringLiteral("A"));
    // A to Z take the indexes 0 to 25, so 26 begins again at AA, and 51 = 26 + 25 ends at AZ.
    EXPECT_EQ(f.header(26), QStringLiteral("AA"));
    EXPECT_EQ(f.header(51), QStringLiteral("AZ"));
    EXPECT_EQ(f.w->xGrdKyoY->columnWidth(0), 147);
    EXPECT_EQ(f.cell(0, 0), QStringLiteral("1.1"));
    EXPECT_EQ(f.cell(1, 1), QStringLiteral("가  나"));
    EXPECT_EQ(f.cell(2, 0), QStringLiteral("6234"));
    EXPECT_EQ(f.cell(3, 51), QStringLiteral("끝"));
    EXPECT_EQ(f.w->cboField[0]->currentText(), QStringLiteral("선택 안함"));
    EXPECT_TRUE(f.w->xtxtChin->isHidden());
    // The window leaves a byte for byte copy of the chosen workbook under this fixed name, which
    // ends in .xls even when the source is an .xlsx.
    EXPECT_EQ(f.home.read(QStringLiteral("Excel/Imsi.xls")), f.home.read(QStringLiteral("명단.xlsx")));
}

TEST(frmGetExcel, EveryTargetAndTheBottomRowShowWholeAtTheDesignSize) {
    ExcelWindow f;
    f.host.captions = designCaptions();
    {
        XlsxFixture x(f.book);
        x.text(1, 1, QStringLiteral("홍길동"));
    }
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.w->size(), twipsSize(14415, 7545));
    EXPECT_THAT(everyStateProblems(*f.w), ::testing::IsEmpty());
    EXPECT_EQ(f.w->lblWhere->text(), QStringLiteral("주소배달\n장    소"));
}

TEST(frmGetExcel, TheFirstWorksheetIsReadWhicheverWasActive) {
    ExcelWindow f;
    {
        // libxlsxwriter is called directly to get two sheets and to activate the second. Its rows
        // and columns count from 0, and workbook_close() is what writes the file, so it must come
        // before open().
        lxw_workbook* book = workbook_new(QFile::encodeName(f.book).constData());
        lxw_worksheet* first = workbook_add_worksheet(book, nullptr);
        lxw_worksheet* second = workbook_add_worksheet(book, nullptr);
        worksheet_write_string(first, 0, 0, "first", nullptr);
        worksheet_write_string(second, 0, 0, "second", nullptr);
        worksheet_activate(second);
        workbook_close(book);
    }
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.cell(0, 0), QStringLiteral("first"));
}

TEST(frmGetExcel, AnEmptySheetSaysSoAndStaysOpen) {
    ExcelWindow f;
    { XlsxFixture x(f.book); }
    // The box appears while open() runs, so the recorder has to be there first.
    ScriptedUi ui;
    EXPECT_TRUE(f.open());
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("데이타가 없습니다")});
    EXPECT_EQ(f.w->gLblCount->text(), QStringLiteral("0건"));
    EXPECT_EQ(f.w->xGrdKyoY->columnCount(), 1);
    EXPECT_EQ(f.w->xCboPosition->count(), 0);  // no mapping list
}

TEST(frmGetExcel, AWorkbookThatCannotBeCopiedClosesTheWindow) {
    ExcelWindow f;
    { XlsxFixture x(f.book); x.text(1, 1, QStringLiteral("x")); }
    // Writing a file below Excel/Imsi.xls turns that name into a folder, so the working copy
    // cannot be created there.
    f.home.write(QStringLiteral("Excel/Imsi.xls/in-the-way"), "x");
    ScriptedUi ui;
    EXPECT_FALSE(f.open());
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("화일이 이미 열려 있습니다\r\n화일을 닫고 다시 실행하여 주십시요")});
}

TEST(frmGetExcel, AFullDiskIsNamedInPlaceOfAnOpenWorkbook) {
    ExcelWindow f;
    {
        XlsxFixture x(f.book);
        // Distinct numbers keep the compressed workbook from shrinking below the 4096 bytes
        // allowed later; a smaller file would be copied whole and nothing would fail.
        for (int r = 1; r <= 2000; ++r) x.text(r, 1, QStringLiteral("회원%1").arg(r * 7919));
    }
    ScriptedUi ui;
    {
        // The limit starts after the workbook is written and ends with this block, so it hits the
        // copying inside open() and not the checks that follow.
        FileSizeLimit full(4096);
        EXPECT_FALSE(f.open());
    }
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("디스크 공간이 부족하여 파일을 복사하지 못했습니다.\r\n") +
                                      QDir::toNativeSeparators(f.home.file(QStringLiteral("Excel/Imsi.xls")))});
    // The part written before the limit was reached must not stay behind.
    EXPECT_FALSE(QFileInfo::exists(f.home.file(QStringLiteral("Excel/Imsi.xls"))));
}

TEST(frmGetExcel, ADamagedWorkbookIsReportedAndShowsNothing) {
    ExcelWindow f;
    f.home.write(QStringLiteral("명단.xlsx"), QByteArray("PK\x03\x04 broken", 13));
    ScriptedUi ui;
    EXPECT_FALSE(f.open());
    // Content that cannot be read makes open() fail just as a failed copy does, and the message
    // gives the file name without its folder.
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("파일을 읽을 수 없습니다: 명단.xlsx")});
}

TEST(frmGetExcel, MappingsSavedByTheTableWindowLoadHereToo) {
    ExcelWindow f;
    { XlsxFixture x(f.book); x.text(1, 1, QStringLiteral("a")).text(1, 2, QStringLiteral("b")).text(1, 3, QStringLiteral("c")); }
    // Has to be saved before open(), which loads it. There is one number for each of the columns A
    // to C, and choices() must return them unchanged, -1 included.
    ColumnMapping::save(ColumnMapping::pathOf(ColumnMapping::folder(), QStringLiteral("Member")), {-1, 36, 2});
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.w->choices(), (QVector<int>{-1, 36, 2}));
}

namespace {
// Each pair is a first and a last row, both included and counted from 1; rows between the blocks
// stay unwritten. A text names its own cell, such as "10-3" for row 10, column 3, so a merged
// value shows where it came from.
void writeBlocks(const QString& path, std::initializer_list<std::pair<int, int>> blocks, int columns) {
    XlsxFixture x(path);
    for (auto [a, b] : blocks)
        for (int r = a; r <= b; ++r)
            for (int c = 1; c <= columns; ++c) x.text(r, c, QStringLiteral("%1-%2").arg(r).arg(c));
}
}  // namespace

TEST(frmGetExcel, MergeAddsTheFilledRowsAndSavesNoMapping) {
    ExcelWindow f;
    writeBlocks(f.book, {{1, 10}}, 3);
    ASSERT_TRUE(f.open());
    f.w->sourceTitle = QStringLiteral("명단.xlsx");
    f.w->cboField[0]->setCurrentIndex(2);
    f.w->cboField[2]->setCurrentIndex(36);
    TargetAnswer target("0");
    ScriptedUi ui;
    f.w->cmdGet_Click(0);
    EXPECT_EQ(target.offered, QStringLiteral("명단.mdb"));  // one dot, whatever the extension
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("10건의 엑셀자료가 성공적으로 결합되었습니다")});
    const auto m = ImportFolder::members(f.db);
    ASSERT_EQ(m.size(), 10);
    // The third combo was set to index 36, so the third cell of row 10 belongs in this field of
    // the tenth member.
    EXPECT_EQ(m[9][QStringLiteral("메모2")].toString(), QStringLiteral("10-3"));
    EXPECT_FALSE(QFileInfo::exists(f.mappingFile(QStringLiteral("결합위치.pos"))));
}

TEST(frmGetExcel, DateTextsAsKoreanOfficesTypeThemAreStoredWhole) {
    ExcelWindow f;
    // Each pair is the text typed and the text expected in the database. A two-digit 24 becomes
    // 2024, while 05/01/2024 stays as typed.
    const char* const typed[][2] = {{"2024. 1. 5.", "2024.01.05"},   {"2024. 01. 05", "2024.01.05"},
                                    {"2024년 1월 5일", "2024.01.05"}, {"24.01.05", "2024.01.05"},
                                    {"05/01/2024", "05/01/2024"}};
    {
        XlsxFixture x(f.book);
        for (int r = 1; r <= 5; ++r) {
            x.text(r, 1, QString::fromUtf8(typed[r - 1][0]));
            x.text(r, 2, QStringLiteral("회원%1").arg(r));
        }
        // A date cell, as the workbook keeps it, beside them.
        x.formatted(6, 1, 45296, "yyyy-mm-dd").text(6, 2, QStringLiteral("회원6"));
    }
    ScriptedUi ui;
    ASSERT_NO_FATAL_FAILURE(mergeDatesAndNames(f));
    const auto m = ImportFolder::members(f.db);
    ASSERT_EQ(m.size(), 6);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(m[r][QStringLiteral("일자")].toString(), QString::fromUtf8(typed[r][1])) << r;
    EXPECT_EQ(m[5][QStringLiteral("일자")].toString(), QStringLiteral("2024.01.05"));
}

TEST(frmGetExcel, ARowTooWideToMeasureOrOfEightDigitsOfNoDateIsLoggedWithItsRow) {
    ExcelWindow f;
    {
        XlsxFixture x(f.book);
        x.text(1, 1, QStringLiteral("20240105")).text(1, 2, QStringLiteral("회원1"));
        x.text(2, 1, QStringLiteral("20240106")).text(2, 2, QString(32767, u'가'));  // the most a cell holds
        // Month 13 and day 45 make no date. The row is still merged with its text as typed and
        // only logged, while row 2 is dropped, which gives 2 merged and 1 failed.
        x.text(3, 1, QStringLiteral("20241345")).text(3, 2, QStringLiteral("회원3"));
    }
    ScriptedUi ui;
    ASSERT_NO_FATAL_FAILURE(mergeDatesAndNames(f));
    // value(0) gives an empty string if no box was shown, so the check fails instead of reading
    // past the list.
    EXPECT_EQ(ui.texts().value(0), QStringLiteral("2건의 엑셀자료가 성공적으로 결합되었습니다\r\n1건은 처리하지 못했습니다"));
    const auto m = ImportFolder::members(f.db);
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0][QStringLiteral("일자")].toString(), QStringLiteral("2024.01.05"));
    EXPECT_EQ(m[1][QStringLiteral("일자")].toString(), QStringLiteral("20241345"));
    const QString log = f.home.todaysLog();
    EXPECT_TRUE(log.contains(QStringLiteral("cmdGet_Click\t6\t행 2: 오버플로"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("row 3, date '20241345'"))) << log.toStdString();
}

TEST(frmGetExcel, RowsAfterAShortGapAreMerged) {
    ExcelWindow f;
    writeBlocks(f.book, {{1, 5}, {11, 15}}, 1);
    ASSERT_TRUE(f.open());
    // The label counts filled rows, 5 + 5, while the grid also keeps the empty rows 6 to 10 and so
    // has 15.
    EXPECT_EQ(f.w->gLblCount->text(), QStringLiteral("10건"));
    EXPECT_EQ(f.w->xGrdKyoY->rowCount(), 15);
    f.w->sourceTitle = QStringLiteral("명단.xlsx");
    f.w->cboField[0]->setCurrentIndex(2);
    TargetAnswer target("0");
    ScriptedUi ui;
    f.w->cmdGet_Click(0);
    EXPECT_EQ(ImportFolder::members(f.db).size(), 10);
}

TEST(frmGetExcel, NoChosenColumnKeepsTheWindowOpen) {
    ExcelWindow f;
    writeBlocks(f.book, {{1, 2}}, 1);
    ASSERT_TRUE(f.open());
    // Needed for the check at the end: a window that was not shown would report itself as not
    // visible anyway.
    f.w->show();
    TargetAnswer target("0");
    ScriptedUi ui;
    f.w->cmdGet_Click(0);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("해당 필드의 좌측 체크박스에 체크해 주세요")});
    EXPECT_TRUE(f.w->isVisible());
    EXPECT_TRUE(ImportFolder::members(f.db).isEmpty());
}

TEST(frmGetExcel, AnXlsWorkbookMergesLikeAnXlsx) {
    ExcelWindow f;
    f.book = fixture(QStringLiteral("cms_result.xls"));
    ASSERT_TRUE(f.open());
    f.w->sourceTitle = QStringLiteral("cms_result.xls");
    f.w->cboField[1]->setCurrentIndex(2);  // B to 성명
    TargetAnswer target("1");
    ScriptedUi ui;
    f.w->cmdGet_Click(0);
    EXPECT_EQ(target.offered, QStringLiteral("cms_result.mdb"));
    // The expected names are read straight from the workbook, by the rule that a row with a blank
    // name adds no member. Rows count from 1, and lastRow() is included.
    const xl::SheetReader sheet = xl::SheetReader::openFirstSheet(fixture(QStringLiteral("cms_result.xls")));
    QStringList names;
    for (int r = 1; r <= sheet.lastRow(); ++r)
        if (!sheet.text(r, 2).trimmed().isEmpty()) names << sheet.text(r, 2);
    ASSERT_FALSE(names.isEmpty());
    dao::Database made = dao::Database::Open(gDbPath + QStringLiteral("cms_result.mdb"));
    const auto m = ImportFolder::members(made);
    ASSERT_EQ(m.size(), names.size());
    EXPECT_EQ(m[0][QStringLiteral("성명")].toString(), names[0]);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("%1건의 엑셀자료가 성공적으로 결합되었습니다").arg(names.size())});
}

TEST(frmGetExcel, RowsOfErrorValuesAddNoMemberAndAreCounted) {
    ExcelWindow f;
    f.book = fixture(QStringLiteral("xls_errors.xls"));  // B1 and B3 failed formulas, B2 and B4 empty
    ASSERT_TRUE(f.open());
    f.w->sourceTitle = QStringLiteral("xls_errors.xls");
    f.w->cboField[1]->setCurrentIndex(2);  // B to 성명
    TargetAnswer target("0");
    ScriptedUi ui;
    f.w->cmdGet_Click(0);
    EXPECT_TRUE(ImportFolder::members(f.db).isEmpty());
    // The two failed formulas are counted as left out; the two rows whose cell is empty appear in
    // neither number.
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("0건의 엑셀자료가 성공적으로 결합되었습니다\r\n"
                                                     "2건은 선택한 칸에 오류 값뿐이어서 추가하지 않았습니다")});
}
