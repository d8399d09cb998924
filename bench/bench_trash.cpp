// Deleting selected members of the member file (members as the argument):
// each copied with its dues rows into the trash file, then removed from the
// open file. 1,000 neighbours into a new trash file, 1,000 into a trash file
// that already holds as many members as the member file, and 20,000 (every
// member of a smaller file); then selections as a search makes them, spread
// over the whole list, with twelve dues rows each: 1,000 into a new trash
// file, 1,000 into a trash file that holds a hundred members of each one's
// name, and 20,000. A member's move costs the same however full the trash,
// however many go and wherever they lie in the file.
#include "MemberFixture.h"
#include "TestSupport.h"
#include "members/MemberDb.h"
#include "members/TrashMove.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <benchmark/benchmark.h>

namespace {

// How a member file is filled: every column but the name holds text(i %
// 1000); the name is name(i); dues rows from January on, the first paid.
struct Fill {
    int count = 0;
    qint64 first = 0;
    QString text;
    std::function<QString(int)> name;
    int dues = 0;
};

void fillMembers(dao::Database& db, const Fill& f) {
    const auto& fields = MemberDb::memberFields();
    const QString insert = fixture::memberInsertSql();
    const auto nameAt = std::find_if(fields.begin(), fields.end(), [](const dao::FieldDef& d) { return d.name == u"성명"; }) - fields.begin();
    dao::Transaction t(db);
    for (int i = 0; i < f.count; ++i) {
        QVariantList v;
        for (int c = 0; c < fields.size() - 1; ++c) v << (c == nameAt ? f.name(i) : f.text.arg(i % 1000));
        v << qlonglong(f.first + i);
        db.Execute(insert, v);
        for (int m = 0; m < f.dues; ++m) fixture::addDues(db, f.first + i, 2024, m, 10000, m == 0, {});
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
QString memberFile(const QString& name, const std::function<void(dao::Database&)>& fill) {
    const QString path = QDir(home().file(QStringLiteral("데이타"))).filePath(name);
    dao::Database db = dao::Database::Create(path);
    fixture::createMemberTables(db);
    fill(db);
    return path;
}

// Where a member stands in a list ordered by name: a spread of the member
// numbers (7919 is prime, so every place is some member's), as a search
// of names picks them out of a file kept in the order of entry.
int placeOf(int i, int members) { return int((qint64(i) * 7919 + 13) % members); }
QString spreadName(int place) { return QStringLiteral("회원%1").arg(place, 6, 10, QLatin1Char('0')); }

enum class Kind {
    Block,   // names 값0..값999 over and over, four dues rows each: neighbours are picked
    Spread,  // every name its own, twelve dues rows each: picks lie all over the file
};

// The member file, built once; the trash files only when asked for.
struct World {
    Kind kind;
    int members = 0;
    QString pristine, fullTrash, crowdedTrash;
    World(Kind k, int count) : kind(k), members(count) {
        const QString file = QStringLiteral("%1%2.mdb").arg(k == Kind::Block ? "Member" : "Spread").arg(count);
        pristine = memberFile(file, [&](dao::Database& db) {
            if (k == Kind::Block)
                fillMembers(db, {count, 1000000, QStringLiteral("값%1"), [](int i) { return QStringLiteral("값%1").arg(i % 1000); }, 4});
            else
                fillMembers(db, {count, 1000000, QStringLiteral("값%1"), [count](int i) { return spreadName(placeOf(i, count)); }, 12});
        });
    }
    // A trash file holding as many other members, deleted earlier.
    const QString& full() {
        if (fullTrash.isEmpty())
            fullTrash = memberFile(QStringLiteral("Trash%1.mdb").arg(members), [&](dao::Database& db) {
                fillMembers(db, {members, 5000000, QStringLiteral("지난%1"), [](int i) { return QStringLiteral("지난%1").arg(i % 1000); }, 4});
            });
        return fullTrash;
    }
    // A trash file holding, for each member of a selection of 1,000 spread
    // ones, a hundred others of the same name deleted earlier, at his number
    // and the ninety-nine after it: each is looked at as his earlier copy.
    const QString& crowded() {
        if (crowdedTrash.isEmpty())
            crowdedTrash = memberFile(QStringLiteral("Crowded%1.mdb").arg(members), [&](dao::Database& db) {
                const int stride = members / 1000;
                dao::Transaction t(db);
                for (int i = 0; i < members; ++i) {
                    const int place = placeOf(i, members);
                    if (place % stride != 0) continue;
                    fillMembers(db, {100, 1000000 + i, QStringLiteral("지난%1"), [place](int) { return spreadName(place); }, 0});
                }
                t.commit();
            });
        return crowdedTrash;
    }
};

World& world(Kind kind, int members) {
    static std::map<std::pair<Kind, int>, std::unique_ptr<World>> worlds;
    auto& made = worlds[{kind, members}];
    if (!made) made = std::make_unique<World>(kind, members);
    return *made;
}

enum class Trash { New, Full, Crowded };

void deleteToTrash(benchmark::State& state, Kind kind, int selected, Trash trash) {
    const int kMembers = int(state.range(0));
    World& w = world(kind, kMembers);
    const QString work = home().file(QStringLiteral("데이타/Work.mdb"));
    selected = std::min(selected, kMembers);
    const QString trashFile = trash == Trash::Full ? w.full() : trash == Trash::Crowded ? w.crowded() : QString();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(work);
        QFile::remove(MemberDb::trashPath());
        QFile::copy(w.pristine, work);
        if (!trashFile.isEmpty()) QFile::copy(trashFile, MemberDb::trashPath());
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

void BM_DeleteSelectedToTrash(benchmark::State& state) { deleteToTrash(state, Kind::Block, 1000, Trash::New); }
void BM_DeleteSelectedToFullTrash(benchmark::State& state) { deleteToTrash(state, Kind::Block, 1000, Trash::Full); }
void BM_DeleteManyToTrash(benchmark::State& state) { deleteToTrash(state, Kind::Block, 20000, Trash::New); }
void BM_DeleteSpreadToTrash(benchmark::State& state) { deleteToTrash(state, Kind::Spread, 1000, Trash::New); }
void BM_DeleteSpreadToCrowdedTrash(benchmark::State& state) { deleteToTrash(state, Kind::Spread, 1000, Trash::Crowded); }
void BM_DeleteManySpreadToTrash(benchmark::State& state) { deleteToTrash(state, Kind::Spread, 20000, Trash::New); }

BENCHMARK(BM_DeleteSelectedToTrash)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DeleteSelectedToFullTrash)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DeleteManyToTrash)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DeleteSpreadToTrash)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DeleteSpreadToCrowdedTrash)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DeleteManySpreadToTrash)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
