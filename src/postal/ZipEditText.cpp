/*
 * Formats the register editor's list lines and postal codes, trimming the parts first.
 */
#include "postal/ZipEditText.h"

#include "shared/Gm.h"

namespace ZipEditText {

QString listLine(const QString& zipcode, const QString& ddd, const QString& address) {
    return Gm::Trim(zipcode) + u' ' + Gm::Trim(ddd) + u' ' + Gm::Trim(address);
}

QString listLine(const QVariantList& row) {
    auto at = [&](int i) { return i < row.size() ? row[i].toString() : QString(); };
    // The row holds Address before ddd, while the line shows ddd first. A short row gives empty
    // parts.
    return listLine(at(0), at(2), at(1));
}

bool HiPon(const QString& text) { return Gm::Trim(text).contains(u'-'); }

QString withHyphen(const QString& text) {
    const QString t = Gm::Trim(text);
    // Text that does not qualify goes back untrimmed.
    if (t.size() != 6) return text;
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return text;
    return t.left(3) + u'-' + t.mid(3);
}

}  // namespace ZipEditText
