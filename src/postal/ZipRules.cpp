/*
 * Derives a telephone area code from the beginning of an address and writes it into the rows of a
 * register record set. dddOf walks the ordered table from the top and takes the first prefix that
 * fits, so narrow prefixes must stand above the wider ones that contain them. setAreaCodes calls
 * it once for each row inside one transaction.
 */
#include "postal/ZipRules.h"


#include <vector>

namespace ZipRules {
namespace {

struct Rule {
    std::vector<const char*> prefixes;  // the address begins with one of them
    const char* ddd;
};

// First the places whose code differs from their province's, then the
// cities of 경기 by the word after the province, then the province word.
const std::vector<Rule>& rules() {
    // Built on the first call and then reused. Order decides: "경기 부천시 소사구 옥길" gives 02, any other
    // address in "경기 부천" gives 032, and an address that only fits "경기" gives 031.
    static const std::vector<Rule> table = {
        {{"경기 고양시 덕양구 덕은", "경기 고양시 덕양구 동산", "경기 고양시 덕양구 북한", "경기 고양시 덕양구 삼송",
          "경기 고양시 덕양구 신원", "경기 고양시 덕양구 오금", "경기 고양시 덕양구 지축", "경기 고양시 덕양구 향동",
          "경기 고양시 덕양구 현천", "경기 고양시 덕양구 효자"},
         "02"},
        {{"경기 하남시 감일", "경기 하남시 감이", "경기 하남시 학암", "경기 하남시 광암", "경기 하남시 감북",
          "경기 하남시 초이"},
         "02"},
        {{"경기 시흥시 과림"}, "02"},
        {{"경기 부천시 소사구 옥길"}, "02"},
        {{"경기 안산시 단원구 대부"}, "02"},
        {{"경북 경산시"}, "053"},
        {{"울산 울주군 삼남면 방기"}, "055"},
        {{"경북 칠곡군 지천면 낙산", "경북 칠곡군 지천면 연호", "경북 칠곡군 지천면 용산"}, "053"},
        {{"충남 논산시 두마"}, "042"},
        {{"충남 금산군 부리면 방우"}, "063"},
        {{"충북 청원군 현도면 하석리", "충북 청원군 현도면 노산리", "충북 청원군 현도면 양지리"}, "042"},
        {{"충북 청원군 강외면", "충북 청원군 부용면 갈산리"}, "041"},
        {{"전남 나주시 산포면 덕례리"}, "062"},
        {{"경기 강화"}, "032"},
        {{"경기 과천"}, "02"},
        {{"경기 광명"}, "02"},
        {{"경기 부천"}, "032"},
        {{"경기 옹진"}, "032"},
        {{"서울"}, "02"},
        {{"인천"}, "032"},
        {{"대전"}, "042"},
        {{"부산"}, "051"},
        {{"울산"}, "052"},
        {{"대구"}, "053"},
        {{"광주"}, "062"},
        {{"제주"}, "064"},
        {{"경기"}, "031"},
        {{"강원"}, "033"},
        {{"충남"}, "041"},
        {{"충북"}, "043"},
        {{"경북"}, "054"},
        {{"경남"}, "055"},
        {{"전남"}, "061"},
        {{"전북"}, "063"},
    };
    return table;
}

}  // namespace

// The comparison starts at the first character, so a leading space or another spelling of the
// province misses its rule.
QString dddOf(const QString& address) {
    for (const Rule& r : rules())
        for (const char* p : r.prefixes)
            if (address.startsWith(QString::fromUtf8(p))) return QString::fromUtf8(r.ddd);
    return QStringLiteral("00");
}

void setAreaCodes(dao::Database& db, dao::Recordset& rows) {
    // With no rows there is nothing to move to, and no transaction is opened.
    if (rows.RecordCount() < 1) return;
    // One transaction for speed; what was set before a failure is kept.
    db.BeginTrans();
    try {
        for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext()) {
            rows.Edit();
            rows.setValue(QStringLiteral("ddd"), dddOf(rows.Value(QStringLiteral("Address")).toString()));
            rows.Update();
        }
    } catch (...) {
        // An edit still open on the failing row is cancelled before the commit. Errors of this
        // cleanup are swallowed so that the rethrow below passes on the first one.
        try {
            if (rows.editMode() != dao::EditMode::None) rows.CancelUpdate();
            db.CommitTrans();
        } catch (...) {
        }
        throw;
    }
    db.CommitTrans();
}

}  // namespace ZipRules
