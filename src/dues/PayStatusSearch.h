#pragma once
// The dues tab's three search buttons: "검색" (xCmdNap), "미납자" (xCmdMi)
// and "납입자" (xCmdNa). Each asks for the month in frmFindMon and turns the
// main list into the members found; the stored list conditions stay as
// they were, so the next rebuild of the list brings the old list back.
#include "dues/PayStatusHost.h"

void xCmdNap_Click(PayStatusHost& host);
void xCmdMi_Click(PayStatusHost& host);
void xCmdNa_Click(PayStatusHost& host);
