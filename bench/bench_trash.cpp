// Deleting selected members of the member file (members as the argument):
// each copied with its dues rows into the trash file, then removed from the
// open file. 1,000 of them into a new trash file, 1,000 into a trash file
// that already holds as many members as the member file, and 20,000 (every
// member of a smaller file): a member's move costs the same however full
// the trash and however many go.
#include "MemberFixture.h"
#include "TestSupport.h"
#include "members/MemberDb.h"
#include "members/MemberList.h"
#include "members/TrashMove.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <map>
#include <memory>
#include <benchmark/benchmark.h>

namespace {

// Every column filled, four dues rows each, codemans from first.
void fillMembers(dao::Database& db, int count, qint64 first, const QString& name) {
    const auto& fields = MemberDb::memberFields();
    const QString insert = fixture::memberInsertSql();
    dao::Transaction t(db);
    for (int i = 0; i < count; ++i) {
        QVariantList v;
        for (int c = 0; c < fields.size() - 1; ++c) v << name.arg(i % 1000);
        v << qlonglong(first + i);
        db.Execute(insert, v);
        for (int m = 0; m < 4; ++m) fixture::addDues(db, first + i, 2024, m, 10000, m == 0, {});
    }
    t.commit();
}

// The program folder of the run, with gDbMember's file made there.
const TempHome& home() {
    static TempHome made;
    static const bool opened = [] {
        fixture::openMemberFolder(made.file(QString()));
        gDbMember.Close();
        return true;
    }();
    (void)opened;
    return made;
}

// A member file of the program folder, filled once.
QString memberFile(const QString& name, int count, qint64 first, const QString& text) {
    const QString path = QDir(home().file(QStringLiteral("데이타"))).filePath(name);
    dao::Database db = dao::Database::Create(path);
    fixture::createMemberTables(db);
    fillMembers(db, count, first, text);
    return path;
}

// The member file, built once; the full trash file only when asked for.
struct World {
    QString pristine, pristineTrash;
    int members = 0;
    explicit World(int kMembers)
        : pristine(memberFile(QStringLiteral("Member%1.mdb").arg(kMembers), kMembers, 1000000, QStringLiteral("값%1"))),
          members(kMembers) {}
    // A trash file holding as many other members, deleted earlier.
    const QString& fullTrash() {
        if (pristineTrash.isEmpty())
            pristineTrash = memberFile(QStringLiteral("Trash%1.mdb").arg(members), members, 5000000, QStringLiteral("지난%1"));
        return pristineTrash;
    }
};

World& world(int members) {
    static std::map<int, std::unique_ptr<World>> worlds;
    auto& made = worlds[members];
    if (!made) made = std::make_unique<World>(members);
    return *made;
}

void deleteToTrash(benchmark::State& state, int selected, bool fullTrash) {
    const int kMembers = int(state.range(0));
    World& w = world(kMembers);
    const QString work = home().file(QStringLiteral("데이타/Work.mdb"));
    selected = std::min(selected, kMembers);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(work);
        QFile::remove(MemberDb::trashPath());
        QFile::copy(w.pristine, work);
        if (fullTrash) QFile::copy(w.fullTrash(), MemberDb::trashPath());
        dao::Database db = dao::Database::Open(work);
        dao::Recordset list = db.OpenRecordset(QStringLiteral("Select * from 회원명부 order by 성명"));
        QVector<dao::Bookmark> rows;
        for (int i = 0; i < selected; ++i) {
            list.setAbsolutePosition(int(qint64(i) * kMembers / selected));
            rows << list.bookmark();
        }
        state.ResumeTiming();

        const TrashMove::Outcome out = TrashMove::deleteMembers(db, list, rows, false);
        if (out.deleted != selected) state.SkipWithError("not every member was deleted");

        state.PauseTiming();
        list.Close();
        db.Close();
        state.ResumeTiming();
    }
}

void BM_DeleteSelectedToTrash(benchmark::State& state) { deleteToTrash(state, 1000, false); }
void BM_DeleteSelectedToFullTrash(benchmark::State& state) { deleteToTrash(state, 1000, true); }
void BM_DeleteManyToTrash(benchmark::State& state) { deleteToTrash(state, 20000, false); }

BENCHMARK(BM_DeleteSelectedToTrash)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DeleteSelectedToFullTrash)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DeleteManyToTrash)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
