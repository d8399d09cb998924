/*
 * Checks the member screen both built on its own, for its placement tag and panel geometry, and
 * started whole over a default database and option files in a home folder. A started test writes
 * its members and option files first and then calls load(), because the start-up reads them. After
 * that it activates the screen, moves the list or unloads it, and looks at widgets, files and
 * database handles. The globals for the database, the account and the organisation are shared by
 * screen and test, so assigning one changes what the screen does next.
 */
#include "members/frmTop.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The resize writes "Control" only when ready is false and the tag is empty. With ready true the
// empty tag stays empty, and a tag such as "Control3" is kept as it is.
TEST(frmTop, FirstResizeAsksTheFrameForItsPlacement) {
    struct Case {
        bool ready;
        const char* tag;
        const char* after;
    };
    const Case cases[] = {
        {false, "", "Control"},
        {true, "", ""},
        {false, "Control3", "Control3"},
        {false, "Control2", "Control2"},
    };
    for (const Case& c : cases) {
        // A fresh screen for each case, since a tag written by one case would decide the outcome
        // of the next. Flag and tag must be set before resize() and show(), which set off the code
        // under test.
        frmTop top;
        top.ready = c.ready;
        top.setTag(QString::fromUtf8(c.tag));
        top.resize(500, 400);
        top.show();
        EXPECT_EQ(top.Tag(), QString::fromUtf8(c.after)) << c.ready << c.tag;
    }
}

// The save row and the new-record commands stay in view below whichever
// panel is open, and every panel lies inside the content frame.
TEST(frmTop, PanelsLeaveTheSaveRowFree) {
    frmTop top;
    // geometry() is relative to a widget's own parent, so widgets in different containers can't be
    // compared by it. Mapping each top left corner to xFrame gives them one coordinate system;
    // xFrame has to be an ancestor of the widget for that.
    const auto inFrame = [&](QWidget* w) { return QRect(w->mapTo(top.xFrame, QPoint(0, 0)), w->size()); };
    const QRect frame = top.xFrame->rect();
    QWidget* const panels[] = {top.FrameMain2, top.FrameMain3, top.FrameMain4};
    QWidget* const row[] = {top.xCmdSave, top.chkClear, top.xChkNumber, top.xTxtCount, top.xTxtCount0,
                            top.xCmdMa, top.xCmdBunJae, top.xCmdAddNew, top.xCmdCancel, top.xCmdCopy,
                            top.xCmdDelete};
    // Rectangles that merely touch do not intersect: a panel whose last pixel row is 99 and a
    // button starting at 100 pass.
    for (QWidget* p : panels) {
        EXPECT_TRUE(frame.contains(inFrame(p))) << p->objectName().toStdString();
        for (QWidget* w : row)
            EXPECT_FALSE(inFrame(p).intersects(inFrame(w)))
                << p->objectName().toStdString() << " covers " << w->metaObject()->className();
    }
    for (QWidget* w : row) EXPECT_TRUE(frame.contains(inFrame(w)));
    // The row's controls do not lie on one another.
    for (QWidget* a : row)
        for (QWidget* b : row)
            if (a != b) EXPECT_FALSE(inFrame(a).intersects(inFrame(b)));
}

}  // namespace

#include "DevService.h"
#include "LoadedScreen.h"
#include "TestSupport.h"
#include "members/MemberList.h"
#include "members/MemberListModel.h"
#include "platform/text/Cp949.h"
#include "postal/ZipDb.h"
#include "shared/Account.h"
#include "shared/CharLimit.h"
#include "shared/DbPath.h"
#include "shared/InstallSettings.h"
#include "shared/Twips.h"
#include "shared/Gm.h"
#include "members/MemberDb.h"
#include "shared/GmSys.h"
#include "shared/UserInfo.h"
#include "shell/EndProgram.h"
#include "shell/MainForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QListWidget>
#include <QGroupBox>

namespace {

// Helpers around a start-up: rows to list, the column order of the grid and the text of an option
// file. members() only fills the file, so it has to run before load() for the list to show its
// rows.
struct StartedScreen : StartedFrame {
    // Writes n members into the default database before the start-up.
    void members(int n) {
        dao::Database db = openDefaultFile();
        dao::Transaction t(db);
        // With n = 3 this gives 회원0 in 가, 회원1 in 나 and 회원2 in 가, numbered 1000000 to 1000002.
        // Number and name rise together, and two groups exist from n = 2 on.
        for (int i = 0; i < n; ++i)
            db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, 그룹, codeman) VALUES (?, ?, ?)"),
                       {QStringLiteral("회원%1").arg(i), i % 2 ? QStringLiteral("나") : QStringLiteral("가"), 1000000 + i});
        t.commit();
    }
    // Field numbers in display order, as text, so that a whole column order can be compared as one
    // joined string.
    QStringList gridFields() const {
        QStringList out;
        for (const auto& c : top->gridModel->gridColumns()) out << QString::number(c.field);
        return out;
    }
    // The files are stored in code page 949. Line ends and blanks are kept, because the tests
    // compare them too.
    QString option(const char* name) const {
        return Cp949::decode(home.read(QStringLiteral("옵션/") + QString::fromUtf8(name)));
    }
};

}  // namespace

// The code file, the service base and the members have to be in place before load(), whose results
// are all that is checked here; Form_Activate is not called.
TEST_F(StartedScreen, LoadsInOrderAndOpensTheListOfTheDefaultDatabase) {
    ServedFiles files;
    files.write(QStringLiteral("jbcode.txt"), "06236\t135\tA\t135\tB\t021\t02101\n");
    DevService service({}, files.path());
    service.useAsServiceBase();
    members(3);
    load();
    EXPECT_TRUE(ui.shown.empty()) << ui.texts().join(u'|').toStdString();
    EXPECT_EQ(frame->Tag, QStringLiteral("frmTop"));
    EXPECT_EQ(top->xDtJobYear->date(), QDate(2025, 7, 1));
    EXPECT_EQ(top->xDtJobYear->property("Tag").toString(), QStringLiteral("2025"));
    EXPECT_EQ(top->lblDefine->text(), QStringLiteral("회비년도(2025년)"));
    EXPECT_EQ(top->xCboKae->count(), 30);
    EXPECT_EQ(top->xCboKae2->currentText(), QStringLiteral("1"));
    EXPECT_TRUE(QDir(home.file(QStringLiteral("인쇄폼저장"))).exists());
    ASSERT_EQ(top->mnuFindList.size(), 20);
    EXPECT_FALSE(top->mnuFindList[4]->isVisible());
    EXPECT_EQ(top->Label1[1]->property("Tag").toString(), top->Label1[1]->text());

    // The path already ends in a separator, so joining it to the name without one gives the full
    // file name.
    EXPECT_EQ(gDbPath + gDbName, defaultFile());
    EXPECT_EQ(top->Data1->DatabaseName, defaultFile());
    EXPECT_EQ(gRsJbCode.RecordCount(), 1);
    EXPECT_EQ(gRsAddr.Index(), QStringLiteral("zipcode"));
    // The text joins the two chosen columns with the direction: OptSort[1] is checked, so 성명 runs
    // descending and 전화1 follows it.
    EXPECT_EQ(top->sSort, QStringLiteral("Order By 회원명부.성명 Desc, 회원명부.전화1"));
    EXPECT_EQ(top->Data1->Recordset.RecordCount(), 3);
    EXPECT_EQ(top->gridModel->rowCount(), 3);
    top->groupsRead();  // read behind the first paint
    // Members 0 and 2 share 가, so three rows give two entries.
    EXPECT_EQ(top->listGroup->count(), 2);
    EXPECT_TRUE(top->OptSort[1]->isChecked());
    const QString query2 = Cp949::decode(home.read(QStringLiteral("query2.txt")));
    EXPECT_TRUE(query2.startsWith(QStringLiteral("일자,성명,직책,"))) << query2.toStdString();
    EXPECT_TRUE(query2.endsWith(QStringLiteral(",codeman\r\n")));

    // Choices 성명 and 전화1: 성명, 전화1, then the other columns up to 그룹.
    EXPECT_EQ(gridFields().join(u','), QStringLiteral("1,10,0,2,3,4,5,6,7,8,9,11,12,13,14,15,16,17,18,19"));
    EXPECT_EQ(top->DBGrid1->columnWidth(0), twipsToPx(2100));
    EXPECT_EQ(top->DBGrid1->columnWidth(1), twipsToPx(2200));
    // Position 5 of that order holds field 4. Its heading is the trimmed caption of Label1[3] with
    // a 2 added, so a changed caption changes the grid too.
    EXPECT_EQ(top->gridModel->headerData(5, Qt::Horizontal).toString(),
              Gm::xTrim(top->Label1[3]->text()) + u'2');
    // Loading leaves the flag off; Form_Activate is what turns it on.
    EXPECT_FALSE(top->ready);
}

TEST_F(StartedScreen, MovingThroughTheListShowsEachMemberWithDuesAndFlags) {
    members(3);  // listed by name descending: 회원2, 회원1, 회원0
    {
        // The extra block ends this handle's life before load() opens the same file.
        dao::Database db = dao::Database::Open(defaultFile());
        db.Execute(QStringLiteral("UPDATE 회원명부 SET 입력일시 = '1' WHERE codeman = 1000001"));
        // 월 counts from 0, so 2 is March and appears in xtxtDon[2] and xCheckNap[2].
        db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (?,?,?,?,?,?)"),
                   {1000000, 2025, 2, 30000, 1, QStringLiteral("2025.03.05")});
    }
    load();
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("회원2"));
    EXPECT_EQ(top->lblCount->text(), QStringLiteral("현위치/총인원 : 1/3"));
    EXPECT_EQ(top->DBGrid1->currentIndex().row(), 0);

    // A row chosen in the grid moves the list.
    top->DBGrid1->setCurrentIndex(top->gridModel->index(2, 0));
    // AbsolutePosition counts from 0 and the label from 1: position 2 of three rows reads "3/3".
    EXPECT_EQ(top->Data1->AbsolutePosition(), 2);
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("회원0"));
    EXPECT_EQ(top->gLblNo->text(), QStringLiteral("고유번호 1000000"));
    EXPECT_EQ(top->xtxtDon[2]->text(), QStringLiteral("30,000"));
    EXPECT_TRUE(top->xCheckNap[2]->isChecked());
    EXPECT_FALSE(top->xChkPrint->isChecked());
    EXPECT_EQ(top->lblCount->text(), QStringLiteral("현위치/총인원 : 3/3"));

    // A move of the list marks its row in the grid.
    top->Data1->MovePrevious();
    EXPECT_EQ(top->DBGrid1->currentIndex().row(), 1);
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("회원1"));
    EXPECT_TRUE(top->xChkPrint->isChecked());
    // 회원1 has no dues row. The fields must be emptied on the move, or the 30,000 of 회원0 would stay
    // on the screen under another name.
    EXPECT_EQ(top->xtxtDon[2]->text(), QString());
    EXPECT_FALSE(top->xCheckNap[2]->isChecked());
}

TEST_F(StartedScreen, ManyMembersAndOtherChoicesGiveNarrowerAndOtherColumns) {
    members(27);
    // The second line decides the first column and the fourth line the second: 34 leads to field
    // 42, headed 고유번호, and 35 to field 33. The blanks around the numbers have to be accepted on
    // reading.
    home.write(QStringLiteral("옵션/Main65.opt"), " 0 \r\n 34 \r\n 1 \r\n 35 \r\n0\r\n");
    home.write(QStringLiteral("옵션/정순.opt"), "0\r\n");
    load();
    EXPECT_TRUE(top->OptSort[0]->isChecked());
    // val() orders 참고14 by its number, so 9 comes before 10, which a text order would reverse.
    EXPECT_EQ(top->sSort, QStringLiteral("Order By 회원명부.CodeMan  Asc, val(회원명부.참고14)"));
    EXPECT_EQ(top->DBGrid1->columnWidth(2), twipsToPx(1950));
    // With 3 members this column is 2200 twips wide, with 27 it is 2050.
    EXPECT_EQ(top->DBGrid1->columnWidth(1), twipsToPx(2050));
    EXPECT_EQ(gridFields().mid(0, 3).join(u','), QStringLiteral("42,33,0"));
    EXPECT_EQ(top->gridModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("고유번호"));
    EXPECT_EQ(top->gridModel->data(top->gridModel->index(0, 0)).toString(), QStringLiteral("1000000"));
}

TEST_F(StartedScreen, AStoredListItemOutOfRangeAddsNoColumnWithoutAField) {
    members(2);
    // 99 lies beyond the choices, so its box ends at index -1 and adds no column. The valid 10
    // still leads the grid.
    home.write(QStringLiteral("옵션/Main65.opt"), " 0 \r\n 10 \r\n 1 \r\n 99 \r\n0\r\n");
    load();
    EXPECT_EQ(top->xCboItem[0]->currentIndex(), -1);
    EXPECT_FALSE(gridFields().contains(QStringLiteral("-1")));
    EXPECT_EQ(gridFields().first(), QStringLiteral("10"));
}

// The start-up has to stop after its one message: the end is counted once, no 데이타 folder appears
// and the member database stays closed.
TEST_F(StartedScreen, AWronglyCopiedProgramEndsBeforeOpeningAnything) {
    setInstallSetting(QStringLiteral("install/seeded"), QStringLiteral("1"));  // a folder without readme.txt
    load();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].text.startsWith(QStringLiteral("실행화일을 잘못 복사하셨습니다.\r\n")));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(top->programEnded());
    EXPECT_FALSE(QDir(home.file(QStringLiteral("데이타"))).exists());
    EXPECT_FALSE(gDbMember.isOpen());
}

TEST_F(StartedScreen, FirstActivationWritesTheSamplesIntoAnEmptyDefaultDatabaseOnce) {
    load();
    // The samples depend on an empty list, so a row left here would make the rest of the test
    // meaningless.
    ASSERT_EQ(top->Data1->Recordset.RecordCount(), 0);
    top->Form_Activate();
    EXPECT_TRUE(top->ready);
    ASSERT_EQ(top->Data1->Recordset.RecordCount(), 2);
    dao::Recordset rs = gDbMember.OpenRecordset(QStringLiteral("Select * from 회원명부 order by codeman"));
    EXPECT_EQ(rs.Value(QStringLiteral("codeman")).toLongLong(), 1000000);
    EXPECT_EQ(rs.Value(QStringLiteral("일자")).toString(), QStringLiteral("2025.07.19"));
    EXPECT_EQ(rs.Value(QStringLiteral("직책")).toString(), QStringLiteral("대리"));
    EXPECT_EQ(rs.Value(QStringLiteral("비고2")).toString(), QStringLiteral("테스트 입력"));
    // A null and an empty text both pass this check, while 메모1 below must hold something other
    // than null.
    EXPECT_EQ(rs.Value(QStringLiteral("주소21")).toString(), QString());
    EXPECT_FALSE(rs.Value(QStringLiteral("메모1")).isNull());
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("codeman")).toLongLong(), 1000001);
    EXPECT_EQ(rs.Value(QStringLiteral("직책")).toString(), QStringLiteral("실장"));
    EXPECT_EQ(charLimit(top->txtData[1]), 50);  // DefTab ran: 성명 holds 50
    // The samples' group is offered at once, not only after a first save.
    top->xCmdGroup_MouseDown();
    ASSERT_EQ(top->listGroup->count(), 1);
    // rs still stands on the second sample, so it can't be closed before this comparison.
    EXPECT_EQ(top->listGroup->item(0)->text(), rs.Value(QStringLiteral("그룹")).toString());
    EXPECT_FALSE(top->listGroup->item(0)->text().isEmpty());
    top->listGroup->hide();

    // The user empties the register; a later activation with the flag off writes nothing.
    rs.Close();
    gDbMember.Execute(QStringLiteral("DELETE FROM 회원명부"));
    top->RefreshJuso();
    // Turning the flag off repeats the conditions of the first activation: default database, no
    // rows. That the count stays 0 shows that the samples are not tied to those conditions alone.
    top->ready = false;
    top->Form_Activate();
    EXPECT_EQ(top->Data1->Recordset.RecordCount(), 0);
    EXPECT_TRUE(top->ready);
}

TEST_F(StartedScreen, AnEmptyOtherDatabaseGetsNoSamples) {
    load();
    MemberDb::copyTemplateTo(home.file(QStringLiteral("데이타/다른.mdb")));
    gDbPath = home.file(QStringLiteral("데이타")) + u'/';
    gDbName = QStringLiteral("다른.mdb");
    // The handle has to be replaced before RefreshJuso, which fills the list from the member
    // database.
    gDbMember = dao::Database::Open(gDbPath + gDbName);
    top->RefreshJuso();
    // A leftover text, to show that activating on an empty list clears the input fields and checks
    // ChkAdd instead of adding rows.
    top->txtData[2]->setText(QStringLiteral("x"));
    top->Form_Activate();
    EXPECT_EQ(top->Data1->Recordset.RecordCount(), 0);
    EXPECT_EQ(top->txtData[2]->text(), QString());
    EXPECT_TRUE(top->ChkAdd->isChecked());
}

TEST_F(StartedScreen, AccountsAndOrganisationsShowTheirButtons) {
    members(1);
    load();
    top->Form_Activate();
    // isHidden() asks for the widget's own flag. isVisible() would also be false while a parent is
    // not shown, which would hide a difference.
    EXPECT_TRUE(top->xCmdBunJae->isHidden());
    EXPECT_TRUE(top->Frame6->isHidden());
    gUserId = QStringLiteral("hoewon");
    // The name holds two organisations. That brings up the buttons, but mnuCheongSol stays hidden
    // until the name is 청솔유통 alone.
    gUserInfo[0] = QStringLiteral("녹색나눔 청솔유통");
    top->Form_Activate();
    EXPECT_FALSE(top->xCmdBunJae->isHidden());
    EXPECT_FALSE(top->xCmdJaBank->isHidden());
    EXPECT_FALSE(top->Frame6->isHidden());
    EXPECT_FALSE(top->xCmdMa->isHidden());
    EXPECT_FALSE(top->mnuCheongSol->isVisible());
    gUserInfo[0] = QStringLiteral("청솔유통");
    top->Form_Activate();
    EXPECT_TRUE(top->mnuCheongSol->isVisible());
}

TEST_F(StartedScreen, ShutdownWritesTheOptionFilesAndEndsTheProgram) {
    members(1);
    load();
    top->Form_Activate();
    top->OptSort[1]->setChecked(true);
    // No choice is written as a plain "0", the second line of Main65.opt below, so the file keeps
    // its five lines.
    top->xCboItem[1]->setCurrentIndex(-1);
    top->chkClear->setChecked(false);
    top->xChkNumber->setChecked(false);
    top->xTxtCount->setText(QStringLiteral("200"));
    top->txtData[3]->hide();
    home.write(QStringLiteral("옵션/처음위치.opt"), "kept\r\n");
    home.write(QStringLiteral("옵션/ClientDB.opt"), "untouched\r\n");
    // A minimised frame has no placement worth keeping, so the old content of 처음위치.opt must
    // survive the shutdown.
    frame->showMinimized();
    top->Form_Unload();

    EXPECT_EQ(option("Main65.opt"), QStringLiteral(" 0 \r\n0\r\n 0 \r\n 1 \r\n1\r\n"));
    EXPECT_EQ(option("정순.opt"), QStringLiteral("1\r\n"));
    EXPECT_EQ(option("자동증가2.opt"), QStringLiteral(" 0 \r\n200\r\n4\r\n"));
    EXPECT_EQ(option("처음위치.opt"), QStringLiteral("kept\r\n"));
    EXPECT_EQ(option("ClientDB.opt"), QStringLiteral("untouched\r\n"));  // a local database
    // Counting line ends checks the shape of the file without tying the test to its values.
    EXPECT_EQ(option("su.opt").count(QStringLiteral("\r\n")), 34);
    EXPECT_EQ(option("sametxt.opt").count(QStringLiteral("\r\n")), 20);
    EXPECT_FALSE(gDbMember.isOpen());
    EXPECT_FALSE(gDbZip.isOpen());
    EXPECT_EQ(frame->Tag, QStringLiteral("End"));
    top = nullptr;
}

TEST_F(StartedScreen, ShutdownRemembersTheNameOfADatabaseOnANetworkShare) {
    load();
    const QString root = home.path() + QStringLiteral("/net");
    // A database path below this root counts as a network share. The name in ClientDB.opt is then
    // replaced, whereas the local database of the shutdown test above leaves that file untouched.
    setInstallSetting(QStringLiteral("network/mountRoot"), root);
    home.write(QStringLiteral("옵션/ClientDB.opt"), "Member.mdb\r\n");
    gDbPath = root + QStringLiteral("/MAIN/데이타/");
    gDbName = QStringLiteral("회사.mdb");
    top->Form_Unload();
    EXPECT_EQ(option("ClientDB.opt"), QStringLiteral("회사.mdb\r\n"));
    top = nullptr;
}

TEST_F(StartedScreen, ShutdownOfANormalFrameKeepsItsPlacement) {
    load();
    frame->show();
    frame->setFrameLeftTop(300, 450);
    top->Form_Unload();
    const QStringList lines = option("처음위치.opt").split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.value(0), QStringLiteral(" 0 "));
    // The fourth line holds the left edge, with blanks around the number. It is compared with the
    // frame's own reading and not with 300, since a window system may move the frame.
    EXPECT_EQ(lines.value(3).trimmed().toDouble(), frame->frameLeft());
    top = nullptr;
}
