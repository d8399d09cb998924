/*
 * Holds the fixed layout of the certificate and draws it on a page surface, for the screen or for
 * paper. Captions, value labels and lines stand in three tables that share one coordinate system,
 * and draw walks through them by index. The texts that vary come in through Texts, whose labels
 * use the same numbers as kLabels. Font, size and bold are state of the surface and carry over
 * from one text to the next, so the order of the calls in draw matters.
 */
#include "dues/PayCertificatePage.h"

#include "platform/printing/PageSurface.h"

#include <cmath>

namespace CertificatePage {

namespace {
constexpr const char16_t* G = u"굴림";
constexpr const char16_t* GC = u"굴림체";
}  // namespace

// The index matters, not the reading order: the legal sentence runs 12, 17, 16 down the page. The
// entries without text, 9, 24 and 25, are filled in by draw, so inserting or moving an entry means
// changing the indices there as well.
const std::array<CertificateText, 27> kCaptions = {{
    {u"녹색나눔 기부금 납입증명서", 3210, 1590, G, 21.75, false},
    {u"회   원    번   호", 1500, 2460, G, 14.25, true},
    {u"성                명", 1500, 2940, G, 14.25, true},
    {u"주 민 등 록 번 호", 1470, 3450, G, 14.25, true},
    {u"주                소", 1470, 3930, G, 14.25, true},
    {u"납부일자", 1860, 5130, G, 14.25, true},
    {u"납부금액", 4110, 5130, G, 14.25, true},
    {u"납부일자", 6420, 5130, G, 14.25, true},
    {u"납부금액", 8730, 5130, G, 14.25, true},
    {nullptr, 7800, 4710, G, 12, false},
    {u"납  부  총  액", 2640, 8250, G, 14.25, true},
    {u"원", 9390, 8250, G, 14.25, true},
    {u"상기인은 법인세법시행령 제36조 제 1항 및 소득세법 제 34조 ", 1740, 8970, G, 14.25, true},
    {u"월", 6570, 10320, G, 14.25, true},
    {u"년", 5400, 10320, G, 14.25, true},
    {u"일", 7710, 10320, G, 14.25, true},
    {u"녹색나눔기부금으로 납부하였음을 증명합니다.", 1350, 9750, G, 14.25, true},
    {u"제1항과 동법시행령 제80조 제1호 규정에 의거하여 위의 금액을 ", 1350, 9360, G, 14.25, true},
    {u"재단법인", 3000, 13320, G, 15.75, true},
    {u"이 사 장", 3000, 13890, G, 15.75, true},
    {u"녹색나눔회", 4650, 13320, GC, 20.25, true},
    {u"사 업 장 소 재 지", 1740, 11190, G, 14.25, true},
    {u"사업자 등록 번호", 1740, 11670, G, 14.25, true},
    {u"기부 유형 (코 드)", 1710, 12180, G, 14.25, true},
    {nullptr, 4830, 11220, G, 14.25, true},
    {nullptr, 4830, 11700, G, 14.25, true},
    {u"지정기부금(40)", 4800, 12210, G, 14.25, true},
}};

namespace {

constexpr std::array<CertificateLabel, 35> makeLabels() {
    std::array<CertificateLabel, 35> l{};
    l[0] = {4140, 2460, 6090, G, 14.25, false};
    l[1] = {4140, 2970, 6090, G, 14.25, false};
    l[2] = {4140, 3450, 6090, G, 14.25, false};
    l[3] = {4140, 3960, 6090, G, 11.25, false};
    constexpr double tops[6] = {5730, 6120, 6525, 6930, 7320, 7725};
    constexpr double lefts[4] = {1590, 3840, 6120, 8370};
    // Label 4 + 4r + c: columns 0 and 2 hold dates, 1 and 3 amounts. Row 1, column 3 is label 11,
    // at left 8370.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) l[4 + 4 * r + c] = {lefts[c], tops[r], 1740, G, 14.25, false};
    // These two tops differ slightly from their rows' and must be set after the loop, which would
    // overwrite them.
    l[11].top = 6150;
    l[25].top = 7710;
    l[28] = {6750, 8280, 2340, G, 14.25, true};
    // Year, month and day each end just left of their caption: 4530 + 810 = 5340, before the one
    // at 5400.
    l[29] = {4530, 10320, 810, G, 14.25, false};
    l[30] = {6000, 10320, 450, G, 14.25, false};
    l[31] = {7140, 10320, 450, G, 14.25, false};
    l[32] = {4650, 13860, 1860, GC, 20.25, true};
    l[33] = {6600, 13860, 1860, GC, 20.25, true};
    l[34] = {8580, 13860, 1860, GC, 20.25, true};
    return l;
}

// The payment table ends at 10380, 30 short of the boxes above and below it.
constexpr double R = 10410 - 30;  // right edge of the payment table

// The payment amounts (5, 7, .. 27) and the total (28).
bool isAmount(int label) { return label == 28 || (label >= 5 && label <= 27 && label % 2 == 1); }

// An amount is padded with blanks to 15 characters for its box; in our fonts
// a seven-digit amount with its blanks is wider than the box, so that box's
// font shrinks (in quarter points) until the text fits.
void fitInto(printing::PageSurface& s, const QString& text, double width) {
    // Measured with the surface's current font, size and bold, so these must be set before the
    // call. The reduced size stays set afterwards.
    const double w = s.textWidth(text);
    if (w <= width) return;
    // At size 14.25, a text 2000 wide in a box of 1740 gives 12.39, rounded down to 12.25. Width
    // need not shrink exactly with size, so the loop below takes off further quarter points, and
    // it stops once the size is down to 1.
    double size = std::floor(s.state().fontSize * width / w * 4) / 4;
    s.setFontSize(size);
    while (size > 1 && s.textWidth(text) > width) s.setFontSize(size -= 0.25);
}

}  // namespace

const std::array<CertificateLabel, 35> kLabels = makeLabels();

const std::array<CertificateLine, 25> kLines = {{
    {3090, 2040, 8910, 2040},   // 0
    {1320, 2340, 10410, 2340},  // 1
    {1320, 2835, 10410, 2835},  // 2
    {1320, 2340, 1320, 4340},   // 3
    {3960, 2340, 3960, 4340},   // 4
    {10410, 2340, 10410, 4340}, // 5
    {1320, 5535, R, 5535},      // 6
    {1320, 3345, 10410, 3345},  // 7
    {1320, 3840, 10410, 3840},  // 8
    {1320, 4335, 10410, 4335},  // 9
    {1320, 5040, R, 5040},      // 10
    {1320, 8160, R, 8160},      // 11
    {1320, 8655, R, 8655},      // 12
    {1320, 5040, 1320, 8660},   // 13
    {3570, 5040, 3570, 8160},   // 14
    {5850, 5040, 5850, 8660},   // 15
    {8115, 5040, 8115, 8160},   // 16
    {R, 5040, R, 8660},         // 17
    {1320, 11070, 10410, 11070},  // 18
    {1320, 11565, 10410, 11565},  // 19
    {1320, 11070, 1320, 12570},   // 20
    {10410, 11070, 10410, 12570}, // 21
    {1320, 12075, 10410, 12075},  // 22
    {1320, 12570, 10410, 12570},  // 23
    {4410, 11070, 4410, 12570},   // 24
}};

void draw(printing::PageSurface& s, const Texts& t, Target target, const QString& paperFont, const QImage* seal) {
    const bool paper = target == Target::Paper;
    // On paper the seal is drawn first, so that lines and texts print over it.
    if (paper && seal && !seal->isNull())
        s.drawPicture(QRectF(kSealLeft, kSealTop, kSealWidth, kSealHeight), *seal);
    // Set once for the captions on paper; on screen each caption sets its own font. The value
    // labels use their own font on both.
    if (paper) s.setFontName(paperFont);
    s.setForeColor(QColor(0x80, 0x80, 0x80));
    s.setLineWidth(paper ? 2 : 1);
    for (const CertificateLine& l : kLines) s.drawLine(l.x1, l.y1, l.x2, l.y2);
    s.setForeColor(Qt::black);
    // Tests only the upper left corner of a text, and only on paper. The positions in both tables
    // lie inside these limits.
    const auto inBounds = [&](double left, double top) { return !paper || (left < 11340 && top < 15620); };
    for (int i = 0; i < 27; ++i) {
        const CertificateText& c = kCaptions[i];
        // An entry without text at an index other than 9 or 24 gets the issuer's number.
        const QString text = c.text ? QString::fromUtf16(c.text) : i == 9 ? t.asOf : i == 24 ? t.issuerAddress : t.issuerNumber;
        if (text.isEmpty()) continue;
        if (!paper) s.setFontName(QString::fromUtf16(c.font));
        s.setFontSize(c.size);
        s.setBold(c.bold);
        if (inBounds(c.left, c.top)) s.drawText(c.left, c.top, text);
    }
    for (int i = 0; i < 35; ++i) {
        const CertificateLabel& l = kLabels[i];
        if (t.labels[i].isEmpty()) continue;
        s.setFontName(QString::fromUtf16(l.font));
        // Set for each label, which also undoes the reduction fitInto made for an earlier amount.
        s.setFontSize(l.size);
        // On paper the bold of the last caption stays.
        if (!paper) s.setBold(l.bold);
        // Has to follow the font settings above, since they decide the measured width.
        if (isAmount(i)) fitInto(s, t.labels[i], l.width);
        if (inBounds(l.left, l.top)) s.drawText(l.left, l.top, t.labels[i]);
    }
    // On screen the seal lies over the chairman's name.
    if (!paper && seal && !seal->isNull())
        s.drawPicture(QRectF(kSealLeft, kSealTop, kSealWidth, kSealHeight), *seal);
}

}  // namespace CertificatePage
