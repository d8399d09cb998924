#include "platform/printing/PdfPages.h"

#include "platform/printing/PainterSurface.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QThread>

#include <algorithm>

namespace printing {

namespace {

// Pages in one run at most, and runs in the pipe a thread: each run carries
// its own font dictionaries and glyph maps (the glyphs themselves are joined
// into one program a face), and waiting runs hold their drawing in memory.
// Qt's engine pays for every face of a run alike, however few its pages (it
// looks the face's glyph up for every character of the plane to map them
// back to text), so runs are long enough to spread that.
constexpr long kMostPages = 128;
constexpr long kFewestPages = 24;
constexpr int kRunsPerThread = 2;

// Draws recorded calls again with the printer's own drawing.
class PartSurface : public PainterSurface {
public:
    PartSurface(QPainter& painter, int resolution) : painter_(painter), resolution_(resolution) {
        setJoinTexts(true);
    }
    using PainterSurface::flushTexts;
    using PainterSurface::noteTexts;

    void play(const PdfPages::Call& c) {
        state_ = c.state;
        switch (c.kind) {
        case PdfPages::Call::Text: PainterSurface::drawText(c.at.left(), c.at.top(), c.text); break;
        case PdfPages::Call::Line: PainterSurface::drawLine(c.at.left(), c.at.top(), c.at.right(), c.at.bottom()); break;
        case PdfPages::Call::Rect: PainterSurface::fillRect(c.at); break;
        case PdfPages::Call::Picture: PainterSurface::drawPicture(c.at, c.picture); break;
        }
    }
    void clear() override {}
    void newPage() override {}
    int pageHeight() const override { return 0; }

protected:
    QPainter* painter() override { return &painter_; }
    double dotsPerTwip() const override { return resolution_ / 1440.0; }
    double penDots(int lineWidth) const override { return lineWidth * resolution_ / 600.0; }

private:
    QPainter& painter_;
    int resolution_;
};

int threadsFor() { return std::clamp(QThread::idealThreadCount() - 1, 1, 16); }

}  // namespace

PdfPages::PdfPages(QIODevice& out, const Paper& paper, const QPageLayout& first)
    : paper_(paper), join_(out), current_(std::make_shared<Run>()) {
    pool_.setMaxThreadCount(threadsFor());
    current_->pages.push_back({first, {}});
    joiner_ = std::thread([this] { joinInOrder(); });
}

PdfPages::~PdfPages() { abort(); }

void PdfPages::add(Call call) { current_->pages.back().calls.push_back(std::move(call)); }

void PdfPages::newPage(const QPageLayout& layout) {
    // Short runs first, so that every thread soon has one; longer ones as
    // the document proves long.
    const long size = std::clamp(pages_ / (2L * pool_.maxThreadCount()), kFewestPages, kMostPages);
    // Pages of a run are mostly alike: room for as many calls as the last one had.
    const std::size_t lastCalls = current_->pages.back().calls.size();
    if (long(current_->pages.size()) >= size) {
        send();
        current_ = std::make_shared<Run>();
    }
    current_->pages.push_back({layout, {}});
    current_->pages.back().calls.reserve(lastCalls);
    ++pages_;
}

void PdfPages::send() {
    std::shared_ptr<Run> run = current_;
    std::vector<std::vector<Page>> drawn;  // freed here, when this is left
    {
        std::lock_guard lock(mutex_);
        sent_.push_back(run);
        drawn.swap(drawn_);
    }
    pool_.start([this, run] {
        draw(*run);
        std::lock_guard lock(mutex_);
        drawn_.push_back(std::move(run->pages));
        run->done = true;
        changed_.notify_all();
    });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return sent_.size() <= std::size_t(kRunsPerThread * pool_.maxThreadCount()); });
}

// The joining thread: the runs in the order they were sent, each as soon as
// it is drawn.
void PdfPages::joinInOrder() {
    for (;;) {
        std::shared_ptr<Run> front;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return stop_ || (!sent_.empty() && sent_.front()->done) || (closing_ && sent_.empty()); });
            if (stop_ || sent_.empty()) return;
            front = sent_.front();
        }
        const bool added = front->pdf && join_.add(*front->pdf);
        {
            std::lock_guard lock(mutex_);
            if (!added) ok_ = false;
            sent_.pop_front();
        }
        changed_.notify_all();
    }
}

void PdfPages::draw(Run& run) const {
    QByteArray pdf;
    DrawnTexts drawn;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(paper_.resolution);
        writer.setTitle(paper_.title);
        writer.setCreator(paper_.creator);
        writer.setPageLayout(run.pages.front().layout);
        QPainter painter;
        if (!painter.begin(&writer)) return;
        painter.translate(paper_.origin);
        PartSurface surface(painter, paper_.resolution);
        surface.noteTexts(&drawn);
        for (std::size_t i = 0; i < run.pages.size(); ++i) {
            const Page& page = run.pages[i];
            if (i > 0) {
                surface.flushTexts();
                if (!(page.layout == run.pages[i - 1].layout)) writer.setPageLayout(page.layout);
                if (!writer.newPage()) return;
            }
            for (const Call& c : page.calls) surface.play(c);
        }
        surface.flushTexts();
        if (!painter.end()) return;
    }
    // Read here too, so that the joining thread only numbers and writes.
    run.pdf = PdfJoin::read(pdf, drawn.mends());
}

bool PdfPages::end() {
    send();
    current_.reset();
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    joiner_.join();
    pool_.waitForDone();
    drawn_.clear();
    return join_.finish() && ok_;
}

void PdfPages::abort() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (joiner_.joinable()) joiner_.join();
    pool_.clear();
    pool_.waitForDone();
    sent_.clear();
    drawn_.clear();
}

}  // namespace printing
