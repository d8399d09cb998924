// The send button's walk over N ticked recipients with "{성명란}" up to the
// finished request body, and the picture road of a 4000 x 3000 photograph:
// shrink to 1000 pixels, the bitmap, the JPEG quality ladder within 300000
// bytes.
#include "BenchSupport.h"
#include "sms/MessageBuilder.h"
#include "sms/MessageEditor.h"
#include "sms/SmsPicture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// Two separate costs of sending are timed here, and neither run sends anything. The text run
// builds one message object per recipient from a shared working text and joins them into an array
// in memory. The picture run writes one noisy photograph before the clock starts; each pass then
// loads it, scales it onto a canvas, saves that as a bitmap and lets qualityLadder convert the
// bitmap at the qualities it tries. The working files lie in the bench folder, and each pass
// removes its own.
void BM_SmsBuilderWalk(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<MessageBuilder::Recipient> recipients;
    for (int i = 0; i < n; ++i)
        recipients.push_back({MessageEditor::recipientEntry(QStringLiteral("회원%1").arg(i), QStringLiteral("010%1").arg(20000000 + i)),
                              QStringLiteral("김회원%1").arg(i), QStringLiteral("애칭%1").arg(i), QStringLiteral("총무")});
    // A fixed moment keeps the text made from it the same on every run.
    const QDateTime now(QDate(2026, 3, 7), QTime(9, 5));
    MessageBuilder::Kind kind;
    for (auto _ : state) {
        // The part common to all recipients is worked out once per pass; messageFor then adds what
        // differs from one recipient to the next.
        const QString working = MessageBuilder::workingText(QStringLiteral("{성명란}님 {월분} 회비 안내입니다. 감사합니다."), now);
        QStringList objects;
        objects.reserve(n);
        for (const auto& r : recipients) objects << MessageBuilder::messageFor(working, r, true, kind);
        benchmark::DoNotOptimize(u'[' + objects.join(u',') + u']');
    }
}
BENCHMARK(BM_SmsBuilderWalk)->Arg(5000)->Unit(benchmark::kMillisecond);

// A photograph of fine detail (noise over a gradient) compresses badly.
QImage photograph(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // The fixed seed gives the same noise each time, so the file size and the number of tries can
    // be compared between runs.
    QRandomGenerator rng(11);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<quint32*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Red rises from left to right and green from top to bottom, from 0 to 254, each with
            // noise of 0 to 63 on top. The mask wraps at 256, so 250 + 30 = 280 becomes 24, which
            // adds hard jumps near the bright edges.
            const quint32 r = (x * 255 / w + rng.bounded(64)) & 0xFF, g = (y * 255 / h + rng.bounded(64)) & 0xFF;
            // A Format_RGB32 pixel is 0xffRRGGBB, hence the fixed top byte. Blue is noise alone,
            // without a gradient.
            line[x] = 0xFF000000u | (r << 16) | (g << 8) | rng.bounded(256);
        }
    }
    return img;
}

void BM_SmsPictureRoad(benchmark::State& state) {
    const QString source = benchFile(QStringLiteral("photo.jpg"));
    photograph(4000, 3000).save(source, "JPG", 92);
    const QString folder = benchFile(QString());
    int tries = 0;
    for (auto _ : state) {
        QImage picture(source);
        const QSize target = SmsPicture::targetSize(picture.size());
        QImage canvas(target, QImage::Format_RGB32);
        // The painter is a temporary that ends with this statement, so painting is finished before
        // the canvas is saved. The picture covers the whole canvas, whose pixels start
        // uninitialized.
        QPainter(&canvas).drawImage(QRect(QPoint(0, 0), target), picture);
        const QString bitmap = benchFile(QStringLiteral("imsi.bmp"));
        canvas.save(bitmap, "BMP");
        // Every try converts from the bitmap, so a lower quality never works on the losses of an
        // earlier JPEG.
        const SmsPicture::Ladder l = SmsPicture::qualityLadder(folder, QStringLiteral("37202695432"), QStringLiteral("bench"),
                                                               [&](const QString& to, int q) {
                                                                   SmsPicture::ImgConvert(bitmap, to, SmsPicture::kJpegFormat, q, QStringLiteral("LZW"));
                                                               });
        tries = l.tries;
        QFile::remove(l.path);
        QFile::remove(bitmap);
    }
    state.counters["tries"] = tries;
}
BENCHMARK(BM_SmsPictureRoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
