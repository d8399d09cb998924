/*
 * Runs the Excel export of the column choice and reads back the workbook it writes. The fixture
 * replaces the URL opener, so a finished workbook's path lands in opened instead of starting a
 * program, and ScriptedUi records the message boxes. Tests tick columns, call xCmdExcel_Click and
 * then inspect cells, the selection's side effects or the log.
 */
#include "print/lists/ColumnExcel.h"

#include "ListSupport.h"
#include "WorkbookCheck.h"
#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "platform/xl/SheetReader.h"

#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct Choice : ColumnChoiceWindow {
    ColumnRow rows[2][20];
    ColumnRow row(int l, int i) const override { return rows[l][i]; }
    bool chkPrint2(int i) const override { return rows[1][i].printed; }
    bool chkLine() const override { return false; }
};

class ColumnExcelTest : public ::testing::Test, public ListFixture {
protected:
    ColumnExcelTest() {
        // The opener is process-wide and captures this, so the destructor must replace it before
        // the fixture is gone. Returning true reports the file as opened.
        sys::setUrlOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
        // A recognisable value, so that a test can tell whether the export touched the tag.
        host.tag = QStringLiteral("7");
    }
    ~ColumnExcelTest() override { sys::setUrlOpener({}); }
    void tick(int line, int i, int item, const char* text) { choice.rows[line][i] = {item, QString::fromUtf8(text), true, "10"}; }
    // Reads cells 1 to last of row r, both counted from 1, from the workbook opened most recently.
    // opened must not be empty, which is why tests assert its size first.
    QStringList row(int r, int last) const {
        const xl::SheetReader s = xl::SheetReader::openFirstSheet(opened.last());
        QStringList out;
        for (int c = 1; c <= last; ++c) out << s.text(r, c);
        return out;
    }

    Choice choice;
    QStringList opened;
    ScriptedUi boxes;
};

TEST(ColumnExcel, TheTitleStandsInHalfTheTickedColumnsHalvesToEven) {
    // Half the count with ties going to the even number: 3 gives 1.5 and so 2, 5 gives 2.5 and
    // also 2, 7 gives 3.5 and so 4. One column gives 0, which is no column, so the title is left
    // out.
    const int cases[][2] = {{1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {7, 4}};
    for (const auto& c : cases) EXPECT_EQ(ColumnExcel::titleColumn(c[0]), c[1]) << c[0];
}

TEST_F(ColumnExcelTest, NothingHappensWithoutATickedUpperRow) {
    members(2);
    // Ticking a lower row alone is not enough: no workbook, no message and not even the Excel
    // folder may result.
    tick(1, 0, 1, "성명");
    ColumnExcel::xCmdExcel_Click(choice, host);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(QDir(home.file("Excel")).exists());
}

TEST_F(ColumnExcelTest, UpperAndLowerLinesPerMemberInSelectionOrder) {
    members(3, {{"비고1", "00123"}});
    tick(0, 0, 1, "성명");
    tick(0, 2, 17, "비고1");     // a gap in the rows closes up
    tick(0, 5, 2, "직책 #2");    // a "#2" entry has no heading
    tick(1, 1, 19, "이메일");
    tick(1, 3, 39, "빈칸(Space)");
    // Member 3 is selected before member 1, so the sheet must follow the selection and not the
    // table.
    host.selected = {list.BookmarkAt(2), list.BookmarkAt(0)};
    // Set beforehand, so that the false checked later has to come from the export itself.
    gBusy = true;
    ColumnExcel::xCmdExcel_Click(choice, host);
    ASSERT_EQ(opened.size(), 1) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(row(1, 4), (QStringList{"", "주소록", "", ""}));
    EXPECT_EQ(row(3, 4), (QStringList{"순번", "성명", "비고1", ""}));
    EXPECT_EQ(row(4, 4), (QStringList{"", "이메일", "", ""}));
    // Headings take rows 3 and 4, and a member takes two rows from row 5 on, so the second one
    // starts at row 7. The "#2" column has an empty heading but still carries its value.
    EXPECT_EQ(row(5, 4), (QStringList{"1", "m3", "00123", "직책3"}));
    EXPECT_EQ(row(6, 4), (QStringList{"", "이메일3", "", ""}));
    EXPECT_EQ(row(7, 4), (QStringList{"2", "m1", "00123", "직책1"}));
    EXPECT_EQ(row(8, 4), (QStringList{"", "이메일1", "", ""}));
    EXPECT_EQ(xl::SheetReader::openFirstSheet(opened.last()).lastRow(), 8);
    EXPECT_FALSE(gBusy);
    EXPECT_EQ(list.AbsolutePosition(), 0);  // left on the last selected member
    EXPECT_EQ(host.tag, "7");               // the print road's kept position stays
    // The checks above need no outside program. Those below look at the raw workbook and depend on
    // the tool being installed.
    SKIP_WITHOUT_TOOL(hasProgram("unzip"), "unzip");
    ASSERT_FALSE(workbook::part(opened.last()).isEmpty()) << "unzip found no sheet in the workbook";
    EXPECT_TRUE(workbook::look(opened.last(), "A5").number);
    // "00123" has to be stored as text, because a number would lose its leading zeros. The running
    // number in A5 is a real number.
    EXPECT_FALSE(workbook::look(opened.last(), "C5").number);

    const QList<QStringList> lo = workbook::libreOfficeRows(opened.last());
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(lo.isEmpty()) << "LibreOffice ran but wrote nothing";
    // These rows count from 0, so lo[2] is sheet row 3 and lo[4] is sheet row 5.
    EXPECT_EQ(lo[2].mid(0, 3), (QStringList{"순번", "성명", "비고1"}));
    EXPECT_EQ(lo[4].mid(0, 3), (QStringList{"1", "m3", "00123"}));
}

TEST_F(ColumnExcelTest, WithoutALowerLineMemberKTakesRowFourPlusK) {
    members(2);
    tick(0, 0, 1, "성명");
    ColumnExcel::xCmdExcel_Click(choice, host);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(row(1, 1), (QStringList{""}));  // one column: no title
    EXPECT_EQ(row(5, 2), (QStringList{"1", "m1"}));
    EXPECT_EQ(row(6, 2), (QStringList{"2", "m2"}));

    host.selected.clear();
    ColumnExcel::xCmdExcel_Click(choice, host);
    ASSERT_EQ(opened.size(), 2);
    // An empty selection still produces a workbook, which ends with the heading in row 3.
    EXPECT_EQ(xl::SheetReader::openFirstSheet(opened.last()).lastRow(), 3);
}

TEST_F(ColumnExcelTest, AFolderThatCannotBeMadeIsLoggedUnderTheWindowsName) {
    members(1);
    tick(0, 0, 1, "성명");
    // A plain file named Excel occupies the folder's name, so creating the folder must fail.
    QFile blocker(home.file("Excel"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ColumnExcel::xCmdExcel_Click(choice, host);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(gBusy);
    const QString log = Cp949::decode(home.read("Log/" + sys::today().toString("yyyyMMdd") + ".log"));
    // The log is CP949 text with tab-separated fields, so it is decoded before the search, and the
    // tabs pin window, method and number as neighbouring fields.
    EXPECT_TRUE(log.contains("\tPrnOpt\txCmdExcel_Click\t75\t")) << log.toStdString();
}

}  // namespace
