/*
 * A constant table gives the settings window and the renderer for each document kind, both as
 * names, and a single bounds-checked lookup hands out pointers into it.
 */
#include "print/engine/DocKinds.h"

#include <array>

namespace {

// Rows must stay in the order of the kind numbers: the lookup indexes by position and never
// compares the kind field, so a swapped row would silently give another kind's window and
// renderer.
constexpr std::array<DocKindInfo, kDocKinds> kTable = {{
    {dkAddrCompact, "frmPrint", "Print0"},
    {dkAddrFull, "frmPrint", "Print1"},
    {dkAddrTable, "frmPrint", "Print2"},
    {dkPocketPhone, "frmPrint", "Print3"},
    {dkAddrColumns, "frmPrnOpt", "Print4"},
    {dkAddrDiary, "frmPDiary", "Print5"},
    {dkMemberSheet, "frmPrint", "Print6"},
    {dkEnvelopeTwoUp, "frmPutSend", "Print7"},
    {dkEnvelopeSmallCont, "frmPutSend", "Print7"},
    {dkEnvelopeLetter, "frmCard", "Print9"},
    {dkEnvelopeLargeCont, "frmBig", "Print10"},
    {dkPostcardCont, "frmPCard4", "Print11"},
    {dkNewsWrapper, "frmNews", "Print12Two"},
    {dkLabelA4, "frmPLabelA4", "Print13"},
    {dkLabelCont, "frmPLabel80", "Print14"},
    {dkGiro, "frmViri", "Print15"},
    {dkFreeForm, "frmTak", "Print16"},
    {dkParcelB, "frmTak", "Print16"},
    {dkEnvelopeMediumCont, "frmJung", "Print18"},
    {dkWindowEnvelope, "frmPutSend", "Print19"},
}};

}  // namespace

const DocKindInfo* docKindInfo(int kind) {
    if (kind < 0 || kind >= kDocKinds) return nullptr;
    return &kTable[kind];
}
