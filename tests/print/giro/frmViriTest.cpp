/*
 * Drives the frmViri window through its widgets and click handlers and checks the settings it
 * saves, the slips it prints, the payment file and the account workbooks. Printing narrows the
 * host's selection to the members owing the chosen month, then calls the showPreview hook, which
 * the tests replace to look at the state at that moment. ViriPrintTest supplies the database, the
 * list and a window ready to print, and later fixtures build on it. Month indexes count from zero,
 * so 2 is March. Globals such as gRsWork, gDocKind and the registered renderers outlive a test and
 * have to be put back.
 */
#include "print/giro/frmViri.h"

#include "CupsQueue.h"
#include "PdfReader.h"
#include "WorkbookCheck.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/RecordingSurface.h"
#include "platform/sys/Sys.h"
#include "print/engine/DocKinds.h"
#include "print/engine/Renderers.h"
#include "print/engine/frmBomPrn.h"
#include "print/envelopes/Print13.h"
#include "print/labels/frmPLabelA4.h"
#include "print/giro/Print15.h"
#include "print/giro/Print15Old.h"

#include "LayoutCheck.h"
#include "MemberFixture.h"
#include "PlainPrintWindows.h"
#include "ScriptedFileDialog.h"
#include "TestSupport.h"
#include "platform/text/Cp949.h"
#include "shared/Account.h"
#include "shared/AppTitle.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/PrintEnv.h"
#include "shared/GiroCarryOver.h"
#include "shared/ScratchDb.h"
#include "shared/UserInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTabWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QProcess>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gmock/gmock.h>
#include "shared/GiroCarryOver.h"
#include "shared/ScratchDb.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The captions hold blanks between their letters while the layout rows expect 001 성명 and 009 회사명,
// so the tests also prove that the window removes those blanks.
class Screen : public ViriScreen {
public:
    QString fieldCaption(int n) const override {
        if (n == 1) return QStringLiteral("성 명");
        if (n == 9) return QStringLiteral("회 사 명");
        return QStringLiteral("항목%1").arg(n);
    }
    QString workYear() const override { return year; }
    QString year = QStringLiteral("2024");
};

class frmViriTest : public ::testing::Test {
protected:
    // Gm::GetDir() runs before gAppPath is used for the options folder. The user set here is one
    // for whom the account buttons stay hidden.
    frmViriTest() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        gUserId = QStringLiteral("tester");
        gUserInfo[0] = QStringLiteral("우리모임");
    }
    ~frmViriTest() override { gUserId.clear(); gUserInfo[0].clear(); }
    // The window gets no print host here, which is enough for settings and layout. It is shown
    // because the geometry and visibility checks need a visible window.
    std::unique_ptr<frmViri> open(int style) {
        auto w = std::make_unique<frmViri>(screen, style);
        layout::show(*w);
        return w;
    }
    // Each layout row becomes one string of top, left and content, such as 20/100/지로번호, so that
    // order and values are compared together.
    QStringList contents(frmViri& w) {
        QStringList l;
        for (const GiroLayoutRow& r : w.settings().layout) l << r.top + "/" + r.left + "/" + r.content;
        return l;
    }
    void put(const QString& rel, const QString& text) { home.write(rel, Cp949::encode(text)); }
    TempHome home;
    ScriptedUi ui;
    Screen screen;
};

TEST_F(frmViriTest, EachStyleOpensWithTheDefaultLayoutAndSavesOnClose) {
    // The styles share one home folder, so each must keep to its own files and still start with
    // the default layout.
    for (int style = 0; style < 3; ++style) {
        auto w = open(style);
        EXPECT_THAT(layout::problems(w.get(), {{w->txtInput, w->cboItem}, {w->xTxtOver}, {w->txtPersent}}),
                    ::testing::IsEmpty());
        EXPECT_THAT(layout::problemsOnScreen(*w, {1366, 768}, {{w->txtInput, w->cboItem}, {w->xTxtOver}, {w->txtPersent}}),
                    ::testing::IsEmpty());
        EXPECT_EQ(gPrintWindows.frmViri, w.get());
        const QStringList rows = contents(*w);
        ASSERT_EQ(rows.size(), 21);
        EXPECT_EQ(rows.first(), QStringLiteral("20/20/지로번호"));
        EXPECT_EQ(rows.at(1), QStringLiteral("20/100/지로번호"));
        EXPECT_EQ(rows.at(3), QStringLiteral("30/20/001 성명"));
        EXPECT_EQ(rows.last(), QStringLiteral("80/180/납기후 금액"));
        EXPECT_EQ(w->cboItem->count(), 86);
        EXPECT_TRUE(w->optPaper(1));
        EXPECT_EQ(w->txtHeight(), QStringLiteral("88.92"));
        EXPECT_TRUE(w->xOptOcr(0));
        EXPECT_FALSE(w->txtLeftOcr->isVisible());
        w->close();
        // Style 0 has no number in its file names: 간격등.opt, against 간격등1.opt for style 1.
        const QString n = style ? QString::number(style) : QString();
        for (const QString& f : {"간격등" + n + ".opt", "항목정의" + n + ".opt", "옵션/OCR위치" + n + ".opt",
                                 "옵션/PrnSu2" + n + ".opt", "지로/viri" + n + ".mdb"})
            EXPECT_TRUE(QFile::exists(home.file(f))) << f.toStdString();
    }
    // Closing has to clear the registered window, since other code finds the open window through
    // this pointer.
    EXPECT_EQ(gPrintWindows.frmViri, nullptr);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(frmViriTest, SettingsGiveTypedValuesAndReopenShowsThem) {
    {
        auto w = open(1);
        w->xOptOcr_[1]->click();
        EXPECT_TRUE(w->txtLeftOcr->isVisible());
        w->txtOcr[0]->setText(QStringLiteral("6029158"));
        w->optPaper_[7]->setChecked(true);
        w->cboMonth->setCurrentIndex(2);
        w->xTxtHang[8]->setText(QStringLiteral("새상호"));
        const GiroSettings s = w->settings();
        EXPECT_EQ(s.kind, GiroKind::Ocr);
        EXPECT_EQ(s.txtOcr0, QStringLiteral("6029158"));
        EXPECT_EQ(s.paper, 7);
        EXPECT_EQ(s.xTxtHang[8], QStringLiteral("새상호"));
        // This button saves and closes. The block then destroys the window, so the second one can
        // only know the values from the files.
        w->Command1_Click(0);
    }
    auto w = open(1);
    EXPECT_TRUE(w->xOptOcr(1));
    EXPECT_TRUE(w->optPaper(7));
    EXPECT_EQ(w->cboMonth->currentIndex(), 2);
    EXPECT_EQ(w->txtOcr[0]->text(), QStringLiteral("6029158"));
    EXPECT_EQ(w->xTxtHang[8]->text(), QStringLiteral("새상호"));
    // The date was never entered: it follows from the year 2024 and the restored month index 2.
    EXPECT_EQ(w->xDtTax->date(), QDate(2024, 3, 25));
}

TEST_F(frmViriTest, OcrLineReadsTheLoadedWindow) {
    // The giro number and the month come from the open window, not from the arguments, so without
    // a window the line cannot be made.
    EXPECT_THROW(pfOCR(QStringLiteral("1005"), QStringLiteral("12000")), AppError);
    auto w = open(0);
    w->txtOcr[0]->setText(QStringLiteral("6029158"));
    w->cboMonth->setCurrentIndex(2);
    // The code 1005 is followed by 202403 and one more digit, 0; the amount 12000 is followed by
    // 3. Blanks pad the shorter fields, which keeps the line at 50 characters.
    EXPECT_EQ(pfOCR(QStringLiteral("1005"), QStringLiteral("12000")),
              QStringLiteral("<6029158+          +10052024030+     +120003< <11<"));
}

TEST_F(frmViriTest, ButtonsCheckTheGiroNumberAndStoreIt) {
    fixture::openMemberFolder(home.path());
    {
        auto w = open(0);
        // The window opens with the other option chosen; the number is checked here with the OCR
        // option on.
        w->xOptOcr_[1]->click();
        w->txtOcr[0]->setText(QString());
        // With an empty number both buttons refuse with a message, hence two texts, and the window
        // stays open.
        w->Command1_Click(0);
        w->Command1_Click(1);
        ASSERT_EQ(ui.texts().size(), 2);
        EXPECT_EQ(ui.texts().at(1), QStringLiteral("지로용지의 지로번호를 입력 해주세요"));
        EXPECT_TRUE(w->isVisible());
        // Six digits are too few to print, yet the number is stored in viriAdd, and the closing
        // button accepts it.
        w->txtOcr[0]->setText(QStringLiteral("602915"));
        w->Command1_Click(1);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("지로번호를 정확하게 입력해 주세요"));
        EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT ViriNo FROM viriAdd")).toString(), QStringLiteral("602915"));
        w->Command1_Click(0);
        EXPECT_FALSE(w->isVisible());
    }
    gDbMember.Close();
}

// Member 1 owes March, member 2 has paid it and member 3 owes only February. A print for March
// therefore keeps member 1 alone, and one that counts arrears keeps 1 and 3.
class ViriPrintTest : public frmViriTest {
protected:
    ViriPrintTest() {
        fixture::openMemberFolder(home.path());
        Gm::GetDir();  // the program folder with its closing separator, for the settings files
        for (int m = 1; m <= 3; ++m) fixture::addMember(gDbMember, m);
        fixture::addDues(gDbMember, 1, 2024, 2, 10000, 0);
        fixture::addDues(gDbMember, 2, 2024, 2, 10000, 1);
        fixture::addDues(gDbMember, 3, 2024, 1, 10000, 0);
        list = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"));
        for (int i = 0; i < list.RecordCount(); ++i) host.selected << list.BookmarkAt(i);
        host.list = &list;
        host.tag = QStringLiteral("2");
        // The global points at a member of this fixture, so the destructor must clear it before
        // the list goes.
        gRsWork = &list;
    }
    // The order matters: first the pointer to the list, then the list, then the database the list
    // reads from.
    ~ViriPrintTest() override {
        gRsWork = nullptr;
        list = dao::Recordset();
        gDbMember.Close();
    }
    // Gives a window whose settings pass the print checks: OCR with a seven-digit number, March,
    // and a 5 in the percent box. The hook opens no preview but notes how many members were left
    // and whether the program was still marked busy. A test may replace the hook after this call.
    std::unique_ptr<frmViri> ready() {
        auto w = std::make_unique<frmViri>(screen, 0, &host);
        layout::show(*w);
        w->xOptOcr_[1]->click();
        w->txtOcr[0]->setText(QStringLiteral("6029158"));
        w->cboMonth->setCurrentIndex(2);
        w->txtPersent->setText(QStringLiteral("5"));
        w->showPreview = [this](PrintHost* h, QWidget*) {
            previewed = h->selectedCount();
            busyInPreview = gBusy;
        };
        return w;
    }
    // Reading the numbers moves the list's current record from bookmark to bookmark. The result
    // keeps the order of the selection.
    QVector<qint64> selectedMembers() {
        QVector<qint64> out;
        for (const dao::Bookmark& b : host.selected) {
            list.setBookmark(b);
            out << list.Value(QStringLiteral("codeman")).toLongLong();
        }
        return out;
    }
    dao::Recordset list;
    SelectionHost host;
    // -1 means that no preview was opened, which differs from a preview with 0 members.
    long previewed = -1;
    // Starts as true so that the check for false passes only if the hook really ran while gBusy
    // was off.
    bool busyInPreview = true;
};

TEST_F(ViriPrintTest, PrintNarrowsTheSelectionAndShowsThePreview) {
    auto w = ready();
    w->Command1_Click(1);
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_EQ(previewed, 1);
    EXPECT_FALSE(busyInPreview);
    EXPECT_EQ(selectedMembers(), (QVector<qint64>{1}));
    EXPECT_TRUE(w->isVisible());
    // Member 2 left the selection, but the dues in the database must stay.
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 2), 1);

    // With an arrears item the member unpaid in February stays too; the
    // editor is left on that item.
    host.selected.clear();
    // The first print left only member 1 selected, so all three are selected again.
    for (int i = 0; i < list.RecordCount(); ++i) host.selected << list.BookmarkAt(i);
    w->txtTop->setText(QStringLiteral("5"));
    w->txtLeft->setText(QStringLiteral("5"));
    w->cboItem->setCurrentIndex(w->cboItem->findText(QStringLiteral("미수금액")));
    w->cboItem_Click();
    // Button 0 adds the row, 1 changes the current row and 2 deletes it.
    w->CmdButton_Click(0);
    w->Command1_Click(1);
    EXPECT_EQ(selectedMembers(), (QVector<qint64>{1, 3}));
    EXPECT_EQ(w->settings().layout.at(w->Data1()->AbsolutePosition()).content, QStringLiteral("미수금액"));
}

TEST_F(ViriPrintTest, ASlipWhoseAmountOrOcrLineCannotBeMadeIsNamedBeforeAnythingPrints) {
    // Gives names and codes that the messages can quote: member 1 becomes 회원1 with code 101.
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 성명 = '회원' || codeman, 참고14 = '10' || codeman"));
    list.Requery();
    struct Case {
        const char* what;
        qint64 march;       // member 1's dues of the print month
        qint64 february;    // member 3's unpaid month before it, counted by the arrears item
        const char* code1;  // member 1's 참고14
        bool arrearsItem;
        const char* said;   // nullptr: the preview opens
    };
    // The limit is the largest signed 32-bit number, 2147483647: exactly that much prints and one
    // more is refused. In the last arrears case 2100000000 is below the limit, but five percent
    // more makes 2205000000. Arrears are counted for member 3, so that member is named and not
    // member 1.
    const Case cases[] = {
        {"the largest amount a slip holds", 2147483647, 10000, "101", false, nullptr},
        {"one won more", 2147483648, 10000, "101", false, "회원1 (101): 금액이 2,147,483,647원을 넘습니다"},
        {"arrears past it", 10000, 2147483000, "101", true, "회원3 (103): 금액이 2,147,483,647원을 넘습니다"},
        {"arrears that pass it with their fee", 10000, 2100000000, "101", true,
         "회원3 (103): 금액이 2,147,483,647원을 넘습니다"},
        {"a code too long for the line", 10000, 10000, "1234567890123456789", false,
         "회원1 (1234567890123456789): 고객코드가 OCR 줄에 들어가지 않습니다"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 금액 = ? WHERE 회원번호 = 1 AND 월 = 2"), {c.march});
        gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 금액 = ? WHERE 회원번호 = 3 AND 월 = 1"), {c.february});
        gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 참고14 = ? WHERE codeman = 1"), {QString::fromUtf8(c.code1)});
        // The list must be read again after the updates, and the bookmarks are taken from the
        // fresh rows.
        list.Requery();
        host.selected.clear();
        for (int i = 0; i < list.RecordCount(); ++i) host.selected << list.BookmarkAt(i);
        auto w = ready();
        if (c.arrearsItem) {
            w->txtTop->setText(QStringLiteral("5"));
            w->txtLeft->setText(QStringLiteral("5"));
            w->cboItem->setCurrentIndex(w->cboItem->findText(QStringLiteral("미수금액")));
            w->cboItem_Click();
            w->CmdButton_Click(0);
        }
        // Cleared only after the layout was edited, so what is counted comes from the print click
        // alone.
        ui.shown.clear();
        // The value belongs to the fixture and would otherwise carry over from the case before.
        previewed = -1;
        w->Command1_Click(1);
        if (!c.said) {
            EXPECT_TRUE(ui.texts().isEmpty());
            EXPECT_EQ(previewed, 1);
            continue;
        }
        EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("다음 회원의 지로용지는 인쇄할 수 없습니다.\r\n") + QString::fromUtf8(c.said)});
        EXPECT_EQ(previewed, -1);
        // Nothing printed: the selection is the clerk's again, not the members owing.
        EXPECT_EQ(selectedMembers(), (QVector<qint64>{1, 2, 3}));
        // The added row is still the current one. Deleting it keeps the arrears item out of the
        // layout that the next case's window loads.
        if (c.arrearsItem) w->CmdButton_Click(2);
    }
}

// Page 1 of the preview, printed on the queue by its name and saved as a
// PDF: the capture and the file hold the same words at the same places. The
// words' ink on the capture, in millimetres, goes into inked.
void printPageOneBothWays(frmBomPrn& preview, CupsQueue& queue, const QString& saved, std::vector<QRectF>& inked) {
    // Limits the output to pages 1 to 1, so the job and the file hold one page each.
    preview.Option1[2]->click();
    preview.txtPg[0]->setText(QStringLiteral("1"));
    preview.txtPg[1]->setText(QStringLiteral("1"));
    preview.xCboPrinter->setCurrentIndex(preview.xCboPrinter->findText(queue.name()));
    // If the queue is not in the box, findText gives -1 and nothing is selected; this check stops
    // before the job goes elsewhere.
    ASSERT_EQ(preview.xCboPrinter->currentText(), queue.name());
    preview.CmdPrint_Click();
    // The scripted answer must be in place before the click, because the file dialog opens inside
    // it.
    ScriptedFileDialog files;
    files.choose(saved);
    preview.CmdPdf_Click();
    const QString captured = queue.nextPdf();
    ASSERT_FALSE(captured.isEmpty()) << "no job came out of the queue";
    EXPECT_EQ(pdfPageCount(captured), 1);
    const QSizeF paper = pdfPageSize(captured);
    EXPECT_NEAR(paper.width(), 210, 0.5);
    EXPECT_NEAR(paper.height(), 297, 0.5);
    // The capture went through PostScript and lost its text's character
    // names: each word of the file is compared by its ink on both pages.
    const std::vector<PdfWord> words = pdfWords(saved);
    ASSERT_GE(words.size(), 5u);
    const int dpi = 300;
    // Both pages are drawn at the same resolution, so a pixel position means the same place on
    // each.
    const QImage want = pdfPageImage(saved, 1, dpi), got = pdfPageImage(captured, 1, dpi);
    ASSERT_EQ(got.size(), want.size());
    // From millimetres to pixels: 10 mm at 300 dpi is 118.1 and becomes 118.
    const auto px = [&](double mm) { return int(std::lround(mm / 25.4 * dpi)); };
    for (const PdfWord& w : words) {
        const QRectF& b = w.mm;
        // The word's box is widened by half a millimetre on each side, so that slightly shifted
        // ink is still found and measured.
        const QRect area(px(b.left() - 0.5), px(b.top() - 0.5), px(b.width() + 1), px(b.height() + 1));
        const QRect a = inkBox(want, area), g = inkBox(got, area);
        ASSERT_FALSE(a.isEmpty()) << w.text.toStdString();
        ASSERT_FALSE(g.isEmpty()) << w.text.toStdString();
        // 0.2 mm is about 2.4 pixels, so edges may differ by two whole pixels.
        const double tolerance = 0.2 / 25.4 * dpi;
        EXPECT_LE(std::abs(a.left() - g.left()), tolerance) << w.text.toStdString();
        EXPECT_LE(std::abs(a.top() - g.top()), tolerance) << w.text.toStdString();
        EXPECT_LE(std::abs(a.right() - g.right()), tolerance) << w.text.toStdString();
        EXPECT_LE(std::abs(a.bottom() - g.bottom()), tolerance) << w.text.toStdString();
        // The measured ink goes back to millimetres, the unit of the label layout it is compared
        // with.
        inked.push_back(QRectF(g.left() * 25.4 / dpi, g.top() * 25.4 / dpi, g.width() * 25.4 / dpi,
                               g.height() * 25.4 / dpi));
    }
}

TEST_F(ViriPrintTest, AGiroAndALabelPagePrintOnACupsQueueWhereThePdfPutsThem) {
    CupsQueue queue;
    if (!queue.unavailable().isEmpty()) GTEST_SKIP() << queue.unavailable().toStdString();
    // The tests' own printer list is dropped so that installedPrinters() names the real queue, as
    // checked next.
    printing::testPrinters.reset();
    ASSERT_TRUE(printing::installedPrinters().contains(queue.name()));

    // The renderer and the document kind must be set before the print click, which builds the
    // preview.
    registerGiroRenderer();
    gDocKind = dkGiro;
    auto w = ready();
    // A4 portrait, two slips a page, with the slips moved 15 mm left and the
    // OCR line onto the sheet: the amount at 180 mm and a line from 210 mm
    // would run off A4, and such a job is not sent.
    w->optPaper_[4]->click();
    w->txtLeftOcr->setText(QStringLiteral("40"));
    // The preview lives only inside this call, while Command1_Click is still running, and so it
    // sees the narrowed selection.
    w->showPreview = [&](PrintHost* h, QWidget* parent) {
        frmBomPrn preview(h, parent);
        preview.show();
        // Lets the shown preview handle its pending events before its controls are used.
        QApplication::processEvents();
        std::vector<QRectF> inked;
        preview.GiroLeftMargin = QStringLiteral("-15");
        printPageOneBothWays(preview, queue, home.file(QStringLiteral("giro.pdf")), inked);
    };
    w->Command1_Click(1);
    // Also catches a stop inside the helper, which would only have left the hook.
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("giro.pdf")))) << ui.texts().join(u'|').toStdString();
    // The giro window is closed before the label window takes over the same host.
    w.reset();
    Renderers::remove(QStringLiteral("Print15"));

    registerPrint13();
    gDocKind = dkLabelA4;
    // The label print reads these globals, so they get their default values instead of whatever an
    // earlier test left.
    gHonor = PrintEnvDefaults::honor;
    gAddrLines = PrintEnvDefaults::addrLines;
    gLineItem = PrintEnvDefaults::lineItem;
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 성명 = '홍길동' || codeman, 주소11 = '서울특별시 종로구', "
                                     "주소12 = '세종대로 209', 우편번호1 = '03154'"));
    // The list is replaced in the same variable, so the pointers in host.list and gRsWork stay
    // valid. The old bookmarks do not belong to the new recordset and are taken again.
    list = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"));
    host.selected.clear();
    for (int i = 0; i < list.RecordCount(); ++i) host.selected << list.BookmarkAt(i);
    QStringList captions;
    for (int i = 0; i < 34; ++i) captions << QStringLiteral("항목%1").arg(i);
    frmPLabelA4 labels(&host, captions);
    labels.show();
    // The label kind is chosen before the preview is created, because the pages are laid out from
    // it.
    labels.xCboKindLabel_->setCurrentIndex(7);
    {
        frmBomPrn preview(&host, &labels);
        preview.show();
        QApplication::processEvents();
        ASSERT_GT(preview.page.TotalPages, 0);
        std::vector<QRectF> inked;
        printPageOneBothWays(preview, queue, home.file(QStringLiteral("labels.pdf")), inked);
        // Each word's ink stands inside the label cell it starts in.
        const A4LabelLayout l = gA4LabelLayout();
        ASSERT_FALSE(inked.empty());
        for (const QRectF& ink : inked) {
            // The upper left corner of the ink picks the cell. std::floor turns a small negative
            // quotient such as -0.2 into -1, which the check refuses, while a plain cast would
            // make it cell 0.
            const double column = std::floor((ink.left() - l.C) / l.D), row = std::floor((ink.top() - l.A) / l.B);
            const QRectF cell(l.C + column * l.D, l.A + row * l.B, l.D, l.B);
            EXPECT_TRUE(column >= 0 && row >= 0 && cell.contains(ink))
                << ink.left() << "," << ink.top() << " outside the cell at " << cell.left() << "," << cell.top();
        }
    }
    // Removed only after the preview's block has ended, so no preview is left that could still ask
    // for it.
    Renderers::remove(QStringLiteral("Print13"));
    gDocKind = 0;
}

TEST_F(ViriPrintTest, NoTargetSaysSoAndKeepsTheWindowOnTheMonthWithTheSelectionAsItWas) {
    // With every due paid the narrowing finds nobody for any month.
    gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1"));
    auto w = ready();
    const QVector<dao::Bookmark> chosen = host.selected;
    ASSERT_EQ(chosen.size(), 3);
    w->activateWindow();
    w->Command1_Click(1);
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_EQ(ui.texts().at(0), QStringLiteral("해달월에 대상자가 없습니다. 금액이 입력되었는지 또는\r\n"
                                               "우측상단의 지로출력월이 맞는지 확인해 주시기 바랍니다"));
    EXPECT_EQ(previewed, -1);
    // The narrowing had already begun, so the clerk's own selection has to be put back in full and
    // in order.
    EXPECT_EQ(host.selected, chosen);
    EXPECT_EQ(host.moved, 2);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->focusWidget(), w->cboMonth);
    EXPECT_FALSE(gBusy);

    // Another month is chosen and printed without selecting again.
    gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 0 WHERE 회원번호 = 3"));
    w->cboMonth->setCurrentIndex(1);
    ui.shown.clear();
    w->Command1_Click(1);
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_EQ(previewed, 1);
    EXPECT_EQ(selectedMembers(), (QVector<qint64>{3}));
}

TEST_F(ViriPrintTest, PreviewDrawsTheSlipsOfTheNarrowedSelection) {
    registerGiroRenderer();
    gDocKind = dkGiro;
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 참고14 = '1005' WHERE codeman = 1"));
    auto w = ready();
    // Records the drawing calls instead of printing, so the text and font of each call can be
    // checked.
    printing::RecordingSurface rec;
    w->showPreview = [&](PrintHost* h, QWidget* parent) {
        frmBomPrn preview(h, parent);
        // The surface must be set before the pages are counted and drawn.
        preview.draw.PicWorker = &rec;
        preview.page.psPaginate();
        preview.drawPage();
    };
    w->Command1_Click(1);
    QString line;
    // Only text in the OCR font is joined, since the slip's other texts are recorded too and the
    // line may arrive in several pieces.
    for (const auto& c : rec.only(printing::RecordedCall::Text))
        if (c.state.fontName == QLatin1String("OCR-B-1")) line += c.text;
    EXPECT_EQ(line, QStringLiteral("<6029158+          +10052024030+     +100007< <11<"));
    Renderers::remove(QStringLiteral("Print15"));
    gDocKind = 0;
}

TEST_F(ViriPrintTest, CarryOverPrintFillsTheWorkTableBeforeThePreview) {
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 참고14 = '77' WHERE codeman = 1"));
    // Member 1 now owes March and April, which must give two rows in the work table.
    fixture::addDues(gDbMember, 1, 2024, 3, 20000, 0);
    auto w = ready();
    w->xChkOld_->setChecked(true);
    int rows = -1;
    QStringList keys;
    w->showPreview = [&](PrintHost*, QWidget*) {
        // Opened inside the hook because the table has to be complete by the time the preview
        // starts.
        dao::Database work = Gm::openScratchDb(giroCarryOverDbPath());
        rows = work.Scalar(QStringLiteral("SELECT count(*) FROM 임시")).toInt();
        // With 21 layout rows last is 22, so the column read is 필드21. It holds the member's code
        // with year and month: 77 and 202403 give 77202403.
        const int last = int(w->settings().layout.size()) + 1;
        work.ForEachRow(QStringLiteral("SELECT 필드%1, codeman FROM 임시").arg(last - 1), {},
                        [&](const QVariantList& v) { keys << v[0].toString() + u'/' + v[1].toString(); });
    };
    w->Command1_Click(1);
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u'|').toStdString();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(keys, (QStringList{QStringLiteral("77202403/1"), QStringLiteral("77202404/1")}));
}

TEST_F(ViriPrintTest, CarryOverPreviewDrawsASlipForEveryRow) {
    // Both renderers are registered because the test goes through the giro print and the
    // carry-over print, and both are removed at the end.
    registerGiroRenderer();
    registerGiroCarryOverRenderer();
    gDocKind = dkGiro;
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 참고14 = '1005' WHERE codeman = 1"));
    fixture::addDues(gDbMember, 1, 2024, 3, 20000, 0);
    auto w = ready();
    w->xChkOld_->setChecked(true);
    printing::RecordingSurface rec;
    long pages = 0;
    w->showPreview = [&](PrintHost* h, QWidget* parent) {
        frmBomPrn preview(h, parent);
        preview.draw.PicWorker = &rec;
        preview.page.psPaginate();
        pages = preview.page.TotalPages;
        preview.drawPage();
    };
    w->Command1_Click(1);
    QStringList lines;
    QString line;
    for (const auto& c : rec.only(printing::RecordedCall::Text)) {
        if (c.state.fontName != QLatin1String("OCR-B-1")) continue;
        line += c.text;
        // An OCR line is 50 characters long, so every 50 collected characters finish one slip. The
        // exchange stores the line and empties the buffer in one step.
        if (line.size() == 50) lines << std::exchange(line, QString());
    }
    EXPECT_EQ(pages, 1);
    // The unpaid months come out oldest first, March with 10000 and then April with 20000, both on
    // a single page.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("<6029158+          +10052024030+     +100007< <11<"),
                                  QStringLiteral("<6029158+          +10052024048+     +200004< <11<")}));
    Renderers::remove(QStringLiteral("Print15"));
    Renderers::remove(QStringLiteral("Print15Old"));
    gDocKind = 0;
}

TEST_F(ViriPrintTest, CarryOverPrintStopsWhenTheWorkTableDoesNotFitTheLayout) {
    auto w = ready();
    const QVector<dao::Bookmark> chosen = host.selected;
    w->xChkOld_->setChecked(true);
    // A file left in use from a print of another layout is not made anew.
    const QString path = giroCarryOverDbPath();
    // The file is made with a column count of 2, far from the 21 rows of the layout.
    Gm::CreateScratchDb(QFileInfo(path).fileName(), 2);
    // Held open until the test ends; this keeps the file in use, so the print meets the old table.
    dao::Database held = Gm::openScratchDb(path);
    w->Command1_Click(1);
    EXPECT_EQ(previewed, -1);
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts().at(0).contains(QStringLiteral("임시"))) << ui.texts().at(0).toStdString();
    // A print that stops halfway gives the selection back, just as one without members does.
    EXPECT_EQ(host.selected, chosen);
}

// The selection holds members 3, 1 and 2 in that order. Members 3 and 1 owe 20000 and 10000 for
// March and member 2 has paid, so the file should hold two records with a total of 30000.
class PayFileTest : public ViriPrintTest {
protected:
    PayFileTest() {
        gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 참고14 = '10' || codeman, 성명 = '회원' || codeman"));
        list.Requery();
        host.selected.clear();
        // Selected out of list order: the records follow the selection.
        for (int i : {2, 0, 1}) host.selected << list.BookmarkAt(i);
        fixture::addDues(gDbMember, 3, 2024, 2, 20000, 0);
        w = ready();
        w->xTxtCompany->setText(QStringLiteral("우리모임"));
        w->xDtBalH->setDate(QDate(2024, 3, 5));
        // The blanks around the date are there on purpose: the box must hold the trimmed date once
        // the file is written.
        w->xTxtOn[5]->setText(QStringLiteral(" 2024.03.31 "));
        // The suggested name is GR65 followed by month and day of the issue date, 0305 for 5
        // March.
        file = QDir(gAppPath).filePath(QStringLiteral("CD_ATM/GR650305"));
    }
    QByteArray written() const { return home.read(QStringLiteral("CD_ATM/GR650305")); }
    // Members of this class are destroyed before the base destructor runs, so the window is gone
    // before the list and the database are closed.
    std::unique_ptr<frmViri> w;
    ScriptedFileDialog dialogs;
    QString file;
};

TEST_F(PayFileTest, FirstClickShowsTheFrameThenTheFileIsWritten) {
    // The first click only opens the frame: no dialog appears and the selection is not narrowed
    // yet.
    w->xCmdCd_Click();
    EXPECT_TRUE(w->xFrameCd->isVisible());
    EXPECT_THAT(layout::problems(w.get(), {{w->txtInput, w->cboItem}, {w->xTxtOver}, {w->txtPersent}}),
                ::testing::IsEmpty());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(host.selected.size(), 3);

    dialogs.choose(file);
    w->xCmdCd_Click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const ui::FileDialogRequest& r = dialogs.shown[0];
    EXPECT_EQ(r.title, QStringLiteral("화일 저장"));
    EXPECT_EQ(r.initialDir, QDir(gAppPath).filePath(QStringLiteral("CD_ATM")));
    EXPECT_EQ(r.fileName, QStringLiteral("GR650305"));
    const QByteArray bytes = written();
    // Four records of 320 bytes: a header, one for each of the two members and a trailer.
    ASSERT_EQ(bytes.size(), 320 * 4);
    // Members 3 and 1 owe March, in selection order; member 2 has paid.
    EXPECT_EQ(bytes.mid(320 + 15, 19), "          103202403");
    EXPECT_EQ(bytes.mid(640 + 15, 19), "          101202403");
    // The trailer carries the number of member records in seven digits, then the total 20000 +
    // 10000 padded with zeros to 14 digits.
    EXPECT_EQ(bytes.mid(960 + 8, 7), "0000002");
    EXPECT_EQ(bytes.mid(960 + 15, 14), "00000000030000");
    EXPECT_EQ(selectedMembers(), (QVector<qint64>{3, 1}));
    QProcess check;
    // A separate script reads the file as well, so the format is not judged by this test's offsets
    // alone.
    check.start(QStringLiteral("python3"), {QStringLiteral(GR65_CHECK_SCRIPT), file});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    EXPECT_EQ(w->xTxtOn[5]->text(), QStringLiteral("2024.03.31"));
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_EQ(ui.texts().at(0), QStringLiteral("2024년 03월분 파일이 생성되었습니다\r\n파일경로 : ") +
                                    QDir::toNativeSeparators(file));
    EXPECT_TRUE(host.listsShown);
    EXPECT_FALSE(gBusy);
}

TEST_F(PayFileTest, RefusedOrCancelledFileStepsWriteNothing) {
    // Opens the frame; the clicks after this one go through the file step.
    w->xCmdCd_Click();
    home.write(QStringLiteral("out/test.dat"), "old");
    dialogs.choose(home.file(QStringLiteral("out/test.dat")));
    w->xCmdCd_Click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("파일명은 GR65로 시작해야 합니다"));
    // The name is refused before anything is written, so the file already there keeps its content.
    EXPECT_EQ(home.read(QStringLiteral("out/test.dat")), "old");

    dialogs.cancel();
    // Cancelling is no error: it adds no message and makes no file.
    const auto shownBefore = ui.texts().size();
    w->xCmdCd_Click();
    EXPECT_EQ(ui.texts().size(), shownBefore);
    EXPECT_FALSE(QFile::exists(file));

    QDir().mkpath(home.file(QStringLiteral("gr65files")));
    dialogs.choose(home.file(QStringLiteral("gr65files/test.dat")));
    w->xCmdCd_Click();
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("gr65files/test.dat"))));

    // A name of blanks counts as empty.
    w->xTxtCompany->setText(QStringLiteral("  "));
    w->xCmdCd_Click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("이용기관명을 입력해 주세요"));

    // MICR passes a six-digit number through the narrowing, then the file step refuses it.
    w->xOptOcr_[0]->click();
    w->txtOcr[0]->setText(QStringLiteral("602915"));
    w->xCmdCd_Click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("지로 번호를 정확히 입력해 주십시요"));
    // Three dialogs for the refused name, the cancelled one and the accepted one. The empty
    // company name and the short giro number are refused before a dialog opens.
    EXPECT_EQ(dialogs.shown.size(), 3u);
}

TEST_F(PayFileTest, AMemberWithoutACodeFailsTheBuildAndKeepsTheOldFile) {
    home.write(QStringLiteral("CD_ATM/GR650305"), "old");
    // Without its code a member's record cannot be built. The error must come before the old file
    // is replaced, and its message must name the member.
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 참고14 = NULL WHERE codeman = 1"));
    list.Requery();
    host.selected.clear();
    for (int i = 0; i < list.RecordCount(); ++i) host.selected << list.BookmarkAt(i);
    w->xCmdCd_Click();
    dialogs.choose(file);
    w->xCmdCd_Click();
    EXPECT_EQ(written(), "old");
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts().at(0).contains(QStringLiteral("회원1"))) << ui.texts().at(0).toStdString();
    // The lists are shown again after a failure too.
    EXPECT_TRUE(host.listsShown);
}

TEST_F(PayFileTest, NobodyOwingSaysSoWithoutADialog) {
    gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1"));
    const QVector<dao::Bookmark> chosen = host.selected;
    // The first click shows the frame, the second looks for members owing and finds none.
    w->xCmdCd_Click();
    w->xCmdCd_Click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("해달월에 대상자가 없습니다. 금액이 입력되었는지 또는\r\n"
                                                "우측상단의 지로출력월이 맞는지 확인해 주시기 바랍니다"));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(host.moved, 2);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(host.selected, chosen);
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 3), 2);
}

// Members 4 to 11 are added and owe March with 1000 times their number, so an amount identifies
// its member. The selection runs from 11 down to 1, the reverse of the list, to tell selection
// order from list order.
class AccountWorkbookTest : public ViriPrintTest {
protected:
    // The old home folder is saved in the initializer, before the variable is changed. The opener
    // notes the path and answers with opens, so a test can act out a desktop that cannot open the
    // workbook.
    AccountWorkbookTest() : oldHome(qgetenv("HOME")) {
        // The association workbook goes to temp in the home folder.
        qputenv("HOME", home.path().toLocal8Bit());
        sys::setUrlOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return opens;
        });
        for (int m = 4; m <= 11; ++m) {
            fixture::addMember(gDbMember, m);
            fixture::addDues(gDbMember, m, 2024, 2, 1000 * m, 0);
        }
        gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 성명 = '회원' || codeman, 비고1 = '1' || codeman"));
        list.Requery();
        host.selected.clear();
        // Selection order is not list order.
        for (int i = list.RecordCount() - 1; i >= 0; --i) host.selected << list.BookmarkAt(i);
    }
    // Both changes reach beyond this object: the opener captures this, and HOME would stay changed
    // for later tests.
    ~AccountWorkbookTest() override {
        sys::setUrlOpener({});
        qputenv("HOME", oldHome);
    }
    QByteArray oldHome;
    // The account must be set before the window is made, because the window decides from it which
    // buttons to show.
    std::unique_ptr<frmViri> as(const char* account) {
        gUserId = QString::fromUtf8(account);
        auto w = ready();
        return w;
    }
    QStringList opened;
    bool opens = true;  // whether the desktop has a handler for the workbook
};

TEST_F(AccountWorkbookTest, ButtonsOnlyForTheirAccounts) {
    struct Case { const char* account; bool bill, association; };
    // The comparison is exact: the same letters with a capital first letter get no buttons.
    const Case cases[] = {{"hoewon", true, true}, {"kelvapress", true, false}, {"hoewon2", true, false},
                          {"Hoewon", false, false}, {"tester", false, false}};
    for (const Case& c : cases) {
        auto w = as(c.account);
        EXPECT_EQ(w->xCmdMa->isVisible(), c.bill) << c.account;
        EXPECT_EQ(w->xChkChungKu->isVisible(), c.bill) << c.account;
        EXPECT_EQ(w->xCmdOil->isVisible(), c.association) << c.account;
        EXPECT_THAT(layout::problems(w.get(), {{w->txtInput, w->cboItem}, {w->xTxtOver}, {w->txtPersent}}),
                    ::testing::IsEmpty());
        const auto shown = ui.texts().size();
        const auto files = opened.size();
        const auto selected = host.selected.size();
        // The handlers are called directly even where the button is hidden, since a hidden button
        // alone does not prove that the action is refused.
        w->xCmdMa_Click();
        w->xCmdOil_Click();
        if (!c.bill) {
            EXPECT_EQ(ui.texts().size(), shown) << c.account;
            EXPECT_EQ(opened.size(), files);
            EXPECT_EQ(host.selected.size(), selected);
        }
        w->close();
    }
}

TEST_F(AccountWorkbookTest, UntickedWritesAndOpensTheFirstBillOnly) {
    auto w = as("kelvapress");
    int printed = 0;
    // Counts the calls that ask for a printer; without the tick there must be none.
    w->preparePrinter = [&](printing::PrinterSurface&) { ++printed; };
    w->xCmdMa_Click();
    EXPECT_EQ(printed, 0);
    ASSERT_EQ(opened.size(), 1);
    // Member 2 has paid March and goes; the rest owe it.
    EXPECT_EQ(host.selected.size(), 9);
    // Rows and columns count from zero here. The first bill belongs to member 11, the first
    // selected, with 1000 * 11 = 11000.
    const auto rows = workbook::libreOfficeRows(opened[0]);
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(rows.isEmpty()) << "LibreOffice ran but wrote nothing";
    EXPECT_EQ(rows.value(3).value(3), QStringLiteral("회원11"));
    EXPECT_EQ(rows.value(4).value(4), QStringLiteral("11000"));
    EXPECT_EQ(rows.value(6).value(0), QStringLiteral("2024년 3월"));
    EXPECT_EQ(rows.value(6).value(3), QStringLiteral("11,000"));
}

TEST_F(AccountWorkbookTest, ABillNothingOpensSaysWhereTheWorkbookIs) {
    auto w = as("kelvapress");
    // The workbook is still written and the opener still called; only its answer is no, so the
    // message has to give the path.
    opens = false;
    w->xCmdMa_Click();
    ASSERT_EQ(opened.size(), 1);
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts().front().contains(QDir::toNativeSeparators(opened[0]))) << ui.texts().front().toStdString();
}

TEST_F(AccountWorkbookTest, TickedPrintsOnePagePerMemberInSelectionOrder) {
    auto w = as("hoewon2");
    w->xChkChungKu->setChecked(true);
    const QString pdf = home.file(QStringLiteral("bills.pdf"));
    // Sends the bills into a PDF file, so that the pages can be counted and read.
    w->preparePrinter = [&](printing::PrinterSurface& p) { p.setPdfFile(pdf); };
    w->xCmdMa_Click();
    EXPECT_TRUE(opened.isEmpty());
    // Eleven members are selected and two do not owe March, which leaves nine pages.
    ASSERT_EQ(pdfPageCount(pdf), 9);
    // Member 2 has paid March and member 3 owes February only.
    const int order[] = {11, 10, 9, 8, 7, 6, 5, 4, 1};
    for (int p = 1; p <= 9; ++p) {
        const QStringList words = pdfPageWords(pdf, p);
        const int m = order[p - 1];
        EXPECT_TRUE(words.contains(QStringLiteral("회원%1").arg(m))) << p;
        // Member 1 has its 10000 from the base fixture; the others owe 1000 times their number.
        const QString amount = m == 1 ? QStringLiteral("10000") : QString::number(1000 * m);
        EXPECT_TRUE(words.contains(amount)) << p << " " << words.join(u' ').toStdString();
    }
}

TEST_F(AccountWorkbookTest, BillsForNobodyPutTheListBack) {
    // An amount of 0 counts as owing nothing although the due is marked unpaid.
    gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 금액 = '0'"));
    auto w = as("hoewon");
    w->xCmdMa_Click();
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts().at(0).startsWith(QStringLiteral("해달월에 대상자가 없습니다.")));
    EXPECT_EQ(host.moved, 2);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 4), 1);  // the rows of 0 stay
}

TEST_F(AccountWorkbookTest, AssociationWritesTheWholeListAfterAMonthIsChosen) {
    // The file is named after the current time, so a fixed clock makes the name known in advance:
    // 20240525_103015.
    FixedClock clock(QDateTime(QDate(2024, 5, 25), QTime(10, 30, 15)));
    auto w = as("hoewon");
    // No month is chosen, so the export must stop with its message before any file is made.
    w->cboMonth->setCurrentIndex(-1);
    w->xCmdOil_Click();
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_EQ(ui.texts().at(0), QStringLiteral("출력월을 선택해 주세요"));
    const QString path = QDir(QDir::homePath()).filePath(QStringLiteral("temp/20240525_103015.xlsx"));
    EXPECT_FALSE(QFile::exists(path));

    w->cboMonth->setCurrentIndex(2);
    // One member stays selected, yet the workbook must list all eleven: this export goes by the
    // list and not by the selection.
    host.selected.resize(1);
    w->xCmdOil_Click();
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].title, QStringLiteral("완료"));
    EXPECT_EQ(ui.texts().at(1), QDir::toNativeSeparators(QDir(QDir::homePath()).filePath(QStringLiteral("temp"))) +
                                    QStringLiteral(" 폴더에 엑셀 파일 출력이 완료되었습니다.\r\n") +
                                    QDir::toNativeSeparators(path));
    EXPECT_FALSE(gBusy);
    EXPECT_TRUE(host.listsShown);
    const auto rows = workbook::libreOfficeRows(path);
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(rows.isEmpty()) << "LibreOffice ran but wrote nothing";
    int members = 0;
    // Row 0 holds the headings, and rows without any text are not counted as members.
    for (int r = 1; r < rows.size(); ++r)
        if (!rows[r].join(QString()).isEmpty()) ++members;
    EXPECT_EQ(members, 11);
    EXPECT_EQ(rows[1].value(3), QStringLiteral("11"));
}

TEST_F(frmViriTest, EscapeSavesAsClosingDoes) {
    {
        auto w = open(0);
        w->txtPersent->setText(QStringLiteral("7"));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The event goes straight to the window, as if no control had used the key first.
        QApplication::sendEvent(w.get(), &esc);
        EXPECT_FALSE(w->isVisible());
    }
    // A new window shows the 7, so Escape saved the settings before closing.
    EXPECT_EQ(open(0)->txtPersent->text(), QStringLiteral("7"));
}

TEST_F(frmViriTest, InstalmentBoxShowsOnlyWhenOpenedWithCarryOver) {
    {
        auto w = open(0);
        EXPECT_TRUE(w->xTxtCha->isHidden());
        w->xChkOld_->setChecked(true);
        // Ticking the option does not bring up the box at once. The tick is saved on closing, and
        // the next window opens with the box shown.
        EXPECT_TRUE(w->xTxtCha->isHidden());
        w->close();
    }
    auto w = open(0);
    EXPECT_TRUE(w->xChkOld());
    EXPECT_FALSE(w->xTxtCha->isHidden());
}

TEST_F(frmViriTest, NamedItemShowsInTheDirectInputAndModifyKeepsIt) {
    auto w = open(0);
    // A named item has no number in front, unlike 009 회사명 further down. It appears both in the
    // list box and in the direct input.
    const int row = contents(*w).indexOf(QStringLiteral("70/20/금액"));
    ASSERT_GE(row, 0);
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(row, 0));
    EXPECT_TRUE(w->txtInput->isVisible());
    EXPECT_EQ(w->txtInput->text(), QStringLiteral("금액"));
    EXPECT_EQ(w->cboItem->currentText(), QStringLiteral("금액"));
    // Changing the row without editing anything must write back the same content.
    w->CmdButton_Click(1);
    EXPECT_EQ(contents(*w).at(row), QStringLiteral("70/20/금액"));

    const int ref = contents(*w).indexOf(QStringLiteral("50/20/009 회사명"));
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(ref, 0));
    EXPECT_FALSE(w->txtInput->isVisible());
    // The position in the list box equals the item's number, here 009.
    EXPECT_EQ(w->cboItem->currentIndex(), 9);
}

TEST_F(frmViriTest, AddStaysLastUntilRefreshAndDeleteLastMovesUp) {
    auto w = open(0);
    w->txtTop->setText(QStringLiteral("5"));
    w->txtLeft->setText(QStringLiteral("5"));
    w->cboItem->setCurrentIndex(36);
    w->cboItem_Click();
    ASSERT_EQ(w->cboItem->currentText(), QStringLiteral("미수금액"));
    w->CmdButton_Click(0);
    QStringList rows = contents(*w);
    ASSERT_EQ(rows.size(), 22);
    EXPECT_EQ(rows.last(), QStringLiteral("5/5/미수금액"));
    // The last entry of the list box stands for free text, which is then taken from the direct
    // input.
    w->cboItem->setCurrentIndex(w->cboItem->count() - 1);
    w->cboItem_Click();
    w->txtInput->setText(QStringLiteral("감사 인사"));
    w->CmdButton_Click(0);
    EXPECT_EQ(contents(*w).last(), QStringLiteral("5/5/감사 인사"));
    // Sorts the rows by position, so the row at 5/5 moves from the end to the front.
    w->cmdFirst_Click();
    EXPECT_EQ(contents(*w).first(), QStringLiteral("5/5/미수금액"));

    // Two additions to the 21 default rows give 23, so the last index is 22. After the deletion 22
    // rows remain and the cursor must move up to index 21 in the data and in the grid.
    const int last = contents(*w).size() - 1;
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(last, 0));
    w->CmdButton_Click(2);
    EXPECT_EQ(contents(*w).size(), 22);
    EXPECT_EQ(w->Data1()->AbsolutePosition(), 21);
    EXPECT_EQ(w->DBGrid1->currentIndex().row(), 21);
}

TEST_F(frmViriTest, ValueTooLongForItsColumnIsRefusedAndShown) {
    auto w = open(0);
    // Four characters are more than the column takes. The error is shown, no row is added and the
    // window stays open.
    w->txtTop->setText(QStringLiteral("1234"));
    w->CmdButton_Click(0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].title, gAppTitle);
    EXPECT_EQ(contents(*w).size(), 21);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(frmViriTest, APositionThatIsNoNumberIsRefusedByAddAndChange) {
    auto w = open(0);
    const QStringList before = contents(*w);
    struct Case { const char* top; const char* left; const char* refused; };
    // The first value is a one with the letter O, easily taken for a ten. Each case has a single
    // wrong field, so the message must quote exactly that one.
    const Case cases[] = {{"1O", "5", "1O"}, {"5", "abc", "abc"}, {"5mm", "5", "5mm"}, {"1.2.3", "5", "1.2.3"}};
    for (int button : {0, 1}) {
        for (const Case& c : cases) {
            w->txtTop->setText(QString::fromUtf8(c.top));
            w->txtLeft->setText(QString::fromUtf8(c.left));
            ui.shown.clear();
            w->CmdButton_Click(button);
            // Exactly one message for each click, and the layout compared below must stay
            // unchanged for adding and for changing alike.
            ASSERT_EQ(ui.shown.size(), 1u) << button << c.refused;
            EXPECT_EQ(ui.shown[0].text, QStringLiteral("'%1'은(는) 위치가 아닙니다.\r\n세로, 가로 위치는 밀리미터(mm) 숫자로 입력하세요.")
                                            .arg(QString::fromUtf8(c.refused)));
            EXPECT_EQ(contents(*w), before) << button << c.refused;
        }
    }
    // A decimal stays allowed.
    w->txtTop->setText(QStringLiteral("7.5"));
    w->txtLeft->setText(QStringLiteral("7"));
    ui.shown.clear();
    w->CmdButton_Click(0);
    EXPECT_TRUE(ui.shown.empty()) << (ui.shown.empty() ? std::string() : ui.shown[0].text.toStdString());
    EXPECT_EQ(contents(*w).size(), before.size() + 1);
}

TEST_F(frmViriTest, LayoutFileThatCannotBeMadeOpensWithNoRows) {
    // A plain file takes the name of the folder that should hold the layout file, so the folder
    // cannot be made. It must be there before the window opens.
    home.write(QStringLiteral("지로"), "not a folder");
    auto w = open(0);
    ASSERT_GE(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].title, gAppTitle);
    EXPECT_TRUE(w->settings().layout.isEmpty());
}

TEST_F(frmViriTest, FocusKeysMoveThroughTheNoticeLines) {
    auto w = open(0);
    // The notice lines can take the focus only while their tab is the one shown.
    w->SSTab1->setCurrentIndex(0);
    w->xTxtJun[0]->setFocus();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(w->xTxtJun[0], &up);
    QCoreApplication::processEvents();
    // There is no line above the first one, so Up must leave the focus where it is.
    EXPECT_EQ(QApplication::focusWidget(), w->xTxtJun[0]);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w->xTxtJun[0], &enter);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->xTxtJun[1]);
}

}  // namespace
