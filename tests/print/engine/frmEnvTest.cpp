/*
 * Drives the two print settings windows and checks three places where a setting can live: the
 * controls, the print globals and the option files. The fixture gives each of its tests a
 * temporary home, a scripted message box, a fixed clock and globals at their defaults. A typical
 * test prepares a file or the captions, shows a window, clicks Command1[0] for OK or Command1[1]
 * for Cancel, then reads the globals and the Cp949 file back. Windows sit in inner blocks where
 * one must be gone before the next opens on the same files.
 */
#include "print/engine/frmEnv.h"

#include "LayoutCheck.h"
#include "TestSupport.h"
#include "platform/text/Cp949.h"
#include "shared/AppTitle.h"
#include "shared/GmSys.h"
#include "shared/PrintEnv.h"
#include "shared/PrintEnvFile.h"
#include "shared/SettingsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Puts the print globals back to first-start values. Tests also call it halfway through, because
// writeEnv() builds its file from these globals and would otherwise carry over what an earlier
// window loaded.
void defaults() {
    using namespace PrintEnvDefaults;
    gHonor = honor;
    gStartNo = startNo;
    gFooter = footer;
    gNoTitle = noTitle;
    gTitleRight = titleRight;
    gZipLookup = 0;
    gZipGap = zipGap;
    gAddrLines = addrLines;
    gLineItem = lineItem;
    gMarkTextOnly = markTextOnly;
}

class frmEnvTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so GetDir() already works with the temporary
    // home in place. The options folder is made under gAppPath before a test writes files there
    // directly.
    frmEnvTest() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        defaults();
        for (int i = 0; i < 34; ++i) captions << QStringLiteral("항목 %1").arg(i);
        // Two spaces stand inside this caption on purpose: the labels must show it without them,
        // as in "직책 인쇄포함".
        captions[2] = QStringLiteral("직  책");
    }
    // The globals outlive the fixture, so they are reset for whichever test runs next in the same
    // process.
    ~frmEnvTest() override { defaults(); }
    QStringList lines(const char* name) {
        return Cp949::decode(home.read(QStringLiteral("옵션/") + QString::fromUtf8(name))).split(QStringLiteral("\r\n"));
    }
    // Replaces one line, counted from 1, in an otherwise valid Env70.opt. The file changes but the
    // globals do not, so the value takes effect when a window reads the file.
    void writeEnv(int line, const QString& value) {
        writeEnv70();
        QStringList l = lines("Env70.opt");
        l[line - 1] = value;
        // Drops the empty piece after the final CRLF, which would otherwise be written back as an
        // extra line.
        l.removeLast();
        SettingsFile::writeLines(QDir(gAppPath).filePath("옵션/Env70.opt"), l);
    }

    TempHome home;
    ScriptedUi boxes;
    FixedClock clock{QDateTime(QDate(2026, 5, 1), QTime(9, 0))};
    QStringList captions;
};

}  // namespace

TEST_F(frmEnvTest, TheSettingsWindowShowsTheFirstStartValues) {
    frmEnv20 w(captions);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("환경설정"));
    EXPECT_EQ(w.Text1[0]->text(), QStringLiteral(" 귀 하"));
    EXPECT_TRUE(w.optDan[0]->isChecked());
    EXPECT_TRUE(w.optPos[1]->isChecked());
    EXPECT_TRUE(w.optZip[0]->isChecked());
    EXPECT_EQ(w.txtWoo[0]->text(), QStringLiteral("6"));
    EXPECT_EQ(w.txtWoo[1]->text(), QStringLiteral("6"));
    EXPECT_EQ(w.txtWoo[2]->text(), QStringLiteral("10"));
    EXPECT_EQ(w.txtWoo[3]->text(), QStringLiteral("10"));
    EXPECT_TRUE(w.chkHipon[0]->isChecked());
    EXPECT_TRUE(w.chkHipon[1]->isChecked());
    EXPECT_TRUE(w.OptRound[0]->isChecked());
    // Qt treats a single & in a button text as a shortcut mark; the doubled one is drawn as one &,
    // while text() returns both.
    EXPECT_EQ(w.OptRound[0]->text(), QStringLiteral("테두리 && 글자"));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("직책 인쇄포함"));
    EXPECT_EQ(w.Label4->text(), QStringLiteral("직책 인쇄위치"));
    // No MainSet.opt: made "", "", "데이타"; the main computer, name and folder hidden.
    EXPECT_EQ(lines("MainSet.opt").mid(0, 3), (QStringList{"", "", "데이타"}));
    EXPECT_TRUE(w.xOptClient[0]->isChecked());
    EXPECT_TRUE(w.xTxtMainName->isHidden());
    EXPECT_TRUE(w.xTxtMainFolder->isHidden());
    EXPECT_EQ(w.xTxtMainFolder->text(), QStringLiteral("데이타"));
    EXPECT_THAT(layout::problems(&w), ::testing::IsEmpty());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(frmEnvTest, OkWritesTheRecordAndCancelTouchesNothing) {
    {
        frmEnv20 w(captions);
        w.show();
        w.chkHipon[1]->setChecked(false);
        w.txtWoo[0]->setText("7.5");
        // Text that is no number is stored as 0, checked below in element 10, while "7.5" keeps
        // its fraction.
        w.txtWoo[3]->setText("abc");
        w.Text1[0]->setText(" 님");
        w.Command1[0]->click();
    }
    const QStringList l = lines("Env70.opt");
    EXPECT_EQ(SettingsFile::number(l[11]), 0);  // line 12
    EXPECT_EQ(SettingsFile::number(l[8]), 1);   // line 9 unchanged
    EXPECT_EQ(SettingsFile::number(l[6]), 7.5);
    EXPECT_EQ(SettingsFile::number(l[10]), 0);
    EXPECT_EQ(l[0], QStringLiteral(" 님"));
    EXPECT_EQ(gZipGap[0], 7.5);
    EXPECT_EQ(gHonor, QStringLiteral(" 님"));
    {
        frmEnv20 again(captions);
        again.show();
        EXPECT_EQ(again.txtWoo[0]->text(), QStringLiteral("7.5"));
        // Edits both a text and an option before Cancel, so the globals and the whole file can be
        // compared with the state OK left.
        again.Text1[0]->setText("바뀜");
        again.optDan[1]->setChecked(true);
        again.Command1[1]->click();
    }
    EXPECT_EQ(gHonor, QStringLiteral(" 님"));
    EXPECT_EQ(gNoTitle, 0);
    EXPECT_EQ(lines("Env70.opt"), l);
}

TEST_F(frmEnvTest, TheNetworkSettingsAreWrittenAtEveryClose) {
    {
        frmEnv20 w(captions);
        w.show();
        // click() acts like the user and emits clicked(), which setChecked() would not do.
        w.xOptClient[1]->click();
        EXPECT_TRUE(w.xTxtMainName->isVisible());
        EXPECT_TRUE(w.xTxtMainFolder->isVisible());
        w.xTxtMainName->setText("SERVER");
        w.Command1[1]->click();  // Cancel still records it
    }
    EXPECT_EQ(lines("MainSet.opt").mid(0, 3), (QStringList{"1", "SERVER", "데이타"}));
    frmEnv20 w(captions);
    w.show();
    EXPECT_TRUE(w.xOptClient[1]->isChecked());
    EXPECT_TRUE(w.xTxtMainName->isVisible());
    w.close();
    EXPECT_EQ(lines("MainSet.opt").mid(0, 3), (QStringList{"1", "SERVER", "데이타"}));
}

TEST_F(frmEnvTest, ValuesThatCannotBeShownFollowTheErrorConvention) {
    writeEnv(20, " 2 ");
    {
        frmEnv20 w(captions);
        w.show();
        // Message boxes add up over the whole test, so the expected count rises from 1 to 4, one
        // for each bad value. ASSERT stops here before shown[0] is read from an empty list.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, gAppTitle);
        EXPECT_TRUE(w.xTxtMainFolder->text().isEmpty());  // psClient did not run
    }
    EXPECT_TRUE(Cp949::decode(home.read("Log/20260501.log")).contains("\tEnvHw20\tForm_Resize\t340\t"));
    defaults();
    writeEnv(20, " 0 ");
    SettingsFile::writeLines(QDir(gAppPath).filePath("옵션/MainSet.opt"), {"5", "", "데이타"});
    {
        frmEnv20 w(captions);
        w.show();
        EXPECT_EQ(boxes.shown.size(), 2u);
    }
    defaults();
    writeEnv(13, " 3 ");
    {
        frmEnv49 w(captions);
        w.show();
        EXPECT_EQ(boxes.shown.size(), 3u);
    }
    EXPECT_TRUE(Cp949::decode(home.read("Log/20260501.log")).contains("\tEnvHw49\tForm_Resize\t340\t"));
    defaults();
    // The list has 34 entries, indexes 0 to 33, so 40 selects nothing. This fails in JulSet,
    // whereas the bad line count above failed in Form_Resize.
    writeEnv(16, " 40 ");
    frmEnv49 w(captions);
    w.show();
    EXPECT_EQ(boxes.shown.size(), 4u);
    EXPECT_TRUE(Cp949::decode(home.read("Log/20260501.log")).contains("\tEnvHw49\tJulSet\t380\t"));
}

TEST_F(frmEnvTest, TheAddressLinesWindowShowsAndKeepsTheLineItems) {
    captions[3] = QStringLiteral("주 소1");
    frmEnv49 w(captions);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("환경설정(주소인쇄)"));
    EXPECT_TRUE(w.optJul[1]->isChecked());
    EXPECT_TRUE(w.cboJul[2]->isVisible());
    // With optJul[1] chosen, boxes 0 to 2 are in use; box 3 appears once optJul[2] is clicked.
    EXPECT_TRUE(w.cboJul[3]->isHidden());
    const int items[] = {3, 4, 9, 18, 1, 5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.cboJul[i]->currentIndex(), items[i]) << i;
    EXPECT_EQ(w.cboJul[0]->currentText(), QStringLiteral("주소1"));
    w.optJul[2]->click();
    EXPECT_TRUE(w.cboJul[3]->isVisible());
    EXPECT_THAT(layout::problems(&w), ::testing::IsEmpty());
    // A typed text that matches no entry: -1 in the file and in memory.
    w.cboJul[3]->setEditText("없는 항목");
    w.Command1[0]->click();
    EXPECT_EQ(gAddrLines, 2);
    EXPECT_EQ(gLineItem[3], -1);
    EXPECT_EQ(SettingsFile::number(lines("Env70.opt")[16]), -1);
    EXPECT_EQ(SettingsFile::number(lines("Env70.opt")[12]), 2);
    readEnv70();
    EXPECT_EQ(gLineItem[3], -1);
}

// Each line's list shows every item whole, on a 1366 x 768 screen too.
TEST_F(frmEnvTest, EveryItemShowsWholeInEveryLineOfTheAddressLinesWindow) {
    // The main screen's captions of a new member file.
    const char* const onScreen[] = {
        "가입 일자", "성명", "직책", "주소(회사)", "상세주소 주소(회사)", "우편(회사)", "주소(자택)",
        "상세주소 주소(자택)", "우편(자택)", "회사/부서", "전화(회사)", "전화(자택)", "팩스",
        "전화(기타)", "휴대폰", "홈페이지", "E-Mail", "회비", "소속", "구분", "정의1", "정의2",
        "정의3", "정의4", "정의5", "정의6", "정의7", "정의8", "정의9", "정의10", "정의11",
        "집배코드", "", "고객코드"};
    captions.clear();
    for (const char* c : onScreen) captions << QString::fromUtf8(c);
    frmEnv49 w(captions);
    w.show();
    // The largest line count brings up the further boxes, so their widths are measured as laid out
    // on screen.
    w.optJul[2]->click();
    EXPECT_THAT(layout::problemsOnScreen(w, {1366, 768}), ::testing::IsEmpty());
    for (int box = 0; box < 6; ++box) {
        QComboBox* c = w.cboJul[box];
        for (int item = 0; item < c->count(); ++item) {
            c->setCurrentIndex(item);
            QLineEdit* edit = c->lineEdit();
            // lineEdit() is null for a combo box that is not editable, so the test stops before
            // using it.
            ASSERT_NE(edit, nullptr);
            const int needs = edit->fontMetrics().horizontalAdvance(c->currentText());
            const int has = edit->contentsRect().width() - 4;  // the box keeps 2 px either side of its text
            EXPECT_LE(needs, has) << box << ": " << c->currentText().toStdString();
        }
    }
}

TEST_F(frmEnvTest, TwoColumnsOfOneCaptionAreTheColumnChosen) {
    // Three entries now read the same. Finding the choice by its text would give 3 for box 0,
    // where 7 was chosen, so the index itself has to be saved.
    captions[3] = captions[7] = captions[12] = QStringLiteral("주소");
    frmEnv49 w(captions);
    w.show();
    struct Case {
        int box, chosen;
    };
    const Case cases[] = {{0, 7}, {1, 3}, {2, 12}, {5, 0}};
    for (const Case& c : cases) w.cboJul[c.box]->setCurrentIndex(c.chosen);
    w.Command1[0]->click();
    for (const Case& c : cases) EXPECT_EQ(gLineItem[c.box], c.chosen) << c.box;
    readEnv70();
    for (const Case& c : cases) EXPECT_EQ(gLineItem[c.box], c.chosen) << c.box;
}

TEST(JulSetTest, EmptyCaptionsTakeThePreviousEntryWithAMark) {
    QStringList c;
    for (int i = 0; i < 34; ++i) c << QStringLiteral("항 목%1").arg(i);
    c[0] = "";
    // Blanks alone count as empty. Entry 5 becomes "항목4 #2", and entry 6 builds on that finished
    // text, giving "항목4 #2 #2". Entry 0 has no predecessor and stays empty.
    c[5] = "  ";
    c[6] = "";
    const QStringList t = julSetTexts(c);
    ASSERT_EQ(t.size(), 34);
    EXPECT_EQ(t[0], QString());
    EXPECT_EQ(t[4], QStringLiteral("항목4"));
    EXPECT_EQ(t[5], QStringLiteral("항목4 #2"));
    EXPECT_EQ(t[6], QStringLiteral("항목4 #2 #2"));
}
