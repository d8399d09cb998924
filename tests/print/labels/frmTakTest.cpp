/*
 * Exercises the editor for free-form sheets, whose rows hold a vertical place, a horizontal place,
 * a content and a font size in the table 택배1. Tests type into the fields, press the buttons and
 * compare the rows returned by layout(). Rows are sorted on opening and when cmdFirst refreshes;
 * an added row stays last until then. The sheet height lives apart from the rows, in 기타.opt, and
 * also determines how many sheets PageModel puts on a page.
 */
#include "print/labels/frmTak.h"

#include "LayoutCheck.h"
#include "OptionLines.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "print/engine/DocKinds.h"
#include "print/engine/PageModel.h"
#include "shared/AppTitle.h"
#include "shared/GmSys.h"
#include "shared/SettingsFile.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

class frmTakTest : public ::testing::Test {
protected:
    frmTakTest() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        for (int i = 0; i < 34; ++i) captions << QStringLiteral("항목%1").arg(i);
        // The blank inside this caption is deliberate: the stored content is expected without it,
        // as 000 가입일자.
        captions[0] = QStringLiteral("가입 일자");
        captions[1] = QStringLiteral("성명");
        captions[9] = QStringLiteral("회사/부서");
    }
    std::unique_ptr<frmTak> open() {
        auto w = std::make_unique<frmTak>(&host, captions);
        layout::show(*w);
        return w;
    }
    // (세로, 가로, 내용, 크기) of the rows in the editor's order.
    static std::vector<std::array<QString, 4>> rows(frmTak& w) {
        std::vector<std::array<QString, 4>> out;
        for (const auto& r : w.layout().rows) out.push_back(r);
        return out;
    }
    static QStringList places(frmTak& w) {
        QStringList out;
        for (const auto& r : rows(w)) out << r[0] + u',' + r[1];
        return out;
    }
    // The free text lies over the item list on purpose.
    static std::vector<layout::Overlap> deliberate(const frmTak& w) { return {{w.txtInput, w.cboItem}}; }

    TempHome home;
    ScriptedUi ui;
    CountHost host;
    QStringList captions;
};

TEST_F(frmTakTest, EmptyTableGetsTheDefaultRowsSortedAtTheFirstShowing) {
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("기타 양식"));
    EXPECT_EQ(gPrintWindows.frmTak, w.get());
    // The 34 captions are followed by two fixed entries: 34 for both address lines and 35 for free
    // text.
    EXPECT_EQ(w->cboItem->count(), 36);
    EXPECT_EQ(w->cboItem->itemText(34), QStringLiteral("주소1 & 주소2"));
    EXPECT_EQ(w->cboItem->itemText(35), QStringLiteral("직접입력"));
    EXPECT_EQ(w->cboFont->count(), 20);
    // The order is by vertical place first and horizontal place second.
    EXPECT_EQ(places(*w), (QStringList{"30,20", "30,60", "40,20", "40,60", "50,20", "50,60", "60,20", "60,60", "70,20",
                                       "70,60", "80,20", "80,60"}));
    const auto r = rows(*w);
    EXPECT_EQ(r[0][2], QStringLiteral("    성    명 :"));
    // A reference to a caption is stored as its index in three digits, a blank and the caption; a
    // plain label, as in the row before, has no number.
    EXPECT_EQ(r[1][2], QStringLiteral("001 성명"));
    EXPECT_EQ(r[1][3], QStringLiteral("17"));
    EXPECT_EQ(r[5][2], QStringLiteral("009 회사/부서"));
    EXPECT_EQ(r[11][2], QStringLiteral("000 가입일자"));
    EXPECT_EQ(r[11][3], QStringLiteral("13"));
    EXPECT_EQ(w->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("세로위치(mm)"));
    // The first row shows: a label row as free text without its blanks.
    EXPECT_EQ(w->txtTop->text(), QStringLiteral("30"));
    EXPECT_TRUE(w->txtInput->isVisible());
    EXPECT_EQ(w->txtInput->text(), QStringLiteral("성    명 :"));
    EXPECT_EQ(optionLines(home, QStringLiteral("기타.opt")), QStringList{"297"});
    EXPECT_EQ(w->txtHeight(), QStringLiteral("297"));
    EXPECT_THAT(layout::problems(w.get(), deliberate(*w)), ::testing::IsEmpty());
    EXPECT_THAT(layout::problemsOnScreen(*w, {1366, 768}, deliberate(*w)), ::testing::IsEmpty());
    w.reset();
    EXPECT_EQ(gPrintWindows.frmTak, nullptr);
}

TEST_F(frmTakTest, AddWritesTheContentOfTheChoiceAndStaysLastUntilTheRefresh) {
    auto w = open();
    struct Case {
        int entry;
        const char* typed;  // free text, with 직접입력
        // Entry 34 is stored without a number, so it later reads as plain text, and typed text is
        // stored with its outer blanks although the editor shows it trimmed.
        const char* stored;
    } cases[] = {{9, nullptr, "009 회사/부서"}, {0, nullptr, "000 가입일자"}, {33, nullptr, "033 항목33"},
                 {34, nullptr, "주소1 & 주소2"}, {35, " 안내 ", " 안내 "}};
    for (const Case& c : cases) {
        w->cboItem->setCurrentIndex(c.entry);
        w->cboItem_Click();
        if (c.typed) w->txtInput->setText(QString::fromUtf8(c.typed));
        w->txtTop->setText("100");
        w->txtLeft->setText("5");
        w->cmdButton[0]->click();
        const auto r = rows(*w);
        // The new row is at the back because adding does not sort. AbsolutePosition counts from 0,
        // so the first addition to the 12 default rows stands at 12.
        EXPECT_EQ(r.back()[2], QString::fromUtf8(c.stored)) << c.entry;
        EXPECT_EQ(r.back()[0], QStringLiteral("100"));
        EXPECT_EQ(w->Data1()->AbsolutePosition(), int(r.size()) - 1);
    }
    // The address item shows again as free text, and a change keeps it.
    w->txtTop->setText("0");
    EXPECT_TRUE(w->txtInput->isVisible());
    EXPECT_EQ(w->txtInput->text(), QStringLiteral("안내"));
    // The refresh does not save the typed 0; a row moved to 0 would sort first and shift the
    // places checked below. A comparison as text would also put 100 before 30.
    w->cmdFirst->click();
    // Sorted by value: 100 after 80.
    EXPECT_EQ(places(*w).mid(11, 2), (QStringList{"80,60", "100,5"}));
}

TEST_F(frmTakTest, RepositionShowsReferencesAsEntriesAndTheRestAsText) {
    auto w = open();
    // The rows are written straight into the database, behind the editor's back, to get contents
    // and a NULL size that its buttons would not produce. The connection is closed before cmdFirst
    // makes the editor read again.
    dao::Database db = dao::Database::Open(home.file(QStringLiteral("지로/viri.mdb")));
    db.Execute(QStringLiteral("DELETE FROM \"택배1\""));
    db.Execute(QStringLiteral("INSERT INTO 택배1 VALUES ('10', '5', '034 x', '9')"));
    // 99 lies beyond the last list entry, 35, so the number is not taken as a reference and the
    // whole content appears as text, while 034 selects entry 34.
    db.Execute(QStringLiteral("INSERT INTO 택배1 VALUES ('20', '5', '099 x', '9')"));
    db.Execute(QStringLiteral("INSERT INTO 택배1 (세로, 가로, 내용) VALUES ('30', '5', '주소1 & 주소2')"));
    db.Close();
    w->cmdFirst->click();
    EXPECT_EQ(w->cboItem->currentIndex(), 34);
    EXPECT_FALSE(w->txtInput->isVisible());
    EXPECT_EQ(w->cboFont->currentText(), QStringLiteral("9"));
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(1, 0));
    EXPECT_TRUE(w->txtInput->isVisible());
    EXPECT_EQ(w->txtInput->text(), QStringLiteral("099 x"));
    EXPECT_EQ(w->cboItem->currentIndex(), 34);  // the list keeps its entry
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(2, 0));
    EXPECT_EQ(w->txtInput->text(), QStringLiteral("주소1 & 주소2"));
    // The missing size was written back as "".
    EXPECT_EQ(rows(*w)[2][3], QString());
    // Saving the row unchanged must not turn the address text into a numbered reference.
    w->cmdButton[1]->click();
    EXPECT_EQ(rows(*w)[2][2], QStringLiteral("주소1 & 주소2"));
}

TEST_F(frmTakTest, RefusedValueCancelsTheWriteAndKeepsTheRows) {
    auto w = open();
    const auto before = rows(*w);
    w->txtTop->setText("1000");  // four characters in a field of three
    w->cmdButton[0]->click();
    // Exactly one message appears, so the refusal is reported once. The rows are compared as a
    // whole to show that no half-filled record stays behind.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].title, gAppTitle);
    EXPECT_EQ(rows(*w), before);
    w->cmdButton[1]->click();
    EXPECT_EQ(rows(*w), before);
    // The editor still works after the refusal.
    w->txtTop->setText("90");
    w->cmdButton[0]->click();
    EXPECT_EQ(rows(*w).size(), before.size() + 1);
}

TEST_F(frmTakTest, APositionWithALetterIsRefusedAndNothingIsWritten) {
    auto w = open();
    const auto before = rows(*w);
    for (int button : {0, 1}) {
        // The second character is the letter O, not a zero. Both adding (0) and changing (1) have
        // to refuse it, and the text is typed again for each button.
        w->txtTop->setText("3O");
        // Clearing the record lets each round expect exactly one message of its own.
        ui.shown.clear();
        w->cmdButton[button]->click();
        ASSERT_EQ(ui.shown.size(), 1u) << button;
        EXPECT_TRUE(ui.shown[0].text.startsWith(QStringLiteral("'3O'은(는) 위치가 아닙니다."))) << button;
        EXPECT_EQ(rows(*w), before) << button;
    }
}

TEST_F(frmTakTest, DeleteMovesToTheRowNowThereOrTheLast) {
    auto w = open();
    // Row 11 is the last of the twelve. After its deletion nothing stands at that position, so the
    // editor steps back to row 10, which is 80,20.
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(11, 0));
    w->cmdButton[2]->click();
    EXPECT_EQ(rows(*w).size(), 11u);
    EXPECT_EQ(w->Data1()->AbsolutePosition(), 10);
    EXPECT_EQ(w->txtTop->text(), QStringLiteral("80"));
    EXPECT_EQ(w->txtLeft->text(), QStringLiteral("20"));
    while (rows(*w).size() > 1) w->cmdButton[2]->click();
    // With the table empty there is no row to show, so the fields keep what was typed; 77 makes
    // that visible.
    w->txtTop->setText("77");
    w->cmdButton[2]->click();  // the only row
    EXPECT_TRUE(rows(*w).empty());
    EXPECT_EQ(w->txtTop->text(), QStringLiteral("77"));
    int previews = 0;
    w->showPreview = [&](PrintHost*, QWidget*) { ++previews; };
    // An empty table stops the print button with a message before the preview hook is reached;
    // after the reset the same button gets through.
    w->Command1[1]->click();
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(ui.texts().value(0), QStringLiteral("인쇄할 항목을 1개이상 선택하셔야 합니다"));
    w->cmdButton[3]->click();  // reset without a question
    EXPECT_EQ(rows(*w).size(), 12u);
    w->Command1[1]->click();
    EXPECT_EQ(previews, 1);
}

TEST_F(frmTakTest, SheetHeightFileAndPages) {
    auto w = open();
    PrintKindOptions options;
    // The global points to a local object, so it is set back to null below, before options goes
    // out of scope.
    gPrintWindows.frmPrint = &options;
    gDocKind = dkFreeForm;
    host.count = 3;
    struct Case {
        const char* height;
        short perPage;
        double page;
    } cases[] = {{"150", 1, 150}, {"100", 2, 200}, {"99.5", 2, 199}, {"100.5", 1, 100.5}};
    for (const Case& c : cases) {
        w->txtHeight_->setText(QString::fromUtf8(c.height));
        PageModel page;
        page.host = &host;
        // The pages are computed from the typed height at once, without saving it to the file
        // first.
        page.SizeChange();
        page.psPaginate();
        EXPECT_EQ(gItemsPerPage, c.perPage) << c.height;
        EXPECT_DOUBLE_EQ(page.PicWorkerHeight, c.page) << c.height;
    }
    gPrintWindows.frmPrint = nullptr;
    w->txtHeight_->setText("99");
    w->showPreview = [](PrintHost*, QWidget*) {};
    w->Command1[1]->click();  // printing writes nothing
    w->close();               // nor does the title bar's close box
    EXPECT_EQ(optionLines(home, QStringLiteral("기타.opt")), QStringList{"297"});
    w.reset();
    w = open();
    w->txtHeight_->setText("99");
    // Only this button stores the height; the print button and the close box above left 297 in the
    // file.
    w->Command1[0]->click();
    EXPECT_EQ(optionLines(home, QStringLiteral("기타.opt")), QStringList{"99"});
    w.reset();
    w = open();
    EXPECT_EQ(w->txtHeight(), QStringLiteral("99"));
}

}  // namespace
