#include "platform/xl/SheetReader.h"

#include "DevService.h"
#include "TestSupport.h"
#include "XlsxFixture.h"

#include <QFile>
#include <gtest/gtest.h>

using xl::SheetReader;

namespace {

TEST(SheetReader, XlsxCellsReadAsTheirValueText) {
    TempHome home;
    const QString path = home.file("결과/6월.xlsx");
    home.write("결과/.keep", "");
    {
        XlsxFixture x(path);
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
    EXPECT_EQ(s.lastRow(), 27);
}

TEST(SheetReader, XlsFixtureReadsAsTheSameTexts) {
    const SheetReader s = SheetReader::openFirstSheet(fixture("cms_result.xls"));
    struct Case { int row, col; const char* text; };
    const Case cases[] = {
        {1, 2, "구분"}, {2, 3, "2024-06-25"}, {2, 6, "6월분"}, {2, 15, "30000"},
        {2, 17, "출금성공"}, {2, 18, "00123"}, {2, 20, "2024-06-25"}, {2, 21, "0.5"},
        {3, 15, "10000"}, {3, 18, "456"}, {3, 20, "2024-06-25 12:00:00"}, {3, 21, "-7"},
        {4, 15, "20,000"}, {3, 6, ""}, {5, 1, ""}, {1, 30, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.text(c.row, c.col), QString::fromUtf8(c.text)) << c.row << "," << c.col;
    EXPECT_EQ(s.lastRow(), 4);
}

TEST(SheetReader, XlsErrorCellsAreMarkedAndReadEmpty) {
    // A failed formula (B1, B3) and error constants (D1, A4), saved by LibreOffice as Excel 97.
    const SheetReader s = SheetReader::openFirstSheet(fixture("xls_errors.xls"));
    struct Case { int row, col; bool error; const char* text; };
    const Case cases[] = {{1, 1, false, "가"}, {1, 2, true, ""}, {1, 3, false, "7"}, {1, 4, true, ""},
                          {2, 2, false, ""},   {3, 2, true, ""},  {4, 1, true, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(s.isError(c.row, c.col), c.error) << c.row << "," << c.col;
        EXPECT_EQ(s.text(c.row, c.col), QString::fromUtf8(c.text)) << c.row << "," << c.col;
    }
    EXPECT_EQ(s.lastRow(), 4) << "a row of error cells alone still counts";
}

TEST(SheetReader, FilesThatAreNoWorkbookAreRefused) {
    TempHome home;
    home.write("plain.xls", "거래일시,입금액\r\n");
    home.write("broken.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x'));
    home.write("broken.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0'));
    home.write("empty.xlsx", "");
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
            EXPECT_EQ(e.number, xl::kNotAWorkbook) << name;
        }
    }
}

// A package of stored parts around a sheet's XML as other producers write it.
QByteArray storedZip(const QList<QPair<QByteArray, QByteArray>>& parts) {
    auto crc32 = [](const QByteArray& b) {
        quint32 c = 0xFFFFFFFF;
        for (char ch : b) {
            c ^= quint8(ch);
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320 & (0 - (c & 1)));
        }
        return ~c;
    };
    auto le = [](QByteArray& out, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xFF);
    };
    QByteArray out, dir;
    for (const auto& [name, data] : parts) {
        const quint32 at = quint32(out.size()), crc = crc32(data), size = quint32(data.size());
        le(out, 0x04034b50, 4), le(out, 20, 2), le(out, 0, 2), le(out, 0, 2), le(out, 0, 4);
        le(out, crc, 4), le(out, size, 4), le(out, size, 4), le(out, quint32(name.size()), 2), le(out, 0, 2);
        out += name + data;
        le(dir, 0x02014b50, 4), le(dir, 20, 2), le(dir, 20, 2), le(dir, 0, 2), le(dir, 0, 2), le(dir, 0, 4);
        le(dir, crc, 4), le(dir, size, 4), le(dir, size, 4), le(dir, quint32(name.size()), 2);
        le(dir, 0, 2), le(dir, 0, 2), le(dir, 0, 2), le(dir, 0, 2), le(dir, 0, 4), le(dir, at, 4);
        dir += name;
    }
    const quint32 dirAt = quint32(out.size());
    out += dir;
    le(out, 0x06054b50, 4), le(out, 0, 2), le(out, 0, 2), le(out, quint32(parts.size()), 2);
    le(out, quint32(parts.size()), 2), le(out, quint32(dir.size()), 4), le(out, dirAt, 4), le(out, 0, 2);
    return out;
}

QByteArray bookAround(const QByteArray& sheet) {
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    return storedZip({
        {"_rels/.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel +
                            "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", "<x:workbook xmlns:x=\"m\" xmlns:r=\"r\"><x:sheets><x:sheet name=\"S\" sheetId=\"1\" "
                            "r:id=\"rId1\"/></x:sheets></x:workbook>"},
        {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel +
                                           "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", sheet},
    });
}

TEST(SheetReader, SheetDataWithPrefixesLongOrCutShort) {
    TempHome home;
    QByteArray many;
    for (int r = 1; r <= 20000; ++r)
        many += "<x:row><x:c t=\"inlineStr\"><x:is><x:t>" + QByteArray::number(r) + "행</x:t></x:is></x:c></x:row>";
    struct Case {
        const char* name;
        QByteArray sheet;
        int lastRow;  // -1: refused
        QString a1, b3;
    };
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
        try {
            const SheetReader s = SheetReader::openFirstSheet(path);
            EXPECT_EQ(s.lastRow(), c.lastRow) << c.name;
            EXPECT_EQ(s.text(1, 1), c.a1) << c.name;
            EXPECT_EQ(s.text(3, 2), c.b3) << c.name;
            if (c.lastRow == 20000) EXPECT_EQ(s.text(20000, 1), QStringLiteral("20000행"));
        } catch (const AppError& e) {
            EXPECT_EQ(c.lastRow, -1) << c.name << " refused: " << e.description.toStdString();
            EXPECT_EQ(e.number, xl::kNotAWorkbook) << c.name;
        }
    }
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
    const QByteArray outside = "<row r=\"3\"><c r=\"XFE3\"><v>1</v></c></row>";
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

TEST(SheetReader, TheLastCellOfTheSheetIsReadAndOneBeyondIsRefused) {
    TempHome home;
    home.write("결과/.keep", "");
    const QString inside = home.file("결과/inside.xlsx");
    XlsxFixture(inside).text(xl::kMaxRows, xl::kMaxColumns, "끝").text(1, 1, "처음");
    const SheetReader s = SheetReader::openFirstSheet(inside);
    EXPECT_EQ(s.text(xl::kMaxRows, xl::kMaxColumns), "끝");
    EXPECT_EQ(s.text(1, 1), "처음");
    EXPECT_EQ(s.lastRow(), xl::kMaxRows);

    SheetReader beyond;
    EXPECT_THROW(beyond.set(xl::kMaxRows + 1, 1, QStringLiteral("x")), AppError);
    EXPECT_THROW(beyond.set(1, xl::kMaxColumns + 1, QStringLiteral("x")), AppError);
}

TEST(SheetReader, AnXlsReaderProcessThatCrashesOrFailsIsARefusal) {
    TempHome home;
    const QByteArray saved = qgetenv("HOEWON_XLSREAD");
    home.write("crash.sh", "#!/bin/sh\nkill -SEGV $$\n");
    home.write("garbage.sh", "#!/bin/sh\necho not cells\n");
    for (const char* script : {"crash.sh", "garbage.sh"}) {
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
    EXPECT_EQ(SheetReader::openFirstSheet(fixture("cms_result.xls")).text(1, 2), "구분");
}

TEST(SheetReader, NumberAndDateTexts) {
    EXPECT_EQ(xl::numberText(30000.0), "30000");
    EXPECT_EQ(xl::numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(xl::numberText(-0.0), "0");
    EXPECT_EQ(xl::numberText(1e20), "1E+20");
    EXPECT_EQ(xl::serialDateText(1), "1900-01-01");
    EXPECT_EQ(xl::serialDateText(61), "1900-03-01");
    EXPECT_EQ(xl::serialDateText(45468.999999), "2024-06-26");  // rounds to the second
    EXPECT_EQ(xl::serialDateText(0, true), "1904-01-01");
    EXPECT_TRUE(xl::isDateFormat(14, {}));
    EXPECT_TRUE(xl::isDateFormat(176, "yy/mm/dd;@"));
    EXPECT_FALSE(xl::isDateFormat(0, "General"));
    EXPECT_FALSE(xl::isDateFormat(176, "0.00E+00"));
    EXPECT_FALSE(xl::isDateFormat(176, "[Red]#,##0\"days\""));
    EXPECT_FALSE(xl::isDateFormat(176, "#,##0_);\\(#,##0\\)"));
}

}  // namespace
