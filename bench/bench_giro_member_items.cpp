// 1,000 giro slips whose layout holds "주소1 & 주소2(9)", "성명 & 존칭",
// "우편번호", "고객코드" and "인물메모", three to a page, drawn into one PDF,
// each slip reading its member's row from a dynaset over the member table.
#include "GiroBench.h"
#include "print/giro/GiroAddressItems.h"
#include "print/giro/GiroCodeItems.h"
#include "print/giro/GiroZipItems.h"

#include <benchmark/benchmark.h>

namespace {

// Times the slip items that come from the member's own record: address, name, postcode, customer
// code and memo. One recordset over the member table stays open for the whole run, and each slip
// moves it to another position, reads the member there and offers every layout row to the code,
// address and postcode groups in that order.
struct Layout {
    const char* content;
    float x, y;
};
constexpr Layout kRows[] = {{"주소1 & 주소2(9)", 20, 10}, {"성명 & 존칭", 20, 20}, {"우편번호", 20, 30},
                            {"고객코드", 90, 30},          {"인물메모", 20, 40}};

void peerMembers(dao::Database& db, int members) {
    addPeerMembers(db, members);
    // Needs the rows from addPeerMembers to exist already. The carriage return gives each memo two
    // lines, so the memo item has a line break to deal with.
    db.Execute(QStringLiteral("UPDATE 회원명부 SET 참고14 = '00-' || codeman, 메모1 = '첫 줄' || char(13) || '둘째 줄'"));
}

void BM_MemberItemSlipsIntoPdf(benchmark::State& state) {
    const int members = int(state.range(0));
    dao::Database db = dao::Database::Open(giro_bench::memberFile(QStringLiteral("giro-members"), members, peerMembers));
    dao::Recordset list = db.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"));
    for (auto _ : state) {
        const bool ok = giro_bench::slipsIntoPdf(benchFile(QStringLiteral("giro-members.pdf")), [&](int i, DrawPrimitives& d,
                                                                                                     float top) {
            // Spreads the slips over the list: with 1,000 slips and 300,000 members, slip 1 reads
            // position 300 and the last slip position 299,700.
            list.setAbsolutePosition(int(qint64(i) * members / giro_bench::kSlips));
            GiroSlipEnv env{d, db};
            // Reads the row list stands on, so it must follow the move. The codeman below comes
            // from this same member, which keeps the two in agreement.
            env.member = GiroMember::current(list);
            env.codeman = env.member.codeman();
            env.codeGap = 3;
            for (const Layout& r : kRows) {
                short size = 10;
                // Set anew for each row, so a size left behind by the previous item does not carry
                // over.
                d.psFontSize(size);
                const GiroItemRow row{QString::fromUtf8(r.content), 10, r.x, top + r.y};
                GiroCodeItems::draw(row, env) || GiroAddressItems::draw(row, env) || GiroZipItems::draw(row, env);
            }
        });
        if (!ok) state.SkipWithError("the PDF was not written");
    }
    state.counters["slips/s"] = benchmark::Counter(giro_bench::kSlips, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_MemberItemSlipsIntoPdf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
