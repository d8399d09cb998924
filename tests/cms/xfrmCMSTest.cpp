/*
 * Drives the CMS transfer window through its button handlers and checks the list, the messages and
 * the files it leaves. One path lists unpaid dues with xCmdAll_Click, writes them as a request
 * with xCmdEDI_Click and can read that request back; another loads application files with
 * cmdFirst_Click and, on xCmdSave_Click, updates the members and writes an answer file. A third
 * imports virtual accounts from a workbook. The fixtures build on Screen, which owns the temporary
 * home, the host and the window, and ScriptedUi collects the messages. Saving or writing needs a
 * listing or a load first.
 */
#include "cms/xfrmCMS.h"

#include "CmsFileMaker.h"
#include "CmsTestHost.h"
#include "MemberFixture.h"
#include "cms/Bankno.h"
#include "cms/CmsInstitution.h"
#include "platform/odbc/Odbc.h"
#include "platform/xl/XlWriter.h"
#include "cms/CmsRecords.h"
#include "shared/Account.h"
#include "LayoutCheck.h"
#include "PeerTools.h"
#include "TestSupport.h"
#include "cms/TransferGrid.h"
#include "platform/sys/Sys.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Base of the fixtures. Members are destroyed after the destructor body, so the window is deleted
// while host and home still exist. A test that deletes the window itself must reset w or call
// show() again, or it would be deleted twice.
struct Screen {
    TempHome home;
    CmsTestHost host;
    xfrmCMS* w = nullptr;
    // The path is taken in the constructor body, after home has been constructed.
    Screen() { gAppPath = sys::programFolder(); }
    xfrmCMS* show() { return w = xfrmCMS::Show(host); }
    ~Screen() { delete w; }
};

TEST(xfrmCMS, IsLoadedOnceAndOnlyComesToTheFrontWhenShownAgain) {
    Screen s;
    xfrmCMS* w = s.show();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("금융결제원 CMS 자동이체 내역"));
    // The text acts as a mark: a window built anew by the second Show would have lost it.
    w->xTxtFind->setText(QStringLiteral("kept"));
    EXPECT_EQ(xfrmCMS::Show(s.host), w);
    EXPECT_EQ(w->xTxtFind->text(), QStringLiteral("kept"));
    EXPECT_EQ(xfrmCMS::loaded(), w);
    delete w;
    // Keeps the destructor of Screen from deleting the window a second time.
    s.w = nullptr;
    EXPECT_EQ(xfrmCMS::loaded(), nullptr);
}

TEST(xfrmCMS, OpensWithTheListTheFileBoxAndTheMonthOfToday) {
    Screen s;
    FixedClock clock(QDateTime(QDate(2024, 12, 3), QTime(9, 0)));
    s.home.write(QStringLiteral("금융결제원자동이체/GW8190123456780925"), "x");
    s.home.write(QStringLiteral("금융결제원자동이체/gw81second"), "x");
    s.home.write(QStringLiteral("금융결제원자동이체/GW8290123456780925"), "x");
    xfrmCMS* w = s.show();
    // The month comes from the fixed clock, December, with 25 as the day.
    EXPECT_EQ(w->xtxtNapH->text(), QStringLiteral("1225"));
    EXPECT_TRUE(w->gLblHap->text().isEmpty());
    QStringList files;
    for (int i = 0; i < w->xCboFile->count(); ++i) files << w->xCboFile->itemText(i);
    // The order in the box is not part of the check, so the names are sorted first. The two GW81
    // files are offered whatever their letter case, and the GW82 file is left out.
    files.sort();
    EXPECT_EQ(files, (QStringList{QStringLiteral("GW8190123456780925"), QStringLiteral("gw81second")}));
    EXPECT_EQ(w->xCboFile->currentIndex(), -1);
    EXPECT_EQ(w->xCboKun->property("Tag").toString(), QStringLiteral("Started"));

    QTableWidget* g = w->xGrdSMS2;
    EXPECT_EQ(g->columnCount(), 18);
    EXPECT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->horizontalHeaderItem(6)->text(), QStringLiteral("납부자번호\r\n(변경후)"));
    EXPECT_EQ(g->horizontalHeaderItem(17)->text(), QStringLiteral("처리\r\n"));
    // Icons cannot be compared directly; equal cache keys show that the header uses the grid's own
    // unchecked image.
    EXPECT_EQ(g->horizontalHeaderItem(0)->icon().cacheKey(), w->grid->imgUnchecked.cacheKey());
    EXPECT_TRUE(g->horizontalHeaderItem(1)->icon().isNull());
    EXPECT_EQ(g->columnWidth(0), twipsToPx(300));
    EXPECT_EQ(g->columnWidth(10), twipsToPx(2000));
    // The captions break into two lines, so the header needs the height of two rows.
    EXPECT_EQ(g->horizontalHeader()->height(), 2 * g->verticalHeader()->defaultSectionSize());
    layout::show(*w);
    EXPECT_THAT(layout::problems(w, {{w->xCmdFind, w->Frame1}, {w->xTxtFind, w->Frame1}, {w->xCboFile, w->lblViriNo2}, {w->Line1, w->lblViriNo2}}), ::testing::IsEmpty());
    for (QWidget* hidden : std::initializer_list<QWidget*>{w->xChkLoad, w->xCboGW, w->Label1, w->Label2, w->xCmd83Get,
                                                          w->xCmd83Save, w->xCboFail, w->xOptJong[0], w->xOptJong[1],
                                                          w->xCmdIPCheck, w->glblCount, w->gLblCodeman, w->xCboKun})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
}

// A missing folder is an ordinary start: the box stays empty and no message appears.
TEST(xfrmCMS, OpensWithAnEmptyFileBoxWithoutItsFolder) {
    Screen s;
    ScriptedUi ui;
    xfrmCMS* w = s.show();
    EXPECT_EQ(w->xCboFile->count(), 0);
    EXPECT_TRUE(ui.shown.empty());
}

TEST(xfrmCMS, ResizeMovesTheBottomBarWithTheListAndTheFindBoxWithIt) {
    Screen s;
    xfrmCMS* w = s.show();
    // The places before the resize are kept, because the find box is checked by how far it moved
    // and not by fixed coordinates.
    const QRect find = w->xTxtFind->geometry(), findButton = w->xCmdFind->geometry();
    const int frameTop = w->Frame1->y();
    w->resize(twipsSize(12000, 8000));
    EXPECT_EQ(w->xGrdSMS2->width(), twipsToPx(12000 - 300));
    EXPECT_EQ(w->xGrdHeader->width(), twipsToPx(12000 - 300));
    // 8000 less the three bands leaves 5200 twips for the list. The tolerance of 15 twips is one
    // pixel at 96 dpi, enough for rounding.
    EXPECT_NEAR(heightTwips(w->xGrdSMS2), 8000 - 1470 - 330 - 1000, 15);
    // QRect::bottom() is the last pixel inside the rectangle, so 1 is added to reach the first one
    // below the list.
    EXPECT_NEAR(w->xCmdExcel->y(), w->xGrdSMS2->geometry().bottom() + 1 + twipsToPx(60), 1);
    EXPECT_NEAR(w->Frame1->y(), w->xCmdExcel->y() - twipsToPx(60), 1);
    // The find box rides on the bottom frame, so it never lies over the list.
    const int moved = w->Frame1->y() - frameTop;
    EXPECT_EQ(w->xTxtFind->geometry(), find.translated(0, moved));
    EXPECT_EQ(w->xCmdFind->geometry(), findButton.translated(0, moved));
    EXPECT_GT(w->xCmdFind->y(), w->xGrdSMS2->geometry().bottom());

    const QRect list = w->xGrdSMS2->geometry(), excel = w->xCmdExcel->geometry();
    // The window is now narrower than the 300 twips taken off the list's width, which would make
    // that width negative. The layout then stays as it was.
    w->resize(twipsToPx(150), twipsToPx(1100));
    EXPECT_EQ(w->xGrdSMS2->geometry(), list);
    EXPECT_EQ(w->xCmdExcel->geometry(), excel);
}

// A member file with automatic-transfer members, the giro number and the
// institution settings; the screen opened on 2024 with "0925".
struct Withdrawals : Screen {
    ScriptedUi ui;
    // The database, giro number and institution settings are in place before show(), and the date
    // is typed afterwards because opening the window fills that box itself.
    Withdrawals() {
        fixture::openMemberFolder(sys::programFolder());
        host.db = &gDbMember;
        gCompany = QStringLiteral("회원관리협회");
        gUserId = QStringLiteral("demo");
        gDbMember.Execute(QStringLiteral("INSERT INTO viriAdd (ViriNo) VALUES ('1234567')"));
        CmsInstitution::write({QStringLiteral("회원관리협회"), QStringLiteral("0881234"), QStringLiteral("123456789012"),
                               QStringLiteral("홍길동")});
        member(1, "1001", 30000);
        show();
        w->xtxtNapH->setText(QStringLiteral("0925"));
    }
    // Runs before the destructor of Screen, so the database is already closed when the window is
    // deleted.
    ~Withdrawals() { gDbMember.Close(); }
    // Stores a transfer member with full bank details and one unpaid row for September 2024, month
    // 8, which the typed "0925" asks for. Members differ just in codeman, code and amount.
    void member(qint64 codeman, const char* code, qint64 septemberDue) {
        fixture::addMember(gDbMember, codeman,
                           {{QStringLiteral("참고14"), QString::fromUtf8(code)}, {QStringLiteral("그룹"), QStringLiteral("자동이체")},
                            {QStringLiteral("납입유무"), QStringLiteral("1")}, {QStringLiteral("참고1"), QStringLiteral("088")},
                            {QStringLiteral("참고2"), QStringLiteral("110123456789")},
                            {QStringLiteral("참고3"), QStringLiteral("8001011234567")},
                            {QStringLiteral("참고8"), QStringLiteral("010-1234-5678")},
                            {QStringLiteral("참고9"), QStringLiteral("20240915")}});
        fixture::addDues(gDbMember, codeman, 2024, 8, septemberDue, 0);
    }
    // Row 0 holds the captions, so the first listed member is row 1 and an empty list has one row.
    QString cell(int r, int c) const { return w->grid->text(r, c); }
    // The name carries the giro number 1234567 and ends in 0923, the date given to buildGw83
    // below, two days ahead of the typed 0925.
    QString request() const { return home.file(QStringLiteral("금융결제원자동이체/GW839012345670923")); }
};

TEST(xfrmCMS, WithdrawalListAndRequestFileOfOneMember) {
    Withdrawals s;
    s.w->xCmdAll_Click();
    EXPECT_TRUE(s.ui.shown.empty());
    EXPECT_EQ(s.w->windowTitle(), QStringLiteral("검색결과 : 1"));
    EXPECT_EQ(s.w->headerCell(0), QStringLiteral("92"));
    EXPECT_EQ(s.w->headerCell(1), QStringLiteral("1234567"));
    EXPECT_EQ(s.w->headerCell(2), QStringLiteral("회원관리협회"));
    EXPECT_EQ(s.w->headerCell(3), QStringLiteral("20240925"));
    // The first text is a filler that keeps the index equal to the column; the loop starts at 1.
    const char* row[] = {"", "62", "1", "20240915", "01", "", "1001", "0", "0", "088", "110123456789",
                         "8001011234567", "010-1234-5678", "", "00", "0", "", "30000"};
    for (int c = 1; c < 18; ++c) EXPECT_EQ(s.cell(1, c), QString::fromUtf8(row[c])) << c;
    EXPECT_TRUE(s.w->xGrdSMS2->isVisible());

    s.w->xCmdEDI_Click();
    ASSERT_EQ(s.ui.texts().size(), 1);
    EXPECT_EQ(s.ui.texts()[0], QDir::toNativeSeparators(s.request()) + QStringLiteral("\r\n파일이 생성되었습니다."));
    EXPECT_EQ(s.w->gLblHap->text(), QStringLiteral("총합계 : 30,000"));
    const cms::Gw83Item item{QStringLiteral("1001"), QStringLiteral("088"), QStringLiteral("110123456789"),
                             QStringLiteral("8001011234567"), QStringLiteral("30000"), QStringLiteral("010-1234-5678")};
    // The expected file is built straight from the member's values, so a byte-for-byte match
    // proves that the list columns reached the right fields of the record.
    EXPECT_EQ(cms::readFile(s.request()),
              cms::buildGw83(QStringLiteral("1234567"), CmsInstitution::read(), QDate(2024, 9, 23),
                             QStringLiteral("통신료"), {item}).bytes);
    // The reader must accept what the writer made, since read-back depends on it.
    EXPECT_EQ(cms::readGw83(cms::readFile(s.request())).rows.size(), 1);
}

// The header grid is one caption row and one value row high; the value row
// (giro number, organisation, date) has to be seen whole.
TEST(xfrmCMS, AListingShowsTheHeaderValuesAndKeepsTheListsSidewaysPlace) {
    Withdrawals s;
    s.member(2, "1002", 20000);
    layout::show(*s.w);
    s.w->xCmdAll_Click();
    // Lets pending layout events run, so that the cell rectangles measured next are the ones on
    // screen.
    QCoreApplication::processEvents();
    QTableWidget* g = s.w->xGrdHeader;
    const QRect view = g->viewport()->rect();
    for (int c = 0; c < 4; ++c) {
        // The whole rectangle must lie inside the viewport; a value row cut off at the lower edge
        // fails here.
        const QRect cell = g->visualRect(g->model()->index(0, c));
        EXPECT_TRUE(view.contains(cell)) << c << " cell " << cell.y() << "+" << cell.height() << " view " << view.height();
        EXPECT_GE(cell.height(), g->fontMetrics().height()) << c;
    }
    EXPECT_GE(g->horizontalHeader()->height(), g->horizontalHeader()->fontMetrics().height());

    // The row highlight ends on the last column; a listing still leaves the
    // list where it was sideways (at its first columns the first time).
    QTableWidget* list = s.w->xGrdSMS2;
    ASSERT_GE(list->rowCount(), 3);
    QScrollBar* side = list->horizontalScrollBar();
    // With a maximum above 2, half of it is at least 1, so a listing that jumped back to the start
    // would be noticed.
    ASSERT_GT(side->maximum(), 2);
    EXPECT_EQ(side->value(), 0);
    side->setValue(side->maximum() / 2);
    s.w->xCmdAll_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(side->value(), side->maximum() / 2);
}

TEST(xfrmCMS, RequestRowsFollowTheShownOrderAndARefusedWriteKeepsTheFile) {
    Withdrawals s;
    s.member(2, "9", 1000);
    s.member(3, "10", 2000);
    s.w->xCmdAll_Click();
    // Payer numbers sort by value and not as text: 9, 10, 1001.
    EXPECT_EQ(s.cell(1, 6), QStringLiteral("9"));
    EXPECT_EQ(s.cell(3, 6), QStringLiteral("1001"));
    s.w->xGrdSMS2->horizontalHeader()->sectionClicked(17);  // ascending amounts
    s.w->xGrdSMS2->horizontalHeader()->sectionClicked(17);  // descending
    s.w->xCmdEDI_Click();
    // Descending amounts put 1001 with 30000 first, then 2000 and 1000. The sequence numbers
    // follow this shown order, and the total is 33000.
    const cms::Gw83File f = cms::readGw83(cms::readFile(s.request()));
    ASSERT_EQ(f.rows.size(), 3);
    EXPECT_EQ(f.rows[0].payer, QStringLiteral("1001"));
    EXPECT_EQ(f.rows[0].seq, 1);
    EXPECT_EQ(f.rows[2].payer, QStringLiteral("9"));
    EXPECT_EQ(f.total, 33000);

    // The old bytes are kept to prove that the refused write neither empties nor partly overwrites
    // the file already there.
    const QByteArray before = cms::readFile(s.request());
    s.w->grid->setText(2, 6, QString(21, u'1'));  // a payer number too wide for its field
    // Clearing the messages lets the next check count just the refusal.
    s.ui.shown.clear();
    s.w->xCmdEDI_Click();
    ASSERT_EQ(s.ui.texts().size(), 1);
    EXPECT_TRUE(s.ui.texts()[0].contains(QStringLiteral("납부자번호")));
    EXPECT_EQ(cms::readFile(s.request()), before);
}

TEST(xfrmCMS, WithdrawalDatesAndMessages) {
    Withdrawals s;
    // With the year 2023, all four are unusable: February has no 31st, "925" is a digit short,
    // 2023 has no 29 February and there is no month 13. The listing then returns silently, and the
    // title stays as it was at opening.
    for (const char* md : {"0231", "925", "0229", "1301"}) {
        s.w->xtxtNapH->setText(QString::fromLatin1(md));
        s.host.year = QStringLiteral("2023");
        s.w->xCmdAll_Click();
    }
    EXPECT_TRUE(s.ui.shown.empty());
    EXPECT_EQ(s.w->windowTitle(), QStringLiteral("금융결제원 CMS 자동이체 내역"));
    s.host.year = QStringLiteral("2024");
    s.w->xtxtNapH->setText(QStringLiteral("0229"));  // a leap year: lists February
    s.w->xCmdAll_Click();
    // The member's due is for September, after the listed February, so the listing runs but finds
    // nobody.
    EXPECT_EQ(s.w->windowTitle(), QStringLiteral("검색결과 : 0"));

    // The writer takes only the month-day the list was built for.
    s.w->xtxtNapH->setText(QStringLiteral("0925"));
    s.w->xCmdAll_Click();
    // The list still holds the amounts for 0925. Writing it under another date would ask for money
    // on a day the list was not built for, so the date is refused.
    s.w->xtxtNapH->setText(QStringLiteral("1025"));
    s.w->xCmdEDI_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("납부희망월일을 확인 바랍니다."));
    s.w->xtxtNapH->setText(QStringLiteral("0925"));
    // The branch code is one digit shorter than the seven-digit one stored by the fixture. The
    // writer refuses it by name.
    CmsInstitution::write({QStringLiteral("회원관리협회"), QStringLiteral("088123"), QString(), QString()});
    s.w->xCmdEDI_Click();
    EXPECT_TRUE(s.ui.texts().back().contains(QStringLiteral("출금은행점코드"))) << s.ui.texts().back().toStdString();
    // Neither refusal above may have left a file.
    EXPECT_FALSE(QFile::exists(s.request()));

    // Without a giro number the listing stops with a message, and the rows of the earlier list
    // must be gone too. Writing then finds no amounts.
    gDbMember.Execute(QStringLiteral("DELETE FROM viriAdd"));
    s.w->xCmdAll_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("지로번호를 정확히 입력해주세요-지로출력 셋팅 화면"));
    EXPECT_EQ(s.w->grid->rows(), 1);
    EXPECT_TRUE(s.w->xGrdSMS2->isVisible());
    s.w->xCmdEDI_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("금액이 없는 자료입니다."));
}

TEST(xfrmCMS, AmountsPastThirtyTwoBitsAreListedAndOneTheRequestCannotCarryIsNamed) {
    Withdrawals s;
    s.member(2, "1002", 3000000000);           // past 32 bits
    s.member(3, "1003", 99999999999);          // the most a request record holds
    s.member(4, "1004", 100000000000);         // one won more
    // A name of its own lets the warning be matched exactly.
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 성명 = '큰금액' WHERE codeman = 4"));
    s.w->xCmdAll_Click();
    // The caption row and three members: the one with 100000000000, twelve digits, is named in the
    // message and left out.
    ASSERT_EQ(s.w->grid->rows(), 4);
    EXPECT_EQ(s.cell(1, 17), QStringLiteral("30000"));
    EXPECT_EQ(s.cell(2, 6), QStringLiteral("1002"));
    EXPECT_EQ(s.cell(2, 17), QStringLiteral("3000000000"));
    EXPECT_EQ(s.cell(3, 17), QStringLiteral("99999999999"));
    EXPECT_EQ(s.ui.texts(), QStringList{QStringLiteral("출금금액이 너무 커서 목록에 넣지 않은 회원이 있습니다.\r\n"
                                                       "큰금액 (1004)")});
    s.w->xCmdEDI_Click();
    // 30000 + 3000000000 + 99999999999. The total needs more than 32 bits, and it leaves out the
    // refused member.
    EXPECT_EQ(s.w->gLblHap->text(), QStringLiteral("총합계 : 103,000,029,999"));
    EXPECT_EQ(cms::readGw83(cms::readFile(s.request())).rows.size(), 3);
}

TEST(xfrmCMS, AFailedListingLeavesNoListToWriteFrom) {
    Withdrawals s;
    s.w->xCmdAll_Click();
    ASSERT_EQ(s.w->grid->rows(), 2);
    // Makes the next listing fail in the database. If the rows of the first listing stayed on
    // screen, xCmdEDI_Click could still write a request from stale amounts.
    gDbMember.Execute(QStringLiteral("DROP TABLE 금액"));
    s.w->xCmdAll_Click();
    EXPECT_EQ(s.ui.shown.size(), 1u);  // the database's error
    EXPECT_EQ(s.w->grid->rows(), 1);
    s.w->xCmdEDI_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("금액이 없는 자료입니다."));
    EXPECT_FALSE(QFile::exists(s.request()));
}

TEST(xfrmCMS, InstitutionWindowKeepsFourValuesAndRefusesAWideOne) {
    Withdrawals s;
    frmCmsInstitution dialog;
    EXPECT_EQ(dialog.txtInst[0]->text(), QStringLiteral("회원관리협회"));
    layout::show(dialog);
    EXPECT_THAT(layout::problems(&dialog), ::testing::IsEmpty());
    // Nine syllables at two bytes each in the Korean code page. The limit counts bytes, so eight
    // syllables are the most that fit in 16.
    dialog.txtInst[3]->setText(QStringLiteral("가나다라마바사아자"));  // 18 bytes
    dialog.cmdSave_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("예금주명은(는) 16바이트까지 입력할 수 있습니다."));
    // A refused save must not store a part of the form; the old holder is still there.
    EXPECT_EQ(CmsInstitution::read().holder, QStringLiteral("홍길동"));
    dialog.txtInst[3]->setText(QStringLiteral("김영희"));
    dialog.txtInst[2]->setText(QStringLiteral("999"));
    dialog.cmdSave_Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const cms::Gw83Institution saved = CmsInstitution::read();
    EXPECT_EQ(saved.holder, QStringLiteral("김영희"));
    EXPECT_EQ(saved.account, QStringLiteral("999"));
    // The values that were not edited survive the save.
    EXPECT_EQ(saved.bankBranch, QStringLiteral("0881234"));
}

// Application files in the CMS folder and members to match them.
struct Applications : Screen {
    ScriptedUi ui;
    FixedClock clock{QDateTime(QDate(2024, 12, 20), QTime(10, 0))};
    Applications() {
        fixture::openMemberFolder(sys::programFolder());
        host.db = &gDbMember;
        host.year = QStringLiteral("2026");
        gDbMember.Execute(QStringLiteral("INSERT INTO viriAdd (ViriNo) VALUES ('1234567')"));
        // The codes cover the matching cases: leading zeros, one number held by two members, and a
        // code with a letter in front that must not match 1003.
        member(1, "0001001");
        member(2, "1002");
        member(3, "1002");  // the same number, stored later
        member(4, "가1003");
    }
    ~Applications() { gDbMember.Close(); }
    // The group 일반 and the 참고9 text "old" are starting marks; a test sees from them whether
    // registering touched the member.
    void member(qint64 codeman, const char* code) {
        fixture::addMember(gDbMember, codeman, {{QStringLiteral("참고14"), QString::fromUtf8(code)},
                                               {QStringLiteral("그룹"), QStringLiteral("일반")},
                                               {QStringLiteral("참고9"), QStringLiteral("old")}});
    }
    QString column(qint64 codeman, const char* name) {
        // A column name cannot be bound as a parameter, so it is put into the text; the member
        // number is bound.
        return gDbMember.Scalar(QStringLiteral("SELECT %1 FROM 회원명부 WHERE codeman = ?").arg(QString::fromUtf8(name)),
                                {codeman}).toString();
    }
    // Frames the records with a header and a trailer whose count matches them. Tests that need a
    // broken or special file write the bytes themselves.
    void file(const QString& name, const QList<QByteArray>& data) {
        home.write(QStringLiteral("금융결제원자동이체/") + name,
                   cmsfile::gw81Header() + data.join() + cmsfile::gw81Trailer(int(data.size())));
    }
    void load(const QString& name, bool continueMode = false) {
        if (!w) show();
        // A file may have been written after the window opened, so the box is brought up to date
        // before the name is looked up. Without a match the index would be -1 and the load would
        // do nothing.
        w->xCboGW_Click();
        w->xCboFile->setCurrentIndex(w->xCboFile->findText(name));
        // Set before cmdFirst_Click, which decides by this box whether to append to the list or
        // replace it.
        w->xChkLoad->setChecked(continueMode);
        w->cmdFirst_Click();
    }
    // Made from GW810925: the kind becomes 82 and the closing month-day becomes the clock's 1220.
    QString answerPath() const { return home.file(QStringLiteral("금융결제원자동이체/GW821220")); }
};

TEST(xfrmCMS, ApplicationFileLoadsIntoTheHeaderAndTheList) {
    Applications s;
    s.file(QStringLiteral("GW810925"), {cmsfile::gw81Data(1, QStringLiteral("1001"), cmsfile::u8("홍길동")),
                                        cmsfile::gw81Data(2, QStringLiteral("1002"), cmsfile::u8("김영희"), "03")});
    s.load(QStringLiteral("GW810925"));
    EXPECT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
    EXPECT_EQ(s.w->windowTitle(), QStringLiteral("검색결과 : 2"));
    EXPECT_EQ(s.w->headerCell(0), QStringLiteral("11"));
    EXPECT_EQ(s.w->headerCell(1), QStringLiteral("1234567"));
    EXPECT_EQ(s.w->headerCell(2), QStringLiteral("회원관리협회"));
    EXPECT_EQ(s.w->headerCell(3), QStringLiteral("20240920"));
    EXPECT_EQ(s.w->grid->text(1, 6), QStringLiteral("1001"));
    EXPECT_EQ(s.w->grid->text(2, 4), QStringLiteral("03"));
    EXPECT_EQ(s.w->grid->text(2, 16), QStringLiteral("김영희"));
    // An application carries no amount, so the last column stays empty.
    EXPECT_EQ(s.w->grid->text(1, 17), QString());
    // Hidden at opening; it appears once there is a list to continue.
    EXPECT_FALSE(s.w->xChkLoad->isHidden());

    // A header and trailer without records is a valid file with nothing in it.
    s.file(QStringLiteral("GW81empty"), {});
    s.load(QStringLiteral("GW81empty"));
    EXPECT_EQ(s.w->windowTitle(), QStringLiteral("검색결과 : 0"));
}

TEST(xfrmCMS, ApplicationMessagesComeInTheirOrder) {
    Applications s;
    s.show();
    s.w->cmdFirst_Click();  // no file chosen: nothing
    EXPECT_TRUE(s.ui.shown.empty());
    // Called directly, the loader reports the missing choice that the button passes over in
    // silence.
    s.w->sCount81();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("파일을 선택해 주세요"));
    s.file(QStringLiteral("GW810925"), {cmsfile::gw81Data(1, QString(), cmsfile::u8("홍길동"))});
    s.load(QStringLiteral("GW810925"));
    s.w->xCmdSave_Click();  // one row without a payer number
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("신규신청Load를 먼저 눌러주세요"));
    // The name stays chosen in the box while the file is gone from the folder.
    QFile::remove(s.home.file(QStringLiteral("금융결제원자동이체/GW810925")));
    s.w->cmdFirst_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("파일이 없습니다."));
    gDbMember.Execute(QStringLiteral("UPDATE viriAdd SET ViriNo = ''"));
    // The file is still missing, yet the giro number is what gets reported, so that check comes
    // before the file is looked for.
    s.w->cmdFirst_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("지로번호를 정확히 입력해주세요-지로출력 셋팅 화면"));
    EXPECT_FALSE(s.w->xGrdSMS2->isVisible());
}

TEST(xfrmCMS, RegisteringCopiesTheBankDataAndAnswersTheMatchedApplications) {
    Applications s;
    // Two applications find a member and 1003 does not. The letter in front of member 4's code
    // keeps it from matching.
    s.file(QStringLiteral("GW810925"), {cmsfile::gw81Data(1, QStringLiteral("1001"), cmsfile::u8("홍길동")),
                                        cmsfile::gw81Data(2, QStringLiteral("1002"), cmsfile::u8("김영희"), "03"),
                                        cmsfile::gw81Data(3, QStringLiteral("1003"), cmsfile::u8("없는이"))});
    s.load(QStringLiteral("GW810925"));
    s.w->xtxtNapH->setText(QStringLiteral("1225"));
    s.w->xCmdSave_Click();
    ASSERT_FALSE(s.ui.texts().isEmpty());
    EXPECT_EQ(s.ui.texts().back(), QDir::toNativeSeparators(s.answerPath()) +
                                       QStringLiteral(" 파일이 생성되었습니다\r\n회원을 찾지 못한 신청 1건"));
    EXPECT_EQ(s.column(1, "그룹"), QStringLiteral("자동이체"));  // "0001001" matches 1001
    EXPECT_EQ(s.column(1, "참고9"), QStringLiteral("20240915"));
    EXPECT_EQ(s.column(1, "참고2"), QStringLiteral("110222333444"));
    EXPECT_EQ(s.column(1, "참고4"), QStringLiteral("홍길동"));
    EXPECT_EQ(s.column(2, "그룹"), QStringLiteral("지로"));  // kind 03
    // Kind 03 moves the member to giro and still copies the bank code, but the start date in 참고9
    // is left alone.
    EXPECT_EQ(s.column(2, "참고9"), QStringLiteral("old"));
    EXPECT_EQ(s.column(2, "참고1"), QStringLiteral("0880012"));
    EXPECT_EQ(s.column(3, "그룹"), QStringLiteral("일반"));  // only the first of equal numbers
    EXPECT_EQ(s.column(4, "그룹"), QStringLiteral("일반"));
    // Leading zeros are ignored for matching and not removed from the stored code.
    EXPECT_EQ(s.column(1, "참고14"), QStringLiteral("0001001"));

    const QByteArray answer = cms::readFile(s.answerPath());
    // Records of 160 bytes: header, two answers and trailer. The unmatched application gets no
    // record.
    ASSERT_EQ(answer.size(), 4 * 160);
    EXPECT_EQ(answer.mid(23, 8), QByteArray("00000002"));  // the records written
    // This date comes from the clock.
    EXPECT_EQ(answer.mid(65, 8), QByteArray("20241220"));
    EXPECT_EQ(answer.mid(160 + 64, 2), QByteArray("25"));
    // Year from the host, month and day from the typed 1225.
    EXPECT_EQ(answer.mid(160 + 123, 8), QByteArray("20261225"));
    // 480 is the start of the fourth record, the trailer, whose count must agree with the
    // header's.
    EXPECT_EQ(answer.mid(480 + 23, 8), QByteArray("00000002"));
    const cms::Gw81File back = cms::readGw81(answer, "82");
    EXPECT_TRUE(back.errors.isEmpty());
    ASSERT_EQ(back.rows.size(), 2);
    EXPECT_EQ(back.rows[1].cols[cms::kHolder], QStringLiteral("김영희"));

    // Twice on one day: the same file, whole.
    s.w->xCmdSave_Click();
    EXPECT_EQ(cms::readFile(s.answerPath()), answer);
    // The application and its answer, with no second answer or working file beside them.
    EXPECT_EQ(QDir(s.home.file(QStringLiteral("금융결제원자동이체"))).entryList(QDir::Files).size(), 2);
}

TEST(xfrmCMS, RegisteringWritesTheMatchedMemberOnlyWhenAnotherSharesItsRecordNumber) {
    Applications s;
    // Two members now share codeman 2. An update that went by this number alone would also change
    // the member with code 5005.
    fixture::addMember(gDbMember, 2, {{QStringLiteral("참고14"), QStringLiteral("5005")},
                                      {QStringLiteral("그룹"), QStringLiteral("일반")}});
    s.file(QStringLiteral("GW810925"), {cmsfile::gw81Data(1, QStringLiteral("1002"), cmsfile::u8("김영희"))});
    s.load(QStringLiteral("GW810925"));
    s.w->xCmdSave_Click();
    // Looks members up by payer code, since codeman no longer tells these two apart.
    const auto byCode = [](const char* code, const char* name) {
        return gDbMember.Scalar(QStringLiteral("SELECT %1 FROM 회원명부 WHERE 참고14 = ?").arg(QString::fromUtf8(name)),
                                {QString::fromUtf8(code)}).toString();
    };
    EXPECT_EQ(byCode("1002", "그룹"), QStringLiteral("자동이체"));
    EXPECT_EQ(byCode("5005", "그룹"), QStringLiteral("일반"));
    EXPECT_EQ(byCode("5005", "참고4"), QString());
}

TEST(xfrmCMS, ASortBeforeSavingKeepsEachRowWithItsOwnRecord) {
    Applications s;
    s.file(QStringLiteral("GW810925"), {cmsfile::gw81Data(1, QStringLiteral("1002"), cmsfile::u8("둘째")),
                                        cmsfile::gw81Data(2, QStringLiteral("1001"), cmsfile::u8("첫째"))});
    s.load(QStringLiteral("GW810925"));
    // The file has 1002 first; the sort puts 1001 on top. If saving paired grid rows with records
    // by their old position, 1001 would be answered with the other holder's name.
    s.w->xGrdSMS2->horizontalHeader()->sectionClicked(6);  // payer numbers ascending
    ASSERT_EQ(s.w->grid->text(1, 6), QStringLiteral("1001"));
    s.w->xtxtNapH->setText(QStringLiteral("1225"));
    s.w->xCmdSave_Click();
    const cms::Gw81File back = cms::readGw81(cms::readFile(s.answerPath()), "82");
    ASSERT_EQ(back.rows.size(), 2);
    EXPECT_EQ(back.rows[0].cols[cms::kPayerAfter], QStringLiteral("1001"));
    EXPECT_EQ(back.rows[0].cols[cms::kHolder], QStringLiteral("첫째"));
}

TEST(xfrmCMS, ContinueModeAnswersThreeFilesInListOrder) {
    Applications s;
    s.file(QStringLiteral("GW81a0925"), {cmsfile::gw81Data(1, QStringLiteral("1001"), cmsfile::u8("가"))});
    s.file(QStringLiteral("GW81b0925"), {cmsfile::gw81Data(1, QStringLiteral("1002"), cmsfile::u8("나"))});
    QByteArray third = cmsfile::gw81Header();
    // Gives the last file a header of its own, so the check below can tell which header the answer
    // uses.
    third.replace(6, 10, "THIRDFILE!");
    s.home.write(QStringLiteral("금융결제원자동이체/GW81c0925"),
                 third + cmsfile::gw81Data(1, QStringLiteral("9999"), cmsfile::u8("다")) + cmsfile::gw81Trailer(1));
    s.load(QStringLiteral("GW81a0925"));
    s.w->xtxtNapH->setText(QStringLiteral("1225"));
    s.w->grid->xGrdSMS2_Click();
    // Continuing first stores the rows of the file already shown and then appends the new one.
    // That is why the date is set before this load.
    s.load(QStringLiteral("GW81b0925"), true);
    // The row where the newest file begins: the first file fills row 1, the second starts at 2 and
    // the third at 3.
    EXPECT_EQ(s.w->mStartRow, 2);
    s.load(QStringLiteral("GW81c0925"), true);
    EXPECT_EQ(s.w->mStartRow, 3);
    EXPECT_EQ(s.w->windowTitle(), QStringLiteral("검색결과 : 3"));
    // The answers of the first two files wait here until the save writes them together.
    EXPECT_EQ(s.w->mAnswerText.size(), 2);
    s.w->xCmdSave_Click();
    // The answer takes its name and header from the last file loaded: GW81c0925 becomes GW82c1220.
    const QString path = s.home.file(QStringLiteral("금융결제원자동이체/GW82c1220"));
    const cms::Gw81File back = cms::readGw81(cms::readFile(path), "82");
    // Payer 9999 has no member, so the third file adds no record.
    ASSERT_EQ(back.rows.size(), 2);
    EXPECT_EQ(back.rows[0].cols[cms::kPayerAfter], QStringLiteral("1001"));
    EXPECT_EQ(back.rows[1].cols[cms::kPayerAfter], QStringLiteral("1002"));
    EXPECT_EQ(back.header.mid(6, 10), QByteArray("THIRDFILE!"));
    EXPECT_TRUE(s.w->xChkLoad->isHidden());
    EXPECT_EQ(s.w->mStartRow, 3);  // kept after the save
}

TEST(xfrmCMS, AFailedStoreChangesNoMemberAndAppendsNothing) {
    Applications s;
    // The first row is valid and the second has a letter in its payer number. The row check must
    // cover the whole file before a member is changed.
    s.file(QStringLiteral("GW81a"), {cmsfile::gw81Data(1, QStringLiteral("1001"), cmsfile::u8("가")),
                                     cmsfile::gw81Data(2, QStringLiteral("10x2"), cmsfile::u8("나"))});
    s.file(QStringLiteral("GW81b"), {cmsfile::gw81Data(1, QStringLiteral("1002"), cmsfile::u8("다"))});
    s.load(QStringLiteral("GW81a"));
    s.w->xtxtNapH->setText(QStringLiteral("1225"));
    // The append fails because storing the first file comes before it.
    s.load(QStringLiteral("GW81b"), true);
    EXPECT_TRUE(s.ui.texts().back().contains(QStringLiteral("2번째 줄"))) << s.ui.texts().back().toStdString();
    EXPECT_EQ(s.w->grid->rows(), 3);  // not appended
    EXPECT_EQ(s.w->mStartRow, 1);
    // The box still names the file whose rows are on screen, so a later save works on the right
    // one.
    EXPECT_EQ(s.w->xCboFile->property("Tag").toString(), QStringLiteral("GW81a"));
    // Row 1 was valid on its own, but it is not stored while row 2 is refused.
    EXPECT_EQ(s.column(1, "그룹"), QStringLiteral("일반"));

    // December has no day 32; the date is checked at saving too.
    s.w->xtxtNapH->setText(QStringLiteral("1232"));
    s.w->xCmdSave_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("납부희망월일을 확인 바랍니다."));
}

TEST(xfrmCMS, AFileWithBadRecordsIsListedWithItsErrorsAndNotStored) {
    Applications s;
    const QByteArray good = cmsfile::gw81Data(1, QStringLiteral("1001"), cmsfile::u8("가"));
    s.home.write(QStringLiteral("금융결제원자동이체/GW81bad"),
                 cmsfile::gw81Header() + good + good.left(100) + good + cmsfile::gw81Trailer(3));
    s.load(QStringLiteral("GW81bad"));
    ASSERT_EQ(s.ui.texts().size(), 1);
    EXPECT_TRUE(s.ui.texts()[0].contains(QStringLiteral("3번째 레코드"))) << s.ui.texts()[0].toStdString();
    // The two whole records are still listed for reading, but the save below refuses the file
    // because of the broken one.
    EXPECT_EQ(s.w->grid->rows(), 3);
    s.w->xtxtNapH->setText(QStringLiteral("1225"));
    s.w->xCmdSave_Click();
    EXPECT_TRUE(s.ui.texts().back().contains(QStringLiteral("저장하지 않습니다")));
    EXPECT_EQ(s.column(1, "그룹"), QStringLiteral("일반"));
    EXPECT_FALSE(QFile::exists(s.answerPath()));
}

TEST(xfrmCMS, ReadBackListsTheRequestBesideTheUnpaidAmountAndRestoresTheAccounts) {
    Withdrawals s;
    s.home.write(QStringLiteral("hoewon.ini"), "[cms]\nreadBack=1\n");
    // The setting is looked at when the window is built, so the window is made again. show() puts
    // the new one into w, which the fixture then deletes.
    delete s.w;
    s.show();
    s.w->xtxtNapH->setText(QStringLiteral("0925"));
    EXPECT_FALSE(s.w->xCmd83Get->isHidden());
    EXPECT_FALSE(s.w->xCmd83Save->isHidden());
    s.member(2, "0123", 5000);
    s.w->xCmdAll_Click();
    s.w->xCmdEDI_Click();
    s.ui.shown.clear();
    // The accounts are changed after the request was written, so a restored value can only have
    // come from the file.
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 참고1 = '0881234', 참고2 = 'changed', 참고3 = 'x' WHERE codeman = 1"));
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 참고1 = NULL, 참고2 = 'changed' WHERE codeman = 2"));
    // "123" equals "0123" once the leading zero is dropped. The member stored first is the one to
    // be restored.
    fixture::addMember(gDbMember, 3, {{QStringLiteral("참고14"), QStringLiteral("123")}});  // same number, later

    s.w->xCmd83Get_Click();
    EXPECT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
    EXPECT_EQ(s.w->windowTitle(), QStringLiteral("검색결과 : 2"));
    // Payer 0123 sorts before 1001, so member 1 is in the second row.
    EXPECT_EQ(s.cell(2, 1), QStringLiteral("62"));
    EXPECT_EQ(s.cell(2, 2), QStringLiteral("2"));
    EXPECT_EQ(s.cell(2, 6), QStringLiteral("1001"));
    // The amount in the request and the amount unpaid today stand side by side; they agree because
    // no dues have changed.
    EXPECT_EQ(s.cell(2, 7), QStringLiteral("30000"));
    EXPECT_EQ(s.cell(2, 8), QStringLiteral("30000"));
    EXPECT_EQ(s.cell(2, 11), QStringLiteral("8001011234567"));
    // The amount column a request is written from stays empty, which is why xCmdEDI_Click finds
    // nothing to write further down.
    EXPECT_EQ(s.cell(2, 17), QString());
    // Returns the QVariant itself, because a text would hide the difference between Null and
    // empty.
    auto column = [](qint64 c, const char* name) {
        return gDbMember.Scalar(QStringLiteral("SELECT %1 FROM 회원명부 WHERE codeman = ?").arg(QString::fromUtf8(name)), {c});
    };
    EXPECT_EQ(column(1, "참고1").toString(), QStringLiteral("0881234"));  // seven characters: kept
    EXPECT_EQ(column(1, "참고2").toString(), QStringLiteral("110123456789"));
    EXPECT_EQ(column(1, "참고3").toString(), QStringLiteral("8001011234567"));
    EXPECT_TRUE(column(2, "참고1").isNull());  // Null stays Null
    EXPECT_EQ(column(2, "참고2").toString(), QStringLiteral("110123456789"));
    EXPECT_EQ(column(3, "참고2").toString(), QString());  // only the first of equal numbers

    s.w->xCmdEDI_Click();  // a read-back list is no request
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("금액이 없는 자료입니다."));
    s.w->xtxtNapH->setText(QStringLiteral("1025"));
    s.w->xCmd83Get_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("파일이 없습니다."));
    // The rows of the earlier read-back must not stay on screen under a date that has no file.
    EXPECT_EQ(s.w->grid->rows(), 1);
    s.w->xtxtNapH->setText(QStringLiteral("925"));
    s.w->sCount83Get();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("납부희망월일을 확인 바랍니다."));
}

TEST(xfrmCMS, ReadBackRestoresTheMatchedMemberOnlyWhenAnotherSharesItsRecordNumber) {
    Withdrawals s;
    s.w->xCmdAll_Click();
    s.w->xCmdEDI_Click();
    // Added after the request was written, so the file knows just payer 1001. Both members have
    // codeman 1, and restoring by that number alone would overwrite "other".
    fixture::addMember(gDbMember, 1, {{QStringLiteral("참고14"), QStringLiteral("5005")},
                                      {QStringLiteral("참고2"), QStringLiteral("other")}});
    s.w->sCount83Get();
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 참고2 FROM 회원명부 WHERE 참고14 = '5005'")).toString(),
              QStringLiteral("other"));
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 참고2 FROM 회원명부 WHERE 참고14 = '1001'")).toString(),
              QStringLiteral("110123456789"));
}

TEST(xfrmCMS, ARequestFileWithABrokenRecordChangesNoMember) {
    Withdrawals s;
    s.w->xCmdAll_Click();
    s.w->xCmdEDI_Click();
    QByteArray file = cms::readFile(s.request());
    // Two extra bytes push everything behind them out of place, so the file no longer divides into
    // whole records.
    file.insert(160 + 40, "GW");  // a piece that is not a whole record
    cms::writeWhole(s.request(), file);
    // A mark that a partial restore would replace with the account from the file.
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 참고2 = 'changed' WHERE codeman = 1"));
    s.ui.shown.clear();
    s.w->sCount83Get();
    ASSERT_EQ(s.ui.texts().size(), 1);
    EXPECT_TRUE(s.ui.texts()[0].contains(QStringLiteral("레코드"))) << s.ui.texts()[0].toStdString();
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 참고2 FROM 회원명부 WHERE codeman = 1")).toString(),
              QStringLiteral("changed"));
}

TEST(xfrmCMS, TheReadBackButtonsStayHiddenByDefault) {
    Withdrawals s;
    EXPECT_TRUE(s.w->xCmd83Get->isHidden());
    EXPECT_TRUE(s.w->xCmd83Save->isHidden());
}

// A register file reached through the SQLite ODBC driver, and a workbook.
struct Register : Screen {
    ScriptedUi ui;
    QString db;
    Register() {
        gServiceId = QStringLiteral("CMS00001");
        db = home.file(QStringLiteral("bankno.db"));
        // The database object is a temporary and is gone after this statement, before the driver
        // opens the same file.
        dao::Database::Create(db).Execute(QStringLiteral(
            "CREATE TABLE bankno (SERVICEID TEXT, bankcode TEXT, banknum TEXT, used TEXT, useID TEXT, set_date TEXT)"));
        show();
        odbc::ConnectionSpec settings;
        settings.driver = QStringLiteral("SQLite3");
        settings.database = QDir::toNativeSeparators(db);
        // Needs the window, so it follows show().
        w->setBanknoRegister(banknoOver(settings));
    }
    // Writes captions in row 1 and data from row 2 on, with institution code, bank code and
    // account number in columns 1, 3 and 5. An empty institution code leaves its cell unwritten.
    // The book is closed before the path is returned, so the import reads a finished file.
    QString workbook(const std::vector<std::array<const char*, 3>>& rows) {
        const QString path = home.file(QStringLiteral("가상계좌.xlsx"));
        xl::XlWriter book(path);
        book.text(1, 1, QStringLiteral("기관코드"));
        int r = 1;
        for (const auto& row : rows) {
            ++r;
            if (*row[0]) book.text(r, 1, QString::fromUtf8(row[0]));
            book.text(r, 3, QString::fromUtf8(row[1]));
            book.text(r, 5, QString::fromUtf8(row[2]));
        }
        book.close();
        return path;
    }
    // Opens the file directly and not through the window's connection, so it counts what was
    // really stored.
    int count() {
        return dao::Database::Open(db).Scalar(QStringLiteral("SELECT COUNT(*) FROM bankno")).toInt();
    }
};

TEST(xfrmCMS, VirtualAccountsAreImportedAndTheRegisterListed) {
    // The import needs this driver; without it the test is skipped and not failed.
    SKIP_WITHOUT_TOOL(QFile::exists(QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so")),
                      "the SQLite ODBC driver");
    Register s;
    std::vector<std::array<const char*, 3>> rows = {{"CMS00001", "088", "5620001"}, {"", "088", "5620002"},
                                                    {"CMS00001", "004", "5620003"}};
    // The blank code in the second row counts as the first empty one, and the filled row after it
    // does not restart the count. Ten more make eleven, so 5620099 is not reached and two accounts
    // are stored.
    for (int i = 0; i < 10; ++i) rows.push_back({"", "", ""});  // the eleventh empty row ends it
    rows.push_back({"CMS00001", "088", "5620099"});
    s.w->psGetBankNo(s.workbook(rows));
    EXPECT_TRUE(s.ui.shown.empty()) << s.ui.texts().join(u'|').toStdString();
    EXPECT_EQ(s.count(), 2);
    EXPECT_EQ(s.w->windowTitle(), QStringLiteral("완료"));
    ASSERT_EQ(s.w->grid->rows(), 3);
    EXPECT_EQ(s.w->grid->text(1, 3), QStringLiteral("5620001"));
    EXPECT_EQ(s.w->grid->text(1, 4), QStringLiteral("0"));
    EXPECT_EQ(s.w->grid->text(1, 5), QString());
    EXPECT_FALSE(s.w->grid->text(1, 6).isEmpty());  // the server's clock

    // Already there: No stops, Yes skips.
    s.ui.then(ui::Answer::No);
    s.w->psGetBankNo(s.workbook({{"CMS00001", "088", "5620001"}, {"CMS00001", "088", "5620010"}}));
    ASSERT_EQ(s.ui.shown.size(), 1u);
    EXPECT_EQ(s.ui.shown[0].title, QStringLiteral("가상계좌존재"));
    // 2 is the row in the sheet, counted with the caption row.
    EXPECT_EQ(s.ui.shown[0].text, QStringLiteral("2번라인5620001가상계좌가 이미 있습니다.가져오기를 계속할까요?"));
    EXPECT_EQ(s.count(), 2);
    s.ui.then(ui::Answer::Yes);
    s.w->psGetBankNo(s.workbook({{"CMS00001", "088", "5620001"}, {"CMS00001", "088", "5620010"}}));
    // The known account is passed over and 5620010 behind it is added: two become three.
    EXPECT_EQ(s.count(), 3);

    // Another institution's row: the rows above stay, the list is not refreshed.
    const int listed = s.w->grid->rows();
    s.w->psGetBankNo(s.workbook({{"CMS00001", "088", "5620020"}, {"CMS00002", "088", "5620021"}}));
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("가맹점코드가 일치하지 않습니다"));
    // 5620020 was stored before the foreign code in the next row stopped the import, so rows are
    // kept as they are read and not undone.
    EXPECT_EQ(s.count(), 4);
    EXPECT_EQ(s.w->grid->rows(), listed);

    // No path and a path to a missing file are told apart by their messages.
    s.w->psGetBankNo(QString());
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("파일을 선택후 작업해 주세요"));
    s.w->psGetBankNo(s.home.file(QStringLiteral("없음.xlsx")));
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("파일이 존재하지 않습니다."));
}

}  // namespace
