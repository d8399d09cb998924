#include "platform/printing/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace printing {

namespace {

const QString kFallback = QStringLiteral("바탕체");

struct Entry {
    const char16_t* name;
    const char16_t* family;
    const char16_t* style;
    double scale;
};

// The "…체" faces are fixed pitch (a Hangul syllable two Latin advances):
// the lists line their columns up by byte width.
constexpr Entry kTable[] = {
    {u"굴림체", u"NanumGothicCoding", u"", 1},
    {u"돋움체", u"NanumGothicCoding", u"", 1},
    {u"바탕체", u"NanumGothicCoding", u"", 1},
    {u"궁서체", u"NanumGothicCoding", u"", 1},
    {u"굴림", u"NanumGothic", u"", 1},
    {u"돋움", u"NanumGothic", u"", 1},
    {u"바탕", u"NanumMyeongjo", u"", 1},
    {u"궁서", u"NanumMyeongjo", u"", 1},
    // The giro OCR line: the plain face of OCR B (the family's other faces,
    // Sharp, Outline and so on, also list "Regular"), a size drawn as 10/12 of it.
    {u"OCR-B-1", u"OCR B", u"Regular", 10.0 / 12.0},
};

const Entry* find(const QString& name) {
    for (const Entry& e : kTable)
        if (name == QStringView(e.name)) return &e;
    return nullptr;
}

bool faceInstalled(const FontFace& face) {
    if (!QFontDatabase::families().contains(face.family)) return false;
    if (face.style.isEmpty()) return true;
    QFont f(face.family);
    f.setStyleName(face.style);
    const QRawFont raw = QRawFont::fromFont(f);
    return raw.isValid() && raw.familyName() == face.family && raw.styleName() == face.style;
}

// Measures in twips: a device of 1440 dots an inch makes a pixel a twip.
const QImage& twipDevice() {
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(qRound(1440 / 0.0254));
        img.setDotsPerMeterY(qRound(1440 / 0.0254));
        return img;
    }();
    return device;
}

}  // namespace

FontFace substitute(const QString& name) {
    const Entry* e = find(name);
    if (!e) e = find(kFallback);
    FontFace face{QString::fromUtf16(e->family), QString::fromUtf16(e->style), e->scale,
                  name == QStringView(e->name)};
    return face;
}

bool installed(const QString& name) {
    if (testMissingFonts.contains(name)) return false;
    static QHash<QString, bool> seen;
    const auto it = seen.constFind(name);
    if (it != seen.constEnd()) return *it;
    const FontFace face = substitute(name);
    const bool ok = face.known && faceInstalled(face);
    seen.insert(name, ok);
    return ok;
}

QFont makeFont(const QString& name, double points, bool bold) {
    const FontFace face = substitute(name);
    QFont f(face.family);
    if (!face.style.isEmpty()) f.setStyleName(face.style);
    else f.setBold(bold);
    if (points * face.scale > 0) f.setPointSizeF(points * face.scale);
    // Glyph positions as designed, so that widths scale with the device.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

bool plainCharacter(char16_t c) {
    return (c >= 0x20 && c < 0x300) || (c >= 0x2000 && c < 0x2600) || (c >= 0x3000 && c < 0x3040) ||
           (c >= 0x3130 && c < 0x3190) || (c >= 0x3200 && c < 0x3400) || (c >= 0x4E00 && c < 0xA000) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c < 0xFB00) || (c >= 0xFF00 && c < 0xFFF0);
}

namespace {

// The measures of one font at one size: its metrics, and each plain
// character's advance, looked up once. A print measures every line of every
// member, in a few fonts and sizes; the characters repeat, the lines do not.
struct Measure {
    QString name;
    double points = -1;
    bool bold = false;
    std::optional<QFontMetricsF> metrics;
    QRawFont face;  // the face itself, without its fallbacks
    double height = 0;
    // By UTF-16 unit in blocks of 256, made as they are first used; NaN
    // until the character is measured, −1 for one the face lacks (a
    // fallback face draws it, and which one depends on its neighbours).
    std::array<std::unique_ptr<std::array<double, 256>>, 256> advances;
    quint64 used = 0;

    double advance(char16_t c) {
        auto& block = advances[c >> 8];
        if (!block) {
            block = std::make_unique<std::array<double, 256>>();
            block->fill(std::numeric_limits<double>::quiet_NaN());
        }
        double& a = (*block)[c & 0xFF];
        if (std::isnan(a)) a = face.supportsCharacter(QChar(c)) ? metrics->horizontalAdvance(QString(QChar(c))) : -1;
        return a;
    }
};

// The last few fonts measured on this thread.
Measure& measureOf(const QString& name, double points, bool bold) {
    thread_local std::array<Measure, 6> kept;
    thread_local quint64 uses = 0;
    Measure* found = nullptr;
    for (Measure& m : kept)
        if (m.metrics && m.points == points && m.bold == bold && m.name == name) {
            found = &m;
            break;
        }
    if (!found) {
        found = &*std::min_element(kept.begin(), kept.end(),
                                   [](const Measure& a, const Measure& b) { return a.used < b.used; });
        Measure& m = *found;
        m.name = name;
        m.points = points;
        m.bold = bold;
        const QFont font = makeFont(name, points, bold);
        m.metrics.emplace(font, &const_cast<QImage&>(twipDevice()));
        m.face = QRawFont::fromFont(font);
        m.height = m.metrics->height();
        for (auto& block : m.advances) block.reset();
    }
    found->used = ++uses;
    return *found;
}

}  // namespace

double textWidthTwips(const QString& name, double points, bool bold, const QString& text) {
    Measure& m = measureOf(name, points, bold);
    // Plain characters of the face take their advances one after the other,
    // no kerning or joining between them, so their sum is the line's width
    // exactly; anything else is laid out whole.
    double width = 0;
    for (const QChar c : text) {
        const double a = plainCharacter(c.unicode()) ? m.advance(c.unicode()) : -1;
        if (a < 0) return m.metrics->horizontalAdvance(text);
        width += a;
    }
    return width;
}

double textHeightTwips(const QString& name, double points, bool bold) { return measureOf(name, points, bold).height; }

QList<QGlyphRun> textGlyphRunsTwips(const QString& name, double points, bool bold, const QString& text) {
    QTextLayout layout(text, makeFont(name, points, bold), &const_cast<QImage&>(twipDevice()));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return {};
    line.setPosition(QPointF(0, 0));
    QList<QGlyphRun> runs = layout.glyphRuns();
    const QPointF baseline(0, line.ascent());
    for (QGlyphRun& run : runs) {
        QList<QPointF> at = run.positions();
        for (QPointF& p : at) p -= baseline;
        run.setPositions(at);
    }
    return runs;
}

}  // namespace printing
