/*
 * Supplies the fixed design of another envelope window and keeps its gPrintWindows entry in step
 * with the window's life. Loading, saving and layout are left to EnvelopeSettings, which works
 * from this design.
 */
#include "print/envelopes/frmJung.h"

const EnvelopeDesign& frmJungDesign() {
    // One shared object, built on first use. The rectangles are left, top, width and height and
    // depend on each other: caption1 ends at 4260 + 255 = 4515, 45 above the first box, and honor
    // starts 45 right of the fifth box, which ends at 5820 + 3255 = 9075. Moving a box means
    // moving its neighbour too. The eighth box is left empty.
    static const EnvelopeDesign d{
        .caption = "중봉투(연속용지)",
        .source = "Jung",
        .sender = SenderVariant::jung(),
        .frameSend = {720, 780, 5415, 2595},
        .settingsFile = QStringLiteral("jung.opt"),
        .phraseFile = QStringLiteral("jungJung.opt"),
        // The defaults writer names it so; later writes find it whatever the case.
        .phraseCreateName = QStringLiteral("JungJung.opt"),
        .posFile = QStringLiteral("jungjulpos.opt"),
        .barFile = QStringLiteral("JungBarJulPos.opt"),
        .placeDefaults = {"17", "100", "85", "177", "17"},
        .checkDefaults = {0, 1, 0},
        .markDefaults = {"20", "170", "30", "30", "rodoraz", "10", "3", " 요 금 별 납"},
        .phraseDefaults = {"0", "정 기 간 행 물", "10", "100", "20"},
        .designValues = {"17", "100", "85", "177", "17"},
        .typingLimits = {2, 0, 0, 5, 2},
        .rangeLabels = {"<- 인쇄시 여백(10-70mm)", "<- 인쇄시 여백(100-250mm)", "<- 인쇄시 여백(mm)",
                        "<- 서류봉투 세로길이(100-300mm,소숫점가능)", "<- 인쇄시 여백(10-70mm)"},
        .boxes = {QRectF{5220, 4560, 6075, 315}, {5220, 4920, 6075, 315}, {5220, 5280, 6075, 315},
                  {5220, 6000, 6075, 315}, {5820, 5640, 3255, 315}, {8100, 6150, 2295, 315},
                  {5790, 6600, 4065, 285}, {}},
        .caption1 = {5220, 4260, 1335, 255},
        .honor = {9120, 5640, 1455, 315},
        .x0 = 5220,
        .y0 = 4260,
        .fontSize = 12,
        .centreEachLoad = true,
        .readBlocks = false,
        .firstSixAsValues = false,
        .repeatPositionSets = false,
        .layouts = &kJungLayouts,
        .envelopeBottom = 7100,
    };
    return d;
}

frmJung::frmJung(PrintHost* host, QWidget* parent) : EnvelopeSettings(frmJungDesign(), host, parent) {
    // Set after the base constructor has finished, so the entry never points to a half-built base.
    gPrintWindows.frmJung = this;
}

frmJung::~frmJung() {
    // Cleared only while it still names this window, so a newer one keeps its entry.
    if (gPrintWindows.frmJung == this) gPrintWindows.frmJung = nullptr;
}
