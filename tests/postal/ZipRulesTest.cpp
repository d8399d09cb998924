/*
 * Checks the rules that derive an area code from the start of an address and the run that applies
 * them to the whole register. dddOf is tried on single addresses, in pairs that show a narrow rule
 * beating the general one for its province. setAreaCodes then has to agree with it on stored rows.
 */
#include "postal/ZipRules.h"

#include "TestSupport.h"
#include "postal/ZipDb.h"
#include "shared/GmSys.h"

#include <gtest/gtest.h>

namespace {

TEST(ZipRules, TheFirstMatchingRuleGivesTheAreaCode) {
    struct Case {
        const char* address;
        const char* ddd;
    } cases[] = {
        {"경기 고양시 덕양구 덕은동", "02"},      {"경기 고양시 덕양구 행신동", "031"},
        {"경기 부천시 소사구 옥길동", "02"},      {"경기 부천시 원미구 중동", "032"},
        {"울산 울주군 삼남면 방기리", "055"},     {"울산 남구 삼산동", "052"},
        {"경북 경산시 중방동", "053"},            {"경북 포항시 북구", "054"},
        {"충북 청원군 강외면 오송리", "041"},     {"충북 청원군 현도면 하석리", "042"},
        {"충북 청주시 상당구", "043"},            {"충남 금산군 부리면 방우리", "063"},
        {"경기도 고양시 덕양구 덕은동", "031"},   {"서울특별시 종로구", "02"},
        {"세종 한누리대로", "00"},                {"경기  고양시 덕양구 덕은동", "031"},
        {"", "00"},                               {"경기 하남시 초이동", "02"},
        {"전남 나주시 산포면 덕례리", "062"},     {"제주 제주시", "064"},
        {"경기 강화군", "032"},                   {"전북 전주시", "063"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZipRules::dddOf(QString::fromUtf8(c.address)), QString::fromUtf8(c.ddd)) << c.address;
}

TEST(ZipRules, TheRunSetsEveryRowAndASecondRunChangesNothing) {
    TempHome home;
    Gm::GetDir();
    ZipDb::ensureFile();
    dao::Database db = dao::Database::Open(ZipDb::path());
    // Every row starts with 99, a code not expected for any of them, so a row the run skipped
    // would show.
    const char* rows[][2] = {{"100-011", "서울 중구"}, {"412-100", "경기 고양시 덕양구 덕은동"}, {"339-000", "세종"}};
    for (const auto& r : rows)
        db.Execute(QStringLiteral("INSERT INTO addr VALUES (?, ?, '99', '')"), {QString::fromUtf8(r[0]), QString::fromUtf8(r[1])});
    // This row has no address at all. It still has to be visited and set to 00.
    db.Execute(QStringLiteral("INSERT INTO addr (zipcode, ddd) VALUES ('000-000', '99')"));
    auto codes = [&] {
        QStringList out;
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT ddd FROM addr ORDER BY rowid"), dao::RecordsetType::Snapshot);
        for (; !rs.isEOF(); rs.MoveNext()) out << rs.Value(0).toString();
        return out;
    };
    // The second round starts from codes that are already right and has to end with the same ones.
    for (int run = 0; run < 2; ++run) {
        dao::Recordset table = db.OpenRecordset(QStringLiteral("addr"), dao::RecordsetType::Table);
        table.setIndex(QStringLiteral("zipcode"));
        ZipRules::setAreaCodes(db, table);
        EXPECT_EQ(codes(), (QStringList{"02", "02", "00", "00"})) << run;
    }
}

}  // namespace
