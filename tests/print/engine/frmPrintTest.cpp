/*
 * Drives the print kind dialog against a temporary home folder and a scratch work table, and
 * checks the option files it writes, the options it shows and the window it opens. The fixture
 * records the title of each modal dialog through a hook, so a test can tell a preview from a kind
 * that opened nothing. Kinds with their own window are replaced by callbacks registered in
 * PrintKindWindows, which look at the selection or the option tags while the print is running.
 * Such registrations and the print globals are shared by the whole process, so they are undone
 * before the next test.
 */
#include "print/engine/frmPrint.h"

#include "LayoutCheck.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "platform/dao/Dao.h"
#include "platform/text/Cp949.h"
#include "print/engine/DocKinds.h"
#include "print/engine/GiroLayoutDb.h"
#include "print/engine/PrintWindows.h"
#include "shared/AppTitle.h"
#include "shared/GmSys.h"
#include "shared/SettingsFile.h"
#include "shared/Workspace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class frmPrintTest : public ::testing::Test {
protected:
    // home already exists when this body runs, being a member. Gm::GetDir() comes before the first
    // use of gAppPath; the tests write option files through gAppPath and read them back through
    // home, so both must name the same folder.
    frmPrintTest() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        // The name carries its own quotes and a blank on each side; the SQL in this fixture uses
        // the bare name for the same table.
        gWorkTable = QStringLiteral(" \"tmp_tb_t\" ");
        gDbWork = dao::Database::Create(home.file(QStringLiteral("work.mdb")));
        gDbWork.Execute(QStringLiteral("CREATE TABLE tmp_tb_t (codeman INTEGER, 배달장소 TEXT, 주소11 TEXT, 주소21 TEXT, member_row INTEGER)"));
        // The title is recorded before onModal runs, so a handler that looks at dialogs.size()
        // already counts its own dialog. The result is 0 whatever the handler did.
        ui::setModalHook([this](QDialog& d) {
            dialogs << d.windowTitle();
            if (onModal) onModal(d);
            return 0;
        });
    }
    // The hook holds this fixture's address and has to go before the fixture does. The database is
    // closed here because home is destroyed only after this body has ended.
    ~frmPrintTest() override {
        ui::setModalHook({});
        gDbWork.Close();
        gDocKind = 0;
        gPrintWindows = {};
    }
    // A copy of a member; its member row is its number unless given.
    void row(int codeman, const QVariant& where, const QVariant& addr11, const QVariant& addr21, int memberRow = 0) {
        gDbWork.Execute(QStringLiteral("INSERT INTO tmp_tb_t VALUES (?, ?, ?, ?, ?)"),
                        {codeman, where, addr11, addr21, memberRow ? memberRow : codeman});
    }
    int rows() { return gDbWork.Scalar(QStringLiteral("SELECT count(*) FROM tmp_tb_t")).toInt(); }
    // Reads an option file as CP949 with CRLF line ends. Empty lines are dropped, so a blank value
    // in a file would not show up in the result and would shift the ones after it.
    QStringList lines(const char* name) {
        return Cp949::decode(home.read(QStringLiteral("옵션/") + QString::fromUtf8(name)))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // Chooses a kind and presses OK by calling the handlers directly, without an event loop. The
    // button is ticked first, then its click handler brings the options into line, then button 0
    // starts the print.
    void ok(frmPrint& d, int kind) {
        d.optJong[kind]->setChecked(true);
        d.optJong_Click(kind);
        d.Command1_Click(0);
    }
    // The selection an A4 label print walks with the unaddressed left out.
    QVector<dao::Bookmark> labelsWithoutTheUnaddressed(SelectionHost& chosen) {
        // Copied inside the callback, since the host's selection is put back by the time ok()
        // returns.
        QVector<dao::Bookmark> printed;
        PrintKindWindows::add(dkLabelA4, [&](PrintHost*, QWidget*) { printed = chosen.selected; });
        frmPrint d(&chosen);
        d.xChkRemove->setChecked(true);
        ok(d, dkLabelA4);
        PrintKindWindows::remove(dkLabelA4);
        return printed;
    }

    TempHome home;
    ScriptedUi boxes;
    // The fixed day decides the log file name that the last test reads.
    FixedClock clock{QDateTime(QDate(2026, 5, 1), QTime(9, 0))};
    CountHost host;
    QStringList dialogs;
    // Empty unless a test sets it; the hook checks before calling.
    std::function<void(QDialog&)> onModal;
};

}  // namespace

TEST_F(frmPrintTest, AFirstRunCreatesItsFilesAndChoosesTheCompactAddressBook) {
    frmPrint d(&host);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("인쇄 종류 선택"));
    EXPECT_EQ(d.size(), QSize(417, 527));
    EXPECT_TRUE(d.optJong[0]->isChecked());
    EXPECT_TRUE(d.OptPaper[0]->isChecked());
    EXPECT_FALSE(d.FramePaper->isHidden());
    // The paper frame moves to the chosen option, 8 pixels above its top.
    EXPECT_EQ(d.FramePaper->y(), d.optJong[0]->y() - 8);
    // The first line is the kind, the second the bar code tick.
    EXPECT_EQ(lines("인쇄종류.opt"), (QStringList{"0", "0"}));
    EXPECT_EQ(lines("PrnOrient.opt"), (QStringList{"0", "0"}));
    EXPECT_EQ(lines("PrnSu2.opt"), QStringList{"0"});
    for (const char* f : {"집배코드.opt", "무주소.opt", "지로스타일.opt"}) EXPECT_EQ(lines(f), QStringList{"0"}) << f;
    // The global points into the dialog itself, so it is good only while d lives.
    EXPECT_EQ(gPrintWindows.frmPrint, &d.options);
    // The column order of the kinds and their captions.
    EXPECT_EQ(d.optJong[3]->text(), QStringLiteral("포켓 전화번호"));
    // Kind numbers do not follow the order on screen: 3 stands below 5, and 19 above 8.
    EXPECT_GT(d.optJong[3]->y(), d.optJong[5]->y());
    EXPECT_LT(d.optJong[19]->y(), d.optJong[8]->y());
    EXPECT_TRUE(d.optJong[17]->isHidden());
    d.show();
    EXPECT_THAT(layout::problems(&d), ::testing::IsEmpty());
}

// A number out of range, a word and a negative number all fall back to kind 0, while the second
// line of the file, the bar code tick, is still taken over.
TEST_F(frmPrintTest, TheSavedKindComesBackAndABadOneGivesKindZero) {
    struct Case {
        const char* saved;
        int kind;
    };
    // 17 has to stay the last case: the dialog after the loop opens with the file that case left
    // behind.
    for (const Case& c : {Case{"25", 0}, Case{"abc", 0}, Case{"-1", 0}, Case{"13", 13}, Case{"17", 17}}) {
        SettingsFile::writeLines(QDir(gAppPath).filePath("옵션/인쇄종류.opt"), {c.saved, "1"});
        frmPrint d(&host);
        EXPECT_EQ(d.chosenKind(), c.kind) << c.saved;
        EXPECT_TRUE(d.xChkBarCode->isChecked());
    }
    frmPrint d(&host);  // 17: the hidden option
    EXPECT_TRUE(d.FramePaper->isHidden());
    EXPECT_TRUE(d.FrameOrient->isHidden());
    EXPECT_TRUE(d.xChkBarCode->isHidden());
    EXPECT_TRUE(d.xChkJBCode->isHidden());
    row(1, "0", "주소", "");
    QStringList opened;
    PrintKindWindows::add(17, [&](PrintHost*, QWidget*) { opened << "frmTak"; });
    d.Command1_Click(0);
    EXPECT_EQ(opened, QStringList{"frmTak"});
    EXPECT_EQ(gDocKind, 17);
    // Pressing OK for this kind also made the layout database; the test never calls DefNorDbName
    // itself.
    EXPECT_TRUE(QFile::exists(home.file("지로/viri.mdb")));
    PrintKindWindows::remove(17);
}

// One dialog goes through the whole table, so each click must also hide what the kind before it
// showed. The codes column stands for both code boxes, which appear and disappear together.
TEST_F(frmPrintTest, EachKindShowsItsOptions) {
    struct Case {
        int kind;
        bool paper, orient, two, codes, style;
    };
    const Case cases[] = {
        {0, true, false, false, false, false},  {3, true, false, false, false, false},
        {4, true, true, false, false, false},   {6, true, false, false, false, false},
        {7, false, false, false, true, false},  {8, false, true, true, true, false},
        {9, false, false, false, true, false},  {10, false, true, false, true, false},
        {11, false, true, false, true, false},  {12, false, true, true, true, false},
        {13, false, false, false, true, false}, {15, false, false, false, true, true},
        {16, false, false, false, false, false}, {18, false, true, true, true, false},
        {19, false, false, false, true, false},
    };
    frmPrint d(&host);
    // isVisible() is false for a child of a window that is not shown, so the dialog has to be up
    // before the table is checked.
    d.show();
    for (const Case& c : cases) {
        d.optJong[c.kind]->setChecked(true);
        d.optJong_Click(c.kind);
        EXPECT_EQ(d.FramePaper->isVisible(), c.paper) << c.kind;
        EXPECT_EQ(d.FrameOrient->isVisible(), c.orient) << c.kind;
        EXPECT_EQ(d.xChkTwo->isVisible(), c.two) << c.kind;
        EXPECT_EQ(d.xChkBarCode->isVisible(), c.codes) << c.kind;
        EXPECT_EQ(d.xChkJBCode->isVisible(), c.codes) << c.kind;
        EXPECT_EQ(d.xCboViriStyle->isVisible(), c.style) << c.kind;
    }
    // 8 after 0: the paper frame stays where 0 put it; the orientation beside 8.
    d.optJong_Click(0);
    const int paperTop = d.FramePaper->y();
    // This choice does not survive the way through 8 and back: on 0 the first paper is ticked
    // again.
    d.OptPaper[1]->setChecked(true);
    d.optJong_Click(8);
    EXPECT_EQ(d.FramePaper->y(), paperTop);
    EXPECT_EQ(d.FrameOrient->y(), d.optJong[8]->y() - 8);
    d.optJong_Click(0);
    EXPECT_TRUE(d.OptPaper[0]->isChecked());
    d.optJong_Click(4);
    // Kind 4 shows both frames, and there the orientation goes directly under the paper frame
    // instead of beside the option.
    EXPECT_EQ(d.FrameOrient->y(), d.FramePaper->y() + d.FramePaper->height());
}

// 배달장소 decides which address counts: "0" looks at 주소11, "1" at 주소21, and blanks alone count as
// empty. Null or another value leaves the row in. Row 5 has no company address but is delivered to
// the home one, so of five rows only 1 and 2 go and three remain.
TEST_F(frmPrintTest, RowsWithoutTheAddressGoOnlyForTheAddressedKinds) {
    row(1, "0", "  ", "자택");   // company address empty: removed
    row(2, "1", "회사", " ");    // home address empty: removed
    row(3, "0", QVariant(), ""); // no value: stays
    row(4, "2", "", "");         // neither: stays
    row(5, "1", "", "자택");
    {
        frmPrint d(&host);
        d.xChkRemove->setChecked(true);
        ok(d, dkGiro);  // 15 keeps them
        EXPECT_EQ(rows(), 5);
    }
    frmPrint d(&host);
    d.xChkRemove->setChecked(true);
    ok(d, dkEnvelopeTwoUp);
    EXPECT_EQ(rows(), 3);
    gDbWork.Execute("DELETE FROM tmp_tb_t");
    // The only row has no address, so the removal leaves nothing to print.
    row(6, "0", "", "");
    frmPrint e(&host);
    e.xChkRemove->setChecked(true);
    dialogs.clear();
    e.show();
    ok(e, dkLabelA4);
    EXPECT_EQ(boxes.texts(), QStringList{"선택된 데이타의 주소가 없습니다."});
    EXPECT_TRUE(e.isVisible());  // the dialog stays
    EXPECT_EQ(gDocKind, dkLabelA4);
    // A second OK with another kind ends the same way: one more message and still no preview.
    ok(e, dkAddrCompact);
    EXPECT_EQ(boxes.texts().size(), 2);
    EXPECT_TRUE(dialogs.isEmpty());
}

// Row 2 has only blanks in the address it is delivered to, so the label print sees members 1 and
// 3. Member 3 stays because "1" points to 주소21, which is filled. member_row defaults to 1, 2 and 3
// here, in step with the order in which list_t was filled.
TEST_F(frmPrintTest, MembersTakenOutForNoAddressLeaveTheSelectionForThePrintOnly) {
    row(1, "0", "서울", "");
    row(2, "0", " ", "자택");
    row(3, "1", "", "부산");
    gDbWork.Execute(QStringLiteral("CREATE TABLE list_t (성명 TEXT, codeman INTEGER)"));
    gDbWork.Execute(QStringLiteral("INSERT INTO list_t VALUES ('가', 1), ('나', 2), ('다', 3)"));
    dao::Recordset list = gDbWork.OpenRecordset(QStringLiteral("SELECT * FROM list_t ORDER BY codeman"));
    SelectionHost chosen;
    chosen.list = &list;
    for (int i = 0; i < 3; ++i) chosen.selected << list.BookmarkAt(i);
    // A copy by value, so later changes to chosen.selected do not reach it.
    const QVector<dao::Bookmark> all = chosen.selected;
    {
        frmPrint d(&chosen);
        d.xChkRemove->setChecked(true);
        ok(d, dkGiro);  // the giro keeps everyone
        EXPECT_EQ(chosen.selected, all);
    }
    EXPECT_EQ(labelsWithoutTheUnaddressed(chosen), (QVector<dao::Bookmark>{all[0], all[2]}));
    EXPECT_EQ(chosen.selected, all);  // the user's selection once the print ended
}

// Both members carry codeman 1, so the number cannot tell them apart; only member_row, filled from
// each one's bookmark, shows which of them had no address.
TEST_F(frmPrintTest, AMemberTakenOutForNoAddressLeavesTheOneSharingItsNumberChosen) {
    gDbWork.Execute(QStringLiteral("CREATE TABLE list_t (성명 TEXT, codeman INTEGER)"));
    gDbWork.Execute(QStringLiteral("INSERT INTO list_t VALUES ('가', 1), ('나', 1)"));
    dao::Recordset list = gDbWork.OpenRecordset(QStringLiteral("SELECT * FROM list_t ORDER BY rowid"));
    row(1, "0", "서울", "", int(list.BookmarkAt(0)));
    row(1, "0", " ", "", int(list.BookmarkAt(1)));
    SelectionHost chosen;
    chosen.list = &list;
    chosen.selected = {list.BookmarkAt(0), list.BookmarkAt(1)};
    EXPECT_EQ(labelsWithoutTheUnaddressed(chosen), QVector<dao::Bookmark>{list.BookmarkAt(0)});
}

TEST_F(frmPrintTest, TheDeliveryCodeTagIsOkOnlyWhenTheBoxIsShownAndTicked) {
    row(1, "0", "주소", "");
    int fills = 0;
    psJBCodeFill = [&](PrintKindOptions& o) {
        ++fills;
        EXPECT_TRUE(o.JBApi.isEmpty());
    };
    QString tag;
    // The tag is read while the window is open, through the pointer the dialog publishes.
    PrintKindWindows::add(7, [&](PrintHost*, QWidget*) { tag = gPrintWindows.frmPrint->xChkJBCodeTag; });
    {
        frmPrint d(&host);
        d.xChkJBCode->setChecked(true);
        ok(d, dkEnvelopeTwoUp);
        EXPECT_EQ(tag, QStringLiteral("OK"));
        EXPECT_EQ(fills, 1);
    }
    PrintKindWindows::add(16, [&](PrintHost*, QWidget*) { tag = gPrintWindows.frmPrint->xChkJBCodeTag; });
    {
        frmPrint d(&host);
        d.xChkJBCode->setChecked(true);
        ok(d, dkFreeForm);  // the box is hidden for 16
        // tag still held "OK" from the block above, so an empty value proves that the callback for
        // 16 ran and saw no tag.
        EXPECT_EQ(tag, QString());
        EXPECT_EQ(fills, 1);
    }
    // The fill function and the two callbacks capture locals of this test by reference and must
    // not outlive it.
    psJBCodeFill = {};
    PrintKindWindows::remove(7);
    PrintKindWindows::remove(16);
}

TEST_F(frmPrintTest, CancelAndTheCloseBoxStillWriteTheFiles) {
    frmPrint d(&host);
    d.show();
    d.optJong[12]->setChecked(true);
    d.optJong_Click(12);
    d.OptOrient[1]->setChecked(true);
    d.xChkTwo->setChecked(true);
    d.xChkRemove->setChecked(true);
    d.xCboViriStyle->setCurrentIndex(2);
    // Button 1 is Cancel: it ends the dialog without a print, yet the choices are stored.
    d.Command1[1]->click();
    EXPECT_EQ(lines("인쇄종류.opt"), (QStringList{"12", "0"}));
    EXPECT_EQ(lines("PrnOrient.opt"), (QStringList{"1", "1"}));
    EXPECT_EQ(lines("무주소.opt"), QStringList{"1"});
    EXPECT_EQ(lines("지로스타일.opt"), QStringList{"2"});
    // A new dialog reads the files just written, which shows that the values survive the round
    // trip.
    frmPrint again(&host);
    EXPECT_TRUE(again.optJong[12]->isChecked());
    EXPECT_TRUE(again.OptOrient[1]->isChecked());
    EXPECT_TRUE(again.xChkTwo->isChecked());
    EXPECT_EQ(again.xCboViriStyle->currentIndex(), 2);
    again.show();
    again.close();
    EXPECT_EQ(lines("인쇄종류.opt"), (QStringList{"12", "0"}));
}

TEST_F(frmPrintTest, KindsOpenTheirWindowsAndTheListsThePreview) {
    row(1, "0", "주소", "");
    {
        frmPrint d(&host);
        ok(d, dkAddrCompact);
        EXPECT_EQ(dialogs, QStringList{"인쇄 화면"});
        EXPECT_EQ(gDocKind, 0);
    }
    dialogs.clear();
    {
        frmPrint d(&host);
        ok(d, dkEnvelopeLetter);  // no window registered yet: the print ends
        EXPECT_TRUE(dialogs.isEmpty());
    }
    // Kind 6: the page choice keeps the general page ticked; Cancel returns
    // without a preview, OK shows it.
    onModal = [this](QDialog& w) {
        if (auto* pages = dynamic_cast<frmCustPrint*>(&w)) {
            pages->chkCust[0]->click();
            EXPECT_TRUE(pages->chkCust[0]->isChecked());
            pages->chkCust[1]->click();
            EXPECT_TRUE(pages->chkCust[1]->isChecked());
            pages->Command1_Click(dialogs.size() == 1 ? 1 : 0);
        }
    };
    {
        frmPrint d(&host);
        ok(d, dkMemberSheet);
    }
    EXPECT_EQ(dialogs, QStringList{"선택"});
    {
        frmPrint d(&host);
        ok(d, dkMemberSheet);
    }
    // The first title is left from the cancelled run; the second run adds its page choice and the
    // preview.
    EXPECT_EQ(dialogs, (QStringList{"선택", "선택", "인쇄 화면"}));
}

TEST_F(frmPrintTest, TheGiroLayoutDatabaseIsMadeOnceFromItsTemplate) {
    frmPrint d(&host);
    d.DefNorDbName();
    ASSERT_TRUE(QFile::exists(GiroLayoutDb::templatePath()));
    dao::Database viri = dao::Database::Open(home.file("지로/viri.mdb"));
    const std::optional<dao::TableDef> found = viri.GetTableDef(QStringLiteral("지로"));
    ASSERT_TRUE(found);
    const dao::TableDef& t = *found;
    ASSERT_EQ(t.fields.size(), 4);
    EXPECT_EQ(t.fields[2].name, QStringLiteral("내용"));
    EXPECT_EQ(t.fields[2].size, 24);
    EXPECT_TRUE(viri.TableNames().contains(QStringLiteral("택배1")));
    // A marker row: had the second call made the file anew from the template, the count below
    // would be 0.
    viri.Execute("INSERT INTO 지로 VALUES ('1', '2', '내용', '9')");
    viri.Close();
    d.DefNorDbName();
    dao::Database kept = dao::Database::Open(home.file("지로/viri.mdb"));
    EXPECT_EQ(kept.Scalar("SELECT count(*) FROM 지로").toInt(), 1);
    kept.Close();
    EXPECT_TRUE(boxes.shown.empty());
    // A folder that cannot be made: logged and shown, and the road goes on.
    QDir(home.file("지로")).removeRecursively();
    // A plain file now has the folder's name, so the folder cannot be created.
    home.write("지로", "a file in the way");
    d.DefNorDbName();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(Cp949::decode(home.read("Log/20260501.log")).contains("\tPrintHw\tDefNorDbName\t"));
}
