/*
 * Drives a TransferGrid over a real table and find box, and checks its check marks, sorting,
 * highlight, search and workbook export. The fixture works in a temporary home and records the
 * address the grid wants opened instead of passing it to the desktop. fill loads the rows and
 * closes with finishFill. After that a test acts either through the grid's handlers and the
 * header's signal, or through mouse events sent to the viewports. Row 0 is the header in the
 * grid's numbering, so data begins at row 1, and column 0 carries the check mark.
 */
#include "cms/TransferGrid.h"

#include "PeerTools.h"
#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "platform/xl/SheetReader.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A screen with the list, its find box and four list columns.
class TransferGridTest : public ::testing::Test {
protected:
    TempHome home;
    QWidget screen;
    QTableWidget* table = new QTableWidget(&screen);
    QLineEdit* find = new QLineEdit(&screen);
    // Holds references to the three widgets above, so it must be declared after them: members are
    // destroyed in reverse order, and the grid goes first. The screen owns the table and the find
    // box as their parent.
    TransferGrid grid{screen, *table, *find, {"xfrmCMS", {2, 3}, {}}};
    QUrl opened;
    bool opens = true;  // whether the desktop has a handler for the workbook

    TransferGridTest() {
        gAppPath = sys::programFolder();
        sys::setUrlOpener([this](const QUrl& u) {
            opened = u;
            return opens;
        });
        screen.resize(800, 600);
        setTwips(table, 120, 540, 10000, 5000);
        setTwips(find, 990, 60, 1035, 375);
    }
    // The opener captured this. Left installed, it would write into a fixture that no longer
    // exists.
    ~TransferGridTest() override { sys::setUrlOpener({}); }

    // Rows of (code, name, amount) below the header, each with its row data.
    void fill(const std::vector<std::array<const char*, 3>>& rows) {
        // One row more than the data, for the header.
        grid.reset(int(rows.size()) + 1, {QString(), QStringLiteral("순번"), QStringLiteral("코드"),
                                          QStringLiteral("성명"), QStringLiteral("금액")});
        int r = 0;
        for (const auto& row : rows) {
            ++r;
            grid.setUnchecked(r);
            grid.setText(r, 1, QString::number(r));
            for (int c = 0; c < 3; ++c) grid.setText(r, c + 2, QString::fromUtf8(row[c]));
            // Row 2 carries 200 and so on, which lets the sort test see whether this data moves
            // along with its row.
            grid.setRowData(r, r * 100);
        }
        screen.show();
        grid.finishFill();
    }
    // The grid's click on a cell made current without the enter-cell handling.
    void click(int row, int col) {
        {
            const QSignalBlocker quiet(table);
            table->setCurrentCell(row, col);
        }
        grid.xGrdSMS2_Click();
    }
    // Emits the signal alone, without the press and release that come before it in real use;
    // headerMouseClick covers those.
    void headerClick(int col) { table->horizontalHeader()->sectionClicked(col); }
    // A real mouse click on a column heading.
    void headerMouseClick(int col) {
        QHeaderView* header = table->horizontalHeader();
        // The middle of the heading in viewport coordinates, so the click stays clear of the
        // edges, where a press would start a resize.
        const QPoint at(header->sectionViewportPosition(col) + header->sectionSize(col) / 2, header->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &press);
        QApplication::sendEvent(header->viewport(), &release);
        QApplication::processEvents();
    }
    QString cell(int row, int col) const { return grid.text(row, col); }
    QStringList column(int col) const {
        QStringList out;
        for (int r = 1; r < grid.rows(); ++r) out << cell(r, col);
        return out;
    }
    // Column 2 stands in for the whole row.
    bool highlighted(int row) const {
        return table->item(row, 2)->background().color() == table->palette().color(QPalette::Highlight);
    }
    // A real mouse click on a cell: press, release, then the queued work.
    void mouseClick(int row, int col) {
        const QRect rect = table->visualItemRect(table->item(row, col));
        QMouseEvent press(QEvent::MouseButtonPress, rect.center(), table->viewport()->mapToGlobal(rect.center()),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, rect.center(), table->viewport()->mapToGlobal(rect.center()),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &press);
        QApplication::sendEvent(table->viewport(), &release);
        QApplication::processEvents();
    }
};

TEST_F(TransferGridTest, CheckCellsToggleAndTheHeaderInvertsEveryRow) {
    fill({{"1", "a", "1"}, {"2", "b", "2"}, {"3", "c", "3"}});
    // Without a picture the cell is neither checked nor unchecked, so the first click only makes
    // it unchecked, and the second one checks it.
    table->item(2, 0)->setIcon(QIcon());  // a cell the filler left without picture
    click(2, 0);
    EXPECT_EQ(cell(2, 0), QStringLiteral("     0"));
    click(2, 0);
    EXPECT_EQ(cell(2, 0), QStringLiteral("     1"));
    click(2, 0);  // back to unchecked; now check 1 and 3
    click(1, 0);
    click(3, 0);
    // Rows 1 and 3 are checked and row 2 is not. The heading turns each row over rather than
    // setting them all alike, and takes the checked picture itself.
    headerClick(0);
    EXPECT_TRUE(grid.isChecked(0));
    EXPECT_EQ(cell(1, 0), QStringLiteral("     0"));
    EXPECT_EQ(cell(2, 0), QStringLiteral("     1"));
    EXPECT_EQ(cell(3, 0), QStringLiteral("     0"));
    EXPECT_EQ(table->currentRow(), 3);
    // QIcon has no equality operator; equal cache keys show that it is the same picture.
    EXPECT_EQ(table->horizontalHeaderItem(0)->icon().cacheKey(), grid.imgChecked.cacheKey());
}

TEST_F(TransferGridTest, OneMouseClickTogglesOnceAndTheArrowKeysOnlyMoveTheHighlight) {
    fill({{"1", "a", "1"}, {"2", "b", "2"}, {"3", "c", "3"}});
    // A press on another row changes the current cell and is followed by the click. Both reach the
    // grid, yet the mark may change only once.
    mouseClick(2, 0);  // moves the current cell and clicks
    EXPECT_EQ(cell(2, 0), QStringLiteral("     1"));
    mouseClick(3, 0);
    EXPECT_EQ(cell(3, 0), QStringLiteral("     1"));
    mouseClick(3, 0);  // the same cell again: one toggle
    EXPECT_EQ(cell(3, 0), QStringLiteral("     0"));
    // After a click on the check cell the current cell is in the last column, so the key press
    // that follows starts from there and not from a check mark.
    EXPECT_EQ(table->currentColumn(), 4);
    table->setFocus();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(table, &up);
    EXPECT_EQ(table->currentRow(), 2);
    EXPECT_EQ(cell(2, 0), QStringLiteral("     1"));
    EXPECT_EQ(cell(3, 0), QStringLiteral("     0"));
    EXPECT_TRUE(highlighted(2));
}

TEST_F(TransferGridTest, HeaderClicksSortAscendingThenDescendingAndMoveWholeRows) {
    // The keys tell a numeric sort from a text sort, which would put "10" and "100" before "9".
    // The two rows with 9 show whether equal keys keep their order.
    fill({{"100", "다", "30,000"}, {"9", "가", "5"}, {"10", "나", "abc"}, {"9", "라", "200"}});
    click(2, 0);  // checks the row of 9 가
    const QColor lit = table->item(2, 3)->background().color();
    headerClick(2);
    EXPECT_EQ(column(2), (QStringList{"9", "9", "10", "100"}));
    EXPECT_EQ(column(3), (QStringList{"가", "라", "나", "다"}));  // equal keys keep their order
    // The checked row was second and is now first. Its mark, its colour and its row data of 200
    // must all have come with it.
    EXPECT_TRUE(grid.isChecked(1));
    EXPECT_EQ(table->item(1, 3)->background().color(), lit);
    EXPECT_EQ(grid.rowData(1).toInt(), 200);
    EXPECT_EQ(table->currentRow(), 0);
    headerClick(2);
    EXPECT_EQ(column(2), (QStringList{"100", "10", "9", "9"}));
    headerClick(2);
    EXPECT_EQ(column(2), (QStringList{"9", "9", "10", "100"}));
    headerClick(2);  // descending next, but a data-row click in between
    click(1, 3);
    headerClick(4);
    // Numbers compare by value, so "30,000" comes after 200, and text that is no number goes last.
    EXPECT_EQ(column(4), (QStringList{"5", "200", "30,000", "abc"}));  // numbers first, "30,000" a number
}

// Pressing a heading must not first act on the top data row as a cell click would.
TEST_F(TransferGridTest, MouseClicksOnHeadingsSortBothWaysAndInvertEveryRow) {
    fill({{"3", "a", "1"}, {"1", "b", "2"}, {"2", "c", "3"}});
    headerMouseClick(0);
    EXPECT_TRUE(grid.isChecked(0));
    // If the press also acted on row 1 as a cell click, that row would be turned over twice and
    // end as "     0" among checked ones.
    EXPECT_EQ(column(0), (QStringList{"     1", "     1", "     1"}));
    headerMouseClick(2);
    EXPECT_EQ(column(2), (QStringList{"1", "2", "3"}));
    headerMouseClick(2);
    EXPECT_EQ(column(2), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(column(0), (QStringList{"     1", "     1", "     1"}));
}

TEST_F(TransferGridTest, AGridOfOneDataRowNeitherSortsTogglesNorHighlights) {
    fill({{"1", "a", "1"}});
    click(1, 0);
    // After a fill the check cell has a picture but no text, and with a single data row the click
    // adds none.
    EXPECT_EQ(cell(1, 0), QString());
    EXPECT_FALSE(highlighted(1));
    headerClick(0);
    EXPECT_FALSE(grid.isChecked(0));
}

TEST_F(TransferGridTest, TheFirstClickAfterAFillOrASortLeavesTheRowPlain) {
    fill({{"3", "a", "1"}, {"2", "b", "2"}, {"1", "c", "3"}});
    EXPECT_FALSE(highlighted(1));  // the fill's own click
    // The click made by the fill has already used up the plain one, so this one highlights. After
    // the sort below, the next click is again the one that leaves its row plain.
    click(2, 3);
    EXPECT_TRUE(highlighted(2));
    headerClick(2);
    click(1, 3);
    EXPECT_FALSE(highlighted(1));
    EXPECT_EQ(table->property("Tag").toString(), QStringLiteral("1"));
    click(2, 3);
    EXPECT_TRUE(highlighted(2));
}

TEST_F(TransferGridTest, SearchWidensAnEmptyBoxThenFindsTheFirstMatchAndNarrows) {
    ScriptedUi ui;
    fill({{"1001", "김철수", "1"}, {"1002", "이영희", "2"}, {"1003", "박철수", "3"}});
    // With nothing typed, the button only widens the box, with no search and no message.
    grid.xCmdFind_Click();
    EXPECT_EQ(find->width(), twipsToPx(5745));
    EXPECT_TRUE(ui.shown.empty());
    find->setText(QStringLiteral("철수"));
    grid.xCmdFind_Click();
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(find->width(), twipsToPx(1035));
    EXPECT_EQ(find->text(), QStringLiteral("철수"));
    grid.xCmdFind_Click();
    // Rows 1 and 3 both match, but each search begins at the top, so a repeat lands on row 1
    // again.
    EXPECT_EQ(table->currentRow(), 1);  // no search for the next one
    find->setText(QStringLiteral("1003"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(grid.xTxtFind_KeyDown(Qt::Key_Return));
    EXPECT_EQ(table->currentRow(), 3);
    find->setText(QStringLiteral("3"));  // column 4 is not searched here
    // "3" is still a hit, as part of the code 1003 in column 2, so no message appears; the count
    // of one further down depends on that.
    grid.xCmdFind_Click();
    EXPECT_EQ(table->currentRow(), 3);
    find->setText(QStringLiteral("없는이름"));
    grid.xCmdFind_Click();
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_EQ(ui.texts()[0], QStringLiteral("리스트에 없습니다"));
    // The text is used as a pattern, and an opening bracket without its partner gets a message of
    // its own instead of "not in the list".
    find->setText(QStringLiteral("[철"));
    grid.xCmdFind_Click();
    EXPECT_EQ(ui.texts().back(), QStringLiteral("패턴 문자열이 잘못되었습니다"));
}

TEST_F(TransferGridTest, ExportWritesTheCheckedRowsInGridOrder) {
    ScriptedUi ui;
    FixedClock clock(QDateTime(QDate(2024, 9, 25), QTime(14, 5, 6)));
    // The bytes behind constData live until the end of this statement, long enough for fill to
    // copy them.
    fill({{"1001", "김철수", "1"}, {"1002", "이영희", "2"}, {"1003", QString(250, u'x').toUtf8().constData(), "3"}});
    grid.xCmdExcel_Click();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("좌측에 체크하신후 다시 엑셀출력을 눌러주세요")});
    // The folder may exist after a refused export, but it must be empty.
    EXPECT_FALSE(QDir(home.file(QStringLiteral("Excel"))).exists() &&
                 !QDir(home.file(QStringLiteral("Excel"))).isEmpty());

    headerClick(0);  // the header and every row
    headerClick(2);  // ascending: already in order
    headerClick(2);  // descending
    grid.xCmdExcel_Click();
    // The name is the fixed clock's date and time, 25 September 2024 at 14:05:06.
    const QString path = home.file(QStringLiteral("Excel/20240925140506.xlsx"));
    EXPECT_EQ(opened, QUrl::fromLocalFile(path));
    const xl::SheetReader sheet = xl::SheetReader::openFirstSheet(path);
    ASSERT_EQ(sheet.lastRow(), 4);
    // Sheet columns count from 1 and grid columns from 0, so grid column 2 is sheet column 3.
    // Sheet row 1 is the header, and the descending sort puts 1003 in row 2 and 1001 in row 4.
    EXPECT_EQ(sheet.text(1, 3), QStringLiteral("코드"));
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("     1"));
    EXPECT_EQ(sheet.text(2, 3), QStringLiteral("1003"));
    EXPECT_EQ(sheet.text(2, 4).size(), 250);  // a long cell is written whole
    EXPECT_EQ(sheet.text(4, 4), QStringLiteral("김철수"));

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    SKIP_WITHOUT_TOOL(!soffice.isEmpty(), "LibreOffice");
    QTemporaryDir out;
    QProcess p;
    // A profile in the temporary folder keeps the conversion apart from the user's own LibreOffice
    // and from one that is already running.
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + out.path() + QStringLiteral("/profile"),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                      QStringLiteral("--outdir"), out.path(), path});
    ASSERT_TRUE(p.waitForFinished(120000));
    QFile csv(out.filePath(QStringLiteral("20240925140506.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("이영희")));
    // One line for the header and one for each of the three rows.
    EXPECT_EQ(text.count(u'\n'), 4) << text.toStdString();
}

TEST_F(TransferGridTest, AnExportNothingOpensSaysWhereTheWorkbookIs) {
    ScriptedUi ui;
    FixedClock clock(QDateTime(QDate(2024, 9, 25), QTime(14, 5, 6)));
    opens = false;
    fill({{"1001", "김철수", "1"}, {"1002", "이영희", "2"}});
    headerClick(0);
    grid.xCmdExcel_Click();
    const QString path = home.file(QStringLiteral("Excel/20240925140506.xlsx"));
    // The workbook must stay on disk when nothing opens it, because the single message sends the
    // user to its path.
    ASSERT_TRUE(QFileInfo::exists(path));
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts().front().contains(QDir::toNativeSeparators(path))) << ui.texts().front().toStdString();
}

}  // namespace
