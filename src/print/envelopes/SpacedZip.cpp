/*
 * Splits a postal code into positioned pieces in one routine, eachPiece, which hands them to a
 * callback. The list builder, the printer and the width measurement all run through it, so they
 * agree on where a character goes. The latter two take their spacing from gZipGap.
 */
#include "print/envelopes/SpacedZip.h"

#include "platform/printing/Fonts.h"
#include "platform/printing/PageSurface.h"

#include "print/engine/DrawPrimitives.h"
#include "shared/Gm.h"
#include "shared/PrintEnv.h"

#include <utility>

namespace {

// Hands each piece to take(x, text): a label run prints a code at every
// member and needs no list of them.
template <class Take>
void eachPiece(const QString& zip, float x, float a, float b, bool hyphen, Take&& take) {
    const QString t = Gm::Trim(zip);
    // With x 10, a 4 and b 6 the seven characters stand at 10, 14, 18, 24, 30, 34 and 38. Leaving
    // out the hyphen keeps its space, so the last three digits do not move.
    if (zip.size() >= 4 && zip.at(3) == u'-' && t.size() == 7) {
        const float at[7] = {x, x + a, x + 2 * a, x + 2 * a + b, x + 2 * a + 2 * b, x + 3 * a + 2 * b,
                             x + 4 * a + 2 * b};
        for (int i = 0; i < 7; ++i) {
            if (i == 3 && !hyphen) continue;
            take(at[i], QString(zip.at(i)));
        }
    } else if (t.size() == 5) {
        for (int i = 0; i < 5; ++i) take(x + i * a, QString(t.at(i)));
    } else {
        // Runs for an empty code too, so take is called at least once whatever comes in.
        take(x, zip);
    }
}

// The same with the print environment's spacing.
template <class Take>
void eachPieceAsSet(const QString& zip, float x, Take&& take) {
    // gZipGap holds the pitch a, the gap b and, as 1, the wish to print the hyphen.
    eachPiece(zip, x, static_cast<float>(gZipGap[0]), static_cast<float>(gZipGap[1]), gZipGap[2] == 1,
              std::forward<Take>(take));
}

}  // namespace

QVector<ZipPiece> spacedZip(const QString& zip, float x, float a, float b, bool hyphen) {
    QVector<ZipPiece> pieces;
    pieces.reserve(7);
    eachPiece(zip, x, a, b, hyphen, [&](float at, QString text) { pieces.push_back({at, std::move(text)}); });
    return pieces;
}

void psSpacedZip(DrawPrimitives& draw, float y, float x, const QString& zip) {
    eachPieceAsSet(zip, x, [&](float at, const QString& text) { draw.psPrintAt(y, at, text); });
}

float spacedZipWidth(const DrawPrimitives& draw, const QString& zip) {
    const printing::PageSurface* s = draw.surface();
    if (!s) return 0;
    ZipPiece last;
    // Each piece overwrites the one before. The last one starts furthest right as long as the gaps
    // are not negative, so its start plus its own text width is the reach.
    eachPieceAsSet(zip, 0, [&](float at, QString text) { last = {at, std::move(text)}; });
    const printing::DrawState& st = s->state();
    return last.x + static_cast<float>(printing::textWidthTwips(st.fontName, st.fontSize, st.bold, last.text) /
                                       printing::kTwipsPerMm);
}
