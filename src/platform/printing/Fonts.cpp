#include "platform/printing/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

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

double textWidthTwips(const QString& name, double points, bool bold, const QString& text) {
    QImage& device = const_cast<QImage&>(twipDevice());
    return QFontMetricsF(makeFont(name, points, bold), &device).horizontalAdvance(text);
}

double textHeightTwips(const QString& name, double points, bool bold) {
    QImage& device = const_cast<QImage&>(twipDevice());
    return QFontMetricsF(makeFont(name, points, bold), &device).height();
}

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
