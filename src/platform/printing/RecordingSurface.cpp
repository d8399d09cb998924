/*
 * Appends a record to calls for each drawing call, in call order, and paints nothing. Each record
 * holds its own copy of the drawing state, so later state changes leave it as it was; dump() then
 * turns the records into text lines.
 */
#include "platform/printing/RecordingSurface.h"

namespace printing {

namespace {

// Fixed notation with one decimal: 12 reads 12.0.
QString num(double v) { return QString::number(v, 'f', 1); }

// The values go into one arg() call, which fills all places at once, so a font name holding "%2"
// is not expanded again.
QString font(const DrawState& s) {
    return QStringLiteral("font=%1 size=%2 bold=%3 color=%4")
        .arg(s.fontName, QString::number(s.fontSize), QString::number(int(s.bold)), s.foreColor.name());
}

QString pen(const DrawState& s) {
    return QStringLiteral("width=%1 mode=%2 style=%3 ink=%4")
        .arg(QString::number(s.lineWidth), QString::number(int(s.drawMode)), QString::number(int(s.lineStyle)),
             s.inkColor().name());
}

}  // namespace

QString RecordedCall::dump() const {
    switch (kind) {
    case Text:
        return QStringLiteral("text %1 %2 \"%3\" %4").arg(num(at.left()), num(at.top()), text, font(state));
    case Line:
        // The ends are not normalized: a line from (10, 5) to (4, 5) is kept with width -6 and
        // still prints 10.0 first, then 4.0.
        return QStringLiteral("line %1 %2 %3 %4 %5")
            .arg(num(at.left()), num(at.top()), num(at.right()), num(at.bottom()), pen(state));
    case Rect:
        return QStringLiteral("rect %1 %2 %3 %4 %5")
            .arg(num(at.left()), num(at.top()), num(at.width()), num(at.height()), pen(state));
    case Picture:
        return QStringLiteral("picture %1 %2 %3 %4 %5")
            .arg(num(at.left()), num(at.top()), num(at.width()), num(at.height()), text);
    case Clear: return QStringLiteral("clear");
    case NewPage: return QStringLiteral("newpage");
    }
    // Reached only by a kind outside the enum.
    return {};
}

void RecordingSurface::drawText(double x, double y, const QString& text) {
    calls.push_back({RecordedCall::Text, QRectF(x, y, 0, 0), text, state_});
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2) {
    calls.push_back({RecordedCall::Line, QRectF(QPointF(x1, y1), QPointF(x2, y2)), {}, state_});
}

void RecordingSurface::fillRect(const QRectF& r) { calls.push_back({RecordedCall::Rect, r, {}, state_}); }

void RecordingSurface::drawPicture(const QRectF& r, const QImage& picture) {
    // The pixels are not kept, only their size as text, such as 640x480.
    calls.push_back({RecordedCall::Picture, r,
                     QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()), state_});
}

// Earlier records stay: a clear is one more entry in the list.
void RecordingSurface::clear() { calls.push_back({RecordedCall::Clear, {}, {}, state_}); }

void RecordingSurface::newPage() { calls.push_back({RecordedCall::NewPage, {}, {}, state_}); }

QStringList RecordingSurface::dump() const {
    QStringList out;
    for (const RecordedCall& c : calls) out << c.dump();
    return out;
}

// Returns copies in drawing order.
std::vector<RecordedCall> RecordingSurface::only(RecordedCall::Kind kind) const {
    std::vector<RecordedCall> out;
    for (const RecordedCall& c : calls)
        if (c.kind == kind) out.push_back(c);
    return out;
}

}  // namespace printing
