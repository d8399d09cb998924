/*
 * Maps the spellings of a province word to one short name and uses that to put the user's own
 * spelling back at the head of a found address. NormaliseAddress looks up both the typed word and
 * the address's first word through ProvinceNames and replaces the latter when they agree.
 */
#include "postal/ProvinceNames.h"

#include "shared/Gm.h"
#include "postal/AddressSearch.h"

namespace {

struct Province {
    const char16_t* shortName;
    const char16_t* forms[4];  // unused slots are null
};

// Tried in this order.
const Province kProvinces[] = {
    {u"서울", {u"서울", u"서울시", u"서울특별시"}},
    {u"부산", {u"부산", u"부산시", u"부산광역시"}},
    {u"대구", {u"대구", u"대구시", u"대구광역시"}},
    {u"인천", {u"인천", u"인천시", u"인천광역시"}},
    {u"광주", {u"광주", u"광주시", u"광주광역시"}},
    {u"대전", {u"대전", u"대전시", u"대전광역시"}},
    {u"울산", {u"울산", u"울산시", u"울산광역시"}},
    {u"세종", {u"세종", u"세종시", u"세종특별시", u"세종특별자치시"}},
    {u"경기", {u"경기", u"경기도"}},
    {u"강원", {u"강원", u"강원도", u"강원특별자치도"}},
    {u"충북", {u"충북", u"충청북도"}},
    {u"충남", {u"충남", u"충청남도"}},
    {u"전북", {u"전북", u"전라북도", u"전북특별자치도"}},
    {u"전남", {u"전남", u"전라남도"}},
    {u"경북", {u"경북", u"경상북도"}},
    {u"경남", {u"경남", u"경상남도"}},
    {u"제주", {u"제주", u"제주도", u"제주특별자치도"}},
};

}  // namespace


QString ProvinceNames(const QString& word) {
    const QString w = Gm::Trim(word);
    for (const Province& p : kProvinces)
        for (const char16_t* form : p.forms)
            if (form && w == QStringView(form)) return QString::fromUtf16(p.shortName);
    return {};
}

bool NormaliseAddress(QString& address, const QString& typedWord) {
    const QString find = ProvinceNames(typedWord);
    if (find.isEmpty()) return false;
    address = Gm::Trim(address);
    const qsizetype blank = address.indexOf(u' ');
    if (blank < 0) return false;
    const QString head = address.left(blank);
    // The second test catches long forms missing from the table: 경기특별자치도 is not listed, but it has
    // seven characters and holds both 특별 and 경기.
    const bool same = ProvinceNames(head) == find ||
                      (head.size() >= 5 && head.contains(QStringLiteral("특별")) && head.contains(find));
    if (!same) return false;
    // The rest starts with the blank itself, so 서울특별시 강남구 with 서울 typed becomes 서울 강남구.
    address = typedWord + address.mid(blank);
    return true;
}
