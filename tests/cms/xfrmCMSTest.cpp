#include "cms/xfrmCMS.h"

#include "CmsTestHost.h"
#include "MemberFixture.h"
#include "cms/CmsInstitution.h"
#include "cms/CmsRecords.h"
#include "shared/Account.h"
#include "LayoutCheck.h"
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
#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct Screen {
    TempHome home;
    CmsTestHost host;
    xfrmCMS* w = nullptr;
    Screen() { gAppPath = sys::programFolder(); }
    xfrmCMS* show() { return w = xfrmCMS::Show(host); }
    ~Screen() { delete w; }
};

TEST(xfrmCMS, IsLoadedOnceAndOnlyComesToTheFrontWhenShownAgain) {
    Screen s;
    xfrmCMS* w = s.show();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("금융결제원 CMS 자동이체 내역"));
    w->xTxtFind->setText(QStringLiteral("kept"));
    EXPECT_EQ(xfrmCMS::Show(s.host), w);
    EXPECT_EQ(w->xTxtFind->text(), QStringLiteral("kept"));
    EXPECT_EQ(xfrmCMS::loaded(), w);
    delete w;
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
    EXPECT_EQ(w->xtxtNapH->text(), QStringLiteral("1225"));
    EXPECT_TRUE(w->gLblHap->text().isEmpty());
    QStringList files;
    for (int i = 0; i < w->xCboFile->count(); ++i) files << w->xCboFile->itemText(i);
    files.sort();
    EXPECT_EQ(files, (QStringList{QStringLiteral("GW8190123456780925"), QStringLiteral("gw81second")}));
    EXPECT_EQ(w->xCboFile->currentIndex(), -1);
    EXPECT_EQ(w->xCboKun->property("Tag").toString(), QStringLiteral("Started"));

    QTableWidget* g = w->xGrdSMS2;
    EXPECT_EQ(g->columnCount(), 18);
    EXPECT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->horizontalHeaderItem(6)->text(), QStringLiteral("납부자번호\r\n(변경후)"));
    EXPECT_EQ(g->horizontalHeaderItem(17)->text(), QStringLiteral("처리\r\n"));
    EXPECT_EQ(g->horizontalHeaderItem(0)->icon().cacheKey(), w->grid->imgUnchecked.cacheKey());
    EXPECT_TRUE(g->horizontalHeaderItem(1)->icon().isNull());
    EXPECT_EQ(g->columnWidth(0), twipsToPx(300));
    EXPECT_EQ(g->columnWidth(10), twipsToPx(2000));
    EXPECT_EQ(g->horizontalHeader()->height(), 2 * g->verticalHeader()->defaultSectionSize());
    layout::show(*w);
    EXPECT_THAT(layout::problems(w, {{w->xCmdFind, w->Frame1}, {w->xTxtFind, w->Frame1}, {w->xCboFile, w->lblViriNo2}, {w->Line1, w->lblViriNo2}}), ::testing::IsEmpty());
    for (QWidget* hidden : std::initializer_list<QWidget*>{w->xChkLoad, w->xCboGW, w->Label1, w->Label2, w->xCmd83Get,
                                                          w->xCmd83Save, w->xCboFail, w->xOptJong[0], w->xOptJong[1],
                                                          w->xCmdIPCheck, w->glblCount, w->gLblCodeman, w->xCboKun})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
}

TEST(xfrmCMS, OpensWithAnEmptyFileBoxWithoutItsFolder) {
    Screen s;
    ScriptedUi ui;
    xfrmCMS* w = s.show();
    EXPECT_EQ(w->xCboFile->count(), 0);
    EXPECT_TRUE(ui.shown.empty());
}

TEST(xfrmCMS, ResizeMovesTheBottomBarWithTheListAndLeavesTheFindBox) {
    Screen s;
    xfrmCMS* w = s.show();
    const QRect find = w->xTxtFind->geometry(), findButton = w->xCmdFind->geometry();
    w->resize(twipsSize(12000, 8000));
    EXPECT_EQ(w->xGrdSMS2->width(), twipsToPx(12000 - 300));
    EXPECT_EQ(w->xGrdHeader->width(), twipsToPx(12000 - 300));
    EXPECT_NEAR(heightTwips(w->xGrdSMS2), 8000 - 1470 - 330 - 1000, 15);
    EXPECT_NEAR(w->xCmdExcel->y(), w->xGrdSMS2->geometry().bottom() + 1 + twipsToPx(60), 1);
    EXPECT_NEAR(w->Frame1->y(), w->xCmdExcel->y() - twipsToPx(60), 1);
    EXPECT_EQ(w->xTxtFind->geometry(), find);
    EXPECT_EQ(w->xCmdFind->geometry(), findButton);

    const QRect list = w->xGrdSMS2->geometry(), excel = w->xCmdExcel->geometry();
    w->resize(twipsToPx(150), twipsToPx(1100));
    EXPECT_EQ(w->xGrdSMS2->geometry(), list);
    EXPECT_EQ(w->xCmdExcel->geometry(), excel);
}

// A member file with automatic-transfer members, the giro number and the
// institution settings; the screen opened on 2024 with "0925".
struct Withdrawals : Screen {
    ScriptedUi ui;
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
    ~Withdrawals() { gDbMember.Close(); }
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
    QString cell(int r, int c) const { return w->grid->text(r, c); }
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
    EXPECT_EQ(cms::readFile(s.request()),
              cms::buildGw83(QStringLiteral("1234567"), CmsInstitution::read(), QDate(2024, 9, 23),
                             QStringLiteral("통신료"), {item}).bytes);
    EXPECT_EQ(cms::readGw83(cms::readFile(s.request())).rows.size(), 1);
}

TEST(xfrmCMS, RequestRowsFollowTheShownOrderAndARefusedWriteKeepsTheFile) {
    Withdrawals s;
    s.member(2, "9", 1000);
    s.member(3, "10", 2000);
    s.w->xCmdAll_Click();
    EXPECT_EQ(s.cell(1, 6), QStringLiteral("9"));
    EXPECT_EQ(s.cell(3, 6), QStringLiteral("1001"));
    s.w->xGrdSMS2->horizontalHeader()->sectionClicked(17);  // ascending amounts
    s.w->xGrdSMS2->horizontalHeader()->sectionClicked(17);  // descending
    s.w->xCmdEDI_Click();
    const cms::Gw83File f = cms::readGw83(cms::readFile(s.request()));
    ASSERT_EQ(f.rows.size(), 3);
    EXPECT_EQ(f.rows[0].payer, QStringLiteral("1001"));
    EXPECT_EQ(f.rows[0].seq, 1);
    EXPECT_EQ(f.rows[2].payer, QStringLiteral("9"));
    EXPECT_EQ(f.total, 33000);

    const QByteArray before = cms::readFile(s.request());
    s.w->grid->setText(2, 6, QString(21, u'1'));  // a payer number too wide for its field
    s.ui.shown.clear();
    s.w->xCmdEDI_Click();
    ASSERT_EQ(s.ui.texts().size(), 1);
    EXPECT_TRUE(s.ui.texts()[0].contains(QStringLiteral("납부자번호")));
    EXPECT_EQ(cms::readFile(s.request()), before);
}

TEST(xfrmCMS, WithdrawalDatesAndMessages) {
    Withdrawals s;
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
    EXPECT_EQ(s.w->windowTitle(), QStringLiteral("검색결과 : 0"));

    // The writer takes only the month-day the list was built for.
    s.w->xtxtNapH->setText(QStringLiteral("0925"));
    s.w->xCmdAll_Click();
    s.w->xtxtNapH->setText(QStringLiteral("1025"));
    s.w->xCmdEDI_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("납부희망월일을 확인 바랍니다."));
    s.w->xtxtNapH->setText(QStringLiteral("0925"));
    CmsInstitution::write({QStringLiteral("회원관리협회"), QStringLiteral("088123"), QString(), QString()});
    s.w->xCmdEDI_Click();
    EXPECT_TRUE(s.ui.texts().back().contains(QStringLiteral("출금은행점코드"))) << s.ui.texts().back().toStdString();
    EXPECT_FALSE(QFile::exists(s.request()));

    gDbMember.Execute(QStringLiteral("DELETE FROM viriAdd"));
    s.w->xCmdAll_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("지로번호를 정확히 입력해주세요-지로출력 셋팅 화면"));
    EXPECT_EQ(s.w->grid->rows(), 1);
    EXPECT_TRUE(s.w->xGrdSMS2->isVisible());
    s.w->xCmdEDI_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("금액이 없는 자료입니다."));
}

TEST(xfrmCMS, AFailedListingLeavesNoListToWriteFrom) {
    Withdrawals s;
    s.w->xCmdAll_Click();
    ASSERT_EQ(s.w->grid->rows(), 2);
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
    dialog.txtInst[3]->setText(QStringLiteral("가나다라마바사아자"));  // 18 bytes
    dialog.cmdSave_Click();
    EXPECT_EQ(s.ui.texts().back(), QStringLiteral("예금주명은(는) 16바이트까지 입력할 수 있습니다."));
    EXPECT_EQ(CmsInstitution::read().holder, QStringLiteral("홍길동"));
    dialog.txtInst[3]->setText(QStringLiteral("김영희"));
    dialog.txtInst[2]->setText(QStringLiteral("999"));
    dialog.cmdSave_Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const cms::Gw83Institution saved = CmsInstitution::read();
    EXPECT_EQ(saved.holder, QStringLiteral("김영희"));
    EXPECT_EQ(saved.account, QStringLiteral("999"));
    EXPECT_EQ(saved.bankBranch, QStringLiteral("0881234"));
}

}  // namespace
