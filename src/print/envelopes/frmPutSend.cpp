/*
 * Supplies the fixed texts, defaults and geometry that turn the shared EnvelopeSettings window
 * into this one, and keeps gPrintWindows pointing at the window from its constructor to its
 * destructor.
 */
#include "print/envelopes/frmPutSend.h"

const EnvelopeDesign& frmPutSendDesign() {
    // Built on the first call and kept for the program's run, so the returned reference stays
    // valid. The initialisers must follow the field order of EnvelopeDesign. placeDefaults,
    // designValues and rangeLabels run in parallel, five entries each: the fourth values, 114 and
    // 114.3, lie within the fourth label's 100-150, which allows decimals.
    static const EnvelopeDesign d{
        .caption = "편지봉투 인쇄",
        .source = "PutSend",
        .sender = SenderVariant::putSend(),
        .frameSend = {900, 690, 5415, 2115},
        .settingsFile = QStringLiteral("send.opt"),
        .phraseFile = QStringLiteral("putsendJung.opt"),
        .phraseCreateName = QStringLiteral("putsendJung.opt"),
        .posFile = QStringLiteral("NorJulPos.opt"),
        .barFile = QStringLiteral("BarJulPos.opt"),
        .placeDefaults = {"10", "90", "50", "114", "10"},
        .checkDefaults = {1, 1, 0},
        .markDefaults = {"15", "160", "30", "30", "rodoraz", "10", "2.6", " 요 금 별 납"},
        .phraseDefaults = {"0", "정 기 간 행 물", "10", "80", "10"},
        .designValues = {"12", "90", "45", "114.3", "12"},
        .typingLimits = {3, 0, 0, 0, 2},
        .rangeLabels = {"<- 인쇄시 여백(0-30mm)", "<- 인쇄시 여백(70-130mm)", "<- 인쇄시 여백(40-99mm)",
                        "<- 연속용지봉투 세로길이(100-150mm, 소수점가능)", "<- 인쇄시 여백(0-30mm)"},
        .boxes = {QRectF{5040, 3720, 6075, 285}, {5040, 4020, 6075, 285}, {5040, 4320, 6075, 285},
                  {5040, 4980, 6075, 285}, {5700, 4620, 3435, 285}, {8040, 5070, 2295, 285},
                  {5430, 5400, 4065, 285}, {}},
        .caption1 = {5040, 3420, 1395, 255},
        .honor = {9180, 4620, 1455, 285},
        .x0 = 5100,
        .y0 = 3360,
        .fontSize = 11.25,
        .centreEachLoad = true,
        .readBlocks = false,
        .firstSixAsValues = true,
        .repeatPositionSets = true,
        .layouts = &kPutSendLayouts,
        .envelopeBottom = 5900,
    };
    return d;
}

frmPutSend::frmPutSend(PrintHost* host, QWidget* parent) : EnvelopeSettings(frmPutSendDesign(), host, parent) {
    gPrintWindows.frmPutSend = this;
}

frmPutSend::~frmPutSend() {
    // Another window may have taken the slot since; clearing it without this test would lose that
    // one.
    if (gPrintWindows.frmPutSend == this) gPrintWindows.frmPutSend = nullptr;
}
