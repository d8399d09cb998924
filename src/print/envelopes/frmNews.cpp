/*
 * Supplies the design of the wrapper window and registers the window in gPrintWindows. It shares
 * EnvelopeSettings with the envelope windows but also answers the NewsWindow interface, through
 * which Text1 and optDan can be read without knowing the dialog class.
 */
#include "print/envelopes/frmNews.h"

#include <QRadioButton>

const EnvelopeDesign& frmNewsDesign() {
    // The phrase and bar file names are empty and layouts is null, so code working from this
    // design must allow for their absence. Unlike the envelope designs, this one fills the eighth
    // box, and x0 and y0 lie 60 inside the corner of caption1: 1020 against 960 and 3420 against
    // 3360.
    static const EnvelopeDesign d{
        .caption = "신문띠지 인쇄 셋팅",
        .source = "News",
        .news = true,
        .sender = SenderVariant::news(),
        // Taller than the envelope windows' frame: seven lines at 0.5 mm a point need it.
        .frameSend = {900, 660, 5415, 2595},
        .settingsFile = QStringLiteral("News3.opt"),
        .phraseFile = {},
        .phraseCreateName = {},
        .posFile = QStringLiteral("newsjulpos.opt"),
        .barFile = {},
        .placeDefaults = {"10", "130", "45", "93.13", "12"},
        .checkDefaults = {0, 1, 0},
        .markDefaults = {"15", "80", "30", "30", "rodoraz", "10", "2.6", " 요 금 별 납"},
        .phraseDefaults = {},
        .designValues = {"10", "130", "45", "93.13", "12"},
        .typingLimits = {2, 3, 2, 5, 2},
        .rangeLabels = {"인쇄시 여백(10-99mm)", "<- 인쇄시 여백(100-250mm)", "<- 인쇄시 여백(20-99mm)",
                        "<- 연속용지봉투 세로길이(100-150mm)", "<- 인쇄시 여백(0-30mm)"},
        .boxes = {QRectF{960, 3660, 6075, 285}, {960, 3900, 6075, 285}, {960, 4140, 6075, 285},
                  {960, 5040, 6075, 285}, {1560, 4440, 3435, 285}, {3900, 4920, 2295, 315},
                  {960, 5820, 6075, 285}, {960, 6120, 6075, 285}},
        .caption1 = {960, 3360, 1395, 255},
        .honor = {5040, 4440, 1455, 285},
        .x0 = 1020,
        .y0 = 3420,
        .fontSize = 11.25,
        .centreEachLoad = true,
        .readBlocks = true,
        .firstSixAsValues = false,
        .repeatPositionSets = true,
        .layouts = nullptr,
        .envelopeBottom = 7200,
    };
    return d;
}

frmNews::frmNews(PrintHost* host, QWidget* parent) : EnvelopeSettings(frmNewsDesign(), host, parent) {
    gPrintWindows.frmNews = this;
}

frmNews::~frmNews() {
    // Leaves the entry alone if another window has replaced this one.
    if (gPrintWindows.frmNews == this) gPrintWindows.frmNews = nullptr;
}

// The buttons are inherited and must have been created before this is called.
bool frmNews::optDan(int index) const { return optDan_.at(index)->isChecked(); }
