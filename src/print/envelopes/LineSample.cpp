/*
 * Picks the sample text for a line box from the record, following the item set for that box and
 * the record's choice of address.
 */
#include "print/envelopes/LineSample.h"

#include "shared/PrintEnv.h"

QString lineSample(int box, const RecordSample& r) {
    const int n = box >= 0 && box < int(gLineItem.size()) ? gLineItem[box] : -1;
    auto entry = [&](int i) { return i >= 0 && i < int(r.txtData.size()) ? r.txtData[i] : QString(); };
    const bool company = r.companyAddress;
    if (n == 9 && box <= 3) return r.companyName && company ? entry(9) : QString();
    // Either address item follows the record's choice: item 3 or 6 shows entry 3 for a company
    // address and entry 6 otherwise.
    if (box <= 1) {
        if (n == 3 || n == 6) return entry(company ? 3 : 6);
        if (n == 4 || n == 7) return entry(company ? 4 : 7);
    } else if (box == 4 && n == 1) {
        if (gNoTitle != 0) return entry(1);
        return gTitleRight != 0 ? entry(1) + u' ' + entry(2) : entry(2) + u' ' + entry(1);
    } else if (box == 5 && (n == 5 || n == 8)) {
        return entry(company ? 5 : 8);
    }
    return entry(n);
}
