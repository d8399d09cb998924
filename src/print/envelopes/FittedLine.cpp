#include "print/envelopes/FittedLine.h"

#include "platform/printing/Fonts.h"
#include "platform/printing/PageSurface.h"
#include "print/engine/PageModel.h"

namespace {

constexpr double kTw = 56.7;
constexpr double kSmallest = 2;  // points, as the label sheets go down to
constexpr double kRightMargin = 5;  // mm

}  // namespace

namespace {

// The first size from the size set down in half points at which the text is
// at most room mm wide: the size set when it fits, 0 when none down to the
// smallest does.
double shrunkSize(printing::PageSurface& s, const LabelServices& S, const QString& text, double room) {
    const QString font = s.state().fontName;
    const double limit = room * kTw;
    double size = s.state().fontSize;
    if (S.width(font, size, text) <= limit) return size;
    for (size -= 0.5; size >= kSmallest; size -= 0.5)
        if (S.width(font, size, text) <= limit) return size;
    return S.width(font, kSmallest, text) <= limit ? kSmallest : 0;
}

// The surface to fit the text on; none when it goes out as it stands.
printing::PageSurface* fitting(const DrawPrimitives& d, const LabelServices& S, const QString& text, double room) {
    printing::PageSurface* s = d.surface();
    return s && S.width && !text.isEmpty() && room > 0 ? s : nullptr;
}

// The text at the size it fits at; when none does, at the smallest size,
// wrapped by characters when wrap is set and left to run over when not.
void printFit(DrawPrimitives& d, const LabelServices& S, float y, float x, const QString& text, double room, bool wrap) {
    printing::PageSurface* s = fitting(d, S, text, room);
    if (!s) {
        d.psPrintAt(y, x, text);
        return;
    }
    const QString font = s->state().fontName;
    const double start = s->state().fontSize;
    const double limit = room * kTw;
    const auto fits = [&](double size, const QString& t) { return S.width(font, size, t) <= limit; };
    const double shrunk = shrunkSize(*s, S, text, room);
    if (shrunk > 0 || !wrap) {
        s->setFontSize(shrunk > 0 ? shrunk : kSmallest);
        d.psPrintAt(y, x, text);
    } else {
        // Wrapped by characters at the smallest size, each line as long as fits.
        const double size = kSmallest;
        s->setFontSize(size);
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

}  // namespace

void psPrintShrunk(DrawPrimitives& d, const LabelServices& S, float y, float x, const QString& text, double room) {
    printFit(d, S, y, x, text, room, false);
}

void psPrintFitted(DrawPrimitives& d, const LabelServices& S, float y, float x, const QString& text, double room) {
    printFit(d, S, y, x, text, room, true);
}

double sheetRight(const PageModel& page) { return page.PicWorkerWidth - kRightMargin; }
