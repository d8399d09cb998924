#include "postal/ZipEditText.h"

#include "shared/Gm.h"

namespace ZipEditText {

QString listLine(const QString& zipcode, const QString& ddd, const QString& address) {
    return Gm::Trim(zipcode) + u' ' + Gm::Trim(ddd) + u' ' + Gm::Trim(address);
}

QString listLine(const QVariantList& row) {
    auto at = [&](int i) { return i < row.size() ? row[i].toString() : QString(); };
    return listLine(at(0), at(2), at(1));
}

bool HiPon(const QString& text) { return Gm::Trim(text).contains(u'-'); }

QString withHyphen(const QString& text) {
    const QString t = Gm::Trim(text);
    if (t.mid(3, 1) == u"-" && Gm::LenH(t) > 3) return text;
    if (HiPon(t)) return text;
    if (Gm::LenH(t) == 3 && !t.endsWith(u'-')) return text + u'-';
    return text;
}

}  // namespace ZipEditText
