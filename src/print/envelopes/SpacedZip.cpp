#include "print/envelopes/SpacedZip.h"

#include "platform/printing/Fonts.h"
#include "platform/printing/PageSurface.h"

#include "print/engine/DrawPrimitives.h"
#include "shared/Gm.h"
#include "shared/PrintEnv.h"

QVector<ZipPiece> spacedZip(const QString& zip, float x, float a, float b, bool hyphen) {
    const QString t = Gm::Trim(zip);
    QVector<ZipPiece> pieces;
    if (zip.size() >= 4 && zip.at(3) == u'-' && t.size() == 7) {
        const float at[7] = {x, x + a, x + 2 * a, x + 2 * a + b, x + 2 * a + 2 * b, x + 3 * a + 2 * b,
                             x + 4 * a + 2 * b};
        for (int i = 0; i < 7; ++i) {
            if (i == 3 && !hyphen) continue;
            pieces.push_back({at[i], zip.mid(i, 1)});
        }
    } else if (t.size() == 5) {
        for (int i = 0; i < 5; ++i) pieces.push_back({x + i * a, t.mid(i, 1)});
    } else {
        pieces.push_back({x, zip});
    }
    return pieces;
}

namespace {

QVector<ZipPiece> spacedAsSet(const QString& zip, float x) {
    return spacedZip(zip, x, static_cast<float>(gZipGap[0]), static_cast<float>(gZipGap[1]), gZipGap[2] == 1);
}

}  // namespace

void psSpacedZip(DrawPrimitives& draw, float y, float x, const QString& zip) {
    for (const ZipPiece& p : spacedAsSet(zip, x)) draw.psPrintAt(y, p.x, p.text);
}

float spacedZipWidth(const DrawPrimitives& draw, const QString& zip) {
    const printing::PageSurface* s = draw.surface();
    const auto pieces = spacedAsSet(zip, 0);
    if (!s || pieces.isEmpty()) return 0;
    const printing::DrawState& st = s->state();
    const ZipPiece& last = pieces.back();
    return last.x + static_cast<float>(printing::textWidthTwips(st.fontName, st.fontSize, st.bold, last.text) /
                                       printing::kTwipsPerMm);
}
