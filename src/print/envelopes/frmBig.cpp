/*
 * Supplies the fixed design of one envelope window and ties that window to the shared
 * gPrintWindows entry. The behaviour comes from EnvelopeSettings, which receives the design
 * through its constructor.
 */
#include "print/envelopes/frmBig.h"

#include "shared/GmSys.h"

const EnvelopeDesign& frmBigDesign() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The designated initializers must follow the order in which EnvelopeDesign declares
    // its members. placeDefaults and designValues carry the same five values here, so a change to
    // one usually concerns the other.
    static const EnvelopeDesign d{
        .caption = "대봉투(연속용지)",
        .source = "Big",
        .sender = SenderVariant::big(),
        .frameSend = {900, 780, 5415, 2595},
        .settingsFile = QStringLiteral("big.opt"),
        .phraseFile = QStringLiteral("bigJung.opt"),
        .phraseCreateName = QStringLiteral("bigJung.opt"),
        .posFile = QStringLiteral("bigjulpos.opt"),
        .barFile = QStringLiteral("BigBarJulPos.opt"),
        .placeDefaults = {"25", "180", "150", "250", "25"},
        .checkDefaults = {0, 1, 0},
        .markDefaults = {"30", "260", "30", "30", "rodoraz", "10", "3", " 요 금 별 납"},
        .phraseDefaults = {"0", "정 기 간 행 물", "10", "100", "20"},
        .designValues = {"25", "180", "150", "250", "25"},
        .typingLimits = {2, 3, 3, 5, 2},
        .rangeLabels = {"<- 인쇄시 여백(10-70mm)", "<- 인쇄시 여백(100-250mm)", "<- 인쇄시 여백(100-230mm)",
                        "<- 서류봉투 세로길이(100-300mm,소숫점가능)", "<- 인쇄시 여백(10-70mm)"},
        .boxes = {QRectF{5220, 4560, 6075, 315}, {5220, 4920, 6075, 315}, {5220, 5280, 6075, 315},
                  {5220, 6060, 6075, 315}, {5820, 5640, 3255, 315}, {8100, 6150, 2295, 315},
                  {5880, 6630, 4065, 285}, {}},
        .caption1 = {5220, 4260, 1275, 255},
        .honor = {9120, 5640, 1455, 315},
        .x0 = 5220,
        .y0 = 4260,
        .fontSize = 12,
        .centreEachLoad = false,
        .readBlocks = true,
        .firstSixAsValues = false,
        .repeatPositionSets = false,
        .layouts = &kBigLayouts,
        .envelopeBottom = 7100,
    };
    return d;
}

// The design goes in as an argument because no override of frmBig could be reached while its base
// is being constructed.
frmBig::frmBig(PrintHost* host, QWidget* parent) : EnvelopeSettings(frmBigDesign(), host, parent) {
    gPrintWindows.frmBig = this;
    // Centred once, by its start position.
    Gm::CenterForm(*this);
}

frmBig::~frmBig() {
    // A window created later may have taken the entry over, and its pointer must survive this
    // one's end.
    if (gPrintWindows.frmBig == this) gPrintWindows.frmBig = nullptr;
}
