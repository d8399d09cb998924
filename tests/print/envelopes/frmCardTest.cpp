/*
 * Tests the window that prints cards and plain envelopes, from its option files to the printed
 * page. The fixture sets up a temporary home, a sender store and the global print settings; open()
 * then shows a window whose preview call is replaced by a counter. Tests write option files before
 * opening, or change boxes and press buttons, and read the files back as lines. The page tests
 * hand the same host to a PageModel, which sizes and paginates before it draws. Settings pass
 * between window, files and globals, so the fixture resets these globals before a test.
 */
#include "print/envelopes/frmCard.h"

#include "LayoutCheck.h"
#include "PdfReader.h"
#include "OptionLines.h"
#include "PagesOnPaper.h"
#include "PlainPrintWindows.h"
#include "ScriptedFileDialog.h"
#include "TestSupport.h"
#include "platform/text/Cp949.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/RecordingSurface.h"
#include "print/engine/DocKinds.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/Renderers.h"
#include "print/envelopes/EnvelopeRun.h"
#include "print/engine/PageModel.h"
#include "print/engine/SendTemplate.h"
#include "print/envelopes/SenderBlock.h"
#include "print/envelopes/SenderStore.h"
#include "shared/GmSys.h"
#include "shared/PrintEnv.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

class frmCardTest : public ::testing::Test {
protected:
    // Globals and CardFiles::held survive from one test to the next in the same process, so they
    // get known values here, before a window reads them.
    frmCardTest() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        QDir(gAppPath).mkpath(QStringLiteral("보내는사람"));
        SendTemplate::ensure();
        QFile::copy(SendTemplate::templatePath(), SenderStore::path());
        CardFiles::held = {};
        gHonor = QStringLiteral("님");
        gAddrLines = PrintEnvDefaults::addrLines;
        gLineItem = PrintEnvDefaults::lineItem;
        gMarkTop = QStringLiteral("15");
        gMarkLeft = QStringLiteral("160");
        gPostOffice = QStringLiteral("rodoraz");
        gMarkText = QStringLiteral(" 요 금 별 납");
        gDocKind = dkEnvelopeLetter;
        host.count = 4;
        host.record.txtData[3] = QStringLiteral("서울 강남구");
        // The global points at a member of the fixture, so the destructor has to clear it before
        // that member is gone.
        gPrintWindows.frmPrint = &options;
    }
    ~frmCardTest() override {
        gPrintWindows.frmPrint = nullptr;
        gLineItem = PrintEnvDefaults::lineItem;
        gRsSend.Close();
        gRsSendPos.Close();
        gDbSend.Close();
    }
    std::unique_ptr<frmCard> open() {
        auto w = std::make_unique<frmCard>(&host);
        // Counts the previews instead of opening one, and is set before the window is shown.
        w->showPreview = [this](PrintHost*, QWidget*) { ++previews; };
        layout::show(*w);
        return w;
    }
    QStringList lines(const char* name) { return optionLines(home, QString::fromUtf8(name)); }
    void write(const char* name, const QStringList& l) {
        SettingsFile::writeLines(home.file(QStringLiteral("옵션/") + QString::fromUtf8(name)), l);
    }
    static QStringList margins(const frmCard& w) {
        QStringList t;
        for (int i = 5; i <= 9; ++i) t << w.Text1(i);
        return t;
    }
    // The honorific follows the name box and the caption check the first
    // line box, on the drawn card, by design.
    static std::vector<layout::Overlap> deliberate(const frmCard& w) {
        return {{w.Text1_[4], nullptr}, {w.ChkSendMan[1], nullptr}};
    }
    // A file that does not exist gives an empty string, so comparing two of these lists shows a
    // file that has appeared as well as one whose text has changed.
    QStringList optionFiles() {
        QStringList out;
        for (const char* f : {"Card.opt", "CardJulPos2.opt", "cardleft.opt", "cardJung.opt", "Env70.opt"})
            out << (QFile::exists(home.file(QStringLiteral("옵션/") + QString::fromUtf8(f)))
                        ? Cp949::decode(home.read(QStringLiteral("옵션/") + QString::fromUtf8(f)))
                        : QString());
        return out;
    }

    TempHome home;
    ScriptedUi boxes;
    CountHost host;
    PrintKindOptions options;
    int previews = 0;
};

TEST_F(frmCardTest, FirstOpeningWritesTheFourFilesAndShowsTheirValues) {
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("일반봉투,카드,엽서 인쇄"));
    EXPECT_EQ(gPrintWindows.frmCard, w.get());
    EXPECT_EQ(lines("Card.opt"), (QStringList{"님", "12", "90", "50", "114.3", "12", " 0 ", " 1 ", " 0 ", " 15 ", " 160 ",
                                              " 30 ", " 30 ", "rodoraz", " 10 ", " 2.6 ", " 요 금 별 납"}));
    QStringList pos;
    for (const QPoint& p : kCardBoxPlaces) pos << SettingsFile::formatNumber(p.x()) << SettingsFile::formatNumber(p.y());
    EXPECT_EQ(lines("CardJulPos2.opt"), pos);
    EXPECT_EQ(lines("cardleft.opt"), QStringList{"0"});
    EXPECT_EQ(lines("cardJung.opt"), (QStringList{"0", "정 기 간 행 물", "10", "80", "10"}));
    EXPECT_EQ(w->Text1(4), QStringLiteral("님"));
    EXPECT_EQ(margins(*w), (QStringList{"12", "90", "50", "114.3", "12"}));
    EXPECT_FALSE(w->ChkSendMan[0]->isChecked());
    EXPECT_TRUE(w->ChkSendMan[1]->isChecked());
    EXPECT_FALSE(w->ChkSendMan[2]->isChecked());
    EXPECT_TRUE(w->OptPos(0));
    EXPECT_FALSE(w->ChkJung->isChecked());
    EXPECT_TRUE(w->txtJung[0]->isHidden());
    EXPECT_EQ(w->txtJung[2]->text(), QStringLiteral("80"));
    EXPECT_EQ(w->Text2[0]->text(), QStringLiteral("rodoraz"));
    EXPECT_EQ(w->txtMan(), QStringLiteral("4"));
    EXPECT_EQ(w->FrameSend->tag(), QStringLiteral("Loding"));
    EXPECT_EQ(w->PicJul[0]->text(), QStringLiteral("서울 강남구"));
    EXPECT_DOUBLE_EQ(w->PicJul[4]->Left(), 5640);
    // The honorific box sits to the right of the name box, at 5640 + 3375 + 30 = 9045 twips. Real
    // widgets lie on whole pixels, hence the tolerance of 15 twips, one pixel at 96 dots an inch.
    EXPECT_NEAR(leftTwips(w->Text1_[4]), 5640 + 3375 + 30, 15);
    // The caption tick stands above the first line box: 3660 - 285 - 30 = 3345 twips.
    EXPECT_NEAR(topTwips(w->ChkSendMan[1]), 3660 - 285 - 30, 15);
    EXPECT_TRUE(w->PicJul[6]->isHidden());
    EXPECT_THAT(layout::problems(w.get(), deliberate(*w)), ::testing::IsEmpty());
    // The window must be destroyed, not just closed, for this check: it takes itself out of
    // gPrintWindows.
    w.reset();
    EXPECT_EQ(gPrintWindows.frmCard, nullptr);
}

TEST_F(frmCardTest, ReadingTakesTheEnvironmentsHonorificAndTheFeedPosition) {
    // This file ends after the ticks. Its honorific differs from gHonor on purpose, to show that
    // box 4 is filled from the global.
    write("Card.opt", {"다른 존칭", "10", "95", "55", "120", "8", "1", "0", "1"});
    write("cardleft.opt", {"1"});
    write("cardJung.opt", {"1", "안내문", "5", "60", "12"});
    // The bar code setting of the other print window decides whether box 6 is shown.
    options.xChkBarCode = true;
    auto w = open();
    EXPECT_EQ(w->Text1(4), QStringLiteral("님"));
    EXPECT_EQ(margins(*w), (QStringList{"10", "95", "55", "120", "8"}));
    EXPECT_TRUE(w->ChkSendMan[0]->isChecked());
    EXPECT_TRUE(w->ChkSendMan[2]->isChecked());
    EXPECT_EQ(gMarkTop, QStringLiteral("15"));  // the file has no mark lines
    EXPECT_TRUE(w->OptPos(1));
    EXPECT_FALSE(w->OptPos(3));
    EXPECT_TRUE(w->ChkJung->isChecked());
    EXPECT_FALSE(w->txtJung[0]->isHidden());
    EXPECT_EQ(w->txtJung[0]->text(), QStringLiteral("안내문"));
    EXPECT_FALSE(w->PicJul[6]->isHidden());
    EXPECT_THAT(layout::problems(w.get(), deliberate(*w)), ::testing::IsEmpty());
    // The page model: 380 mm by the card length, one card a page, txtMan of them.
    w->txtMan_->setText("6");
    PageModel page;
    page.host = &host;
    // The size comes first, then the pages. The height of 120 is the card length from box 8, the
    // fourth margin in the file.
    page.SizeChange();
    page.psPaginate();
    EXPECT_DOUBLE_EQ(page.PicWorkerWidth, 380);
    EXPECT_DOUBLE_EQ(page.PicWorkerHeight, 120);
    EXPECT_EQ(page.TotalPages, 6);
}

TEST_F(frmCardTest, CloseButtonWritesEveryFileAndTheCloseBoxNone) {
    // A value unlike the default, to be found again in Env70.opt after the close button.
    gLineItem[2] = -1;
    auto w = open();
    int previewsBefore = previews;
    const QStringList before = optionFiles();
    w->Text1_[6]->setText("95");
    w->Command1[1]->click();  // printing writes nothing
    EXPECT_EQ(previews, previewsBefore + 1);
    EXPECT_EQ(optionFiles(), before);
    w->close();  // nor does the close box
    EXPECT_EQ(optionFiles(), before);
    // The second window starts from the unchanged files, so the 95 typed into the first one is
    // gone and has to be typed again.
    w.reset();

    w = open();
    w->Text1_[4]->setText("귀중");
    w->Text1_[6]->setText("95");
    w->OptPos_[3]->setChecked(true);
    w->ChkJung->setChecked(true);
    w->txtJung[0]->setText("새 문구");
    gMarkWidth = QStringLiteral("abc");
    w->PicJul[5]->move(8000, 5200);
    // Button 0 closes the window and writes the four card files and Env70.opt; it also copies the
    // honorific into gHonor.
    w->Command1[0]->click();
    EXPECT_FALSE(w->isVisible());
    const QStringList card = lines("Card.opt");
    ASSERT_EQ(card.size(), 17);
    EXPECT_EQ(card[0], QStringLiteral("귀중"));
    EXPECT_EQ(card[2], QStringLiteral("95"));
    EXPECT_EQ(card[11], QStringLiteral(" 0 "));
    EXPECT_EQ(lines("CardJulPos2.opt").mid(10, 2), (QStringList{SettingsFile::formatNumber(8000), SettingsFile::formatNumber(5200)}));
    EXPECT_EQ(lines("cardleft.opt"), QStringList{"3"});
    EXPECT_EQ(lines("cardJung.opt"), (QStringList{"1", "새 문구", "10", "80", "10"}));
    const QStringList env = lines("Env70.opt");
    ASSERT_EQ(env.size(), 20);
    EXPECT_EQ(env[0], QStringLiteral("귀중"));
    EXPECT_EQ(env[15], SettingsFile::formatNumber(-1));
    EXPECT_EQ(gHonor, QStringLiteral("귀중"));
}

TEST_F(frmCardTest, AFileThatCannotBeWrittenIsLoggedShownAndTheRestStillWritten) {
    auto w = open();
    QFile::remove(home.file("옵션/Card.opt"));
    // A path taken by a folder cannot be opened as a file, so writing Card.opt fails on any
    // platform.
    QDir().mkpath(home.file("옵션/Card.opt"));  // a folder in the file's place
    // Removed beforehand, so that the 2 read below can come only from this click.
    QFile::remove(home.file("옵션/cardleft.opt"));
    w->OptPos_[2]->setChecked(true);
    w->Command1[0]->click();
    EXPECT_FALSE(w->isVisible());
    // One failed file gives one message, and the window still closes.
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(lines("cardleft.opt"), QStringList{"2"});
    QStringList log;
    for (const QString& f : QDir(home.file(QStringLiteral("Log"))).entryList(QDir::Files))
        log << Cp949::decode(home.read(QStringLiteral("Log/") + f));
    // The log entry names the window and the handler, separated by a tab.
    EXPECT_TRUE(log.join(QString()).contains(QStringLiteral("Card\tCommand1_Click")));
}

TEST_F(frmCardTest, DraggedBoxesTakeTheirCompanionsAndAResizePutsThemBack) {
    auto w = open();
    w->PicJul[4]->move(6000, 4700);
    // Moving the box in code sends no mouse event, so the handler that brings its companion along
    // is called by hand.
    w->PicJul_MouseMove(4);
    EXPECT_NEAR(leftTwips(w->Text1_[4]), 6000 + 3375 + 30, 15);
    EXPECT_NEAR(topTwips(w->Text1_[4]), 4700, 15);
    w->PicJul[0]->move(5000, 3700);
    w->PicJul_MouseMove(0);
    EXPECT_NEAR(topTwips(w->ChkSendMan[1]), 3700 - 285 - 30, 15);
    w->Text1_[7]->setText("70");
    // A resize restores the values from the opening: box 4 goes back to 5640 and the typed 70
    // becomes 50 again.
    w->Form_Resize();
    EXPECT_DOUBLE_EQ(w->PicJul[4]->Left(), 5640);
    EXPECT_EQ(w->Text1(7), QStringLiteral("50"));
}

TEST_F(frmCardTest, CardsAreMovedByTheFeedOnAPrinterAndStandAsPreviewedOnTheirPdfPage) {
    // The renderers are kept in a global registry, which is why Print9 is taken out again at the
    // end of the test.
    registerEnvelopeRenderers();
    auto w = open();
    w->txtMan_->setText("2");
    w->ChkJung->setChecked(true);
    PageModel page;
    page.host = &host;
    page.cboFontName = QStringLiteral("굴림체");
    page.cboFontSize = {"10", "10", "11", "12", "10"};
    page.SizeChange();
    page.psPaginate();
    // The same pages go to both surfaces, so differences in position come from the surface and its
    // page setup.
    const auto printAll = [&](printing::PageSurface& paper) { drawAllPages(page, paper); };
    constexpr double kFeed = 92.7;  // 좌: the card's place in the printer's feed

    // A printer takes the card sideways, 92.7 mm down its feed; the caption
    // stands 5 mm above line 0.
    printing::PageSetup setup;
    page.psPageSetup(setup);
    EXPECT_EQ(setup.orientation, printing::Orientation::Landscape);
    printing::RecordingSurface fed;
    printAll(fed);
    std::vector<QPointF> caption, phrase;
    for (const printing::RecordedCall& c : fed.only(printing::RecordedCall::Text)) {
        // Recorded positions are in twips; 56.7 twips make a millimetre.
        if (c.text.startsWith(QStringLiteral("받는"))) caption.push_back(c.at.topLeft() / 56.7);
        if (c.text.startsWith(QStringLiteral("정"))) phrase.push_back(c.at.topLeft() / 56.7);
    }
    ASSERT_EQ(caption.size(), 2u);
    EXPECT_NEAR(caption[0].x(), 87.88, 0.6);
    EXPECT_NEAR(caption[0].y(), 159.99 - 5, 1.2);
    ASSERT_FALSE(phrase.empty());
    // The phrase's own top is 80 mm, the default in txtJung[2]. On the printer the feed is added:
    // 80 + 92.7 = 172.7 mm.
    EXPECT_NEAR(phrase[0].y(), 80 + kFeed, 1.2);

    // A PDF is the envelope itself, upright as the preview shows it.
    const QString pdf = home.file(QStringLiteral("cards.pdf"));
    printing::PageSetup own;
    page.pdfPageSetup(own);
    printing::PrinterSurface paper;
    paper.setPdfFile(pdf);
    paper.applyPageSetup(own);
    printAll(paper);
    // The PDF has to be finished before it is read back.
    ASSERT_TRUE(paper.end());
    EXPECT_EQ(pdfPageCount(pdf), 2);
    const QSizeF size = pdfPageSize(pdf);
    EXPECT_NEAR(size.width(), page.PicWorkerWidth, 0.5);
    EXPECT_NEAR(size.height(), page.PicWorkerHeight, 0.5);
    std::vector<PdfWord> captionWords, phraseWords;
    for (const PdfWord& word : pdfWords(pdf)) {
        if (word.text == QStringLiteral("받는")) captionWords.push_back(word);
        if (word.text == QStringLiteral("정")) phraseWords.push_back(word);
    }
    ASSERT_EQ(captionWords.size(), 2u);
    const double o = printing::kNoPrinterOriginMm;
    EXPECT_NEAR(captionWords[0].mm.left(), o + 87.88, 0.6);
    // Without the feed the caption stands at 159.99 - 5 - 92.7 = 62.29 mm from the origin.
    EXPECT_NEAR(captionWords[0].mm.top(), o + 159.99 - 5 - kFeed, 1.2);
    ASSERT_FALSE(phraseWords.empty());
    EXPECT_NEAR(phraseWords[0].mm.top(), o + 80, 1.2);
    // The page is 114.3 mm high, so a phrase still moved by the feed, at 172.7 mm, would be off
    // the paper.
    EXPECT_LT(phraseWords[0].mm.bottom(), page.PicWorkerHeight);
    Renderers::remove(QStringLiteral("Print9"));
}

TEST_F(frmCardTest, LayoutsSaveAndOpenByName) {
    ScriptedFileDialog dialogs;
    auto w = open();
    w->Text1_[5]->setText("20");
    w->PicJul[1]->move(5000, 4000);
    gMarkTop = QStringLiteral("22");
    const QString path = home.file(QStringLiteral("인쇄폼저장/일반봉투/카드1"));
    dialogs.choose(path);
    // Menu entry 1 saves and entry 0 opens. The name was chosen without an ending, so .txt is
    // added to it, and the title shows the full path.
    w->mnuFileOpen[1]->trigger();
    const QString saved = path + QStringLiteral(".txt");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("일반봉투,카드,엽서 인쇄-") + saved);
    ASSERT_EQ(SettingsFile::readLines(saved).size(), 32);

    // Changed since: opening puts the layout back, but not the honorific,
    // the phrase, the feed position or the count.
    w->Text1_[5]->setText("1");
    w->PicJul[1]->move(4980, 3960);
    gMarkTop = QStringLiteral("15");
    // Box 4 takes the honorific from this global when the layout is opened, not from the saved
    // file.
    gHonor = QStringLiteral("귀하");
    w->OptPos_[2]->setChecked(true);
    w->ChkJung->setChecked(true);
    w->txtMan_->setText("9");
    // Taken before typing, to show that opening a layout reloads the sender from the store.
    const QString stored = w->FrameSend->txtSend[0]->text();
    w->FrameSend->txtSend[0]->setText(QStringLiteral("입력중"));
    dialogs.choose(saved);
    w->mnuFileOpen[0]->trigger();
    EXPECT_EQ(w->FrameSend->txtSend[0]->text(), stored);  // typed sender lines are dropped
    EXPECT_EQ(w->Text1(5), QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(w->PicJul[1]->Left(), 5000);
    EXPECT_EQ(gMarkTop, QStringLiteral("22"));
    EXPECT_EQ(w->Text1(4), QStringLiteral("귀하"));
    EXPECT_TRUE(w->OptPos(2));
    EXPECT_TRUE(w->ChkJung->isChecked());
    EXPECT_EQ(w->txtMan(), QStringLiteral("9"));

    // A short file applies its lines and keeps the rest.
    SettingsFile::writeLines(saved, {"x", "33"});
    dialogs.choose(saved);
    w->mnuFileOpen[0]->trigger();
    EXPECT_EQ(w->Text1(5), QStringLiteral("33"));
    EXPECT_EQ(w->Text1(6), QStringLiteral("90"));
    EXPECT_DOUBLE_EQ(w->PicJul[1]->Left(), 5000);
}

}  // namespace
