#pragma once
// The head counts of the member file per company postal code ("우편번호별
// 인원수") and per its first three characters ("우편번호 앞3자리별 인원수"),
// over every member record, whatever the list shows.
#include "shared/ReportWorkbook.h"

void mnuJipK1_Click(ReportHost& host);
void mnuJipK2_Click(ReportHost& host);
