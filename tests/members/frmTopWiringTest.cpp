/*
 * Clicks the buttons and menu items of the member screen and checks that each reaches its dialog,
 * panel or workbook and leaves the list as expected. A test marks rows, queues the answers to
 * message boxes and installs a hook that plays the user in a dialog, or an opener that records
 * workbook paths. All of this comes before the click, because the whole action runs inside it.
 * Hooks, openers and the globals for account, path and work tables outlive the screen, so they
 * have to be put back before another test runs.
 */
#include "members/frmTop.h"

#include "LoadedScreen.h"
#include "RecordScreen.h"
#include "dues/BulkAmountPanel.h"
#include "dues/frmChangeDon.h"
#include "dues/frmFindMon.h"
#include "members/MemberList.h"
#include "members/MemberListModel.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "platform/xl/SheetReader.h"
#include "postal/ZipDb.h"
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "print/engine/PrintSelection.h"
#include "shared/Workspace.h"
#include "shared/AppTitle.h"
#include "shared/UserInfo.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QToolButton>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

using fixture::RecordScreen;

// Members 1000..1003, fee "30,000", all printed but 1002; the work year is 2024.
struct WiredScreen : RecordScreen {
    // Today lies in 2025 while the work year is 2024, so code that takes one for the other writes
    // to a year where the tests don't look.
    FixedClock clock{QDateTime(QDate(2025, 1, 15), QTime(10, 0))};

    WiredScreen() {
        QDir().mkpath(home.file(QStringLiteral("옵션")));  // the month dialog remembers its month there
        for (int i = 0; i < 4; ++i)
            add(1000 + i, {{QStringLiteral("성명"), QStringLiteral("회원%1").arg(i)},
                           {QStringLiteral("비고1"), QStringLiteral("30,000")},
                           {QStringLiteral("입력일시"), QString::number(i == 2 ? 1 : 0)}});
        showGrid();
    }
    // Both outlive the screen: a hook left behind would answer the dialogs of the next test, and
    // leftover find conditions would still be set there.
    ~WiredScreen() {
        ui::setModalHook({});
        for (SqlCond& c : gFindCond) c = {};
    }
    // Rows 3 and 1 marked, in that order; the list stands on row 1.
    void selectTwo() {
        // The plain click starts a new selection and the one with Control adds to it, so earlier
        // marks don't matter.
        clickRow(3, Qt::NoModifier);
        clickRow(1, Qt::ControlModifier);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(top->DBGrid1->SelBookmarks.size(), 2);
    }
    // No row gives nullopt and a stored zero gives 0, so a test can tell "never written" from
    // "written as nothing". The month counts from 0, so 10 is November.
    std::optional<qint64> amount(qint64 member, int year, int month) {
        const QVariant v = gDbMember.Scalar(
            QStringLiteral("SELECT 금액 FROM 금액 WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"), {member, year, month});
        if (v.isNull()) return std::nullopt;
        return v.toLongLong();
    }
    // Reads by position and makes no move of the current record, so checking the list doesn't
    // disturb the position that is tested next to it.
    QList<qint64> listed() {
        QList<qint64> out;
        const int column = top->Data1->Recordset.FieldIndex(QStringLiteral("codeman"));
        for (int i = 0; i < top->Data1->RecordCount(); ++i)
            out << top->Data1->Recordset.ValuesAt(i)[column].toLongLong();
        return out;
    }
    // The numbers come in the order of the bookmarks: after selectTwo() that is 1003, 1001. Each
    // bookmark is turned into a position first, because ValuesAt takes positions.
    QList<qint64> selected() {
        QList<qint64> out;
        const int column = top->Data1->Recordset.FieldIndex(QStringLiteral("codeman"));
        for (dao::Bookmark b : top->DBGrid1->SelBookmarks)
            out << top->Data1->Recordset.ValuesAt(top->Data1->Recordset.PositionOf(b))[column].toLongLong();
        return out;
    }
    // The month dialog answered with a month and, when given, a paid state.
    void answerMonth(int month, std::optional<bool> paid = {}) {
        // Month and state are captured by value, because the hook runs after this function has
        // returned.
        ui::setModalHook([month, paid](QDialog& d) {
            // The cast to a reference throws if another kind of dialog opens, so a wrongly
            // connected button can't pass unnoticed.
            auto& dlg = dynamic_cast<frmFindMon&>(d);
            // Months are given as 1 to 12 and the box counts from 0: month 5 is index 4.
            dlg.cboFind[0]->setCurrentIndex(month - 1);
            // OptNap[1] stands for paid and OptNap[0] for unpaid. Without a state the dialog keeps
            // its own choice.
            if (paid) dlg.OptNap[*paid ? 1 : 0]->setChecked(true);
            dlg.Command1[0]->click();
            return d.result();
        });
    }
};

}  // namespace

TEST(frmTopWiring, BulkPanelWritesMonthsForTheSelectionAndReturnsToTheMember) {
    WiredScreen s;
    frmTop& top = *s.top;
    s.selectTwo();
    top.xCmdNext->click();
    BulkAmountPanel& panel = *top.xFrameList;
    ASSERT_TRUE(panel.isVisible());
    EXPECT_TRUE(top.xCmdNext->font().bold());
    // Panel and screen share one box, so the number of months set through the panel below is the
    // screen's value as well.
    EXPECT_EQ(panel.xCboKae2, top.xCboKae2);
    EXPECT_TRUE(panel.xTxtKumA->isHidden());
    EXPECT_EQ(panel.xTxtKumA->text(), QStringLiteral("30,000"));
    // It leaves the fee options beside it free.
    for (QWidget* option : {static_cast<QWidget*>(top.OptKum[0]), static_cast<QWidget*>(top.OptKum[1]),
                            static_cast<QWidget*>(top.xOptSunNap[0]), static_cast<QWidget*>(top.xOptSunNap[1])})
        EXPECT_FALSE(panel.geometry().intersects(QRect(option->mapTo(top.xFrame, QPoint(0, 0)), option->size())))
            << option->objectName().toStdString();
    // The whole panel lies inside the content frame.
    EXPECT_TRUE(top.xFrame->rect().contains(panel.geometry()));

    // Three months from November 2024 cross the year end: they are stored as (2024, 10), (2024,
    // 11) and (2025, 0).
    panel.xDtMiN1->setDate(QDate(2024, 11, 1));
    panel.xCboKumA->setCurrentText(QStringLiteral("월금액"));
    // The last 5 is not kept: message and rows both show 15000.
    panel.xTxtKumA->setText(QStringLiteral("15,005"));
    panel.xCboKae2->setCurrentText(QStringLiteral("3"));
    // One answer for the question and one for the report, queued in the order in which the boxes
    // come up.
    s.ui.then(ui::Answer::Yes).then(ui::Answer::Ok);
    panel.xCmdNew->click();

    ASSERT_EQ(s.ui.shown.size(), 2u);
    // The 2 counts members and not amounts: two members with three months each make six stored
    // rows.
    EXPECT_EQ(s.ui.shown[1].text, QStringLiteral("2024년 11월~2025년 1월 금액의 2개 데이타를 \r\n'15000'원으로 변경하였습니다"));
    for (qint64 member : {1001, 1003}) {
        EXPECT_EQ(s.amount(member, 2024, 10), 15000) << member;
        EXPECT_EQ(s.amount(member, 2024, 11), 15000) << member;
        EXPECT_EQ(s.amount(member, 2025, 0), 15000) << member;
    }
    // Members that were not marked must have no row at all, not one with 0.
    for (qint64 member : {1000, 1002}) EXPECT_EQ(s.amount(member, 2024, 10), std::nullopt) << member;
    EXPECT_FALSE(gBusy);
    EXPECT_EQ(top.Data1->AbsolutePosition(), 1);
    // The list stands on 1001 again, and its November field shows the new amount, so the screen
    // was refreshed after the write.
    EXPECT_EQ(top.xtxtDon[10]->text(), QStringLiteral("15,000"));
    EXPECT_TRUE(panel.isVisible());

    panel.xCmdKumExit->click();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(top.xCmdNext->font().bold());
}

TEST(frmTopWiring, FindMenuSetsOneMonthToEachFeeAndReturnsToTheMember) {
    WiredScreen s;
    frmTop& top = *s.top;
    s.selectTwo();
    ASSERT_TRUE(top.mnuFind->actions().contains(top.mnuDonChange));
    EXPECT_EQ(top.mnuDonChange->text(), QStringLiteral("월별 금액 모두바꾸기"));
    // Stays empty if the dialog never opens, which a plain bool could not tell from false.
    std::optional<bool> busyInside;
    ui::setModalHook([&](QDialog& d) {
        auto& w = dynamic_cast<frmChangeDon&>(d);
        busyInside = gBusy;
        // Index 2 is March, named "3월" in the report and stored as month 2.
        w.cboFind->setCurrentIndex(2);
        // Each member gets the fee of its own record, 30,000 from 비고1, so no amount is entered.
        w.xChkKi->setChecked(true);
        w.Command1[1]->click();  // change, the window stays
        w.Command1[0]->click();  // close
        return d.result();
    });
    s.ui.then(ui::Answer::Yes).then(ui::Answer::Ok);
    top.mnuDonChange->trigger();

    EXPECT_EQ(busyInside, true);
    ASSERT_EQ(s.ui.shown.size(), 2u);
    EXPECT_EQ(s.ui.shown[1].text, QStringLiteral("3월 금액의 2개 데이타를 \r\n기본금액으로 적용하였습니다"));
    EXPECT_EQ(s.amount(1001, 2024, 2), 30000);
    EXPECT_EQ(s.amount(1003, 2024, 2), 30000);
    EXPECT_EQ(s.amount(1000, 2024, 2), std::nullopt);
    EXPECT_FALSE(gBusy);
    EXPECT_EQ(top.Data1->AbsolutePosition(), 1);
    EXPECT_EQ(top.xtxtDon[2]->text(), QStringLiteral("30,000"));
}

TEST(frmTopWiring, PayerAndNonPayerButtonsListAndSelectTheMembersFound) {
    WiredScreen s;
    frmTop& top = *s.top;
    // For January 2024, 1000 has paid, 1001 and 1002 have an unpaid amount, and 1003 owes nothing.
    // Each search below splits the members by these rows.
    fixture::addDues(gDbMember, 1000, 2024, 0, 10000, 1, QStringLiteral("2024.01.10"));
    for (qint64 member : {1001, 1002}) fixture::addDues(gDbMember, member, 2024, 0, 10000, 0);
    fixture::addDues(gDbMember, 1003, 2024, 0, 0, 0);  // nothing due: in neither list

    // "납입자": the payers, selected for printing; the workbook declined.
    top.xCmdSaveTag = QStringLiteral("날짜로검색");
    s.answerMonth(1);
    s.ui.then(ui::Answer::No);
    top.xCmdNa->click();
    EXPECT_EQ(top.xCmdAll->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_EQ(s.listed(), QList<qint64>{1000});
    EXPECT_EQ(s.selected(), QList<qint64>{1000});
    EXPECT_EQ(top.gLblNo->text(), QStringLiteral("고유번호 1000"));
    EXPECT_TRUE(top.xCmdSaveTag.isEmpty());
    EXPECT_EQ(s.ui.texts(), QStringList{QStringLiteral("납입자 내역을 엑셀파일로 만드시겠습니까?")});
    EXPECT_FALSE(gBusy);
    EXPECT_TRUE(top.DBGrid1->isVisible());

    // "미납자": the non-payers; the one excluded from printing is listed, not selected.
    s.ui.shown.clear();
    s.answerMonth(1);
    s.ui.then(ui::Answer::No);
    top.xCmdMi->click();
    EXPECT_EQ(s.listed(), (QList<qint64>{1001, 1002}));
    EXPECT_EQ(s.selected(), QList<qint64>{1001});
    EXPECT_EQ(s.ui.texts(), QStringList{QStringLiteral("미납자 내역을 엑셀파일로 만드시겠습니까?")});

    // "검색" for non-payers reports the count and leaves the selection to the user.
    s.ui.shown.clear();
    top.DBGrid1->SelBookmarks.clear();
    // Here the state is chosen in the dialog, while the two buttons above are tested without
    // setting it.
    s.answerMonth(1, false);
    top.xCmdNap->click();
    EXPECT_EQ(s.listed(), (QList<qint64>{1001, 1002}));
    EXPECT_EQ(s.ui.texts(), QStringList{QStringLiteral("2건이 검색되었습니다")});
    // One row may still be marked, since the grid can select the row it stands on.
    EXPECT_LE(top.DBGrid1->SelBookmarks.size(), 1);

    // The list's own conditions were left alone: a reload brings every member back.
    top.RefreshJuso();
    EXPECT_EQ(s.listed(), (QList<qint64>{1000, 1001, 1002, 1003}));
}

TEST(frmTopWiring, NobodyFoundLeavesTheListAndItsSelection) {
    WiredScreen s;
    frmTop& top = *s.top;
    s.selectTwo();
    // No dues were written in this test, so even the search for non-payers finds nobody: a member
    // without a row for the month is not taken as unpaid.
    s.answerMonth(5);
    top.xCmdMi->click();
    EXPECT_EQ(s.ui.texts(), QStringList{QStringLiteral("일치되는 데이타가 없습니다.")});
    EXPECT_EQ(s.listed(), (QList<qint64>{1000, 1001, 1002, 1003}));
    // Marks and their order survive, as does the list position.
    EXPECT_EQ(s.selected(), (QList<qint64>{1003, 1001}));
    EXPECT_EQ(top.Data1->AbsolutePosition(), 1);
}

TEST(frmTopWiring, TheReportButtonsAndTheCountMenuOpenTheirWorkbooks) {
    WiredScreen s;
    fixture::addDues(gDbMember, 1001, 2024, 0, 30000, 1, QStringLiteral("2024.01.10"));
    QStringList opened;
    // Takes the place of the program that would open the workbook and reports success. Paths are
    // kept in the order of the clicks, so opened[0] belongs to xCmdKaeNae and opened[1] to
    // xCmdAll.
    sys::setUrlOpener([&](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });
    // Position 1 is 회원1, whose name has to appear in the title of the first workbook.
    s.top->Data1->setAbsolutePosition(1);
    s.top->xCmdKaeNae->click();
    s.top->xCmdAll->click();
    ASSERT_TRUE(s.top->mnuJipK);
    EXPECT_EQ(s.top->mnuJipK->title(), QStringLiteral("집계"));
    // The submenu must stand directly before mnuEnd in the file menu.
    EXPECT_EQ(s.top->mnuFile->actions().indexOf(s.top->mnuJipK->menuAction()) + 1,
              s.top->mnuFile->actions().indexOf(s.top->mnuEnd));
    s.top->mnuJipK1->trigger();
    s.top->mnuJipK2->trigger();
    // Reset before the first ASSERT that follows, because a failing one returns at once and would
    // leave an opener that refers to the destroyed list.
    sys::setUrlOpener({});
    ASSERT_EQ(opened.size(), 4) << s.ui.texts().join(u'|').toStdString();
    for (const QString& path : opened) EXPECT_EQ(QFileInfo(path).dir().dirName(), QStringLiteral("Excel"));
    EXPECT_EQ(xl::SheetReader::openFirstSheet(opened[0]).text(1, 4), QStringLiteral("회원1님 납입내역"));
    const xl::SheetReader all = xl::SheetReader::openFirstSheet(opened[1]);
    EXPECT_EQ(all.text(3, 3), s.top->Label1[1]->text());
    EXPECT_EQ(all.text(5, 3), QStringLiteral("회원1"));
    // The circle goes with an amount that is paid; the row was added with the paid flag 1.
    EXPECT_EQ(all.text(5, 6), QStringLiteral("○30,000"));
    const xl::SheetReader counts = xl::SheetReader::openFirstSheet(opened[2]);
    EXPECT_EQ(counts.text(4, 1), QStringLiteral("총계 :"));
    EXPECT_EQ(counts.text(4, 2), QStringLiteral("4"));
    EXPECT_EQ(s.top->Data1->AbsolutePosition(), 1);
    EXPECT_EQ(s.top->xCmdPrint->property("Tag").toString(), QStringLiteral("1")) << "the kept list position";
    EXPECT_FALSE(gBusy);
    EXPECT_FALSE(s.top->DBGrid1->isHidden());
    EXPECT_FALSE(s.top->xFrame->isHidden());
}

// The workspace of the account "tester", and JBCode knowing 12345, where every member lives.
void withDeliveryCodes(WiredScreen& s) {
    // Account and path come first, since the names of the work tables are made from the account.
    // The selection table is then set up from the fields of the list.
    gUserId = QStringLiteral("tester");
    gDbPath = QDir(gAppPath).filePath(QStringLiteral("데이타")) + QDir::separator();
    Gm::setWorkTableNames(gUserId);
    Gm::gsTableDefX_Select(s.top->Data1->Recordset);
    // The file and its JBCode table have to exist before the database is opened and the row
    // inserted.
    ZipDb::ensureFile();
    TableDefJBCode();
    gDbZip = dao::Database::Open(ZipDb::path());
    // The parts without the two names join to the code 41 + 730 + 26 + 35 = 417302635, which the
    // list workbook shows for the members.
    gDbZip.Execute(QStringLiteral("INSERT INTO JBCode VALUES ('12345', '41', '중앙', '730', '동부', '26', '35')"));
    // Opened as a table, because an index can be set on that type only.
    gRsJbCode = gDbZip.OpenRecordset(QStringLiteral("JBCode"), dao::RecordsetType::Table);
    gRsJbCode.setIndex(QStringLiteral("PrimaryKey"));
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 우편번호1 = '12345', 배달장소 = '0'"));
}

TEST(frmTopWiring, TheDeliveryCodeMenuItemsTallyAndListTheSelection) {
    WiredScreen s;
    // In a menu text "&&" shows as one "&"; a single one would mark a shortcut letter instead.
    const QStringList items = {QStringLiteral("배달국 번호별 집계"), QStringLiteral("주소&&집배코드"),
                               QStringLiteral("우편번호별 인원수"), QStringLiteral("우편번호 앞3자리별 인원수")};
    QStringList shown;
    for (QAction* a : s.top->mnuJipK->actions()) shown << a->text();
    EXPECT_EQ(shown, items);

    withDeliveryCodes(s);
    s.selectTwo();
    QStringList opened;
    sys::setUrlOpener([&](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });
    s.top->mnuJipK0->trigger();
    s.selectTwo();  // the tally reads the list again, which drops its selection
    s.top->mnuJipK01->trigger();
    sys::setUrlOpener({});
    ASSERT_EQ(opened.size(), 2) << s.ui.texts().join(u'|').toStdString();
    const xl::SheetReader tally = xl::SheetReader::openFirstSheet(opened[0]);
    // Both marked members live in the area of 12345, so there is one line for 730 with the count
    // 2.
    EXPECT_EQ(tally.text(5, 2), QStringLiteral("730"));
    EXPECT_EQ(tally.text(5, 3), QStringLiteral("2"));
    // The tally also stores the code with the members, and only with the two that were marked,
    // though all four have the same postcode.
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부 WHERE 참고12 <> ''")).toInt(), 2);
    const xl::SheetReader list = xl::SheetReader::openFirstSheet(opened[1]);
    EXPECT_EQ(list.text(2, 5), QStringLiteral("417302635"));
    // Row 1 is the heading, and the two marked members fill rows 2 and 3.
    EXPECT_EQ(list.lastRow(), 3);
    EXPECT_FALSE(gBusy);
    EXPECT_FALSE(s.top->DBGrid1->isHidden());
    // The recordsets are closed before the databases they read from. All of them are globals and
    // would otherwise stay open after the screen is gone.
    gRsJbCode.Close();
    gDbZip.Close();
    gRsSelect.Close();
    gDbWork.Close();
    gUserId.clear();
}

TEST(frmTopWiring, TheTallyGivesACodeToTheChosenOfTwoMembersSharingANumberAlone) {
    WiredScreen s;
    // A second row with number 1001, so the number alone no longer identifies a member.
    s.add(1001, {{QStringLiteral("성명"), QStringLiteral("둘째")}});
    withDeliveryCodes(s);
    s.top->RefreshJuso();
    // The bookmark is the row id, which tells the two apart. It is set after RefreshJuso, because
    // reading the list again drops the selection.
    s.top->DBGrid1->SelBookmarks = {
        gDbMember.Scalar(QStringLiteral("SELECT rowid FROM 회원명부 WHERE 성명 = '둘째'")).toLongLong()};
    sys::setUrlOpener([](const QUrl&) { return true; });
    s.top->mnuJipK0->trigger();
    sys::setUrlOpener({});
    EXPECT_EQ(fixture::columnTexts(gDbMember, QStringLiteral("SELECT 성명 FROM 회원명부 WHERE 참고12 <> ''")),
              QStringList{"둘째"})
        << s.ui.texts().join(u'|').toStdString();
    gRsJbCode.Close();
    gDbZip.Close();
    gRsSelect.Close();
    gDbWork.Close();
    gUserId.clear();
}

TEST(frmTopWiring, TheExcelButtonShowsTheAddressPanelOfTheNulbomOrganisations) {
    WiredScreen s;
    gUserInfo[0] = QStringLiteral("늘봄복지회");
    s.selectTwo();
    QStringList opened;
    sys::setUrlOpener([&](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });
    // For this organisation the first click only shows the panel. The second one, with the panel
    // open, makes the workbook and hides it again.
    s.top->xCmdExcel->click();
    EXPECT_FALSE(s.top->xFrameJK->isHidden());
    EXPECT_TRUE(opened.isEmpty());
    s.top->xOptJK[2]->setChecked(true);
    s.top->xCmdExcel->click();
    EXPECT_TRUE(s.top->xFrameJK->isHidden());
    ASSERT_EQ(opened.size(), 1) << s.ui.texts().join(u'|').toStdString();
    const xl::SheetReader book = xl::SheetReader::openFirstSheet(opened[0]);
    EXPECT_EQ(book.text(1, 4), s.top->Label1[6]->text());
    // Every column has a heading: 32, without a caption, goes by its name.
    for (int c = 1; c <= 30; ++c) EXPECT_FALSE(book.text(1, c).trimmed().isEmpty()) << c;
    EXPECT_EQ(book.text(1, 29), QStringLiteral("참고13"));
    // The rows follow the order of marking, 회원3 before 회원1, and not the order of the list.
    EXPECT_EQ(book.text(2, 2), QStringLiteral("회원3"));
    EXPECT_EQ(book.text(3, 2), QStringLiteral("회원1"));
    // The panel opens once more and is left through its exit button, so the number of workbooks
    // stays at 1.
    s.top->xCmdExcel->click();
    s.top->xCmdExitJK->click();
    EXPECT_TRUE(s.top->xFrameJK->isHidden());
    EXPECT_EQ(opened.size(), 1);
    sys::setUrlOpener({});
    gUserInfo[0].clear();
    EXPECT_FALSE(gBusy);
}

TEST(frmTopWiring, TheExcelButtonCopiesTheSelectionAndOpensTheColumnOrderWindow) {
    WiredScreen s;
    gUserId = QStringLiteral("tester");
    gDbPath = QDir(gAppPath).filePath(QStringLiteral("데이타")) + QDir::separator();
    Gm::setWorkTableNames(gUserId);
    Gm::gsTableDefX_Select(s.top->Data1->Recordset);
    s.selectTwo();  // rows 3 and 1: 회원3, 회원1
    QStringList shown;
    QString tag;
    bool busy = false;
    QList<qint64> copied;
    // Tag, busy flag and copied rows are read while the window is open, since the flag is already
    // off again when click() returns.
    ui::setModalHook([&](QDialog& d) {
        shown << d.windowTitle();
        tag = s.top->xCmdHangSet->property("Tag").toString();
        busy = gBusy;
        for (gRsSelect.MoveFirst(); !gRsSelect.isEOF(); gRsSelect.MoveNext())
            copied << gRsSelect.Value(QStringLiteral("codeman")).toLongLong();
        return 0;
    });
    s.top->xCmdExcel->click();
    ui::setModalHook({});
    EXPECT_EQ(shown, QStringList{QStringLiteral("목록순서")});
    EXPECT_EQ(tag, QStringLiteral("Excel"));
    EXPECT_TRUE(busy);
    EXPECT_FALSE(gBusy);
    // Sorted so that the comparison depends on which members were copied and not on their order.
    std::sort(copied.begin(), copied.end());  // the work table keeps no selection order
    EXPECT_EQ(copied, (QList<qint64>{1001, 1003}));
    EXPECT_EQ(s.top->Data1->AbsolutePosition(), 1) << "the last selected row, where the selection left the list";
    const QString idx = gWorkIdxTable.trimmed();
    EXPECT_EQ(gDbWork.Scalar(QStringLiteral("SELECT count(*) FROM %1").arg(idx)).toInt(), 4);
    EXPECT_EQ(gDbWork.Scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE sid = 'tester'").arg(idx)).toInt(), 2);

    // The member excluded from printing stays out unless every one is to be taken.
    s.clickRow(2, Qt::NoModifier);
    ui::setModalHook([](QDialog&) { return 0; });
    s.top->xCmdExcel->click();
    EXPECT_EQ(s.ui.texts().last(), QStringLiteral("자료가 없습니다"));
    s.top->mnuSelectAllPrint->setChecked(true);
    s.top->xCmdExcel->click();
    ui::setModalHook({});
    EXPECT_EQ(gRsSelect.RecordCount(), 1);
    // Recordset, database, account and path go back to their empty state, so the next test does
    // not work on the tables of this account.
    gRsSelect.Close();
    gDbWork.Close();
    gUserId.clear();
    gDbPath.clear();
    gRsWork = nullptr;
}

using CertificatePeriod = LoadedScreen;
TEST_F(CertificatePeriod, TheFirstClickShowsThePeriodOnTheScreen) {
    members(2);
    // Set before Form_Activate, which decides by the organisation whether xCmdMa is shown.
    gUserInfo[0] = QStringLiteral("녹색나눔");
    load();
    top->Form_Activate();
    // The frame is shown at a definite size, because isVisible() and childAt() say nothing useful
    // about a window that is not on the screen.
    layout::show(*frame, QSize(904, 632));
    ASSERT_TRUE(top->xCmdMa->isVisible());
    top->xCmdMa->click();
    ASSERT_TRUE(top->xFrameNap->isVisible());
    // Whole in the window, and the two months take the user's clicks.
    const QRect shown(top->xFrameNap->mapTo(frame.get(), QPoint(0, 0)), top->xFrameNap->size());
    EXPECT_TRUE(frame->rect().contains(shown));
    for (QWidget* picker : {static_cast<QWidget*>(top->DTPicker1), static_cast<QWidget*>(top->DTPicker2)}) {
        // childAt() gives the topmost widget at the point. That may be an inner part of the
        // picker, so a descendant counts as well; another widget lying over it, or no hit, fails.
        QWidget* hit = frame->childAt(picker->mapTo(frame.get(), picker->rect().center()));
        EXPECT_TRUE(hit == picker || picker->isAncestorOf(hit));
    }
    EXPECT_THAT(layoutProblems(), ::testing::IsEmpty());
}
