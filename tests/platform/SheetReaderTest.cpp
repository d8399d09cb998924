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
