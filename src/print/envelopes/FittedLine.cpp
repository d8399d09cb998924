#include "print/envelopes/FittedLine.h"

#include "platform/printing/Fonts.h"
#include "platform/printing/PageSurface.h"

namespace {

constexpr double kTw = 56.7;
constexpr double kSmallest = 2;  // points, as the label sheets go down to

}  // namespace

void psPrintFitted(DrawPrimitives& d, const LabelServices& S, float y, float x, const QString& text, double room) {
    printing::PageSurface* s = d.surface();
    if (!s || !S.width || text.isEmpty() || room <= 0) {
        d.psPrintAt(y, x, text);
        return;
    }
    const QString font = s->state().fontName;
    const double start = s->state().fontSize;
    const double limit = room * kTw;
    const auto fits = [&](double size, const QString& t) { return S.width(font, size, t) <= limit; };
    if (fits(start, text)) {
        d.psPrintAt(y, x, text);
        return;
    }
    double size = start - 0.5;
    while (size > kSmallest && !fits(size, text)) size -= 0.5;
    if (size < kSmallest) size = kSmallest;
    s->setFontSize(size);
    if (fits(size, text)) {
        d.psPrintAt(y, x, text);
    } else {
        // Wrapped by characters, each line as long as fits.
        const float step = static_cast<float>(printing::textHeightTwips(font, size, false) / kTw);
        QString rest = text;
        float at = y;
        while (!rest.isEmpty()) {
            qsizetype n = 1;
            while (n < rest.size() && fits(size, rest.left(n + 1))) ++n;
            if (n < rest.size() && rest.at(n - 1).isHighSurrogate()) ++n;
            d.psPrintAt(at, x, rest.left(n));
            rest = rest.mid(n);
            at += step;
        }
    }
    s->setFontSize(start);
}
