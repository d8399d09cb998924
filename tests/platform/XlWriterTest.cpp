/*
 * Writes workbooks through xl::XlWriter and checks them along several roads: read back with
 * SheetReader, searched as raw XML taken out with unzip, and converted by LibreOffice. Both writer
 * modes are covered. Normal accepts merges, while ConstantMemory streams rows from the top and
 * turns down what comes too late. The checks that need an outside program come after those that do
 * not, so a machine without the tool still runs the first part. The remaining tests cover the
 * naming of new workbooks and what a failed save raises and leaves on disk.
 */
#include "platform/xl/XlWriter.h"

#include "TestSupport.h"
#include "WorkbookCheck.h"
#include "platform/AppError.h"
#include "platform/xl/SheetReader.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(XlWriter, WritesMergesWidthsHeightsFormatsColoursAndLandscape) {
    TempHome home;
    const QString path = home.file(QStringLiteral("book.xlsx"));
    {
        xl::XlWriter book(path);
        EXPECT_TRUE(book.text(1, 1, QStringLiteral("제목")));
    // The text must come back as "007", with its zeros, and not as the number 7.
    EXPECT_TRUE(book.text(2, 1, QStringLiteral("007"), xl::CellStyle{QStringLiteral("@")}));
        EXPECT_TRUE(book.number(2, 2, 1234567, QStringLiteral("###,###,##0")));
        // The four values are number format, font size, text colour and fill colour, here white on
        // grey. Colours are given as RGB and stored as ARGB with full opacity, so 0x9A9C9C is
        // looked for as FF9A9C9C.
        const xl::CellStyle band{{}, 0, 0xFFFFFF, 0x9A9C9C};
        EXPECT_TRUE(book.text(3, 1, QStringLiteral("머리"), band));
        EXPECT_TRUE(book.blank(3, 2, band));
        // Column 27 is the first with two letters, after the 26 from A to Z, so the merge must
        // read A1:AA1.
        EXPECT_TRUE(book.merge(1, 1, 1, 27));
        EXPECT_TRUE(book.columns(1, 1, 7));
        EXPECT_TRUE(book.columns(2, 3, 5, xl::CellStyle{QStringLiteral("@"), 10}));
        EXPECT_TRUE(book.rowHeight(2, 15));
        book.landscape();
        book.close();
    }
    const xl::SheetReader cells = xl::SheetReader::openFirstSheet(path);
    EXPECT_EQ(cells.text(1, 1), QStringLiteral("제목"));
    EXPECT_EQ(cells.text(2, 2), QStringLiteral("1234567"));
    EXPECT_EQ(cells.text(3, 1), QStringLiteral("머리"));
    EXPECT_EQ(cells.text(2, 1), QStringLiteral("007"));

    const QString sheet = workbook::part(path);
    // Placed after the SheetReader checks so that those run without unzip too.
    SKIP_WITHOUT_TOOL(hasProgram("unzip"), "unzip");
    ASSERT_FALSE(sheet.isEmpty()) << "unzip found no sheet in the workbook";
    EXPECT_TRUE(sheet.contains(QStringLiteral("<mergeCell ref=\"A1:AA1\"/>")));
    // Either form of the width is accepted: the plain 7, or 7 characters with cell padding. At 7
    // pixels a digit and 5 of padding that is (7 * 7 + 5) / 7 = 7.714, cut down to a 256th, which
    // gives 7.7109375.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<col min=\"1\" max=\"1\" width=\"7.7109375\"")) ||
                sheet.contains(QStringLiteral("<col min=\"1\" max=\"1\" width=\"7")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<col min=\"2\" max=\"3\"")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("ht=\"15\"")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("orientation=\"landscape\"")));
    const QString styles = workbook::part(path, QStringLiteral("xl/styles.xml"));
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"###,###,##0\"")));
    EXPECT_TRUE(styles.contains(QStringLiteral("<sz val=\"10\"/>")));
    EXPECT_TRUE(styles.contains(QStringLiteral("rgb=\"FF9A9C9C\"")));
    EXPECT_TRUE(styles.contains(QStringLiteral("rgb=\"FFFFFFFF\"")));
    EXPECT_TRUE(styles.contains(QStringLiteral("numFmtId=\"49\"")));  // "@" is Excel's built-in text format
}

TEST(XlWriter, ConstantMemoryWritesRowsTopDownAndRefusesWhatItCannotTake) {
    TempHome home;
    const QString path = home.file(QStringLiteral("long.xlsx"));
    QStringList refused;
    {
        xl::XlWriter book(path, xl::XlWriter::Mode::ConstantMemory);
        // A refused call returns false and also reports its cell here. The list compared further
        // down therefore checks the number and the order of the refusals as well.
        book.onRefused([&](int row, int col, const QString&) { refused << QStringLiteral("%1,%2").arg(row).arg(col); });
        for (int r = 1; r <= 500; ++r) book.text(r, 1, QStringLiteral("행%1").arg(r));
        EXPECT_FALSE(book.text(3, 2, QStringLiteral("늦음")));       // its row is already written
        // Excel holds at most 32767 characters in a cell.
        EXPECT_FALSE(book.text(501, 1, QString(40000, u'가')));    // over the cell limit
        // The same call is accepted in Normal mode. The refusal is reported under the first cell
        // of the range.
        EXPECT_FALSE(book.merge(502, 1, 502, 3));
        // An xlsx sheet ends at row 1048576, which is 2 to the power of 20, so this is one row too
        // far.
        EXPECT_FALSE(book.text(1048577, 1, QStringLiteral("밖")));  // below the last row
        book.close();
    }
    EXPECT_EQ(refused, (QStringList{"3,2", "501,1", "502,1", "1048577,1"}));
    const xl::SheetReader cells = xl::SheetReader::openFirstSheet(path);
    // The refused calls for rows 501, 502 and 1048577 must not have left a row behind.
    EXPECT_EQ(cells.lastRow(), 500);
    EXPECT_EQ(cells.text(500, 1), QStringLiteral("행500"));
    EXPECT_EQ(cells.text(3, 2), QString());
}

TEST(XlWriter, ANewWorkbookPathNeverTakesAFinishedOnesName) {
    TempHome home;
    // The file name is made from the clock, so a fixed time of 13:16:48 on 20 December 2026 gives
    // 20261220131648.
    FixedClock clock(QDateTime(QDate(2026, 12, 20), QTime(13, 16, 48)));
    const QString first = xl::newWorkbookPath();
    EXPECT_EQ(first, home.file(QStringLiteral("Excel/20261220131648.xlsx")));
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("Excel"))).isDir());
    // The test puts the file there itself, since the number added to a name depends on which files
    // exist. With the plain name taken the answer is _2, and with that taken too it is _3.
    home.write(QStringLiteral("Excel/20261220131648.xlsx"), "finished");
    EXPECT_EQ(xl::newWorkbookPath(), home.file(QStringLiteral("Excel/20261220131648_2.xlsx")));
    home.write(QStringLiteral("Excel/20261220131648_2.xlsx"), "finished");
    EXPECT_EQ(xl::newWorkbookPath(), home.file(QStringLiteral("Excel/20261220131648_3.xlsx")));
}

TEST(XlWriter, AFileThatCannotBeCreatedIsPermissionDenied) {
    for (const auto mode : {xl::XlWriter::Mode::Normal, xl::XlWriter::Mode::ConstantMemory}) {
        TempHome home;
        const QString path = home.file(QStringLiteral("taken.xlsx"));
        QDir().mkpath(path);  // a folder in the way
        // Construction and the first cell stand outside the try block, so the error has to wait
        // for close(), in both modes. Raised earlier, it would end the test.
        xl::XlWriter book(path, mode);
        book.text(1, 1, QStringLiteral("x"));
        try {
            book.close();
            ADD_FAILURE() << "written over a folder";
        } catch (const AppError& e) {
            // 70 is Visual Basic's number for "Permission denied".
            EXPECT_EQ(e.number, 70);
        }
    }
}

TEST(XlWriter, AFullDiskLeavesTheOlderFileAndSaysSoInKorean) {
    for (const auto mode : {xl::XlWriter::Mode::Normal, xl::XlWriter::Mode::ConstantMemory}) {
        TempHome home;
        const QString path = home.file(QStringLiteral("Excel/list.xlsx"));
        home.write(QStringLiteral("Excel/list.xlsx"), "the older workbook");
        // Run twice, first under the size limit and then without it, so the same writing is seen
        // to fail and to succeed.
        auto write = [&] {
            xl::XlWriter book(path, mode);
            for (int row = 1; row <= 20000; ++row) {
                // Fractions and texts that differ from row to row compress poorly, which takes
                // 20000 rows far past the 16 KB limit below.
                book.number(row, 1, row * 7919.0 + 0.37);
                book.text(row, 2, QStringLiteral("회원%1").arg(row * 104729));
            }
            book.close();
        };
        try {
            // Declared inside the try block, so the limit has ended before the handler runs. The
            // file checks and the second write() are not bound by it.
            FileSizeLimit full(16 * 1024);
            write();
            ADD_FAILURE() << "saved on a full disk";
        } catch (const AppError& e) {
            // 61 is Visual Basic's number for "Disk full".
            EXPECT_EQ(e.number, 61);
            EXPECT_EQ(e.description, QStringLiteral("디스크 공간이 부족하여 통합 문서를 저장하지 못했습니다.\r\n") +
                                         QDir::toNativeSeparators(path));
        }
        EXPECT_EQ(home.read(QStringLiteral("Excel/list.xlsx")), "the older workbook");
        // A half-written file left beside the older workbook would show up in this listing.
        EXPECT_EQ(QDir(home.file(QStringLiteral("Excel"))).entryList(QDir::Files), QStringList{"list.xlsx"});

        write();
        const xl::SheetReader sheet = xl::SheetReader::openFirstSheet(path);
        EXPECT_EQ(sheet.text(20000, 2), QStringLiteral("회원%1").arg(20000 * 104729));
    }
}

TEST(XlWriter, ConstantMemoryKeepsEveryTextItsLooksAndTheSheetsLayout) {
    TempHome home;
    const QString path = home.file(QStringLiteral("stream.xlsx"));
    // Each text needs care of its own in XML: outer spaces that a parser may drop, a carriage
    // return and a control character, a literal _x0041_ that xlsx would otherwise read as an
    // escaped "A", markup characters, and an emoji that takes two UTF-16 units.
    const QString odd[] = {QStringLiteral("  앞뒤 공백 "), QStringLiteral("c\rd\x01e"), QStringLiteral("_x0041_ 그대로"),
                           QStringLiteral("<&>\"'"), QString::fromUtf8("\xF0\x9F\x98\x80 한글")};
    const xl::CellStyle band{{}, 10, 0xFFFFFF, 0x9A9C9C};
    {
        xl::XlWriter book(path, xl::XlWriter::Mode::ConstantMemory);
        book.defaultRowHeight(20);
        // Cell C1 is written twice, with another cell in between. Until the row is let go the
        // later text and look replace the earlier ones, and the sheet must hold the cell once.
        EXPECT_TRUE(book.text(1, 3, QStringLiteral("셋")));
        EXPECT_TRUE(book.text(1, 1, QStringLiteral("먼저")));  // a row's cells in any order
        EXPECT_TRUE(book.text(1, 3, QStringLiteral("다시"), band));
        EXPECT_TRUE(book.blank(1, 2, band));
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(book.text(2, i + 1, odd[i]));
        // Set before the cells of row 3 are written, while the row is still open in this mode.
        EXPECT_TRUE(book.rowHeight(3, 30));
        EXPECT_TRUE(book.number(3, 1, 1234567.25, QStringLiteral("###,###,##0")));
        EXPECT_TRUE(book.number(3, 2, -0.5));
        xl::CellStyle boxed;
        boxed.bold = true;
        boxed.align = xl::CellStyle::Align::Center;
        boxed.border = true;
        EXPECT_TRUE(book.text(3, 3, QStringLiteral("굵게"), boxed));
        xl::CellStyle left;
        left.align = xl::CellStyle::Align::Left;
        EXPECT_TRUE(book.text(3, 4, QStringLiteral("왼쪽"), left));
        // Column 28 is AB, 26 + 2, which takes the sheet's dimension to A1:AB3001.
        for (int r = 4; r <= 3000; ++r) EXPECT_TRUE(book.text(r, 28, QStringLiteral("%1행").arg(r)));
        EXPECT_TRUE(book.text(3001, 1, QStringLiteral("a\tb\nc")));  // last: it would split LibreOffice's lines
        // Column looks may come after the rows; cells written without a look take their column's.
        EXPECT_TRUE(book.columns(28, 28, 7, xl::CellStyle{QStringLiteral("@"), 10}));
        // The width of -1 goes with a look that is to be set without choosing a width.
        EXPECT_TRUE(book.columns(1, 2, -1, xl::CellStyle{QStringLiteral("@")}));
        book.landscape();
        book.close();
    }
    const xl::SheetReader cells = xl::SheetReader::openFirstSheet(path);
    EXPECT_EQ(cells.text(1, 1), QStringLiteral("먼저"));
    EXPECT_EQ(cells.text(1, 3), QStringLiteral("다시"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cells.text(2, i + 1), odd[i]) << i;
    // SheetReader gives the stored value and not the formatted one, so the decimals are still
    // there.
    EXPECT_EQ(cells.text(3, 1), QStringLiteral("1234567.25"));
    EXPECT_EQ(cells.text(3, 2), QStringLiteral("-0.5"));
    EXPECT_EQ(cells.text(3000, 28), QStringLiteral("3000행"));
    EXPECT_EQ(cells.text(3001, 1), QStringLiteral("a\tb\nc"));
    EXPECT_EQ(cells.lastRow(), 3001);

    const QString sheet = workbook::part(path), styles = workbook::part(path, QStringLiteral("xl/styles.xml"));
    SKIP_WITHOUT_TOOL(hasProgram("unzip"), "unzip");
    ASSERT_FALSE(sheet.isEmpty()) << "unzip found no sheet in the workbook";
    EXPECT_TRUE(sheet.contains(QStringLiteral("<dimension ref=\"A1:AB3001\"/>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("defaultRowHeight=\"20\" customHeight=\"1\"")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<row r=\"3\" ht=\"30\" customHeight=\"1\">")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<col min=\"28\" max=\"28\" width=\"7.7109375\" style=\"")));
    // The columns given -1 still carry a width in the file, beside the look.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<col min=\"1\" max=\"2\" width=\"9.140625\" style=\"")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("orientation=\"landscape\"")));
    // B1 has no text, but its cell must be written all the same or its fill would be lost.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"B1\" s=\"")));  // a blank that carries a look
    EXPECT_EQ(sheet.count(QStringLiteral("<c r=\"C1\"")), 1);
    EXPECT_TRUE(styles.contains(QStringLiteral("<fgColor rgb=\"FF9A9C9C\"/>")));
    EXPECT_TRUE(styles.contains(QStringLiteral("<sz val=\"10\"/><color rgb=\"FFFFFFFF\"/>")));
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"###,###,##0\"")));
    EXPECT_TRUE(styles.contains(QStringLiteral("<font><b/><sz val=\"11\"/>")));
    // Border and alignment are stored in the cell's format record, while bold belongs to the font
    // the record points to. That is why the two are looked for separately.
    EXPECT_TRUE(styles.contains(QStringLiteral("borderId=\"1\" xfId=\"0\" applyFont=\"1\" applyBorder=\"1\" "
                                               "applyAlignment=\"1\"><alignment horizontal=\"center\"/></xf>")));
    EXPECT_TRUE(styles.contains(QStringLiteral("<alignment horizontal=\"left\"/>")));
    EXPECT_TRUE(styles.contains(QStringLiteral("<left style=\"thin\">")));
    const QList<QStringList> lo = workbook::libreOfficeRows(path);
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(lo.isEmpty()) << "LibreOffice ran but wrote nothing";
    // A lower bound, because the line break inside the last cell can spread that row over two
    // lines.
    ASSERT_GE(lo.size(), 3000);
    // Rows and columns count from 0 here, so lo[2].value(2) is cell C3.
    EXPECT_EQ(lo[2].value(2), QStringLiteral("굵게"));
    EXPECT_EQ(lo[0].mid(0, 3), (QStringList{QStringLiteral("먼저"), QString(), QStringLiteral("다시")}));
    EXPECT_EQ(lo[1].value(2), odd[2]);
    EXPECT_EQ(lo[1].value(4), odd[4]);
    // LibreOffice gives the text as shown: 1234567.25 under ###,###,##0 loses its decimals and
    // gains its commas.
    EXPECT_EQ(lo[2].value(0), QStringLiteral("1,234,567"));
    EXPECT_EQ(lo[2999].value(27), QStringLiteral("3000행"));
}

}  // namespace

namespace {

TEST(XlWriter, BoldAlignmentAndBordersReachTheCells) {
    TempHome home;
    const QString path = home.file(QStringLiteral("looks.xlsx"));
    {
        xl::XlWriter book(path);
        xl::CellStyle boxed;
        boxed.border = true;
        boxed.align = xl::CellStyle::Align::Center;
        // Copied from boxed before bold and alignment are changed, so the heading keeps the
        // border.
        xl::CellStyle heading = boxed;
        heading.bold = true;
        heading.align = xl::CellStyle::Align::Left;
        book.text(1, 1, QStringLiteral("머리"), heading);
        book.number(2, 1, 5, boxed);
        book.blank(2, 2, boxed);
        book.text(3, 1, QStringLiteral("보통"));
        book.close();
    }
    SKIP_WITHOUT_TOOL(hasProgram("unzip"), "unzip");
    ASSERT_FALSE(workbook::part(path).isEmpty()) << "unzip found no sheet in the workbook";
    struct Case { const char* ref; bool bold; const char* align; bool border; };
    // The four cells cover a text, a number, a blank and a text without a look. A3 is written
    // after the styled cells and must take nothing over from them.
    const Case cases[] = {{"A1", true, "left", true}, {"A2", false, "center", true}, {"B2", false, "center", true},
                          {"A3", false, "", false}};
    for (const Case& c : cases) {
        const workbook::Look l = workbook::look(path, QString::fromUtf8(c.ref));
        EXPECT_FALSE(l.missing) << c.ref;
        EXPECT_EQ(l.bold, c.bold) << c.ref;
        EXPECT_EQ(l.align, QString::fromUtf8(c.align)) << c.ref;
        EXPECT_EQ(l.border, c.border) << c.ref;
    }
}

}  // namespace
