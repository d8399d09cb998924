/*
 * Drives the A4 label window through its own widgets and checks the texts it shows, the option
 * files it writes and the layout record it hands to the label renderer. A test sets globals or
 * option files first, opens the window through the fixture, changes widgets, and in several cases
 * destroys the window before reading the files, because unloading writes them. Measures are kept
 * per label kind, so changing the kind swaps measures, cells and line boxes together. The last
 * test feeds the layout record to drawA4Labels, prints to a PDF and compares word positions with
 * the label cells.
 */
#include "print/labels/frmPLabelA4.h"

#include "LayoutCheck.h"
#include "OptionLines.h"
#include "PdfReader.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include <QLabel>
#include "platform/printing/Fonts.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/text/Cp949.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/PrintKindOptions.h"
#include "print/engine/Renderers.h"
#include "print/envelopes/LabelServices.h"
#include "print/envelopes/Print13.h"
#include "shared/GmSys.h"
#include "shared/PrintEnv.h"
#include "shared/SettingsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// home is the first member, so it is built before the constructor body runs and destroyed after
// the other members. The windows are locals of the tests and therefore go away before host and
// captions, which they were built from.
class frmPLabelA4Test : public ::testing::Test {
protected:
    frmPLabelA4Test() {
        // GetDir has to run before gAppPath is used, and the option folder has to exist before a
        // test or the window writes into it.
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        useNewPrintEnv();
        // Numbered captions let an expected text show which index was used: 항목3 can only come from
        // captions[3]. Entries 1 and 2 get real words because the name line joins them.
        for (int i = 0; i < 34; ++i) captions << QStringLiteral("항목%1").arg(i);
        captions[1] = QStringLiteral("성명");
        captions[2] = QStringLiteral("직책");
    }
    // The window is shown before it is returned, since Qt reports isVisible() as false for widgets
    // of a window that is not shown, and many tests check visibility.
    std::unique_ptr<frmPLabelA4> open() {
        auto w = std::make_unique<frmPLabelA4>(&host, captions);
        layout::show(*w);
        return w;
    }
    QStringList lines(const QString& name) { return optionLines(home, name); }
    // Each start button stands on its label's cell; the cells touch, their
    // borders meeting on a shared pixel.
    std::vector<layout::Overlap> onCells(const frmPLabelA4& w) {
        // Lists the overlaps that the layout check must accept. Three cells, for example, give
        // three button-on-cell pairs and three cell-on-cell pairs (1-0, 2-0, 2-1).
        std::vector<layout::Overlap> o;
        for (size_t k = 0; k < w.xOptLabel.size(); ++k) {
            o.push_back({w.xOptLabel[k], w.xShapeLabel[k]});
            for (size_t j = 0; j < k; ++j) o.push_back({w.xShapeLabel[k], w.xShapeLabel[j]});
        }
        for (int i = 0; i < 4; ++i) o.push_back(layout::Overlap{w.gLblMark[i], nullptr});
        return o;
    }
    // The dimension arrows are lines drawn over label 1, seen through on purpose.
    std::vector<const QWidget*> arrows(const frmPLabelA4& w) { return {w.xLin.begin(), w.xLin.end()}; }
    // The order A, B, C, D is also the line order of the lblA4 files. In millimetres, A is the top
    // of the first label row, B the row height, C the left of the first column and D the column
    // width, as the PDF test computes its cells.
    QStringList measures(const frmPLabelA4& w) {
        return {w.xTxtA->text(), w.xTxtB->text(), w.xTxtC->text(), w.xTxtD->text()};
    }

    TempHome home;
    ScriptedUi boxes;
    CountHost host;
    QStringList captions;
};

TEST_F(frmPLabelA4Test, FirstOpeningTakesTheWrittenDefaults) {
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("A4용지 라벨 인쇄"));
    EXPECT_EQ(w->xCboKindLabel(), 4);
    EXPECT_EQ(measures(*w), (QStringList{"15.1", "38", "6", "102"}));
    EXPECT_FALSE(w->xChkJung->isChecked());
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_EQ(w->txtJung[0]->text(), QStringLiteral("안내문구"));
    EXPECT_EQ(w->txtJung[1]->text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtJung[2]->text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtJung[3]->text(), QStringLiteral("10"));
    EXPECT_EQ(w->xCboColor->currentText(), QStringLiteral("검정"));
    EXPECT_EQ(w->xTxtFirst(), QStringLiteral("0"));
    EXPECT_EQ(gPrintWindows.frmPLabelA4, w.get());
    // The window is still open here, so opening alone has already written the kind file.
    EXPECT_EQ(lines("lblKind.opt"), QStringList{"4"});
    EXPECT_THAT(layout::problems(w.get(), onCells(*w), arrows(*w)), ::testing::IsEmpty());
    w.reset();
    EXPECT_EQ(gPrintWindows.frmPLabelA4, nullptr);
}

TEST_F(frmPLabelA4Test, AShortMeasuresFileKeepsTheDesignTextsForWhatItLacks) {
    // The file name is lblA4 followed by the kind, so this is the file of kind 4, the kind a first
    // opening selects. It must exist before open(), which reads it.
    SettingsFile::writeLines(home.file("옵션/lblA44.opt"), {"20", "40"});
    auto w = open();
    // The two stored lines fill A and B. C and D stay at 5 and 100, the texts of the untouched
    // fields, and do not take the 6 and 102 that kind 4 gets when no file exists.
    EXPECT_EQ(measures(*w), (QStringList{"20", "40", "5", "100"}));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("파일의 끝을 지나서 읽으려고 했습니다: ") +
                                         QDir::toNativeSeparators(home.file("옵션/lblA44.opt"))});
}

TEST_F(frmPLabelA4Test, KindChangeFillsTheKindsMeasuresAndCells) {
    auto w = open();
    struct Case {
        int kind;
        QStringList m;
    } cases[] = {{11, {"14", "26.9", "6", "50"}}, {7, {"15.15", "38.1", "6", "66.7"}}, {3, {"8.5", "70", "6", "66.7"}},
                 {1, {"13.1", "67.7", "6", "102"}}};
    for (const Case& c : cases) {
        w->xCboKindLabel_->setCurrentIndex(c.kind);
        EXPECT_EQ(measures(*w), c.m) << c.kind;
    }
    w->xCboKindLabel_->setCurrentIndex(11);
    // An assertion that stops the test, because index 39 is read below and would run past a
    // shorter list.
    ASSERT_GE(w->xOptLabel.size(), 40u);
    // Starting at the first label is the normal case and has no tip; button k otherwise names
    // label k + 1.
    EXPECT_TRUE(w->xOptLabel[0]->toolTip().isEmpty());
    EXPECT_EQ(w->xOptLabel[1]->toolTip(), QStringLiteral("2번째 라벨부터 인쇄"));
    EXPECT_EQ(w->xOptLabel[39]->toolTip(), QStringLiteral("40번째 라벨부터 인쇄"));
    w->xCboKindLabel_->setCurrentIndex(1);
    int shown = 0;
    // Buttons beyond the current kind stay in the list but are hidden, so visible ones are counted
    // instead of taking size(). Kind 1 fits 8 on A4: two columns of 102 after a margin of 6 reach
    // 210 mm, and four rows of 67.7 below 13.1 end at 283.9 mm.
    for (QRadioButton* o : w->xOptLabel) shown += o->isVisible();
    EXPECT_EQ(shown, 8);
    EXPECT_THAT(layout::problems(w.get(), onCells(*w), arrows(*w)), ::testing::IsEmpty());
}

TEST_F(frmPLabelA4Test, ChoosingTheShownKindKeepsTypedMeasuresAndStartLabel) {
    auto w = open();
    w->xCboKindLabel_->setCurrentIndex(6);
    w->xTxtA->setText("21");
    // Button 4 stands on the fifth label, so the stored number is the count of labels skipped, not
    // a label number counted from one.
    w->xOptLabel[4]->click();
    EXPECT_EQ(w->xTxtFirst(), QStringLiteral("4"));
    // The handler is called directly because setCurrentIndex with the index already set emits no
    // change signal. Reloading the measures here would throw away the typed 21.
    w->xCboKindLabel_Click();  // the same kind clicked again
    EXPECT_EQ(w->xTxtA->text(), QStringLiteral("21"));
    EXPECT_EQ(w->xTxtFirst(), QStringLiteral("4"));
    // Closed on kind 6 and opened again: the typed measures are back.
    w.reset();
    // The old window has to be reset first: a plain assignment would build the second window,
    // reading the files, before the first one had written them.
    w = open();
    EXPECT_EQ(w->xCboKindLabel(), 6);
    EXPECT_EQ(w->xTxtA->text(), QStringLiteral("21"));
    // The start label belongs to one session and is not restored with the measures.
    EXPECT_EQ(w->xTxtFirst(), QStringLiteral("0"));
}

TEST_F(frmPLabelA4Test, StartLabelGreysTheCellsBefore) {
    auto w = open();
    w->xCboKindLabel_->setCurrentIndex(7);
    w->xOptLabel[4]->click();
    EXPECT_EQ(w->xTxtFirst(), QStringLiteral("4"));
    // With start 4, cells 0 to 3 are marked used, while 4 and 5 are not; checking two cells past
    // the start catches a limit that is off by one.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(w->xShapeLabel[k]->property("used").toBool(), k < 4) << k;
    // Resizing to the present size changes nothing in Qt, so Form_Resize is called by hand. It
    // puts the start label back to 0 but leaves the kind alone.
    w->resize(w->size());
    w->Form_Resize();
    EXPECT_EQ(w->xTxtFirst(), QStringLiteral("0"));
    EXPECT_EQ(w->xCboKindLabel(), 7);
}

TEST_F(frmPLabelA4Test, HeadingRowShowsKindOneAndStoresUnderZero) {
    auto w = open();
    // Row 0 of the list is a heading. Choosing it displays kind 1 with that kind's measures, yet
    // xTxtKind keeps the 0, and that 0 is what the file names and lblKind.opt use.
    w->xCboKindLabel_->setCurrentIndex(0);
    EXPECT_EQ(w->xCboKindLabel(), 1);
    EXPECT_EQ(w->xTxtKind->text(), QStringLiteral("0"));
    EXPECT_EQ(measures(*w), (QStringList{"13.1", "67.7", "6", "102"}));
    w->xTxtB->setText("60");
    w->xCboKindLabel_->setCurrentIndex(0);  // again: nothing else changes
    EXPECT_EQ(w->xCboKindLabel(), 1);
    EXPECT_EQ(w->xTxtB->text(), QStringLiteral("60"));
    w.reset();
    EXPECT_EQ(lines("lblKind.opt"), QStringList{"0"});
    // Twelve lines are the left and top of six line boxes. The 0 before .opt is the kind, and
    // lblA40.opt below is likewise kind 0, not kind 40.
    EXPECT_EQ(lines("lblA4Pos0.opt").size(), 12);
    EXPECT_EQ(lines("lblA40.opt"), (QStringList{"13.1", "60", "6", "102"}));
}

TEST_F(frmPLabelA4Test, OneMemberModeCaptionAndPhraseFrame) {
    auto w = open();
    // The caption is padded with blanks while the box is checked and the number field is visible;
    // unchecking restores the short caption and hides the field.
    w->ChkOne_->click();
    EXPECT_EQ(w->ChkOne_->text(), QStringLiteral("한사람만 채우기       장"));
    EXPECT_TRUE(w->txtJang_->isVisible());
    w->ChkOne_->click();
    EXPECT_EQ(w->ChkOne_->text(), QStringLiteral("한사람만 채우기"));
    EXPECT_FALSE(w->txtJang_->isVisible());
    w->xChkJung->click();
    EXPECT_TRUE(w->Frame2->isVisible());
    w->xCboColor->setCurrentIndex(4);
    w->txtJung[0]->setText("정기총회");
    w.reset();
    // The lines are the check box state, the phrase, the three other txtJung fields with their
    // defaults 1, 1 and 10, and the colour as a list index, not as its name.
    EXPECT_EQ(lines("AddA4Word.opt"), (QStringList{"1", "정기총회", "1", "1", "10", "4"}));
}

TEST_F(frmPLabelA4Test, ButtonsWriteTheBarcodePlaceAndUnloadTheRest) {
    auto w = open();
    // Deleting the file first makes its presence after the click proof that the button wrote it,
    // whatever opening may have left there.
    QFile::remove(home.file("옵션/A4BarJulPos.opt"));
    int previews = 0;
    // Replacing the preview hook counts the requests without opening a preview window.
    w->showPreview = [&](PrintHost*, QWidget*) { ++previews; };
    w->xTxtJon->setText("님");
    w->Command1[1]->click();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(gHonor, QStringLiteral("님"));
    EXPECT_EQ(lines("A4BarJulPos.opt").size(), 2);
    // Printing writes nothing else.
    QFile::remove(home.file("옵션/lblKind.opt"));
    w->Command1[1]->click();
    EXPECT_FALSE(QFile::exists(home.file("옵션/lblKind.opt")));
    // The close box: no barcode place, the five files.
    QFile::remove(home.file("옵션/A4BarJulPos.opt"));
    // The global gets a value that differs from the typed text, so the checks can tell the file
    // from the memory: closing stores 귀중 in Env70.opt, whereas the button above changed gHonor
    // itself.
    gHonor = QStringLiteral(" 귀 하");
    w->xTxtJon->setText("귀중");
    // The window object is still alive after close(), so the files read below come from closing
    // and not from the destructor.
    w->close();
    EXPECT_FALSE(QFile::exists(home.file("옵션/A4BarJulPos.opt")));
    EXPECT_EQ(lines("lblKind.opt"), QStringList{"4"});
    EXPECT_EQ(lines("Env70.opt").value(0), QStringLiteral("귀중"));
    EXPECT_EQ(gHonor, QStringLiteral(" 귀 하"));  // memory untouched by the close
}

TEST_F(frmPLabelA4Test, LineBoxDefaultsAndSamples) {
    // These globals decide the texts and places of the line boxes, so they are set before the
    // window is built.
    gAddrLines = 2;
    gLineItem = {9, 4, 9, 3, 1, 5};
    gTitleRight = 1;
    gNoTitle = 0;
    auto w = open();
    w->xCboKindLabel_->setCurrentIndex(1);  // its position file is written from the defaults here
    // About 56.7 twips make one millimetre, so H is the label height in twips, 3838.6 here, and
    // the 170.1 used below is a margin of 3 mm.
    const double H = 67.7 * 56.7;
    EXPECT_NEAR(w->PicJul[0]->Left(), 170.1, 7.5);
    EXPECT_EQ(w->PicJul[0]->text(), QStringLiteral("회사/부서"));
    EXPECT_EQ(w->PicJul[1]->text(), QStringLiteral("주소 #2"));
    EXPECT_EQ(w->PicJul[2]->text(), QStringLiteral("회사부서"));
    EXPECT_EQ(w->PicJul[3]->text(), QStringLiteral("항목3"));
    EXPECT_EQ(w->PicJul[4]->text(), QStringLiteral("성명 & 직책"));
    EXPECT_EQ(w->PicJul[5]->text(), QStringLiteral("우편번호"));
    EXPECT_DOUBLE_EQ(w->PicJulFontSize(0), 12);
    EXPECT_DOUBLE_EQ(w->PicJulFontSize(4), 13);
    EXPECT_DOUBLE_EQ(w->PicJulFontSize(5), 14);
    const QStringList pos = lines("lblA4Pos1.opt");
    ASSERT_EQ(pos.size(), 12);
    // Read back as whole twips: 170.1 becomes 170.
    EXPECT_DOUBLE_EQ(w->PicJul[0]->Top(), 170);
    // Box tops are the margin plus sevenths of the label height. With H / 7 = 548.4, boxes 3, 4
    // and 5 start near 1815, 2254 and 2693 twips.
    EXPECT_NEAR(w->PicJul[3]->Top(), 170.1 + 3 * H / 7, 1);
    EXPECT_NEAR(w->PicJul[4]->Top(), 170.1 + 3.8 * H / 7, 1);
    EXPECT_NEAR(w->PicJul[5]->Top(), 170.1 + 4.6 * H / 7, 1);
    // The postal code box starts at the label width divided by 2.5: 102 mm is 5783.4 twips, giving
    // about 2313.
    EXPECT_NEAR(w->PicJul[5]->Left(), 102 * 56.7 / 2.5, 1);
    // A stored file wins over the defaults.
    SettingsFile::writeLines(home.file("옵션/lblA4Pos2.opt"),
                             {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110", "120"});
    w->xCboKindLabel_->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(w->PicJul[5]->Left(), 110);
    EXPECT_DOUBLE_EQ(w->PicJul[5]->Top(), 120);
    // On the narrowest labels the name line keeps the others' 3 mm margin.
    w->xCboKindLabel_->setCurrentIndex(11);
    EXPECT_GE(w->PicJul[4]->Left(), 170);
}

TEST_F(frmPLabelA4Test, TwoAddressLinesHideBoxesTwoAndThree) {
    gAddrLines = 0;
    auto w = open();
    w->Command2->click();
    // The frame is opened before the boxes are checked, because a child of a hidden parent reports
    // isVisible() as false whatever its own state.
    EXPECT_TRUE(w->FramePos->isVisible());
    EXPECT_FALSE(w->PicJul[2]->isVisible());
    EXPECT_FALSE(w->PicJul[3]->isVisible());
    const double H = 38 * 56.7;
    // Without boxes 2 and 3 the name line moves up to 3.4 sevenths, from 3.8 in the test above.
    // For the 38 mm labels of kind 4 that is 170.1 + 1046.5, about 1217 twips.
    EXPECT_NEAR(w->PicJul[4]->Top(), 170.1 + 3.4 * H / 7, 1);
    w->Command2->click();
    EXPECT_FALSE(w->FramePos->isVisible());
}

TEST_F(frmPLabelA4Test, LayoutRecordForTheRenderer) {
    auto w = open();
    // The open window installs this callable. It must be set before it is called, since calling an
    // empty std::function throws.
    ASSERT_TRUE(gA4LabelLayout);
    w->xOptLabel[3]->click();
    const A4LabelLayout l = gA4LabelLayout();
    EXPECT_EQ(l.kind, 4);
    EXPECT_FLOAT_EQ(l.A, 15.1f);
    EXPECT_FLOAT_EQ(l.D, 102);
    EXPECT_EQ(l.first, 3);
    EXPECT_DOUBLE_EQ(l.boxLeft[0], w->PicJul[0]->Left());
    w.reset();
    // The callable has to be emptied with the window, or a later caller would read the widgets of
    // a destroyed one.
    EXPECT_FALSE(gA4LabelLayout);
}

TEST_F(frmPLabelA4Test, WithTheDefaultMeasuresEveryWordLiesInsideItsLabelOnThePdf) {
    auto w = open();
    for (const int kind : {7, 8}) {
        w->xCboKindLabel_->setCurrentIndex(kind);
        // The record is fetched after the kind change because it is a copy of the settings at the
        // time of the call.
        const A4LabelLayout layout = gA4LabelLayout();
        const A4SheetKind* sheet = a4SheetKind(kind);
        ASSERT_EQ(layout.kind, kind);
        EXPECT_FLOAT_EQ(layout.C, float(sheet->left));
        EXPECT_FLOAT_EQ(layout.D, float(sheet->width));
        const long perSheet = sheet->rows * sheet->columns;

        // Every word names the label it belongs to; the second sheet ends in
        // a partly filled row.
        std::map<QString, long> labelOf;
        LabelServices services;
        // Words get the item number attached, such as 서울시5, so a word found in the PDF can be
        // traced to its label. The postal code carries no number and is placed by its position
        // instead.
        services.recipient = [&labelOf](long item) {
            const auto word = [&](const char* head) {
                const QString t = QString::fromUtf8(head) + QString::number(item);
                labelOf[t] = item;
                return t;
            };
            return RecipientBlock{word("서울시") + u' ' + word("강남구") + u' ' + word("테헤란로"),
                                  word("한빛빌딩") + u' ' + word("호"), word("회사"), word("부서"),
                                  word("홍길동") + u' ' + word("귀하"), QStringLiteral("135-080")};
        };
        // Widths are measured with the real font metrics, in twips, so the layout rests on the
        // same text sizes as the printed page.
        services.width = [](const QString& font, double points, const QString& t) {
            return printing::textWidthTwips(font, points, false, t);
        };
        // Two more than a full sheet: if a sheet held 21 labels, 23 items would put two on page 2.
        // gItemsPerPage is set by hand because nothing paginates here.
        host.count = perSheet + 2;
        gItemsPerPage = static_cast<short>(perSheet);

        const QString pdf = home.file(QStringLiteral("labels%1.pdf").arg(kind));
        printing::PrinterSurface printer;
        printer.setPdfFile(pdf);
        printer.applyPageSetup({true, printing::Orientation::Portrait, 0, 0});
        printer.setFontName(QStringLiteral("굴림체"));
        DrawPrimitives draw;
        draw.Printer = &printer;
        draw.PreviewMode = false;
        PageModel page;
        page.host = &host;
        page.cboFontSize = {QString::number(w->PicJulFontSize(0)), QString::number(w->PicJulFontSize(2)),
                            QString::number(w->PicJulFontSize(4)), QString::number(w->PicJulFontSize(5)),
                            QStringLiteral("9")};
        for (long p = 1; p <= 2; ++p) {
            // The first page is already open, so only the second one asks for a new page.
            if (p > 1) printer.newPage();
            page.CurPage = p;
            RenderContext ctx{draw, page, nullptr};
            drawA4Labels(ctx, layout, services);
        }
        // The PDF has to be finished before it can be read back.
        ASSERT_TRUE(printer.end());

        const std::vector<PdfWord> words = pdfWords(pdf);
        // With no words the loop below would check nothing and still pass.
        ASSERT_FALSE(words.empty());
        int named = 0;
        for (const PdfWord& word : words) {
            // The postal code's digits are spaced apart: they belong to the
            // label they start in.
            long n = 0;
            // count() is used for the lookup because operator[] would insert unknown words and
            // spoil the size compared at the end.
            if (labelOf.count(word.text)) {
                // Turns the item into a cell index from 0 on its own sheet: item 23 on page 2, at
                // 21 a sheet, gives 23 - 21 - 1 = 1, the second label.
                n = labelOf[word.text] - (word.page - 1) * perSheet - 1;
                ++named;
            } else {
                // The cast drops the fraction: with C = 6 and D = 66.7, a word starting at 80 mm
                // gives 74 / 66.7 = 1.1, hence column 1.
                const long column = long((word.mm.left() - layout.C) / layout.D);
                const long row = long((word.mm.top() - layout.A) / layout.B);
                n = row * sheet->columns + column;
            }
            const double left = layout.C + (n % sheet->columns) * layout.D;
            const double top = layout.A + (n / sheet->columns) * layout.B;
            const QRectF cell(left, top, layout.D, layout.B);
            EXPECT_TRUE(cell.contains(word.mm)) << kind << " " << word.text.toStdString() << " in "
                                                << cell.left() << "," << cell.top() << " at " << word.mm.left()
                                                << "," << word.mm.top();
        }
        // Equal counts mean that no tagged word was dropped, split or printed twice; the
        // containment check alone would not notice a lost word.
        EXPECT_EQ(named, int(labelOf.size())) << kind;
    }
}

}  // namespace
