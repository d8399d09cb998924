// Deleting 1,000 selected members of the member file (members as the
// argument): each copied with its dues rows into the trash file, then removed
// from the open file.
#include "MemberFixture.h"
#include "TestSupport.h"
#include "members/MemberDb.h"
#include "members/MemberList.h"
#include "members/TrashMove.h"

#include <QDir>
#include <QFile>
#include <map>
#include <memory>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSelected = 1000;

// The member file, built once: every column filled, four dues rows each.
struct World {
    TempHome home;
    QString pristine, work;
    explicit World(int kMembers) {
        fixture::openMemberFolder(home.file(QString()));
        const auto& fields = MemberDb::memberFields();
        const QString insert = fixture::memberInsertSql();
        dao::Transaction t(gDbMember);
        for (int i = 0; i < kMembers; ++i) {
            QVariantList v;
            for (int c = 0; c < fields.size() - 1; ++c) v << QStringLiteral("값%1").arg(i % 1000);
            v << qlonglong(1000000 + i);
            gDbMember.Execute(insert, v);
            for (int m = 0; m < 4; ++m) fixture::addDues(gDbMember, 1000000 + i, 2024, m, 10000, m == 0, {});
        }
        t.commit();
        pristine = gDbMember.Name();
        gDbMember.Close();
        work = QDir(gAppPath).filePath(QStringLiteral("데이타/Work.mdb"));
    }
};

void BM_DeleteSelectedToTrash(benchmark::State& state) {
    const int kMembers = int(state.range(0));
    static std::map<int, std::unique_ptr<World>> worlds;
    auto& made = worlds[kMembers];
    if (!made) made = std::make_unique<World>(kMembers);
    World& w = *made;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(w.work);
        QFile::remove(MemberDb::trashPath());
        QFile::copy(w.pristine, w.work);
        dao::Database db = dao::Database::Open(w.work);
        dao::Recordset list = db.OpenRecordset(QStringLiteral("Select * from 회원명부 order by 성명"));
        QVector<dao::Bookmark> rows;
        for (int i = 0; i < kSelected; ++i) {
            list.setAbsolutePosition(i * (kMembers / kSelected));
            rows << list.bookmark();
        }
        state.ResumeTiming();

        const TrashMove::Outcome out = TrashMove::deleteMembers(db, list, rows, false);
        if (out.deleted != kSelected) state.SkipWithError("not every member was deleted");

        state.PauseTiming();
        list.Close();
        db.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteSelectedToTrash)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
