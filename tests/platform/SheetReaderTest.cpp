/*
 * Reads whole workbooks through SheetReader::openFirstSheet and compares cells, addressed by row
 * and column from 1, with the text they must give. The inputs come from stored fixtures, from
 * LibreOffice conversions, and from small .xlsx packages that bookAround and storedZip put
 * together byte by byte, which allows markup that spreadsheet programs would not write. One rule
 * runs through the tests: a workbook is either read in full or refused with an AppError, never
 * handed over in part. Several long sheets are there for the reader's threads, which parse runs of
 * rows ahead while earlier ones are being filed.
 */
#include "platform/xl/SheetReader.h"

#include "DevService.h"
#include "TestSupport.h"
#include "WorkbookCheck.h"
#include "XlsxFixture.h"

#include <QFile>
#include <future>
#include <gtest/gtest.h>
#include <vector>

using xl::SheetReader;

namespace {

TEST(SheetReader, XlsxCellsReadAsTheirValueText) {
    TempHome home;
    const QString path = home.file("결과/6월.xlsx");
    home.write("결과/.keep", "");
    {
        XlsxFixture x(path);
        // Arguments are row, column, value. The day number 45468 is 2024-06-25 and its half day is
        // 12:00:00. A date format only marks the number as a date: the Korean pattern still reads
        // as 2024-06-25, and 0.75 as a time alone gives 18:00:00.
        x.text(1, 2, "구분")
            .number(2, 15, 30000)
            .number(3, 15, 0.5)
            .number(4, 15, -12.25)
            .text(2, 18, "00123")
            .formatted(2, 3, 45468, "yyyy-mm-dd")
            .formatted(3, 3, 45468.5, "yyyy-mm-dd hh:mm")
            .formatted(4, 3, 45468, "yyyy\"년\" m\"월\" d\"일\"")
            .formatted(5, 3, 1234.5, "#,##0.00")
            .formatted(6, 3, 0.75, "[h]:mm")
            .boolean(5, 15, true)
            .text(27, 27, "끝");
    }
    const SheetReader s = SheetReader::openFirstSheet(path);
    struct Case { int row, col; const char* text; };
    const Case cases[] = {
        {1, 2, "구분"}, {2, 15, "30000"}, {3, 15, "0.5"}, {4, 15, "-12.25"},
        {2, 18, "00123"}, {2, 3, "2024-06-25"}, {3, 3, "2024-06-25 12:00:00"},
        {4, 3, "2024-06-25"}, {5, 3, "1234.5"}, {6, 3, "18:00:00"}, {5, 15, "True"},
        {27, 27, "끝"},
        // missing cells, inside and outside the used range
        {1, 1, ""}, {2, 16, ""}, {26, 1, ""}, {28, 1, ""}, {0, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.text(c.row, c.col), QString::fromUtf8(c.text)) << c.row << "," << c.col;
    // The last row that holds a cell, although many rows before it are empty.
    EXPECT_EQ(s.lastRow(), 27);
}

TEST(SheetReader, XlsFixtureReadsAsTheSameTexts) {
    const SheetReader s = SheetReader::openFirstSheet(fixture("cms_result.xls"));
    struct Case { int row, col; const char* text; };
    // Texts stay as typed, with the leading zeros of 00123 and the comma of 20,000, while numbers
    // come out plain.
    const Case cases[] = {
        {1, 2, "구분"}, {2, 3, "2024-06-25"}, {2, 6, "6월분"}, {2, 15, "30000"},
        {2, 17, "출금성공"}, {2, 18, "00123"}, {2, 20, "2024-06-25"}, {2, 21, "0.5"},
        {3, 15, "10000"}, {3, 18, "456"}, {3, 20, "2024-06-25 12:00:00"}, {3, 21, "-7"},
        {4, 15, "20,000"}, {3, 6, ""}, {5, 1, ""}, {1, 30, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.text(c.row, c.col), QString::fromUtf8(c.text)) << c.row << "," << c.col;
    // Row 5, asked for above, is past the end and simply reads as empty.
    EXPECT_EQ(s.lastRow(), 4);
}

TEST(SheetReader, XlsErrorCellsAreMarkedAndReadEmpty) {
    // A failed formula (B1, B3) and error constants (D1, A4), saved by LibreOffice as Excel 97.
    const SheetReader s = SheetReader::openFirstSheet(fixture("xls_errors.xls"));
    struct Case { int row, col; bool error; const char* text; };
    const Case cases[] = {{1, 1, false, "가"}, {1, 2, true, ""}, {1, 3, false, "7"}, {1, 4, true, ""},
                          {2, 2, false, ""},   {3, 2, true, ""},  {4, 1, true, ""}};
    for (const Case& c : cases) {
        // An error cell and a blank one both read as empty text, so isError is the only way to
        // tell B1 from B2.
        EXPECT_EQ(s.isError(c.row, c.col), c.error) << c.row << "," << c.col;
        EXPECT_EQ(s.text(c.row, c.col), QString::fromUtf8(c.text)) << c.row << "," << c.col;
    }
    EXPECT_EQ(s.lastRow(), 4) << "a row of error cells alone still counts";
}

// One sheet of text, number, boolean and date formulas beside constants, as
// LibreOffice's flat file; its formulas without results, so that LibreOffice
// works them out before it writes the .xls and the .xlsx.
QByteArray formulaSheet() {
    // Dates and booleans carry their number format, as LibreOffice gives them.
    const auto formula = [](const char* f, const char* style = nullptr) {
        QByteArray c = "<table:table-cell";
        if (style) c += QByteArray(" table:style-name=\"") + style + "\"";
        return c + " table:formula=\"of:=" + f + "\"/>";
    };
    const auto text = [](const QByteArray& t) {
        return "<table:table-cell office:value-type=\"string\"><text:p>" + t + "</text:p></table:table-cell>";
    };
    // A constant, so it carries both the value and the shown text. Style ce2 leads to the boolean
    // format N2, as ce1 leads to the date format N1.
    const auto boolean = [](bool b) {
        return QByteArray("<table:table-cell table:style-name=\"ce2\" office:value-type=\"boolean\" "
                          "office:boolean-value=\"") +
               (b ? "true\"><text:p>TRUE" : "false\"><text:p>FALSE") + "</text:p></table:table-cell>";
    };
    const auto row = [](const QByteArray& cells) { return "<table:table-row>" + cells + "</table:table-row>"; };
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
           "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
           "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\" "
           "xmlns:of=\"urn:oasis:names:tc:opendocument:xmlns:of:1.2\" office:version=\"1.2\" "
           "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\"><office:automatic-styles>"
           "<number:date-style style:name=\"N1\"><number:year number:style=\"long\"/><number:text>-</number:text>"
           "<number:month number:style=\"long\"/><number:text>-</number:text><number:day number:style=\"long\"/>"
           "</number:date-style><number:boolean-style style:name=\"N2\"><number:boolean/></number:boolean-style>"
           "<style:style style:name=\"ce1\" style:family=\"table-cell\" style:data-style-name=\"N1\"/>"
           "<style:style style:name=\"ce2\" style:family=\"table-cell\" style:data-style-name=\"N2\"/>"
           "</office:automatic-styles><office:body><office:spreadsheet><table:table table:name=\"회원\">" +
           row(text("성명") + text("금액") + text("납부") + text("일자")) +
           row(formula("&quot;홍&quot;&amp;&quot;길동&quot;") + formula("10000*3") + formula("[.B2]&gt;0", "ce2") +
               formula("DATE(2024;1;5)", "ce1") + boolean(true) + formula("&quot;&quot;") + formula("1/8")) +
           // Texts longer than one record holds go on in the records after it.
           row(text("김철수") + formula("[.B2]/4") + formula("[.B3]&gt;10000", "ce2") + formula("[.D2]+30", "ce1") +
               boolean(false) + formula("REPT(&quot;가&quot;;5000)") + text(QString(5000, QChar(u'나')).toUtf8())) +
           "</table:table></office:spreadsheet></office:body></office:document>";
}

TEST(SheetReader, XlsFormulaCellsReadAsTheirXlsxTwin) {
    TempHome home;
    home.write("formulas.fods", formulaSheet());
    // Leaves the test as skipped where LibreOffice is not installed.
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    // Both workbooks are converted from the same source, so a difference between them comes from
    // the format or its reader.
    const QString xls = workbook::libreOfficeConvert(home.file("formulas.fods"), QStringLiteral("xls:MS Excel 97"), home.path());
    const QString xlsx = workbook::libreOfficeConvert(home.file("formulas.fods"), QStringLiteral("xlsx"), home.path());
    ASSERT_FALSE(xls.isEmpty() || xlsx.isEmpty()) << "LibreOffice wrote no workbook";
    const SheetReader fromXls = SheetReader::openFirstSheet(xls), fromXlsx = SheetReader::openFirstSheet(xlsx);
    struct Case { int row, col; QString text; };
    // B2 is 10000*3 = 30000, so B3 is 30000/4 = 7500 and C3, 7500 > 10000, is False. D2 is 5
    // January and D3 thirty days later, 4 February. The 5000 syllables take 10000 bytes in UTF-16,
    // more than the 8224 that one Excel 97 record can hold.
    const Case cases[] = {
        {2, 1, QStringLiteral("홍길동")}, {2, 2, QStringLiteral("30000")}, {2, 3, QStringLiteral("True")},
        {2, 4, QStringLiteral("2024-01-05")}, {2, 5, QStringLiteral("True")}, {2, 6, QString()},
        {2, 7, QStringLiteral("0.125")}, {3, 2, QStringLiteral("7500")}, {3, 3, QStringLiteral("False")},
        {3, 4, QStringLiteral("2024-02-04")}, {3, 5, QStringLiteral("False")},
        {3, 6, QString(5000, QChar(u'가'))}, {3, 7, QString(5000, QChar(u'나'))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fromXls.text(c.row, c.col).toStdString(), c.text.toStdString()) << c.row << "," << c.col;
    EXPECT_EQ(fromXls.lastRow(), fromXlsx.lastRow());
    // Goes one row and one column past the 3 rows and 7 columns of the sheet, so that a stray cell
    // would show up too.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 8; ++c)
            EXPECT_EQ(fromXls.text(r, c).toStdString(), fromXlsx.text(r, c).toStdString()) << r << "," << c;
}

TEST(SheetReader, AnXlsFormulaWithoutItsResultRefusesTheFileNamingTheCell) {
    TempHome home;
    home.write("formulas.fods", formulaSheet());
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    const QString xls = workbook::libreOfficeConvert(home.file("formulas.fods"), QStringLiteral("xls:MS Excel 97"), home.path());
    ASSERT_FALSE(xls.isEmpty()) << "LibreOffice wrote no workbook";
    QFile in(xls);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray book = in.readAll();
    // A2's text result "홍길동" in the STRING record after its formula; B2's formula record.
    const QByteArray a2Text("\x07\x02\x09\x00\x03\x00\x01\x4d\xd6\x38\xae\xd9\xb3", 13);
    // The head of a formula record, type 6 and length 29, followed by row 1 and column 1. Both
    // count from 0 in the file, so this is B2.
    const qsizetype b2 = book.indexOf(QByteArray("\x06\x00\x1d\x00\x01\x00\x01\x00", 8));
    // A pattern that is not found gives -1, and the changes below would then hit unrelated bytes.
    ASSERT_GE(book.indexOf(a2Text), 0);
    ASSERT_GE(b2, 0);
    struct Case { const char* name; qsizetype at; QByteArray bytes; const char* cell; };
    // The first change turns the record type into 0x1001, so no text record follows A2's formula
    // any more. The second writes over the 8-byte result, which starts after 4 bytes of head and 2
    // each for row, column and format, hence + 10. Its closing FF FF says that the result is not a
    // number, and the 7 in front is no known kind.
    const Case cases[] = {
        {"text result lost", book.indexOf(a2Text), QByteArray("\x01\x10", 2), "A2"},
        {"unknown kind of result", b2 + 10, QByteArray("\x07\0\0\0\0\0\xff\xff", 8), "B2"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name) + QStringLiteral(".xls");
        // Each case damages a fresh copy, and by as many bytes as it removes, so every later
        // record stays where the file expects it.
        home.write(name, QByteArray(book).replace(c.at, c.bytes.size(), c.bytes));
        try {
            SheetReader::openFirstSheet(home.file(name));
            ADD_FAILURE() << c.name << " was read";
        } catch (const xl::CellRefusal& e) {
            // The exception names the cell as a field of its own, besides the message for the
            // user, which must hold the file name, the cell and the reason.
            EXPECT_EQ(e.cell, QString::fromUtf8(c.cell)) << c.name;
            EXPECT_TRUE(e.description.contains(name) && e.description.contains(QString::fromUtf8(c.cell)) &&
                        e.description.contains(QStringLiteral("수식의 결과")))
                << e.description.toStdString();
        }
    }
}

TEST(SheetReader, XlsOfOtherWritersRead) {
    // sheetjs_members.xls: written by SheetJS (npm "xlsx" 0.18.5), aoa_to_sheet
    // of these rows with cellDates, then writeFile(…, {bookType: "biff8"}).
    // biff5_cp949.xls: Excel 95's form with texts in code page 949, written
    // by write_biff5_xls.py.
    struct Case { const char* file; int row, col; const char* text; };
    const Case cases[] = {
        {"sheetjs_members.xls", 1, 1, "성명"}, {"sheetjs_members.xls", 1, 5, "납부"},
        {"sheetjs_members.xls", 2, 1, "홍길동"}, {"sheetjs_members.xls", 2, 2, "30000"},
        {"sheetjs_members.xls", 2, 3, "2024-01-05"}, {"sheetjs_members.xls", 2, 4, "서울 강남구"},
        {"sheetjs_members.xls", 2, 5, "True"}, {"sheetjs_members.xls", 3, 1, "김철수"},
        {"sheetjs_members.xls", 3, 2, "12.5"}, {"sheetjs_members.xls", 3, 3, "2024-12-31"},
        {"sheetjs_members.xls", 3, 4, ""}, {"sheetjs_members.xls", 3, 5, "False"},
        {"biff5_cp949.xls", 1, 1, "성명"}, {"biff5_cp949.xls", 2, 1, "홍길동"}, {"biff5_cp949.xls", 2, 2, "30000"},
        {"biff5_cp949.xls", 2, 3, "서울"}, {"biff5_cp949.xls", 2, 4, "2024-01-05"},
        {"biff5_cp949.xls", 3, 2, "12.5"}, {"biff5_cp949.xls", 3, 3, "True"}, {"biff5_cp949.xls", 3, 4, "False"},
    };
    for (const Case& c : cases) {
        // Opened again for each case, so every expected cell stands on its own.
        const SheetReader s = SheetReader::openFirstSheet(fixture(QString::fromUtf8(c.file)));
        EXPECT_EQ(s.text(c.row, c.col).toStdString(), std::string(c.text)) << c.file << " " << c.row << "," << c.col;
        EXPECT_EQ(s.lastRow(), 3) << c.file;
    }
}

TEST(SheetReader, FilesThatAreNoWorkbookAreRefused) {
    TempHome home;
    home.write("plain.xls", "거래일시,입금액\r\n");
    // Starts with the signature of a zip package, so it passes for an .xlsx until its content is
    // looked at.
    home.write("broken.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x'));
    // The signature of the compound file that holds an .xls, followed by zeros instead of a usable
    // header. Both lengths are explicit because zeros would end a plain C string.
    home.write("broken.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0'));
    home.write("empty.xlsx", "");
    // The last name is never written, so a file that does not exist gets the same error number as
    // one that is no workbook.
    for (const char* name : {"plain.xls", "broken.xlsx", "broken.xls", "empty.xlsx", "missing.xlsx"}) {
        try {
            SheetReader::openFirstSheet(home.file(QString::fromUtf8(name)));
            ADD_FAILURE() << name << " was read";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, xl::kNotAWorkbook) << name;
        }
    }
}

TEST(SheetReader, HostileWorkbooksAreRefusedWithoutTheirAllocations) {
    for (const char* name : {"xlsx_wide_col.xlsx", "xlsx_huge_row.xlsx", "xlsx_long_colref.xlsx", "xls_overread.xls"}) {
        try {
            SheetReader::openFirstSheet(fixture(QStringLiteral("hostile/") + QString::fromUtf8(name)));
            ADD_FAILURE() << name << " was read";
        } catch (const AppError& e) {
            // Workbooks with impossible sizes or positions get the same number as plain junk, so
            // callers have a single case to handle.
            EXPECT_EQ(e.number, xl::kNotAWorkbook) << name;
        }
    }
}

// A package of stored parts around a sheet's XML as other producers write it.
QByteArray storedZip(const QList<QPair<QByteArray, QByteArray>>& parts) {
    // The CRC-32 that zip uses, worked out bit by bit: 0 - (c & 1) is all ones when the low bit is
    // set and zero otherwise, so the polynomial is applied only in the first case.
    auto crc32 = [](const QByteArray& b) {
        quint32 c = 0xFFFFFFFF;
        for (char ch : b) {
            c ^= quint8(ch);
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320 & (0 - (c & 1)));
        }
        return ~c;
    };
    // Appends the lowest bytes of v, low byte first, as zip wants its numbers: 0x04034b50 in 4
    // bytes becomes 50 4B 03 04, which begins with the letters PK.
    auto le = [](QByteArray& out, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xFF);
    };
    QByteArray out, dir;
    for (const auto& [name, data] : parts) {
        // The offset must be taken before the header is appended, since the directory entry points
        // back to the start of that header.
        const quint32 at = quint32(out.size()), crc = crc32(data), size = quint32(data.size());
        // Signature, version 2.0, no flags, method 0 for stored, and no time or date.
        le(out, 0x04034b50, 4), le(out, 20, 2), le(out, 0, 2), le(out, 0, 2), le(out, 0, 4);
        // The packed and the plain size are the same number because nothing is compressed. The
        // last field says that there is no extra data.
        le(out, crc, 4), le(out, size, 4), le(out, size, 4), le(out, quint32(name.size()), 2), le(out, 0, 2);
        out += name + data;
        // Repeats the fields of the local header with one more version in front; the two must
        // agree for a reader that compares them.
        le(dir, 0x02014b50, 4), le(dir, 20, 2), le(dir, 20, 2), le(dir, 0, 2), le(dir, 0, 2), le(dir, 0, 4);
        le(dir, crc, 4), le(dir, size, 4), le(dir, size, 4), le(dir, quint32(name.size()), 2);
        // No extra data, comment, disk number or attributes; the last field is the offset saved in
        // at.
        le(dir, 0, 2), le(dir, 0, 2), le(dir, 0, 2), le(dir, 0, 2), le(dir, 0, 4), le(dir, at, 4);
        dir += name;
    }
    // Taken before the directory is appended, so it is the offset at which the directory begins.
    const quint32 dirAt = quint32(out.size());
    out += dir;
    // The end record: the number of parts twice, for this disk and in total, then the size and the
    // start of the directory.
    le(out, 0x06054b50, 4), le(out, 0, 2), le(out, 0, 2), le(out, quint32(parts.size()), 2);
    le(out, quint32(parts.size()), 2), le(out, quint32(dir.size()), 4), le(out, dirAt, 4), le(out, 0, 2);
    return out;
}

// With a shared strings part when sst is given.
QByteArray bookAround(const QByteArray& sheet, const QByteArray& sst = {}) {
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // The relationship and the part it points to are both left out when sst is empty, so the
    // package never names a part that it does not hold.
    const QByteArray sstRel = sst.isEmpty() ? QByteArray()
                                            : "<Relationship Id=\"rId2\" Type=\"" + rel +
                                                  "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    QList<QPair<QByteArray, QByteArray>> parts = {
        {"_rels/.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel +
                            "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", "<x:workbook xmlns:x=\"m\" xmlns:r=\"r\"><x:sheets><x:sheet name=\"S\" sheetId=\"1\" "
                            "r:id=\"rId1\"/></x:sheets></x:workbook>"},
        {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel +
                                           "/worksheet\" Target=\"worksheets/sheet1.xml\"/>" + sstRel +
                                           "</Relationships>"},
        {"xl/worksheets/sheet1.xml", sheet},
    };
    if (!sst.isEmpty()) parts.append({"xl/sharedStrings.xml", sst});
    return storedZip(parts);
}

TEST(SheetReader, SheetDataWithPrefixesLongOrCutShort) {
    TempHome home;
    QByteArray many;
    // Neither rows nor cells carry a position, so each row's place comes from counting alone.
    for (int r = 1; r <= 20000; ++r)
        many += "<x:row><x:c t=\"inlineStr\"><x:is><x:t>" + QByteArray::number(r) + "행</x:t></x:is></x:c></x:row>";
    struct Case {
        // The case name is also the file name, and a1 and b3 are the expected texts of those two
        // cells.
        const char* name;
        QByteArray sheet;
        int lastRow;  // -1: refused
        QString a1, b3;
    };
    // In "prefixed" the third row has no number and follows row 2, so it is row 3; its first cell
    // is empty but still takes column A, which puts the 7 in B3. A sheet without rows is valid and
    // has last row 0, while one whose XML breaks off or is badly nested is refused.
    const Case cases[] = {
        {"prefixed", "<x:worksheet xmlns:x=\"m\"><x:sheetData><x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is>"
                     "<x:t>가 &amp; 나</x:t></x:is></x:c></x:row><x:row r=\"2\"/><x:row><x:c/><x:c><x:v>7</x:v></x:c>"
                     "</x:row></x:sheetData><x:pageMargins/></x:worksheet>",
         3, QStringLiteral("가 & 나"), QStringLiteral("7")},
        {"long", "<x:worksheet xmlns:x=\"m\"><x:sheetData>" + many + "</x:sheetData></x:worksheet>", 20000,
         QStringLiteral("1행"), QString()},
        {"empty", "<worksheet><sheetData/></worksheet>", 0, {}, {}},
        {"no data", "<worksheet><dimension ref=\"A1\"/></worksheet>", 0, {}, {}},
        {"cut short", "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", -1, {}, {}},
        {"bad row", "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</c></row></sheetData></worksheet>", -1, {}, {}},
    };
    for (const Case& c : cases) {
        const QString path = home.file(QString::fromUtf8(c.name) + QStringLiteral(".xlsx"));
        home.write(QString::fromUtf8(c.name) + QStringLiteral(".xlsx"), bookAround(c.sheet));
        // Both outcomes are judged: a sheet that should have been refused fails on its row count,
        // which cannot be -1, and one refused by mistake fails in the handler.
        try {
            const SheetReader s = SheetReader::openFirstSheet(path);
            EXPECT_EQ(s.lastRow(), c.lastRow) << c.name;
            EXPECT_EQ(s.text(1, 1), c.a1) << c.name;
            EXPECT_EQ(s.text(3, 2), c.b3) << c.name;
            // The last row proves that the count did not slip anywhere on the way.
            if (c.lastRow == 20000) EXPECT_EQ(s.text(20000, 1), QStringLiteral("20000행"));
        } catch (const AppError& e) {
            EXPECT_EQ(c.lastRow, -1) << c.name << " refused: " << e.description.toStdString();
            EXPECT_EQ(e.number, xl::kNotAWorkbook) << c.name;
        }
    }
}

TEST(SheetReader, CellValuesAndTheirMarkupAsOtherProducersWriteThem) {
    // Numbers as written, not as a spreadsheet application would write them;
    // a cell's kind is its first unprefixed "t", its value its first v or is
    // under any prefix.
    TempHome home;
    // Leading zeros go, and 16 digits are rounded to 15, which gives 1.23456789012346E+15. Text
    // that is no number, such as 12abc, is kept as it is. The cases with t and 0 tell the kinds
    // apart: read as a boolean, the 0 would give False. An inline string ignores v and takes the
    // first is, whatever its prefix.
    const struct {
        const char* cell;
        const char* text;
    } cases[] = {
        {"<c r=\"A1\"><v>007</v></c>", "7"},
        {"<c r=\"A1\"><v>123456789012345</v></c>", "123456789012345"},
        {"<c r=\"A1\"><v>1234567890123456</v></c>", "1.23456789012346E+15"},
        {"<c r=\"A1\"><v>0</v></c>", "0"},
        {"<c r=\"A1\"><v>-0</v></c>", "0"},
        {"<c r=\"A1\"><v>1E3</v></c>", "1000"},
        {"<c r=\"A1\"><v>12abc</v></c>", "12abc"},
        {"<c r=\"A1\" x:t=\"b\" t=\"str\"><v>0</v></c>", "0"},
        {"<c r=\"A1\" t=\"str\" t=\"b\"><v>0</v></c>", "0"},
        {"<c r=\"A1\" t=\"b\" r=\"B1\"><v>0</v></c>", "False"},
        {"<c r=\"A1\"><x:v>5</x:v><v>6</v></c>", "5"},
        {"<c r=\"A1\" t=\"inlineStr\"><v>9</v><x:is><x:t>안</x:t></x:is><is><t>밖</t></is></c>", "안"},
    };
    for (const auto& c : cases) {
        // The same file is written over for each case, so nothing of the previous reader may be
        // needed any more.
        home.write("cell.xlsx", bookAround(QByteArray("<worksheet><sheetData><row r=\"1\">") + c.cell +
                                          "</row></sheetData></worksheet>"));
        const SheetReader s = SheetReader::openFirstSheet(home.file("cell.xlsx"));
        EXPECT_EQ(s.text(1, 1).toStdString(), c.text) << c.cell;
    }
}

TEST(SheetReader, ALongSheetOfSharedStringsIsFiledInItsOrder) {
    // Many runs of rows in flight; rows without a number count on from the
    // one before, so a run filed out of turn moves every cell after it.
    TempHome home;
    const int n = 30000;
    QByteArray sst = "<sst>", rows;
    for (int r = 1; r <= n; ++r) {
        // Shared strings are numbered from 0, so row r uses entry r - 1.
        const QByteArray i = QByteArray::number(r - 1);
        sst += "<si><t>" + QByteArray::number(r) + "행</t></si>";
        // Column A goes through the shared strings and column B is a number of its own, so a slip
        // in the table can be told from a slip in the rows.
        rows += "<row><c t=\"s\"><v>" + i + "</v></c><c><v>" + QByteArray::number(r) + "</v></c></row>";
    }
    sst += "</sst>";
    home.write("long.xlsx", bookAround("<worksheet><sheetData>" + rows + "</sheetData></worksheet>", sst));
    const SheetReader s = SheetReader::openFirstSheet(home.file("long.xlsx"));
    ASSERT_EQ(s.lastRow(), n);
    int wrong = 0;
    for (int r = 1; r <= n; ++r)
        if (s.text(r, 1) != QString::number(r) + QStringLiteral("행") || s.text(r, 2) != QString::number(r)) {
            // Prints the first three wrong rows only; a single shift could otherwise report tens
            // of thousands.
            if (++wrong <= 3) ADD_FAILURE() << "row " << r << ": " << s.text(r, 1).toStdString();
        }
    EXPECT_EQ(wrong, 0);
}

TEST(SheetReader, ALongSheetFailingEarlyOrLateIsRefused) {
    // Runs of rows are parsed ahead while earlier ones are filed: a fault in
    // either, early or late in a long sheet, refuses the workbook and ends both.
    TempHome home;
    const auto rows = [](int from, int to) {
        QByteArray out;
        for (int r = from; r <= to; ++r)
            out += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) + "\"><v>" +
                   QByteArray::number(r) + "</v></c></row>";
        return out;
    };
    // XFD, column 16384, is the last column of an .xlsx sheet, so XFE lies one beyond it. The XML
    // is well formed, and the fault shows only when the cell is to be put in its place.
    const QByteArray outside = "<row r=\"3\"><c r=\"XFE3\"><v>1</v></c></row>";
    // The v element is closed by the end tag of c, so this row already fails while it is parsed.
    const QByteArray badXml = "<row r=\"3\"><c r=\"A3\"><v>1</c></row>";
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"filed early", rows(1, 2) + outside + rows(4, 60000)},
        {"filed late", rows(1, 59990) + "<row r=\"59991\"><c r=\"XFE59991\"><v>1</v></c></row>"},
        {"parsed early", rows(1, 2) + badXml + rows(4, 60000)},
        {"parsed late", rows(1, 59990) + badXml},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name) + QStringLiteral(".xlsx");
        home.write(name, bookAround("<worksheet><sheetData>" + c.data + "</sheetData></worksheet>"));
        try {
            SheetReader::openFirstSheet(home.file(name));
            ADD_FAILURE() << c.name << " was read";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, xl::kNotAWorkbook) << c.name;
        }
    }
}

TEST(SheetReader, WorkbooksReadInTurnOrAtOnceGiveEachItsOwnCells) {
    // The reader's threads and buffers outlive a read: each workbook, read
    // after another, after a refused one or beside others, gets only its cells.
    TempHome home;
    // Every cell tells which book and row it belongs to: with tag 2, row 5 holds the text 2-5 and
    // the number 10.
    const auto book = [](int n, int tag) {
        QByteArray sst = "<sst>", rows;
        for (int r = 1; r <= n; ++r) {
            sst += "<si><t>" + QByteArray::number(tag) + "-" + QByteArray::number(r) + "</t></si>";
            rows += "<row><c t=\"s\"><v>" + QByteArray::number(r - 1) + "</v></c><c><v>" +
                    QByteArray::number(qint64(r) * tag) + "</v></c></row>";
        }
        return bookAround("<worksheet><sheetData>" + rows + "</sheetData></worksheet>", sst + "</sst>");
    };
    const int sizes[] = {3000, 7000, 12000};
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("book%1.xlsx").arg(i);
        home.write(name, book(sizes[i], i + 1));
        paths << home.file(name);
    }
    QByteArray bad = book(5000, 9);
    // Entry 4000 belongs to row 4001, so the damage lies well inside the sheet. The pattern fits
    // nowhere else, as the numbers in column B are multiples of 9 and 4000 is not.
    bad.replace("<v>4000</v></c>", "<v>4000</c>");
    home.write("bad.xlsx", bad);
    // The cells of book i that are not its own, as a count.
    const auto wrongIn = [&](const SheetReader& s, int i) {
        // A wrong row count is one mistake, even if every cell compared below is right.
        int wrong = s.lastRow() == sizes[i] ? 0 : 1;
        for (int r = 1; r <= sizes[i]; ++r)
            if (s.text(r, 1) != QStringLiteral("%1-%2").arg(i + 1).arg(r) ||
                s.text(r, 2) != QString::number(qint64(r) * (i + 1)))
                ++wrong;
        return wrong;
    };
    // Begins with the largest book and goes on to the smallest, so rows left over from an earlier
    // read would show. The refused workbook comes before each good one.
    for (int i : {2, 0, 1, 0}) {
        EXPECT_THROW(SheetReader::openFirstSheet(home.file("bad.xlsx")), AppError);
        EXPECT_EQ(wrongIn(SheetReader::openFirstSheet(paths[i]), i), 0) << "book " << i;
    }
    std::vector<std::future<int>> atOnce;
    // Each of the three books is read twice at the same time. The number is copied into the task
    // because k moves on while the task runs; the paths and sizes are only borrowed, and stay
    // alive until the futures are done.
    for (int k = 0; k < 6; ++k)
        atOnce.push_back(std::async(std::launch::async, [&, i = k % 3] {
            return wrongIn(SheetReader::openFirstSheet(paths[i]), i);
        }));
    // get() waits for the read and would rethrow an exception from its thread here.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(atOnce[size_t(k)].get(), 0) << "read " << k;
}

TEST(SheetReader, TheLastCellOfTheSheetIsReadAndOneBeyondIsRefused) {
    TempHome home;
    home.write("결과/.keep", "");
    const QString inside = home.file("결과/inside.xlsx");
    // A temporary that is gone at the end of the statement, before the file is opened. The far
    // corner is written first, so the file does not depend on cells coming in order.
    XlsxFixture(inside).text(xl::kMaxRows, xl::kMaxColumns, "끝").text(1, 1, "처음");
    const SheetReader s = SheetReader::openFirstSheet(inside);
    EXPECT_EQ(s.text(xl::kMaxRows, xl::kMaxColumns), "끝");
    EXPECT_EQ(s.text(1, 1), "처음");
    EXPECT_EQ(s.lastRow(), xl::kMaxRows);

    SheetReader beyond;
    // Checked on set itself, without a file: one row or one column past the limit throws, even
    // when the other number is good.
    EXPECT_THROW(beyond.set(xl::kMaxRows + 1, 1, QStringLiteral("x")), AppError);
    EXPECT_THROW(beyond.set(1, xl::kMaxColumns + 1, QStringLiteral("x")), AppError);
}

TEST(SheetReader, AnXlsReaderProcessThatCrashesOrFailsIsARefusal) {
    TempHome home;
    // Kept to be put back below, since the variable holds for the whole process and for the tests
    // after this one.
    const QByteArray saved = qgetenv("HOEWON_XLSREAD");
    // The shell sends the signal to itself, so the process dies as a crashed program would.
    home.write("crash.sh", "#!/bin/sh\nkill -SEGV $$\n");
    // Ends normally, but prints something that is not a list of cells, so a good exit alone must
    // not count as success.
    home.write("garbage.sh", "#!/bin/sh\necho not cells\n");
    for (const char* script : {"crash.sh", "garbage.sh"}) {
        // The scripts have to be executable to be started as programs.
        QFile::setPermissions(home.file(script), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOEWON_XLSREAD", home.file(script).toLocal8Bit());
        try {
            SheetReader::openFirstSheet(fixture("cms_result.xls"));
            ADD_FAILURE() << script << " gave a sheet";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, xl::kNotAWorkbook) << script;
        }
    }
    qputenv("HOEWON_XLSREAD", saved);
    // The same file that was refused twice reads again, so the failures left nothing behind.
    EXPECT_EQ(SheetReader::openFirstSheet(fixture("cms_result.xls")).text(1, 2), "구분");
}

TEST(SheetReader, NumberAndDateTexts) {
    EXPECT_EQ(xl::numberText(30000.0), "30000");
    // The sum is not exactly 0.3 in binary; rounding to 15 significant digits hides the rest.
    EXPECT_EQ(xl::numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(xl::numberText(-0.0), "0");
    EXPECT_EQ(xl::numberText(1e20), "1E+20");
    EXPECT_EQ(xl::serialDateText(1), "1900-01-01");
    // Excel counts a 29 February 1900 that never existed as day 60, so 61 is 1 March although only
    // 60 real days have begun.
    EXPECT_EQ(xl::serialDateText(61), "1900-03-01");
    // The fraction is less than a tenth of a second short of midnight. Rounding carries it into
    // the next day, and the time, now zero, is left out.
    EXPECT_EQ(xl::serialDateText(45468.999999), "2024-06-26");  // rounds to the second
    // With the second argument true, days count from 0 at 1 January 1904.
    EXPECT_EQ(xl::serialDateText(0, true), "1904-01-01");
    // A built-in format is known by its number alone, with no pattern given.
    EXPECT_TRUE(xl::isDateFormat(14, {}));
    EXPECT_TRUE(xl::isDateFormat(176, "yy/mm/dd;@"));
    EXPECT_FALSE(xl::isDateFormat(0, "General"));
    EXPECT_FALSE(xl::isDateFormat(176, "0.00E+00"));
    // Letters in square brackets or quotes do not count, so the d of Red and the d and y of days
    // do not make a date.
    EXPECT_FALSE(xl::isDateFormat(176, "[Red]#,##0\"days\""));
    EXPECT_FALSE(xl::isDateFormat(176, "#,##0_);\\(#,##0\\)"));
}

}  // namespace
