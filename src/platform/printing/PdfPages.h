#pragma once
// The pages of a PDF drawn on worker threads: the print run's drawing is
// kept page by page, runs of pages are drawn by Qt's PDF engine each into a
// PDF of its own on a thread of the pool, and the runs are joined in order
// into the file as they are done, on a thread of their own. Qt spends most
// of a long list's time on its text items and on compressing each page, and
// that work spreads.
#include "platform/printing/PageSurface.h"
#include "platform/printing/PdfJoin.h"

#include <QPageLayout>
#include <QThreadPool>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace printing {

class PdfPages {
public:
    struct Paper {
        int resolution = 1200;  // dots an inch
        QPointF origin;         // the drawing origin in dots
        QString title, creator;
    };
    // One drawing call with the state it was made in.
    struct Call {
        enum Kind { Text, Line, Rect, Picture } kind;
        QRectF at;  // text: its point; line: from (left, top) to (right, bottom); else the rectangle
        QString text;
        QImage picture;
        DrawState state;
    };

    // The joined file goes into out; the first page is on that layout.
    PdfPages(QIODevice& out, const Paper& paper, const QPageLayout& first);
    ~PdfPages();

    void add(Call call);
    // A new page on that layout.
    void newPage(const QPageLayout& layout);
    // Draws what is left and writes the file's end; false when a run could
    // not be drawn or a write failed.
    bool end();
    // Stops: the runs not yet drawn are dropped.
    void abort();

private:
    struct Page {
        QPageLayout layout;
        std::vector<Call> calls;
    };
    struct Run {
        std::vector<Page> pages;
        std::shared_ptr<PdfJoin::Part> pdf;  // drawn and read on the run's thread
        bool done = false;
    };
    void draw(Run& run) const;
    // Hands the current run to the pool; waits while many are not joined yet.
    void send();
    void joinInOrder();

    Paper paper_;
    PdfJoin join_;  // the joining thread's until it ends
    long pages_ = 1;
    std::shared_ptr<Run> current_;
    std::mutex mutex_;  // what follows up to the pool
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Run>> sent_;    // not joined yet, in order
    // The drawing of the runs drawn, handed back to be freed by the thread
    // that recorded it: a block of the heap freed on another thread waits
    // for the lock of the arena it came from, and that thread, recording the
    // next pages, holds it at every allocation.
    std::vector<std::vector<Page>> drawn_;
    bool ok_ = true;
    bool closing_ = false, stop_ = false;
    QThreadPool pool_;
    std::thread joiner_;
};

}  // namespace printing
