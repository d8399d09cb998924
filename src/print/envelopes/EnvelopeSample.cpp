/*
 * Turns line k's item number from gLineItem into text of a sample record, choosing between paired
 * boxes by companyAddress.
 */
#include "print/envelopes/EnvelopeSample.h"

#include "shared/PrintEnv.h"

namespace EnvelopeSample {

namespace {

QString box(const RecordSample& r, int n) {
    return n >= 0 && n < int(r.txtData.size()) ? r.txtData[n] : QString();
}

QString companyName(const RecordSample& r) { return r.companyName && r.companyAddress ? box(r, 9) : QString(); }

}  // namespace

QString line(int k, const RecordSample& r) {
    // A k outside gLineItem gives n = −1, which box() turns into an empty string. With k = 0, n =
    // 6 and companyAddress set, box 3 is taken in place of box 6.
    const int n = k >= 0 && k < int(gLineItem.size()) ? gLineItem[k] : -1;
    const bool company = r.companyAddress;
    if (k <= 1) {
        if (n == 3 || n == 6) return box(r, company ? 3 : 6);
        if (n == 4 || n == 7) return box(r, company ? 4 : 7);
        if (n == 9) return companyName(r);
    } else if (k <= 3) {
        if (n == 9) return companyName(r);
    } else if (k == 4 && n == 1) {
        if (gNoTitle != 0) return box(r, 1);
        return gTitleRight != 0 ? box(r, 1) + u' ' + box(r, 2) : box(r, 2) + u' ' + box(r, 1);
    } else if (k == 5 && (n == 5 || n == 8)) {
        return box(r, company ? 5 : 8);
    }
    return box(r, n);
}

}  // namespace EnvelopeSample
