/*
 * Exercises the operator console, frmServer, on accounts, top-ups, deletions, exports, opt-out
 * numbers and sender registration. The account and SMS databases are one SQLite file here, so a
 * single connection can set up and check both sides. The fixture fills the tables and loads the
 * settings before a console opens, since opening it already reads the list. Tests then work on
 * grid rows, where row 0 is the heading, and compare the grid, the window title and the stored
 * rows. Successful top-ups and deletions load the list again, so ticks and row numbers must not be
 * carried across them.
 */
#include "sms/frmServer.h"

#include "LayoutCheck.h"
#include "OdbcTestDb.h"
#include "SmsWindowFixture.h"
#include "WorkbookCheck.h"
#include "platform/xl/SheetReader.h"
#include "platform/xl/XlWriter.h"
#include "shared/InstallSettings.h"
#include "shared/OperatorDb.h"
#include "shared/Twips.h"
#include "sms/frmMember.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The account database and the SMS database as one SQLite file behind the
// SQLite ODBC driver.
class Console : public SmsWindowFixture {
protected:
    // Three accounts are enough for the cases: different dates for the order, one without a mobile
    // number, and balances of 5000, 100 and 0 for the top-ups.
    Console() {
        const QString file = home.file("operator.db");
        db = std::make_unique<odbc::Connection>(sqliteOdbcSpec(file));
        db->execute("CREATE TABLE hoewon (idx INTEGER PRIMARY KEY, id TEXT, password TEXT, PassWd TEXT, name TEXT, "
                    "jumin TEXT, mphone TEXT, phone TEXT, email TEXT, company TEXT, setDate TEXT, Version TEXT, payment INTEGER)");
        db->execute("CREATE TABLE M_sms (id TEXT, title TEXT, payment INTEGER)");
        db->execute("CREATE TABLE BLACKLIST (PHONE TEXT UNIQUE, UPDATE_FLAG INTEGER, UPDATE_MODE TEXT)");
        db->execute("CREATE TABLE telno_t (telno TEXT, set_date TEXT, biz_ok TEXT, id TEXT)");
        const char* rows[][6] = {{"kim", "김철수", "01011112222", "회사A", "2026-03-01", "5000"},
                                 {"lee", "이영희", "", "", "2026-03-05", "100"},
                                 {"park", "박민수", "01033334444", "회사C", "2026-02-01", "0"}};
        // An empty mobile number is stored as NULL, not as empty text; the find test relies on the
        // difference.
        for (const auto& r : rows)
            db->execute("INSERT INTO hoewon (id, name, mphone, company, setDate, payment) VALUES (?, ?, ?, ?, ?, ?)",
                        {r[0], r[1], QString::fromUtf8(r[2]).isEmpty() ? QVariant() : QVariant(r[2]), r[3], r[4], QString(r[5]).toInt()});
        // Both names point at the same file, so the tables of the two databases lie side by side.
        for (const char* which : {"acct", "sms"}) setInstallSetting(QStringLiteral("operatorDb/%1Name").arg(which), QDir::toNativeSeparators(file));
        setInstallSetting("operatorDb/driver", "SQLite3");
        setInstallSetting("operatorDb/driverOptions", sqliteOdbcSpec(file).extra);
        loadOperatorDbSettings();
    }
    // Each call opens a new window and shows it at a fixed size, which the layout check depends
    // on. Settings must be loaded before the call.
    std::unique_ptr<frmServer> console() {
        auto c = std::make_unique<frmServer>();
        layout::show(*c, twipsSize(15345, 10335));
        return c;
    }
    std::unique_ptr<odbc::Connection> db;
    // Catches the address of an exported workbook, so the test can read the file and nothing opens
    // on the desktop.
    OpenedUrls opened;
};

TEST_F(Console, TheListShowsNewestFirstWithItsWidths) {
    auto c = console();
    EXPECT_EQ(c->windowTitle(), "3");
    // Three accounts and the heading row. By date, lee (5 March) comes before kim (1 March) and
    // park (1 February).
    ASSERT_EQ(c->hGrid->rowCount(), 4);
    EXPECT_EQ(c->cell(1, 3), "lee");
    EXPECT_EQ(c->cell(1, 6), "^") << "no mobile number";
    EXPECT_EQ(c->cell(2, 6), "^01011112222");
    EXPECT_EQ(c->cell(2, 7), c->cell(2, 8));
    EXPECT_EQ(c->cell(3, 1), "3");
    EXPECT_EQ(c->hGrid->horizontalHeaderItem(5)->text(), "금액");
    // Opening the console with no width file writes this one. It has one line for each column from
    // 0, so the tenth line gives column 9 its width of 1.
    EXPECT_EQ(file(gAppPath + "옵션/DefColWidth2.opt"), "250\r\n700\r\n1500\r\n1500\r\n1500\r\n1500\r\n1500\r\n1500\r\n1500\r\n1\r\n");
    EXPECT_EQ(c->hGrid->columnWidth(9), 1);
    EXPECT_EQ(c->Combo1->currentIndex(), 6);
    EXPECT_FALSE(c->isChecked(1));
    EXPECT_THAT(layout::problems(c.get()), ::testing::IsEmpty());
}

// The title counts the matches of the last search, while the grid keeps the last rows found. After
// "영희" finds one account and the next name finds none, the title says 0 and the grid still has the
// heading and that one row.
TEST_F(Console, FindKeepsTheRowsWhenNothingMatchesAndRefusesAnUnknownColumn) {
    auto c = console();
    c->Combo1->setCurrentText("name");
    c->xTxtFind->setText("영희");
    c->xCmdFind_Click();
    EXPECT_EQ(c->windowTitle(), "1");
    c->xTxtFind->setText("없는사람");
    c->xCmdFind_Click();
    EXPECT_EQ(c->windowTitle(), "0");
    EXPECT_EQ(c->hGrid->rowCount(), 2) << "the rows stay";
    // Only kim and park have a mobile number. The NULL of lee does not match even an empty search
    // text, so the count is 2 and not 3.
    c->Combo1->setCurrentText("mphone");
    c->xTxtFind->clear();
    c->xCmdFind_Click();
    EXPECT_EQ(c->windowTitle(), "2") << "an empty text lists the rows whose column is not NULL";
    // SQL cannot take a column name as a bound value, so the text of Combo1 matters by itself.
    // This one names no column, and the search ends in the connection message instead of a list.
    c->Combo1->setCurrentText("name\" OR 1=1 --");
    c->xCmdFind_Click();
    EXPECT_EQ(boxes.texts(), QStringList({"연결에 실패하였습니다. 인터넷연결을 확인하여 주십시요"}));
}

TEST_F(Console, TheTopUpChangesEveryCheckedAccountInOneTransaction) {
    auto c = console();
    c->Combo1->setCurrentText("name");  // the reload after a top-up runs the find: every account has a name
    c->hGrid_MouseUp(2, 0);  // kim
    c->hGrid_MouseUp(3, 0);  // park
    // Negative amounts are allowed and may take a balance below zero: kim goes from 5000 to 4000
    // and park from 0 to -1000. Each account also gets its own row in M_sms.
    c->xTxtMoney3->setText("-1000");
    c->xCmdMoney3_Click();
    EXPECT_EQ(db->scalar("SELECT payment FROM hoewon WHERE id = 'kim'").toInt(), 4000);
    EXPECT_EQ(db->scalar("SELECT payment FROM hoewon WHERE id = 'park'").toInt(), -1000);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM M_sms WHERE title = 'pg충전' AND payment = -1000").toInt(), 2);
    EXPECT_FALSE(c->isChecked(2)) << "reloaded";

    // The reload has dropped the ticks, so only lee is ticked now. The comma is accepted as a
    // thousands separator, and 100 becomes 1100.
    c->hGrid_MouseUp(1, 0);
    c->xTxtMoney3->setText("1,000");
    c->xCmdMoney3_Click();
    EXPECT_EQ(db->scalar("SELECT payment FROM hoewon WHERE id = 'lee'").toInt(), 1100);

    // A fee that is no amount changes nothing: not 1,000 for "1O,000", not 0 for "-".
    for (const char* refused : {"1O,000", "-", "12500.5"}) {
        c->hGrid_MouseUp(1, 0);
        c->xTxtMoney3->setText(QString::fromUtf8(refused));
        boxes.shown.clear();
        c->xCmdMoney3_Click();
        EXPECT_EQ(db->scalar("SELECT payment FROM hoewon WHERE id = 'lee'").toInt(), 1100) << refused;
        EXPECT_TRUE(boxes.texts().join(u'|').contains(QStringLiteral("금액이 아닙니다"))) << refused;
        // A refused amount does not reload the list, so the tick is still there. Clicking again
        // removes it; otherwise the click at the start of the next pass would untick lee and the
        // amount would be tried on nobody.
        c->hGrid_MouseUp(1, 0);
    }
    c->xTxtMoney3->setText("1,000");

    // With M_sms gone, the amount is valid but its record cannot be written. The balance must stay
    // at 1100, which shows that the two writes stand or fall together.
    db->execute("DROP TABLE M_sms");
    c->hGrid_MouseUp(1, 0);
    c->xCmdMoney3_Click();
    EXPECT_EQ(db->scalar("SELECT payment FROM hoewon WHERE id = 'lee'").toInt(), 1100) << "an error changes nothing";
    EXPECT_TRUE(c->isChecked(1)) << "and nothing reloads";

    // Removes the tick left by the failed top-up.
    c->hGrid_MouseUp(1, 0);
    c->xCmdMoney3_Click();  // none checked: nothing written, the list reloads
    EXPECT_EQ(db->scalar("SELECT payment FROM hoewon WHERE id = 'lee'").toInt(), 1100);
}

TEST_F(Console, DeleteAsksAndTheHeadingRowDeletesNothing) {
    auto c = console();
    // Row 0 holds the headings, so the command ends before it asks anything.
    c->hGrid->setCurrentCell(0, 3);
    c->Command4_Click();
    EXPECT_TRUE(boxes.shown.empty());
    c->hGrid->setCurrentCell(1, 3);
    // The No applies to one question. Row 1 stays current, so the next click asks about lee again,
    // and this time the deletion goes through.
    boxes.then(ui::Answer::No);
    c->Command4_Click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "lee 이영희를 영구히 삭제 하시겠습니까?(복구안됨)");
    EXPECT_EQ(boxes.shown[0].title, "삭   제");
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM hoewon").toInt(), 3);
    c->Command4_Click();
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM hoewon WHERE id = 'lee'").toInt(), 0);
    // The heading and the two remaining accounts.
    EXPECT_EQ(c->hGrid->rowCount(), 3);
}

// Grid row 0 becomes sheet row 1 and the column numbers stay the same, so lee in grid cell (1, 3)
// is found in sheet cell (2, 3). Column 9 is left out.
TEST_F(Console, TheExportWritesColumnsOneToEight) {
    auto c = console();
    c->xCmdExcel_Click();
    ASSERT_EQ(opened.size(), 1u);
    const QString path = opened[0].toLocalFile();
    const xl::SheetReader sheet = xl::SheetReader::openFirstSheet(path);
    EXPECT_EQ(sheet.text(1, 1), "No");
    EXPECT_EQ(sheet.text(1, 8), "회사");
    EXPECT_EQ(sheet.text(2, 3), "lee");
    EXPECT_EQ(sheet.text(1, 9), "");
    EXPECT_EQ(sheet.lastRow(), 4);
    const QList<QStringList> rows = workbook::libreOfficeRows(path);
    // Skips only what follows: the checks through SheetReader have already run without
    // LibreOffice.
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(rows.isEmpty()) << "LibreOffice ran but wrote nothing";
    EXPECT_EQ(rows[0].value(0), "No");
    EXPECT_EQ(rows[1].value(2), "lee");
}

TEST_F(Console, AnOptOutSheetGoesToTheBlacklistAndSendersAreRegistered) {
    const QString sheetFile = home.file("optout.xlsx");
    {
        // The workbook is finished and closed before the console reads it. The numbers stand in
        // column 3 below a heading, and one of them appears twice.
        xl::XlWriter book(sheetFile);
        book.text(1, 1, "번호");
        book.text(1, 3, "전화");
        book.text(2, 3, "01099990000");
        book.text(3, 3, "01088880000");
        book.text(4, 3, "01099990000");
        book.close();
    }
    setInstallSetting("operatorDb/optOutFile", sheetFile);
    auto c = console();
    c->Command2_Click();
    // The title counts sheet rows including the heading: 4 rows hold 3 numbers. The button that
    // stores them is visible once the sheet is loaded.
    EXPECT_EQ(c->windowTitle(), "4건");
    EXPECT_FALSE(c->Command3->isHidden());
    c->Command3_Click();
    // PHONE is unique in the table, so the second 01099990000 is refused. That one failure does
    // not stop the others: two numbers are stored and one is reported.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM BLACKLIST WHERE UPDATE_FLAG = 0 AND UPDATE_MODE = 'A'").toInt(), 2);
    EXPECT_EQ(boxes.texts(), QStringList({"1건은 처리하지 못했습니다"})) << "the repeated number was refused";

    // Registering a sender needs no sheet. It stores the number with its account id, sets biz_ok
    // to 1 and fills in the date.
    c->xtxtTel->setText("0212345678");
    c->xtxtID->setText("kim");
    c->Command5_Click();
    const QList<QVariantList> t = db->query("SELECT telno, biz_ok, id, set_date FROM telno_t");
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0][0].toString(), "0212345678");
    EXPECT_EQ(t[0][1].toString(), "1");
    EXPECT_EQ(t[0][2].toString(), "kim");
    EXPECT_FALSE(t[0][3].toString().isEmpty());
}

// The fixture has already loaded working settings, so both names are blanked and loaded again
// before the console opens. The window still opens, with the message and a count of 0.
TEST_F(Console, WithoutSettingsTheConsoleReportsTheFailedConnection) {
    for (const char* which : {"acct", "sms"}) setInstallSetting(QStringLiteral("operatorDb/%1Name").arg(which), "");
    loadOperatorDbSettings();
    auto c = console();
    EXPECT_THAT(boxes.texts(), ::testing::Contains("연결에 실패하였습니다. 인터넷연결을 확인하여 주십시요"));
    EXPECT_EQ(c->windowTitle(), "0");
}

TEST_F(Console, TheSignUpWindowOpensItThroughItsHiddenEntry) {
    // The first five characters of the program path satisfy the folder condition; the id and the
    // code typed below meet the other two.
    setInstallSetting("operatorDb/developerFolder", gAppPath.left(5));
    frmMember m;
    m.xChkDong->click();
    m.xCmdNext_Click(0);
    m.xTxtMember[0]->setText("hoewon");
    m.xTxtMember[7]->setText("26130548");
    QStringList shown;
    // The hook stands in for running the dialog: it notes the name and returns, so the test does
    // not wait for someone to close the window.
    ui::setModalHook([&](QDialog& d) {
        shown << d.objectName();
        return 0;
    });
    // With all three conditions met, a double click on box 6 still opens nothing; only box 7 is
    // the entry, so one name is recorded.
    m.xTxtMember_DblClick(6);
    m.xTxtMember_DblClick(7);
    EXPECT_EQ(shown, QStringList({"frmServer"}));
}

}  // namespace
