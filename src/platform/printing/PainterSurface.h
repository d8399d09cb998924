#pragma once
// The drawing that the preview picture and the printer share: a QPainter on
// a device, twips turned into device dots.
#include "platform/printing/PageSurface.h"
#include "platform/printing/PdfText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

#include <array>
#include <optional>
#include <vector>

namespace printing {

class PainterSurface : public PageSurface {
public:
    void drawText(double x, double y, const QString& text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void fillRect(const QRectF& r) override;
    void drawPicture(const QRectF& r, const QImage& picture) override;

protected:
    // Texts on one baseline in one face and colour go out as one glyph run,
    // each glyph at its own place, until something else is drawn or
    // flushTexts() is called: a PDF then gets one text item for a line of
    // columns or a spaced amount instead of one for each text. The owner
    // calls flushTexts() before the page ends.
    void setJoinTexts(bool join) { joinTexts_ = join; }
    void flushTexts();
    // Every character drawn from here on is noted there, with its glyph.
    void noteTexts(DrawnTexts* drawn) { noted_ = drawn; }

    // The painter to draw with; null when the device cannot be drawn on.
    virtual QPainter* painter() = 0;
    virtual double dotsPerTwip() const = 0;
    // The pen width in dots for the state's line width.
    virtual double penDots(int lineWidth) const = 0;

private:
    QPointF dots(double x, double y) const { return {x * dotsPerTwip(), y * dotsPerTwip()}; }

    // A font of the drawing state on one device, with what measuring and
    // drawing it needs. The last few are kept, as a list page draws
    // thousands of texts in two or three fonts by turns.
    struct Face {
        QString name;
        double size = -1;
        bool bold = false;
        const QPaintDevice* device = nullptr;
        int dpiX = 0, dpiY = 0;
        QFont font;
        std::optional<QFontMetricsF> metrics;
        QRawFont raw;  // invalid when the texts must go through shaping
        std::shared_ptr<const FaceText> text;  // how a PDF reads its glyphs, once texts are noted
        double ascent = 0;
        // Each character's glyph and each glyph's advance, looked up once:
        // the member texts differ line by line, their characters do not.
        std::vector<quint32> glyphOf;  // by UTF-16 unit; kNotLooked until looked up
        std::vector<double> advanceOf;  // by glyph; NaN until looked up
        // The text being drawn, kept so each text does not allocate anew.
        QList<quint32> glyphs;
        QList<double> advances;
        int made = -1;       // which face made so far this is, to tell them apart
        quint64 used = 0;    // when it was last drawn with
    };
    Face& useFace(QPainter& p);
    // Draws without shaping when every character has its glyph in the face.
    bool drawGlyphs(QPainter& p, Face& face, QPointF baseline, const QString& text);
    void drawShaped(QPainter& p, const Face& face, QPointF baseline, const QString& text);

    std::array<Face, 4> faces_;
    int made_ = 0;
    quint64 uses_ = 0;
    bool joinTexts_ = false;
    DrawnTexts* noted_ = nullptr;
    // The run being sent (or, joining, kept back): its glyphs and their
    // places, kept so each text does not allocate anew; its painter, face,
    // colour and baseline.
    QList<quint32> drawn_;
    QList<QPointF> positions_;
    struct Held {
        QPainter* painter = nullptr;
        int face = -1;
        QRawFont raw;
        QColor color;
        QPointF baseline;
    } held_;
};

}  // namespace printing
