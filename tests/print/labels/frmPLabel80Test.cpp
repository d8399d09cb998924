/*
 * Exercises the frmPLabel80 window from its option files through to the page count. The fixture
 * supplies a temporary home, a host with one sample record and fresh print settings; each test
 * then opens the window and drives it by clicks, focus changes or a simulated drag. Results are
 * read from the widgets, from the rewritten files, and from the globals through which the renderer
 * and page model reach the open window. Those globals are valid only while the window lives, so it
 * must stay open during pagination.
 */
#include "print/labels/frmPLabel80.h"

#include "LayoutCheck.h"
#include "OptionLines.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "platform/text/Cp949.h"
#include "print/engine/DocKinds.h"
#include "print/engine/PageModel.h"
#include "shared/GmSys.h"
#include "shared/PrintEnv.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

class frmPLabel80Test : public ::testing::Test {
protected:
    // The record is filled before any window opens, since the sample boxes take their text from
    // it.
    frmPLabel80Test() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        useNewPrintEnv();
        host.record.txtData[1] = QStringLiteral("가나다");
        host.record.txtData[2] = QStringLiteral("회장");
        host.record.txtData[3] = QStringLiteral("서울시");
        host.record.txtData[5] = QStringLiteral("123-456");
    }
    // gLineItem is global and one test changes an entry, so it is put back here even when that
    // test stops early.
    ~frmPLabel80Test() override { gLineItem = PrintEnvDefaults::lineItem; }
    std::unique_ptr<frmPLabel80> open() {
        auto w = std::make_unique<frmPLabel80>(&host);
        layout::show(*w);
        return w;
    }
    QStringList lines(const QString& name) { return optionLines(home, name); }
    static QStringList boxes(const frmPLabel80& w) {
        return {w.txtTop->text(),     w.txtHeight(),        w.txtHeight2->text(), w.txtHeight3(),
                w.txtHeight4->text(), w.txtHeight5->text(), w.txtName()};
    }
    static QStringList numbers(std::initializer_list<int> v) {
        QStringList out;
        for (int n : v) out << SettingsFile::formatNumber(n);
        return out;
    }
    // The honorific follows box 4 on purpose; the page count sits in the
    // gap of its check box's caption.
    static std::vector<layout::Overlap> deliberate(const frmPLabel80& w) {
        return {{w.Text1[4], nullptr}, {w.txtJang_, w.ChkOne_}};
    }

    TempHome home;
    ScriptedUi ui;
    CountHost host;
};

TEST_F(frmPLabel80Test, FirstOpeningWritesTheDefaultsAndStartsOnRowOne) {
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("연속용지 라벨 인쇄"));
    EXPECT_EQ(lines("lbl80.opt"), (QStringList{"13", "280", "40", "6", "10", "100", "1"}));
    // Left and top of six boxes in turn: PicJul[0] at 240, 240 and PicJul[4] at 840, 1050.
    EXPECT_EQ(lines("lbl80julpos.opt"), numbers({240, 240, 240, 510, 240, 780, 240, 1620, 840, 1050, 3000, 1380}));
    EXPECT_EQ(boxes(*w), (QStringList{"13", "280", "40", "6", "10", "100", "1"}));
    EXPECT_EQ(gPrintWindows.frmPLabel80, w.get());
    EXPECT_FALSE(w->FramePos->isVisible());
    EXPECT_THAT(layout::problems(w.get(), deliberate(*w)), ::testing::IsEmpty());
    w->Command2->click();
    EXPECT_TRUE(w->FramePos->isVisible());
    EXPECT_TRUE(w->Picture2->isVisible());
    // Checked a second time because the frame opened by Command2 was hidden during the first
    // check.
    EXPECT_THAT(layout::problems(w.get(), deliberate(*w)), ::testing::IsEmpty());
    w.reset();
    EXPECT_EQ(gPrintWindows.frmPLabel80, nullptr);
    // The layout callback has to go with the window, or a later call would reach a destroyed
    // object.
    EXPECT_FALSE(gContLabelLayout);

    // Line 7 is kept but not applied; a stored geometry is.
    SettingsFile::writeLines(home.file("옵션/lbl80.opt"), {" 15 ", "300", "42", "7", "11", "101", "4"});
    w = open();
    // The spaces around 15 are trimmed, and the start row is 1 although the file says 4.
    EXPECT_EQ(boxes(*w), (QStringList{"15", "300", "42", "7", "11", "101", "1"}));
}

TEST_F(frmPLabel80Test, ShortSettingsFileSetsNoBoxAndIsRewrittenWhole) {
    // Six values where seven are needed: one message appears and none of the six is applied, so
    // the close button writes the boxes' own values over the file.
    SettingsFile::writeLines(home.file("옵션/lbl80.opt"), {"20", "300", "50", "8", "12", "110"});
    auto w = open();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(boxes(*w), (QStringList{"13", "280", "40", "6", "10", "100", "1"}));
    w->Command1[0]->click();
    EXPECT_EQ(lines("lbl80.opt"), (QStringList{"13", "280", "40", "6", "10", "100", "1"}));
}

TEST_F(frmPLabel80Test, StartRowCheck) {
    auto w = open();
    struct Case {
        // The boundary case: row 6 of 6 is still accepted, 7 is not. Empty and non-numeric text
        // get the same message as 0.
        const char* typed;
        const char* message;  // "" when accepted
    } cases[] = {{"6", ""},
                 {"7", "처음 시작 줄수가 전체 줄수보다 클 수 없습니다"},
                 {"0", "처음 시작 줄수가 0보다 작을 수 없습니다."},
                 {"", "처음 시작 줄수가 0보다 작을 수 없습니다."},
                 {"가", "처음 시작 줄수가 0보다 작을 수 없습니다."}};
    for (const Case& c : cases) {
        ui.shown.clear();
        w->txtName_->setText(QString::fromUtf8(c.typed));
        // The check runs when the box loses focus, so it must hold the focus first; setText alone
        // triggers nothing.
        w->txtName_->setFocus();
        w->txtTop->setFocus();  // leaving the box
        if (*c.message) {
            EXPECT_EQ(ui.texts(), QStringList{QString::fromUtf8(c.message)}) << c.typed;
            EXPECT_EQ(w->txtName(), QStringLiteral("1")) << c.typed;
        } else {
            EXPECT_TRUE(ui.shown.empty()) << c.typed;
            EXPECT_EQ(w->txtName(), QString::fromUtf8(c.typed));
        }
    }
}

TEST_F(frmPLabel80Test, PrintButtonChecksTheStartRowAgainBeforeThePreview) {
    auto w = open();
    int previews = 0;
    w->showPreview = [&](PrintHost*, QWidget*) { ++previews; };
    w->txtName_->setText("5");
    w->txtHeight3_->setText("3");  // lowered later: leaving the rows box checks nothing
    // 5 was valid against 6 rows but exceeds the 3 now set. The click shows the message, resets
    // the start row to 1 and opens no preview.
    w->Command1[1]->click();
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("처음 시작 줄수가 전체 줄수보다 클 수 없습니다")});
    EXPECT_EQ(w->txtName(), QStringLiteral("1"));
    // Printing writes no file.
    QFile::remove(home.file("옵션/lbl80.opt"));
    // The start row is now 1, within the 3 rows, so the same button goes through.
    w->Command1[1]->click();
    EXPECT_EQ(previews, 1);
    EXPECT_FALSE(QFile::exists(home.file("옵션/lbl80.opt")));
}

TEST_F(frmPLabel80Test, LayoutRecordForTheRendererAndThePageModel) {
    auto w = open();
    w->txtName_->setText("3");
    w->ChkOne_->setChecked(true);
    w->txtJang_->setText("2");
    ASSERT_TRUE(gContLabelLayout);
    // Calling the function reads the boxes as they stand now, so the edits made after opening are
    // included.
    const ContinuousLayout l = gContLabelLayout();
    EXPECT_DOUBLE_EQ(l.top, 13);
    EXPECT_DOUBLE_EQ(l.pitch, 40);
    EXPECT_DOUBLE_EQ(l.left, 10);
    EXPECT_DOUBLE_EQ(l.offset, 100);
    EXPECT_EQ(l.startRow, 3);
    EXPECT_TRUE(l.onePerson);
    EXPECT_EQ(l.sheets, 2);
    // Box positions come in the units of the position file: index 5 is the left of PicJul[5],
    // index 4 the top of PicJul[4].
    EXPECT_DOUBLE_EQ(l.boxLeft[5], 3000);
    EXPECT_DOUBLE_EQ(l.boxTop[4], 1050);
    ContLabelWindow* read = gPrintWindows.frmPLabel80;
    EXPECT_EQ(read->txtHeight(), QStringLiteral("280"));
    EXPECT_EQ(read->txtHeight3(), QStringLiteral("6"));
    EXPECT_EQ(read->txtJang(), QStringLiteral("2"));
}

TEST_F(frmPLabel80Test, PreviewPagesTheSelectionAfterTheEmptyRows) {
    auto w = open();
    PrintKindOptions options;
    gPrintWindows.frmPrint = &options;
    gDocKind = dkLabelCont;
    host.count = 20;
    w->txtName_->setText("3");
    PageModel page;
    page.host = &host;
    // The page size is taken from the window before paginating; the height of 280 is the value of
    // its height box.
    page.SizeChange();
    page.psPaginate();
    EXPECT_DOUBLE_EQ(page.PicWorkerWidth, 217);
    EXPECT_DOUBLE_EQ(page.PicWorkerHeight, 280);
    EXPECT_EQ(gItemsPerPage, 12);
    // Twelve items on 6 rows means two per row. Starting on row 3 leaves 2 rows, or 4 places,
    // empty; 4 + 20 = 24 fills exactly two pages.
    EXPECT_EQ(page.TotalPages, 2);
    w->ChkOne_->setChecked(true);
    w->txtJang_->setText("3");
    page.psPaginate();
    // With the one-person box checked, the count comes from txtJang_ and no longer from the 20
    // selected.
    EXPECT_EQ(page.TotalPages, 3);
    // options is a local of this test, so the global must not keep pointing at it.
    gPrintWindows.frmPrint = nullptr;
}

TEST_F(frmPLabel80Test, SampleAndVisibilityOfTheLineBoxes) {
    struct Case {
        int lines;
        bool box2, box3;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    for (const Case& c : cases) {
        // Set before opening, so that the window is built with this number of address lines.
        gAddrLines = c.lines;
        auto w = open();
        // Qt reports a child as visible only while its ancestors are shown, so the frame is opened
        // before the boxes are checked.
        w->Command2->click();
        EXPECT_EQ(w->PicJul[2]->isVisible(), c.box2) << c.lines;
        EXPECT_EQ(w->PicJul[3]->isVisible(), c.box3) << c.lines;
        EXPECT_TRUE(w->PicJul[5]->isVisible());
        EXPECT_EQ(w->PicJul[0]->text(), QStringLiteral("서울시"));
        // Name and title, txtData[1] and txtData[2], are joined by a space; the address and number
        // boxes each show one field.
        EXPECT_EQ(w->PicJul[4]->text(), QStringLiteral("가나다 회장"));
        EXPECT_EQ(w->PicJul[5]->text(), QStringLiteral("123-456"));
    }
}

TEST_F(frmPLabel80Test, DraggedNameBoxTakesTheHonorificAlongAndAResizePutsItBack) {
    auto w = open();
    w->Command2->click();
    EXPECT_NEAR(leftTwips(w->Text1[4]), 840 + 3015 + 30, 15);
    LineBox* name = w->PicJul[4];
    const QPoint from = name->rect().center();
    QTest::mousePress(name, Qt::LeftButton, {}, from);
    // Built by hand so that the move states the left button as held, which is what marks it as a
    // drag; the changed button of a move is NoButton.
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(4, 0)), name->mapToGlobal(QPointF(from + QPoint(4, 0))),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(name, &move);
    QTest::mouseRelease(name, Qt::LeftButton, {}, from + QPoint(4, 0));
    // Four pixels at 15 twips each are 60, so 840 becomes 900. The honorific keeps its distance:
    // 900 + 3015 + 30 = 3945.
    EXPECT_DOUBLE_EQ(name->Left(), 900);
    EXPECT_DOUBLE_EQ(leftTwips(w->Text1[4]), 3945);
    EXPECT_NEAR(topTwips(w->Text1[4]), name->Top(), 15);
    w->Form_Resize();
    // Back to the left it had before the drag, so a resize discards a move that was not saved.
    EXPECT_DOUBLE_EQ(name->Left(), 840);
}

TEST_F(frmPLabel80Test, FilesByEvent) {
    gLineItem[3] = -1;
    auto w = open();
    w->Command2->click();
    w->PicJul[0]->move(300, 250);
    w->txtTop->setText(" 14 ");
    w->Text1[4]->setText("님");
    // The close box: the settings only.
    QFile::remove(home.file("옵션/Env70.opt"));
    w->close();
    // Written as typed, spaces included; the next opening trims it, which is why the later check
    // finds 14.
    EXPECT_EQ(lines("lbl80.opt").value(0), QStringLiteral(" 14 "));
    EXPECT_EQ(lines("lbl80julpos.opt").value(0), SettingsFile::formatNumber(240));
    EXPECT_FALSE(QFile::exists(home.file("옵션/Env70.opt")));
    w.reset();

    // The close button: all three, the boxes trimmed.
    w = open();
    w->PicJul[0]->move(300, 250);
    w->txtHeight2->setText(" 41\r\n");
    // Entered again because the close box did not write Env70.opt.
    w->Text1[4]->setText("님");
    w->Command1[0]->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(lines("lbl80.opt"), (QStringList{"14", "280", "41", "6", "10", "100", "1"}));
    EXPECT_EQ(lines("lbl80julpos.opt").mid(0, 2), numbers({300, 250}));
    const QStringList env = lines("Env70.opt");
    ASSERT_EQ(env.size(), 20);
    EXPECT_EQ(env[0], QStringLiteral("님"));
    // Entry 16 carries gLineItem[3], set to -1 before the first opening; the last check shows that
    // saving leaves the global itself alone.
    EXPECT_EQ(env[16], SettingsFile::formatNumber(-1));
    EXPECT_EQ(gLineItem[3], -1);
}

TEST_F(frmPLabel80Test, BadPositionFileKeepsTheBoxesReadBeforeIt) {
    SettingsFile::writeLines(home.file("옵션/lbl80julpos.opt"), {"300", "250", "310", "x", "1", "2"});
    auto w = open();
    EXPECT_EQ(ui.shown.size(), 1u);
    EXPECT_DOUBLE_EQ(w->PicJul[0]->Left(), 300);
    EXPECT_DOUBLE_EQ(w->PicJul[0]->Top(), 250);
    // The 310 was readable, but its partner "x" was not, so the box keeps both old coordinates.
    // Unlike a short lbl80.opt, the pair read before the failure stays applied.
    EXPECT_DOUBLE_EQ(w->PicJul[1]->Left(), 240);
    EXPECT_DOUBLE_EQ(w->PicJul[1]->Top(), 510);
}

}  // namespace
