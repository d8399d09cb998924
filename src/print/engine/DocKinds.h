#pragma once
// The 20 document kinds: the settings window each kind reads and the
// renderer that draws its pages.
#include <QString>

enum DocKind : short {
    dkAddrCompact = 0,
    dkAddrFull = 1,
    dkAddrTable = 2,
    dkPocketPhone = 3,
    dkAddrColumns = 4,
    dkAddrDiary = 5,
    dkMemberSheet = 6,
    dkEnvelopeTwoUp = 7,
    dkEnvelopeSmallCont = 8,
    dkEnvelopeLetter = 9,
    dkEnvelopeLargeCont = 10,
    dkPostcardCont = 11,
    dkNewsWrapper = 12,
    dkLabelA4 = 13,
    dkLabelCont = 14,
    dkGiro = 15,
    dkFreeForm = 16,
    dkParcelB = 17,
    dkEnvelopeMediumCont = 18,
    dkWindowEnvelope = 19,
};

inline constexpr short kDocKinds = 20;

// The current document kind, set by the print-kind dialog before the preview opens.
inline short gDocKind = 0;

struct DocKindInfo {
    DocKind kind;
    const char* settingsWindow;  // what the page model reads besides frmPrint
    const char* renderer;        // kind 12: the two-across one; see rendererName
};

// The kind's row of the table; null outside 0..19.
const DocKindInfo* docKindInfo(int kind);
