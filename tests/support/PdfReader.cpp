/*
 * Answers questions about a PDF by running poppler's command line tools and parsing what they
 * print, and reads images back through tesseract or by their dark pixels. The PDF functions go
 * through run(), which passes on standard output alone, so a tool that prints nothing shows up as
 * an empty list, a zero, an invalid size or a null image, not as an error. Nothing is kept between
 * calls; asking again runs the tool again.
 */
#include "PdfReader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

QByteArray run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

// A PDF point is 1/72 inch, so a width of 595 points becomes about 209.9 mm.
constexpr double kMmPerPoint = 25.4 / 72;

}  // namespace

std::vector<PdfWord> pdfWords(const QString& pdf) {
    std::vector<PdfWord> words;
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"page") {
            ++page;
        } else if (xml.name() == u"word") {
            // The attributes belong to the start tag the reader stands on, so they are taken
            // before readElementText() moves it to the end tag.
            const auto a = xml.attributes();
            const double left = a.value(QStringLiteral("xMin")).toDouble();
            const double top = a.value(QStringLiteral("yMin")).toDouble();
            const double right = a.value(QStringLiteral("xMax")).toDouble();
            const double bottom = a.value(QStringLiteral("yMax")).toDouble();
            words.push_back({page, xml.readElementText(),
                             QRectF(QPointF(left * kMmPerPoint, top * kMmPerPoint),
                                    QPointF(right * kMmPerPoint, bottom * kMmPerPoint))});
        }
    }
    return words;
}

// Reads the whole document and filters it, so a page number that does not exist gives an empty
// list.
QStringList pdfPageWords(const QString& pdf, int page) {
    QStringList out;
    for (const PdfWord& w : pdfWords(pdf))
        if (w.page == page) out << w.text;
    return out;
}

int pdfPageCount(const QString& pdf) {
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QSizeF pdfPageSize(const QString& pdf, int page) {
    const QString info = QString::fromUtf8(run(
        QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf}));
    // The " x " and "pts" keep pdfinfo's "File size:" line from matching.
    const auto m = QRegularExpression(QStringLiteral("size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    if (!m.hasMatch()) return {};
    return {m.captured(1).toDouble() * kMmPerPoint, m.captured(2).toDouble() * kMmPerPoint};
}

QStringList pdfFonts(const QString& pdf) {
    const QStringList lines = QString::fromUtf8(run(QStringLiteral("pdffonts"), {pdf})).split(u'\n');
    QStringList names;
    // The first two lines are column titles and dashes. In ABCDEF+Batang the plus is at index 6,
    // so seven characters go and Batang stays.
    for (int i = 2; i < lines.size(); ++i) {
        QString name = lines[i].section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (name.size() > 7 && name[6] == u'+') name.remove(0, 7);  // the subset's tag
        if (!name.isEmpty()) names << name;
    }
    return names;
}

QImage pdfPageImage(const QString& pdf, int page, int dpi) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("p"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-singlefile"), pdf, base});
    // With -singlefile the tool adds no page number to the name. The image is loaded before dir
    // goes out of scope and deletes the file.
    return QImage(base + QStringLiteral(".png"));
}

std::optional<QString> ocrLine(const QImage& line, const QString& characters) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("line.png"));
    if (!line.save(png)) return std::nullopt;
    QProcess tesseract;
    // One thread: on a busy machine its worker threads spin against each
    // other and one small line takes minutes.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    tesseract.setProcessEnvironment(env);
    tesseract.start(QStringLiteral("tesseract"),
                    {png, QStringLiteral("stdout"), QStringLiteral("--psm"), QStringLiteral("7"), QStringLiteral("-c"),
                     QStringLiteral("tessedit_char_whitelist=") + characters});
    // An empty text means tesseract ran and read nothing; nullopt means that the image was not
    // saved or the run did not end well.
    if (!tesseract.waitForFinished(60000) || tesseract.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(tesseract.readAllStandardOutput()).trimmed();
}

// Clipping to the image keeps pixel() in range. Dark pixels at (3,5) and (7,6) give x 3, y 5,
// width 5, height 2; with none the result is a null rectangle.
QRect inkBox(const QImage& image, const QRect& area) {
    QRect box;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

