/*
 * Checks the payment certificate window, which makes one page for each selected member, from the
 * host's data through to the texts on screen and the words in a printed PDF. The window asks its
 * host for a member by selection number, fills texts() from that member and the dues in the
 * database, and draws them on screen or on paper. Settings, tables and selection have to be in
 * place before the window is constructed, because it loads its first page there. Several globals
 * are given telltale values beforehand so that the tests can see the window change them.
 */
#include "dues/frmPrintJun.h"

#include "LayoutCheck.h"
#include "MemberFixture.h"
#include "PdfReader.h"
#include "TestSupport.h"
#include "dues/PayCertificate.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/Printers.h"
#include "platform/printing/RecordingSurface.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shared/MemberState.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gmock/gmock.h>
#include <map>
#include <gtest/gtest.h>

namespace {

// Stands in for the member list: it serves a fixed selection and records each move, along with
// whether gBusy was set at that moment.
struct FakeHost : PayCertificateHost {
    dao::Database db;
    QVector<CertificateMember> selected;
    QVector<int> moves;  // the selection numbers the list was moved to
    // Starts true, so a false seen later proves that a move took place with gBusy cleared.
    bool busyAtMove = true;

    dao::Database& memberDb() override { return db; }
    int selectedCount() override { return static_cast<int>(selected.size()); }
    std::optional<CertificateMember> moveToSelected(int n) override {
        moves.push_back(n);
        busyAtMove = gBusy;
        // Selection numbers start at 1. A number out of range yields a default-constructed member,
        // not an empty optional, because QVector::value() falls back to one.
        return selected.value(n - 1);
    }
    QDate periodFrom() override { return QDate(2024, 3, 1); }
    // The period counts whole months: with May 1 as its end, a payment of 2024.05.31 is still in
    // and one of 2024.06.01 is out.
    QDate periodTo() override { return QDate(2024, 5, 1); }
    QDate workingDate() override { return QDate(2024, 7, 9); }
};

struct PrintJunWindow : ::testing::Test {
    PrintJunWindow() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        setInstallSetting(QStringLiteral("certificate/signer"), QStringLiteral("홍길동수"));
        setInstallSetting(QStringLiteral("certificate/address"), QStringLiteral("서울시 중구 1"));
        setInstallSetting(QStringLiteral("certificate/number"), QStringLiteral("123-45-67890"));
        host.db = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
        fixture::createMemberTables(host.db);
        // Member 7 has one payment on the last day that counts and one on the day after, so the
        // first test covers both sides of the limit.
        fixture::addDues(host.db, 7, 2024, 2, 2345678, 1, QStringLiteral("2024.05.31"));
        fixture::addDues(host.db, 7, 2024, 3, 1000, 1, QStringLiteral("2024.06.01"));
        fixture::addDues(host.db, 8, 2024, 3, 5000, 1, QStringLiteral("2024.04.02"));
        // Set so that the opening test can see the window clear it.
        gBusy = true;
    }
    // Fills the selection with members 7 and 8 in turn, so three entries give 7, 8, 7. Member 7
    // has only a home address, with a single space as a company line to show that white space
    // counts as blank. Member 8 has only a company address.
    void select(int count) {
        const CertificateMember a{7, "A-7", "김철수", "650101", "0", " ", "", "자택", "101호"};
        const CertificateMember b{8, "A-8", "이영희", "700202", "1", "회사", "2층", "", ""};
        for (int i = 0; i < count; ++i) host.selected.push_back(i % 2 ? b : a);
    }
    // Prints to a fixed file and returns its path. The previous output is removed first, so a file
    // found afterwards comes from this run, and the surface is destroyed before the caller reads
    // it.
    QString printPdf(frmPrintJun& w) {
        const QString pdf = home.file(QStringLiteral("out.pdf"));
        QFile::remove(pdf);
        printing::PrinterSurface paper;
        paper.setPdfFile(pdf);
        w.printTo(paper);
        return pdf;
    }

    // The host's database is a file inside this folder, so home is declared first and outlives it.
    TempHome home;
    FakeHost host;
};

}  // namespace

TEST_F(PrintJunWindow, OpensOnTheFirstSelectedMemberAtItsLayout) {
    select(2);
    gSql = QStringLiteral("Select 1");
    frmPrintJun w(host);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("납입증명서"));
    EXPECT_TRUE(gSql.isEmpty());
    EXPECT_FALSE(gBusy);
    EXPECT_EQ(w.gLblPage->text(), QStringLiteral("Page : 1"));
    EXPECT_EQ(w.pageCount(), 2);
    // Two pages are known, but only the first member has been fetched; others are fetched when
    // their page is turned to.
    EXPECT_EQ(host.moves, QVector<int>{1});
    const CertificatePage::Texts& t = w.texts();
    EXPECT_EQ(t.labels[0], QStringLiteral("A-7"));
    EXPECT_EQ(t.labels[3], QStringLiteral("자택 101호"));  // company lines blank: the home address
    EXPECT_EQ(t.labels[4], QStringLiteral("2024.05.31"));
    EXPECT_EQ(t.labels[5], QStringLiteral("      2,345,678"));
    EXPECT_TRUE(t.labels[6].isEmpty());  // 2024.06.01 lies past May
    // Label 28 is the total. It leaves out the 1000 paid in June.
    EXPECT_EQ(t.labels[28], QStringLiteral("      2,345,678"));
    EXPECT_EQ((std::array{t.labels[29], t.labels[30], t.labels[31]}), (std::array<QString, 3>{"2024", "07", "09"}));
    // A four-character signer is spread over three boxes, the first taking two characters.
    EXPECT_EQ((std::array{t.labels[32], t.labels[33], t.labels[34]}), (std::array<QString, 3>{"홍길", "동", "수"}));
    EXPECT_EQ(t.asOf, QStringLiteral("(2024년 07월 09일 현재)"));
    EXPECT_EQ(t.issuerAddress, QStringLiteral("서울시 중구 1"));
    EXPECT_EQ(w.xTxtFont->text(), QStringLiteral("굴림"));
    EXPECT_TRUE(w.xChkIn->isChecked());
    EXPECT_EQ(w.cmdPage[3]->geometry().top(), twipsToPx(8760));
    // A4 at 96 dots an inch, moved 10 mm a step of the bar.
    EXPECT_EQ(w.PicWorker->size(), twipsSize(11906, 16839));
    // 30 steps of 10 mm cover 300 mm, just over the 297 mm height of the sheet.
    EXPECT_EQ(w.VScroll1->maximum(), 30);
    EXPECT_EQ(w.VScroll1->singleStep(), 2);
    w.VScroll1->setValue(3);
    // Three steps are 30 mm; at 56.7 twips a millimetre that is 1701 twips, and the page moves up,
    // hence the minus sign.
    EXPECT_EQ(w.PicWorker->y(), twipsToPx(-30 * 56.7));

    layout::show(w);
    // The page is larger than its viewport and scrolls in it.
    EXPECT_THAT(layout::problems(&w, {}, {w.PicWorker}), ::testing::IsEmpty());
}

TEST_F(PrintJunWindow, PagingStopsAtBothEndsAndOneMemberDisablesIt) {
    select(3);
    frmPrintJun w(host);
    // Button 1 steps back, 2 steps on and 3 goes to the last page. The handlers are called
    // directly, so the limits are tested in them and not through a disabled button.
    w.cmdPage_Click(1);  // before the first: stays
    EXPECT_EQ(w.page(), 1);
    w.cmdPage_Click(3);
    EXPECT_EQ(w.page(), 3);
    EXPECT_EQ(w.gLblPage->text(), QStringLiteral("Page : 3"));
    w.cmdPage_Click(2);  // past the last: stays
    EXPECT_EQ(w.page(), 3);
    EXPECT_EQ(w.texts().labels[1], QStringLiteral("김철수"));
    w.cmdPage_Click(1);
    EXPECT_EQ(w.texts().labels[1], QStringLiteral("이영희"));
    EXPECT_EQ(w.texts().labels[3], QStringLiteral("회사 2층"));  // home lines blank: the company address
    EXPECT_FALSE(host.busyAtMove);

    host.selected.resize(1);
    frmPrintJun single(host);
    for (QPushButton* b : single.cmdPage) EXPECT_FALSE(b->isEnabled());
}

TEST_F(PrintJunWindow, PrintsEveryPageAndReturnsToThePageShown) {
    select(2);
    frmPrintJun w(host);
    // Printing starts from the last page, so ending on page 2 again is a real check that printing
    // restores the page.
    w.cmdPage_Click(3);
    const QString pdf = printPdf(w);
    ASSERT_EQ(pdfPageCount(pdf), 2);
    EXPECT_EQ(w.page(), 2);
    EXPECT_EQ(w.texts().labels[1], QStringLiteral("이영희"));
    EXPECT_NEAR(pdfPageSize(pdf).width(), 210, 1);
    const QStringList first = pdfPageWords(pdf, 1);
    EXPECT_THAT(first, ::testing::Contains(QStringLiteral("김철수")));
    EXPECT_THAT(first, ::testing::Contains(QStringLiteral("2,345,678")));
    EXPECT_THAT(pdfPageWords(pdf, 2), ::testing::Contains(QStringLiteral("5,000")));
    // The name stands where the page puts it, in the page's own twips.
    for (const PdfWord& word : pdfWords(pdf))
        if (word.page == 1 && word.text == QStringLiteral("김철수")) {
            // Twips become millimetres at 56.7 to one: 4140 is about 73 mm from the left and 2970
            // about 52 mm from the top, both counted from the printer origin. That the name is on
            // the page was checked above; this loop checks only its place.
            EXPECT_NEAR(word.mm.left(), printing::kNoPrinterOriginMm + 4140 / 56.7, 1.5);
            EXPECT_NEAR(word.mm.top(), printing::kNoPrinterOriginMm + 2970 / 56.7, 2.5);
        }

    w.xChkCurrent->setChecked(true);
    // The window still stands on page 2, so the single sheet must carry that member's name.
    EXPECT_EQ(pdfPageCount(printPdf(w)), 1);
    EXPECT_THAT(pdfPageWords(printPdf(w), 1), ::testing::Contains(QStringLiteral("이영희")));
}

TEST_F(PrintJunWindow, SevenAndEightDigitAmountsStayInsideTheirBoxes) {
    fixture::addDues(host.db, 9, 2024, 3, 1250000, 1, QStringLiteral("2024.03.10"));
    fixture::addDues(host.db, 9, 2024, 4, 12500000, 1, QStringLiteral("2024.04.10"));
    fixture::addDues(host.db, 9, 2024, 5, 1000, 1, QStringLiteral("2024.05.10"));
    host.selected.push_back(CertificateMember{9, "A-9", "박민수", "", "0", "", "", "자택", ""});
    frmPrintJun w(host);
    // Each amount is paired with its label index. Payments fill labels 5, 7 and 9, and label 28
    // holds their sum: 1,250,000 + 12,500,000 + 1,000 = 13,751,000.
    const std::map<QString, int> boxes = {{"1,250,000", 5}, {"12,500,000", 7}, {"1,000", 9}, {"13,751,000", 28}};
    for (const auto& [amount, label] : boxes) EXPECT_EQ(w.texts().labels[label].trimmed(), amount);

    // On the window: every amount drawn no wider than its box.
    printing::RecordingSurface screen;
    CertificatePage::draw(screen, w.texts(), CertificatePage::Target::Screen, w.xTxtFont->text(), nullptr);
    int seen = 0;
    for (const printing::RecordedCall& c : screen.only(printing::RecordedCall::Text)) {
        const auto box = boxes.find(c.text.trimmed());
        if (box == boxes.end()) continue;
        ++seen;
        // The ruler takes the font, size and weight recorded with the call, so a text drawn at a
        // reduced size is measured at that size. The whole text is measured, leading blanks
        // included.
        printing::RecordingSurface ruler;
        ruler.setFontName(c.state.fontName);
        ruler.setFontSize(c.state.fontSize);
        ruler.setBold(c.state.bold);
        EXPECT_LE(ruler.textWidth(c.text), CertificatePage::kLabels[box->second].width) << c.text.toStdString();
    }
    // Without this count the loop would also pass if it matched none of the amounts.
    EXPECT_EQ(seen, 4);

    // On paper (bold, so wider still): the digits lie inside the box, and an
    // amount that fits keeps the box's own size.
    w.xChkCurrent->setChecked(true);
    const std::vector<PdfWord> words = pdfWords(printPdf(w));
    double dateHeight = 0;
    std::map<QString, QRectF> printed;
    for (const PdfWord& word : words) {
        // The date serves as the yardstick for text at normal size: "1,000" must print as high as
        // it does, while "12,500,000" must print lower, having been shrunk to fit.
        if (word.text == QStringLiteral("2024.03.10")) dateHeight = word.mm.height();
        if (boxes.count(word.text)) printed[word.text] = word.mm;
    }
    // Stops here if an amount is absent, since operator[] below would quietly insert an empty
    // rectangle for it.
    ASSERT_EQ(printed.size(), 4u);
    for (const auto& [amount, label] : boxes) {
        const CertificateLabel& l = CertificatePage::kLabels[label];
        // Label boxes are in twips from the page origin, so they are converted and shifted before
        // being compared with the PDF's millimetres.
        EXPECT_GE(printed[amount].left(), printing::kNoPrinterOriginMm + l.left / 56.7) << amount.toStdString();
        EXPECT_LE(printed[amount].right(), printing::kNoPrinterOriginMm + (l.left + l.width) / 56.7) << amount.toStdString();
    }
    EXPECT_NEAR(printed["1,000"].height(), dateHeight, 0.05);
    EXPECT_LT(printed["12,500,000"].height(), dateHeight);
}

TEST_F(PrintJunWindow, NoMemberShowsTheEmptyFormAndPrintsNothingButTheCurrentPage) {
    frmPrintJun w(host);
    EXPECT_EQ(w.pageCount(), 0);
    for (QPushButton* b : w.cmdPage) EXPECT_FALSE(b->isEnabled());
    for (const QString& l : w.texts().labels) EXPECT_TRUE(l.isEmpty());
    EXPECT_TRUE(host.moves.isEmpty());
    // With no pages to go through, the job leaves no file at all, not an empty one.
    EXPECT_FALSE(QFile::exists(printPdf(w)));
    // The current page is then the blank form, which can still be printed, heading included.
    w.xChkCurrent->setChecked(true);
    const QString pdf = printPdf(w);
    ASSERT_EQ(pdfPageCount(pdf), 1);
    EXPECT_THAT(pdfPageWords(pdf, 1), ::testing::Contains(QStringLiteral("납입증명서")));
}

TEST_F(PrintJunWindow, PrintWithoutAPrinterSaysSoAndAJobThatCannotStartIsAnError) {
    select(1);
    frmPrintJun w(host);
    ScriptedUi boxes;
    // A default hook stands for a machine with no printers. It is process-wide, so it is reset
    // straight after the click.
    printing::testPrinters = printing::PrinterListHook{};
    w.CmdPrint->click();
    printing::testPrinters.reset();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("설치된 프린터가 없습니다")});
    // A PDF the job cannot open: the page never starts, which is reported.
    printing::PrinterSurface paper;
    paper.setPdfFile(home.file(QStringLiteral("no such folder/out.pdf")));
    w.printTo(paper);
    // The count includes the box from the first half, so the failed job adds exactly one.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("프린터 오류입니다"));
}

TEST_F(PrintJunWindow, ClosingWritesTheSettingsBack) {
    {
        frmPrintJun w(host);
        w.xTxtFont->setText(QStringLiteral("바탕"));
        w.xTxtName->setText(QStringLiteral("박서준"));
        // The seal box opens ticked, so one click clears it.
        w.xChkIn->click();
        w.reject();
    }
    // Read after the window is gone, so the values can only come from what it saved.
    const PayCertificate::Settings s = PayCertificate::load();
    EXPECT_EQ(s.font, QStringLiteral("바탕"));
    EXPECT_EQ(s.signer, QStringLiteral("박서준"));
    EXPECT_FALSE(s.seal);
}
