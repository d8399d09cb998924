// 1,000 giro slips whose layout holds "주소1 & 주소2(9)", "성명 & 존칭",
// "우편번호", "고객코드" and "인물메모", three to a page, drawn into one PDF,
// each slip reading its member's row from a dynaset over the member table.
#include "BenchSupport.h"
#include "platform/printing/PrinterSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/giro/GiroAddressItems.h"
#include "print/giro/GiroCodeItems.h"
#include "print/giro/GiroZipItems.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <map>

namespace {

constexpr int kSlips = 1000;

struct Layout {
    const char* content;
    float x, y;
};
constexpr Layout kRows[] = {{"주소1 & 주소2(9)", 20, 10}, {"성명 & 존칭", 20, 20}, {"우편번호", 20, 30},
                            {"고객코드", 90, 30},          {"인물메모", 20, 40}};

const QString& memberFile(int members) {
    static std::map<int, QString> files;
    auto it = files.find(members);
    if (it != files.end()) return it->second;
    const QString path = makeMemberFile(QStringLiteral("giro-members%1.mdb").arg(members), [&](dao::Database& db) {
        addPeerMembers(db, members);
        db.Execute(QStringLiteral("UPDATE 회원명부 SET 참고14 = '00-' || codeman, 메모1 = '첫 줄' || char(13) || '둘째 줄'"));
    });
    return files.emplace(members, path).first->second;
}

void BM_MemberItemSlipsIntoPdf(benchmark::State& state) {
    const int members = int(state.range(0));
    dao::Database db = dao::Database::Open(memberFile(members));
    dao::Recordset list = db.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"));
    const QString pdf = benchFile(QStringLiteral("giro-members.pdf"));
    for (auto _ : state) {
        printing::PrinterSurface paper;
        paper.setPdfFile(pdf);
        DrawPrimitives d;
        d.Printer = &paper;
        d.PreviewMode = false;
        d.setFontName(QStringLiteral("굴림체"));
        d.drawingFont = [] { return QStringLiteral("굴림체"); };
        for (int i = 0; i < kSlips; ++i) {
            if (i > 0 && i % 3 == 0) paper.newPage();
            list.setAbsolutePosition(int(qint64(i) * members / kSlips));
            GiroSlipEnv env{d, db};
            env.member = GiroMember::current(list);
            env.codeman = env.member.codeman();
            env.codeGap = 3;
            const float top = float(i % 3) * 90;
            for (const Layout& r : kRows) {
                short size = 10;
                d.psFontSize(size);
                const GiroItemRow row{QString::fromUtf8(r.content), 10, r.x, top + r.y};
                GiroCodeItems::draw(row, env) || GiroAddressItems::draw(row, env) || GiroZipItems::draw(row, env);
            }
        }
        if (!paper.end()) state.SkipWithError("the PDF was not written");
    }
    state.counters["slips/s"] = benchmark::Counter(kSlips, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pdf_MB"] = QFile(pdf).size() / 1e6;
}

BENCHMARK(BM_MemberItemSlipsIntoPdf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
