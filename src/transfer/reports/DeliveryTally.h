#pragma once
// The menu "집계"'s two delivery-code workbooks over the members selected in
// the main list: the count per delivering post office ("배달국 번호별 집계"),
// which also gives each of them a fresh delivery code, and the list of their
// postal codes, addresses and delivery codes ("주소&집배코드").
#include "shared/ReportWorkbook.h"

class DeliveryTallyHost : public virtual ReportHost {
public:
    virtual void buildPrintSelection() = 0;             // BuildPrintSelection
    virtual void RefreshJuso() = 0;                     // the list re-read
    virtual void setCaption(const QString& text) = 0;   // the main screen's caption
};

void mnuJipK0_Click(DeliveryTallyHost& host);
void mnuJipK01_Click(DeliveryTallyHost& host);
