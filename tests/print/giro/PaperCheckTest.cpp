// The paper check: every kind printed with a long and a short text in every
// line, on every column and on full and partly filled last rows, read back
// from the PDF: each character lies inside its own label or wrapper and on
// the paper, and a giro's OCR line is whole on its page or the job is
// refused with a Korean message.
#include "print/giro/frmViri.h"

#include "CupsQueue.h"
#include "LayoutCheck.h"
#include "MemberFixture.h"
#include "PdfReader.h"
#include "PlainPrintWindows.h"
#include "ScriptedFileDialog.h"
#include "TestSupport.h"
#include "platform/printing/Fonts.h"
#include "platform/printing/PrinterSurface.h"
#include "print/engine/DocKinds.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/Renderers.h"
#include "print/engine/frmBomPrn.h"
#include "print/envelopes/A4LabelSheet.h"
#include "print/envelopes/ContinuousSheet.h"
#include "print/envelopes/EnvelopeRun.h"
#include "print/envelopes/Print12.h"
#include "print/envelopes/Print13.h"
#include "print/giro/Print15.h"
#include "print/labels/frmPCard4.h"
#include "print/labels/frmPLabel80.h"
#include "print/labels/frmPLabelA4.h"
#include "shared/Account.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/PrintEnv.h"
#include "shared/UserInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

const double o = printing::kNoPrinterOriginMm;

// A long or a short text for every line.
RecipientBlock recipient(bool long_) {
    if (long_)
        return {QStringLiteral("경기도 고양시 덕양구 화정동 가나다라마바사아자차카타파하 101동 1001호"),
                QStringLiteral("서울특별시 종로구 세종대로 209 정부서울청사 별관 가나다라마바사아자차카타파하"),
                QStringLiteral("주식회사 가나다라마바사아자차카타파하 회원관리본부"),
                QStringLiteral("총무부 회계과 가나다라마바사아자차카타파하 담당"),
                QStringLiteral("홍길동가나다라마바사 대표이사 귀하"), QStringLiteral("135-080")};
    return {QStringLiteral("서울 중구"), QStringLiteral("1층"), QStringLiteral("가"), QStringLiteral("나"),
            QStringLiteral("홍 귀하"), QStringLiteral("04524")};
}

// Every word of the PDF lies on its paper and wholly inside the piece (label,
// wrapper) its top-left corner stands in; none stands outside every piece.
void expectInside(const QString& pdf, const QSizeF& paper, const std::vector<QRectF>& pieces, const std::string& what) {
    const std::vector<PdfWord> words = pdfWords(pdf);
    ASSERT_FALSE(words.empty()) << what;
    const QRectF sheet(QPointF(0, 0), paper);
    constexpr double slack = 0.05;  // the reader's rounding
    for (const PdfWord& w : words) {
        const std::string word = what + ", page " + std::to_string(w.page) + ": " + w.text.toStdString();
        EXPECT_TRUE(sheet.adjusted(-slack, -slack, slack, slack).contains(w.mm)) << word << " off the paper";
        // No line is shrunk past reading (a room of nothing prints 2-point characters).
        EXPECT_GE(w.mm.height(), 1.2) << word << " is " << w.mm.height() << " mm tall";
        const QPointF corner = w.mm.topLeft() + QPointF(slack, slack);
        const QRectF* own = nullptr;
        for (const QRectF& p : pieces)
            if (p.contains(corner)) own = &p;
        if (!own) {
            ADD_FAILURE() << word << " at " << w.mm.left() << "," << w.mm.top() << " stands in no piece";
            continue;
        }
        EXPECT_TRUE(own->adjusted(-slack, -slack, slack, slack).contains(w.mm))
            << word << " runs from " << w.mm.left() << "," << w.mm.top() << " to " << w.mm.right() << ","
            << w.mm.bottom() << " out of its piece " << own->left() << "," << own->top() << " - " << own->right()
            << "," << own->bottom();
    }
}

// A print captured from the queue keeps no text, only ink: every dark pixel
// of each page lies inside a piece (within the queue's 0.2 mm of the PDF).
void expectInkInside(const QString& captured, const std::vector<QRectF>& pieces, const std::string& what) {
    ASSERT_FALSE(captured.isEmpty()) << what << ": no job came out of the queue";
    const int dpi = 100;
    const double mmPerPx = 25.4 / dpi;
    for (int page = 1; page <= pdfPageCount(captured); ++page) {
        const QImage image = pdfPageImage(captured, page, dpi);
        ASSERT_FALSE(image.isNull()) << what;
        int outside = 0;
        QPointF first;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) > 128) continue;
                const QPointF at((x + 0.5) * mmPerPx, (y + 0.5) * mmPerPx);
                bool in = false;
                for (const QRectF& p : pieces) in = in || p.adjusted(-0.3, -0.3, 0.3, 0.3).contains(at);
                if (!in && outside++ == 0) first = at;
            }
        EXPECT_EQ(outside, 0) << what << ", page " << page << ": ink outside every piece, first at " << first.x()
                              << "," << first.y();
    }
}

class PaperCheck : public ::testing::Test {
protected:
    PaperCheck() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        useNewPrintEnv();
        gZipGap = PrintEnvDefaults::zipGap;
        // The first page long in every column and row, the second by turns
        // from member to member.
        services.recipient = [this](long item) { return recipient(item <= perPage || item % 2); };
        services.width = [](const QString& font, double points, const QString& t) {
            return printing::textWidthTwips(font, points, false, t);
        };
    }
    // The pages of a renderer into a PDF of the paper.
    // With a queue named, the pages go to that printer instead.
    QString print(const QString& name, QSizeF paper, long pages, const std::function<void(RenderContext&)>& render,
                  const QString& queue = {}) {
        const QString pdf = home.file(name);
        printing::PrinterSurface printer;
        if (queue.isEmpty()) printer.setPdfFile(pdf);
        else printer.setPrinterName(queue);
        printing::PageSetup setup;
        setup.customWidth = int(std::lround(paper.width() * 56.7));
        setup.customHeight = int(std::lround(paper.height() * 56.7));
        setup.a4 = std::abs(paper.width() - 210) < 0.1 && std::abs(paper.height() - 297) < 0.1;
        printer.applyPageSetup(setup);
        printer.setFontName(QStringLiteral("굴림"));
        DrawPrimitives draw;
        draw.Printer = &printer;
        draw.PreviewMode = false;
        for (long p = 1; p <= pages; ++p) {
            if (p > 1) printer.newPage();
            page.CurPage = p;
            RenderContext ctx{draw, page, nullptr};
            render(ctx);
        }
        EXPECT_TRUE(printer.end()) << name.toStdString();
        return pdf;
    }

    long perPage = 0;
    TempHome home;
    ScriptedUi boxes;
    CountHost host;
    PageModel page;
    LabelServices services;
};

TEST_F(PaperCheck, EveryLabelAndWrapperHoldsItsLinesOnThePaper) {
    CupsQueue queue;
    const bool cups = queue.unavailable().isEmpty();
    const auto printers = printing::testPrinters;
    if (cups) printing::testPrinters.reset();
    // Label sheets, every position of the kind list, the window's own boxes;
    // the narrowest through the queue as well.
    QStringList captions;
    for (int i = 0; i < 34; ++i) captions << QStringLiteral("항목%1").arg(i);
    // The labels' own widths, as the sheets' makers give them.
    const double widths[] = {99.1, 88.9, 63.5, 99.1, 99.1, 63.5, 63.5, 64, 63.5, 63.5, 47};
    frmPLabelA4 window(&host, captions);
    layout::show(window);
    page.host = &host;
    for (int kind = 1; kind <= kA4SheetKinds; ++kind) {
        window.xCboKindLabel_->setCurrentIndex(kind);
        const A4LabelLayout layout = gA4LabelLayout();
        const A4SheetKind* sheet = a4SheetKind(kind);
        const long perSheet = sheet->rows * sheet->columns;
        gItemsPerPage = static_cast<short>(perPage = perSheet);
        host.count = 2 * perSheet - 1;  // page 2 ends one label short
        page.cboFontSize = {QString::number(window.PicJulFontSize(0)), QString::number(window.PicJulFontSize(2)),
                            QString::number(window.PicJulFontSize(4)), QString::number(window.PicJulFontSize(5)),
                            QStringLiteral("9")};
        const QString pdf = print(QStringLiteral("labels%1.pdf").arg(kind), {210, 297}, 2,
                                  [&](RenderContext& ctx) { drawA4Labels(ctx, layout, services); });
        std::vector<QRectF> labels;
        for (int r = 0; r < sheet->rows; ++r)
            for (int c = 0; c < sheet->columns; ++c)
                labels.emplace_back(layout.C + layout.D * c, layout.A + layout.B * r, widths[kind - 1], layout.B);
        expectInside(pdf, {210, 297}, labels, "label kind " + std::to_string(kind));
        if (!cups || (kind != 7 && kind != 11)) continue;
        print({}, {210, 297}, 2, [&](RenderContext& ctx) { drawA4Labels(ctx, layout, services); }, queue.name());
        expectInkInside(queue.nextPdf(), labels, "queued label kind " + std::to_string(kind));
    }

    // Wrappers two and three across, three rows a page, the design boxes.
    WrapperLayout w;
    w.t5 = 10, w.t6 = 130, w.t7 = 45, w.t8 = 93.13, w.t9 = 12;
    w.caption = true;
    w.boxLeft = {960, 960, 960, 960, 1560, 3900, 960, 960};
    w.boxTop = {3660, 3900, 4140, 5040, 4440, 4920, 5820, 6120};
    page.cboFontSize = {"10", "11", "12", "13", "9"};
    for (int across : {2, 3}) {
        const QSizeF paper(across == 2 ? 300 : 450, 3 * w.t8);
        perPage = 3 * across;
        gItemsPerPage = static_cast<short>(perPage);
        page.PicWorkerWidth = paper.width();
        const long members = 2 * perPage - 1;
        const QString pdf = print(QStringLiteral("wrappers%1.pdf").arg(across), paper, 2,
                                  [&](RenderContext& ctx) { drawWrappers(ctx, across, w, services, members); });
        std::vector<QRectF> wrappers;
        // Each wrapper one pitch wide from its leftmost line, the design's
        // boxes standing 60 twips left of the sample's origin.
        const double pitch = w.t6 - w.t5, lead = -60 / 56.7;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < across; ++c)
                wrappers.emplace_back(o + wrapperColumn(w, c) + lead, o + w.t8 * r, pitch, w.t8);
        expectInside(pdf, paper, wrappers, std::to_string(across) + " across");
    }

    // Envelopes, two up on A4 and one a page on continuous paper, and the
    // letter card, with the windows' design boxes.
    struct Envelope {
        short kind;
        QSizeF paper;
        double length;
        int perPage;
        std::array<double, 7> left, top;
        double sampleX, sampleY;
    } envelopes[] = {
        {dkEnvelopeTwoUp, {210, 297}, 114, 2, {5040, 5040, 5040, 5040, 5700, 8040, 5430},
         {3720, 4020, 4320, 4980, 4620, 5070, 5400}, 5100, 3360},
        {dkEnvelopeLargeCont, {380, 250}, 250, 1, {5220, 5220, 5220, 5220, 5820, 8100, 5880},
         {4560, 4920, 5280, 6060, 5640, 6150, 6630}, 5220, 4260},
        {dkEnvelopeMediumCont, {380, 177}, 177, 1, {5220, 5220, 5220, 5220, 5820, 8100, 5790},
         {4560, 4920, 5280, 6000, 5640, 6150, 6600}, 5220, 4260},
        {dkEnvelopeLetter, {380, 114.3}, 114.3, 1, {4980, 4980, 4980, 4980, 5640, 7920, 5280},
         {3660, 3960, 4260, 5160, 4560, 5100, 5700}, 5100, 3360},
    };
    for (const Envelope& e : envelopes) {
        EnvelopeLayout l;
        l.senderLeft = 10, l.senderTop = 10, l.originX = 90, l.originY = 50, l.length = e.length;
        l.caption = true;
        l.boxLeft = e.left, l.boxTop = e.top, l.sampleX = e.sampleX, l.sampleY = e.sampleY;
        l.count = 2 * e.perPage - 1;
        gItemsPerPage = static_cast<short>(perPage = e.perPage);
        page.PicWorkerWidth = e.paper.width();
        page.PicWorkerHeight = e.paper.height();
        const QString pdf = print(QStringLiteral("envelopes%1.pdf").arg(e.kind), e.paper, 2, [&](RenderContext& ctx) {
            drawEnvelopes(ctx, e.kind, l, services, l.count);
        });
        std::vector<QRectF> pieces;
        for (int k = 0; k < e.perPage; ++k) pieces.emplace_back(0, o + e.length * k, e.paper.width(), e.length);
        expectInside(pdf, e.paper, pieces, "envelope kind " + std::to_string(e.kind));
    }

    // Postcards and labels two across on continuous paper, the windows'
    // first-run layouts; a card or label is as wide as the step to the
    // second column, the second ending at the paper's edge.
    {
        frmPCard4 cards(&host);
        frmPLabel80 labels(&host);
        layout::show(cards);
        layout::show(labels);
        const struct {
            const char* name;
            ContinuousWindow& window;
            const std::function<ContinuousLayout()>& layout;
            double width;
        } kinds[] = {{"postcards", cards, gPostcardLayout, 380}, {"continuous labels", labels, gContLabelLayout, 217}};
        for (const auto& kind : kinds) {
            const ContinuousLayout l = kind.layout();
            perPage = std::lround(2 * kind.window.txtHeight3_->text().toDouble());
            gItemsPerPage = static_cast<short>(perPage);
            const QSizeF paper(kind.width, kind.window.txtHeight_->text().toDouble());
            page.PicWorkerWidth = paper.width();
            page.cboFontSize = {"10", "11", "12", "13", "9"};
            const long first = 2 * (l.startRow - 1);
            const QString pdf = print(QString::fromUtf8(kind.name) + QStringLiteral(".pdf"), paper, 2,
                                      [&](RenderContext& ctx) { drawContinuous(ctx, l, services, 2 * perPage - 1 - first); });
            std::vector<QRectF> pieces;
            for (long r = 1; r <= perPage / 2; ++r)
                for (int c = 0; c < 2; ++c) {
                    const double left = o + l.left + c * l.offset;
                    pieces.emplace_back(left, o + l.top + l.pitch * (r - 1),
                                        std::min(l.offset, paper.width() - left), l.pitch);
                }
            expectInside(pdf, paper, pieces, kind.name);
        }
    }
    printing::testPrinters = printers;
}

class GiroScreen : public ViriScreen {
public:
    QString fieldCaption(int n) const override { return QStringLiteral("항목%1").arg(n); }
    QString workYear() const override { return QStringLiteral("2024"); }
};

// Members owing in the print month, each with a code, listed for the giro
// window; the giro renderer registered.
class GiroPapers : public PaperCheck {
protected:
    void members(int count, const std::function<QVariantMap(int)>& fields) {
        gUserId = QStringLiteral("tester");
        gUserInfo[0] = QStringLiteral("우리모임");
        fixture::openMemberFolder(home.path());
        Gm::GetDir();
        for (int m = 1; m <= count; ++m) {
            QVariantMap f = fields(m);
            f.insert(QStringLiteral("참고14"), QString::number(1000 + m));
            fixture::addMember(gDbMember, m, f);
            fixture::addDues(gDbMember, m, 2024, 2, 10000 * m, 0);
        }
        list = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"));
        selection.list = &list;
        selection.tag = QStringLiteral("1");
        gRsWork = &list;
        registerGiroRenderer();
        gDocKind = dkGiro;
    }
    ~GiroPapers() override {
        gRsWork = nullptr;
        list = dao::Recordset();
        gDbMember.Close();
        Renderers::remove(QStringLiteral("Print15"));
        gDocKind = 0;
        gUserId.clear();
        gUserInfo[0].clear();
    }
    // The giro window over the first count members, an OCR style of the
    // default layout for March, on the paper.
    std::unique_ptr<frmViri> window(int paper, int count) {
        selection.selected.clear();
        for (int i = 0; i < count; ++i) selection.selected << list.BookmarkAt(i);
        auto w = std::make_unique<frmViri>(screen, 0, &selection);
        layout::show(*w);
        w->xOptOcr_[1]->click();
        w->txtOcr[0]->setText(QStringLiteral("6029158"));
        w->cboMonth->setCurrentIndex(2);
        w->optPaper_[paper]->click();
        return w;
    }

    dao::Recordset list;
    SelectionHost selection;
    GiroScreen screen;
};

// A giro on every paper, the default layout of a new style: the PDF holds
// every slip's whole OCR line on its page, or the job is refused and says
// in Korean what would run off.
TEST_F(GiroPapers, AGiroOnEveryPaperHoldsItsWholeOcrLineOrSaysWhatRunsOff) {
    const int count = 5;
    members(count, [](int m) {
        const RecipientBlock r = recipient(m % 2);
        return QVariantMap{{QStringLiteral("성명"), r[4]}, {QStringLiteral("주소11"), r[0]},
                           {QStringLiteral("주소12"), r[1]}, {QStringLiteral("회사명"), r[2]}};
    });
    for (int paper = 0; paper < 8; ++paper) {
        const std::string what = "giro paper " + std::to_string(paper);
        const auto window = this->window(paper, count);
        const QString pdf = home.file(QStringLiteral("giro%1.pdf").arg(paper));
        QSizeF sheet;
        window->showPreview = [&](PrintHost* h, QWidget* parent) {
            frmBomPrn preview(h, parent);
            preview.show();
            QApplication::processEvents();
            ScriptedFileDialog files;
            files.choose(pdf);
            boxes.shown.clear();
            preview.CmdPdf_Click();
        };
        window->Command1_Click(1);
        ASSERT_FALSE(boxes.shown.empty()) << what;
        const QString told = boxes.shown.back().text;
        if (!told.startsWith(QStringLiteral("PDF 파일을 저장했습니다"))) {
            EXPECT_TRUE(told.startsWith(QStringLiteral("OCR 줄이 용지 밖으로")) ||
                        told.startsWith(QStringLiteral("지로 항목")))
                << what << ": " << told.toStdString();
            EXPECT_FALSE(QFile::exists(pdf)) << what;
            continue;
        }
        ASSERT_TRUE(QFile::exists(pdf)) << what;
        sheet = pdfPageSize(pdf);
        int ends = 0;
        for (const PdfWord& w : pdfWords(pdf)) {
            EXPECT_TRUE(QRectF(QPointF(0, 0), sheet).adjusted(-0.05, -0.05, 0.05, 0.05).contains(w.mm))
                << what << ": " << w.text.toStdString() << " off the paper";
            if (w.text == QStringLiteral("<11<")) ++ends;
        }
        EXPECT_EQ(ends, count) << what << ": every slip's OCR line ends on its page";
    }
}


// Dark pixels of one page that stand farther than reach pixels from every
// dark pixel of the other page; the first such one in first.
int inkApart(const QImage& a, const QImage& b, int reach, QPoint& first) {
    const int w = std::min(a.width(), b.width()), h = std::min(a.height(), b.height());
    // b's ink widened by reach, rows then columns.
    std::vector<char> ink(size_t(w) * h, 0), wide(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ink[size_t(y) * w + x] = qGray(b.pixel(x, y)) <= 128;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (ink[size_t(y) * w + x])
                for (int d = std::max(0, x - reach); d <= std::min(w - 1, x + reach); ++d) wide[size_t(y) * w + d] = 1;
    std::fill(ink.begin(), ink.end(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (wide[size_t(y) * w + x])
                for (int d = std::max(0, y - reach); d <= std::min(h - 1, y + reach); ++d) ink[size_t(d) * w + x] = 1;
    int apart = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qGray(a.pixel(x, y)) <= 128 && !ink[size_t(y) * w + x] && apart++ == 0) first = QPoint(x, y);
    return apart;
}

// The OCR lines of a PDF's page: the words of OCR characters that share a
// top, joined left to right with one blank.
QStringList ocrLinesOf(const std::vector<PdfWord>& words, int page) {
    static const QRegularExpression ocr(QStringLiteral("^[0-9<+]+$"));
    std::map<long, std::vector<const PdfWord*>> byTop;
    for (const PdfWord& w : words)
        if (w.page == page && ocr.match(w.text).hasMatch() && w.text.contains(u'<'))
            byTop[std::lround(w.mm.top())];
    for (const PdfWord& w : words)
        if (w.page == page && ocr.match(w.text).hasMatch())
            for (auto& [top, line] : byTop)
                if (std::abs(w.mm.top() - top) < 1) line.push_back(&w);
    QStringList out;
    for (auto& [top, line] : byTop) {
        std::sort(line.begin(), line.end(), [](auto* l, auto* r) { return l->mm.left() < r->mm.left(); });
        QStringList parts;
        for (const PdfWord* w : line) parts << w->text;
        out << parts.join(u' ');
    }
    return out;
}

// A giro on every paper from one preview, through the queue and into "PDF
// 저장": both refused alike with the Korean words of what to move, or the
// capture's pages are the PDF's pages with the same ink at the same places,
// every slip's OCR line whole, and an amount row the printer leaves out at
// the foot named before the job goes and missing from both alike.
TEST_F(GiroPapers, AGiroOnEveryPaperPrintsOnAQueueAsItsPdfOrIsRefusedAlike) {
    CupsQueue queue;
    if (!queue.unavailable().isEmpty()) GTEST_SKIP() << queue.unavailable().toStdString();
    const auto printers = printing::testPrinters;
    printing::testPrinters.reset();
    // The queue's own paper Letter: A4 가로2단 leaves the printer its own, and
    // the PDF takes the same.
    ASSERT_EQ(QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue.name(), QStringLiteral("-o"),
                                                            QStringLiteral("PageSize=Letter")}),
              0);
    members(3, [](int m) { return QVariantMap{{QStringLiteral("성명"), QStringLiteral("회원%1").arg(m)}}; });
    // The default layout's amount after the deadline: one row a column at
    // 80 mm of each slip.
    const double afterDueTop = 80;
    const double afterDueLeft[] = {20, 100, 180};
    for (int paper = 0; paper < 8; ++paper) {
        const std::string what = "giro paper " + std::to_string(paper);
        SCOPED_TRACE(what);
        // Two slips a paper, three where a page holds three, so that the third
        // slot's foot is printed too.
        const int members = paper == 1 || paper == 7 ? 3 : 2;
        const auto window = this->window(paper, members);
        const double slip = window->txtHeight().toDouble();
        const GiroOcrLine::Context ocr = window->ocrContext();
        const QString pdf = home.file(QStringLiteral("giro-both%1.pdf").arg(paper));
        QStringList toldPrinting, toldSaving;
        long pages = 0;
        window->showPreview = [&](PrintHost* h, QWidget* parent) {
            frmBomPrn preview(h, parent);
            preview.show();
            QApplication::processEvents();
            pages = preview.page.TotalPages;
            preview.xCboPrinter->setCurrentIndex(preview.xCboPrinter->findText(queue.name()));
            ASSERT_EQ(preview.xCboPrinter->currentText(), queue.name());
            boxes.shown.clear();
            preview.CmdPrint_Click();
            toldPrinting = boxes.texts();
            ScriptedFileDialog files;
            files.choose(pdf);
            boxes.shown.clear();
            preview.CmdPdf_Click();
            toldSaving = boxes.texts();
        };
        window->Command1_Click(1);
        const bool saved = !toldSaving.isEmpty() && toldSaving.back().startsWith(QStringLiteral("PDF 파일을 저장했습니다"));
        if (saved) toldSaving.removeLast();
        // Whatever is said before the job goes is said alike for both.
        EXPECT_EQ(toldPrinting.join(u'|').toStdString(), toldSaving.join(u'|').toStdString());
        // The A4 papers cannot take the default layout; the others print.
        const bool a4 = paper >= 3 && paper <= 5;
        EXPECT_EQ(saved, !a4) << toldSaving.join(u'|').toStdString();
        if (!saved) {
            EXPECT_FALSE(QFile::exists(pdf));
            ASSERT_EQ(toldSaving.size(), 1);
            const QString refusal = toldSaving.front();
            EXPECT_TRUE(refusal.contains(QStringLiteral("용지 밖으로 나갑니다"))) << refusal.toStdString();
            // The rows the clerk moves, by content and place, and what to do:
            // the OCR line runs past every A4 sheet, the third column's giro
            // number past the upright ones.
            EXPECT_TRUE(refusal.contains(QStringLiteral("OCR 줄 (OCR 위치 가로 210, 세로 10)이 용지 밖으로 나갑니다.")))
                << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(QStringLiteral("OCR 위치(가로 세로)를 용지 안으로 고치신 후 다시 인쇄해 주세요.")))
                << refusal.toStdString();
            if (paper == 3) {
                EXPECT_TRUE(refusal.contains(QStringLiteral("(용지 279.4 × 215.9mm, OCR 줄은 "))) << refusal.toStdString();
                continue;
            }
            EXPECT_TRUE(refusal.startsWith(QStringLiteral("지로 항목 \"지로번호\" (가로 180, 세로 20) 등 ")))
                << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(QStringLiteral("지로 설정에서 위 항목 줄의 가로·세로를 고쳐 용지 210.0 × 297.0mm 안으로 옮기고, ")))
                << refusal.toStdString();
            continue;
        }
        if (toldPrinting.join(u'|').contains(QStringLiteral("인쇄하지 않았습니다"))) {
            ADD_FAILURE() << "the printer was refused what the PDF took: " << toldPrinting.join(u'|').toStdString();
            continue;
        }
        const QString captured = queue.nextPdf();
        ASSERT_FALSE(captured.isEmpty()) << "no job came out of the queue";
        ASSERT_EQ(pdfPageCount(captured), pdfPageCount(pdf));
        ASSERT_EQ(pdfPageCount(pdf), pages);
        const QSizeF sheet = pdfPageSize(pdf);
        EXPECT_NEAR(pdfPageSize(captured).width(), sheet.width(), 0.5);
        EXPECT_NEAR(pdfPageSize(captured).height(), sheet.height(), 0.5);
        // The form stands as laid out: 380 mm wide (낱장 at 349 mm), never turned.
        EXPECT_NEAR(sheet.width(), paper == 0 ? 349 : 380, 0.5);

        // Which slots of a page leave the amount row at the printer's foot.
        const long perPage = (members + pages - 1) / pages;
        std::vector<bool> dropped;
        for (long k = 0; k < perPage; ++k)
            dropped.push_back((afterDueTop + k * slip) * 56.7 >= std::lround(sheet.height() * 56.7) - 700);
        const bool anyDropped = std::find(dropped.begin(), dropped.end(), true) != dropped.end();
        EXPECT_EQ(toldSaving.size(), anyDropped ? 1 : 0) << toldSaving.join(u'|').toStdString();
        if (anyDropped && !toldSaving.isEmpty())
            EXPECT_TRUE(toldSaving.front().contains(QStringLiteral("\"납기후 금액\" (가로 20, 세로 80)")))
                << toldSaving.front().toStdString();

        const std::vector<PdfWord> words = pdfWords(pdf);
        // The drawing origin, the printer's corner: from the first slip's thanks at (20, 60).
        QPointF at0;
        for (const PdfWord& w : words)
            if (w.page == 1 && w.text == QStringLiteral("감사합니다") && at0.isNull()) at0 = w.mm.topLeft() - QPointF(20, 60);
        const int dpi = 150;
        for (int p = 1; p <= pdfPageCount(pdf); ++p) {
            const QImage want = pdfPageImage(pdf, p, dpi), got = pdfPageImage(captured, p, dpi);
            if (got.size() != want.size()) {
                ADD_FAILURE() << "page " << p << ": the print's page is not the PDF's";
                continue;
            }
            QPoint at;
            const int reach = 2;  // 0.34 mm
            EXPECT_EQ(inkApart(got, want, reach, at), 0) << "page " << p << ": printed ink the PDF lacks at "
                                                         << at.x() * 25.4 / dpi << "," << at.y() * 25.4 / dpi;
            EXPECT_EQ(inkApart(want, got, reach, at), 0) << "page " << p << ": PDF ink the print lacks at "
                                                         << at.x() * 25.4 / dpi << "," << at.y() * 25.4 / dpi;
            // Every slip's OCR line whole, as the line is made.
            QStringList lines;
            for (long k = 0; k < perPage; ++k) {
                const long m = (p - 1) * perPage + k + 1;
                if (m > members) break;
                lines << GiroOcrLine::pfOCR(QString::number(1000 + m), QString::number(10000 * m), ocr)
                             .simplified();
                // The amount after the deadline: on the slip or left out, as the printer does.
                int afterDue = 0;
                for (const PdfWord& w : words)
                    if (w.page == p && std::abs(w.mm.top() - (at0.y() + afterDueTop + k * slip)) < 1.5 &&
                        w.text == QString::number(10500 * m))
                        // right-aligned in ten places from the row's x
                        for (double left : afterDueLeft)
                            afterDue += w.mm.left() > at0.x() + left - 0.5 && w.mm.left() < at0.x() + left + 30;
                EXPECT_EQ(afterDue, dropped[size_t(k)] ? 0 : 3) << "page " << p << ", slot " << k + 1;
            }
            EXPECT_EQ(ocrLinesOf(words, p), lines) << "page " << p;
        }
        for (const PdfWord& w : words)
            EXPECT_TRUE(QRectF(QPointF(0, 0), sheet).adjusted(-0.05, -0.05, 0.05, 0.05).contains(w.mm))
                << w.text.toStdString() << " off the paper";
    }
    // No refused job reached the queue.
    EXPECT_TRUE(queue.nextPdf(2).isEmpty());
    printing::testPrinters = printers;
}

}  // namespace
