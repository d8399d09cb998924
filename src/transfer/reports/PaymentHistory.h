#pragma once
// The payment-history workbooks of the dues panel: one member's history over
// the years ("개인내역") and every listed member's year ("전체내역").
#include "shared/ReportWorkbook.h"

// The current member of the list, from the work year back to its first year
// with dues (21 years at most). Nothing without a current member.
void xCmdKaeNae_Click(ReportHost& host);

// Every member of the list for the work year, with the totals; the other
// layout for the organisations whose name begins with 물빛소식.
void xCmdAll_Click(ReportHost& host);
void psAllMulB(ReportHost& host);
