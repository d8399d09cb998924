/*
 * Answers dues lookups from the maps of the Scope in force and asks GiroDues only when the key is
 * new. Constructing a Scope makes it the active one, and its destructor puts the former pointer
 * back. The three lookups share one template, each handing it its own map and the query to fall
 * back on.
 */
#include "print/giro/GiroDuesMemo.h"

namespace GiroDuesMemo {

namespace {

Scope* active = nullptr;

template <class Map, class Fetch>
auto remembered(Map Scope::*map, const Scope::Key& key, Fetch fetch) -> typename Map::mapped_type {
    if (!active) return fetch();
    Map& m = active->*map;
    if (auto it = m.find(key); it != m.end()) return it->second;
    auto value = fetch();
    // An empty answer is kept too, so a month without a row is asked once per Scope; a fetch that
    // throws stores nothing.
    m.emplace(key, value);
    return value;
}

}  // namespace

Scope::Scope() : previous_(active) { active = this; }
Scope::~Scope() { active = previous_; }

std::optional<GiroDues::Row> row(dao::Database& db, qint64 member, int year, int month, bool skipZero) {
    return remembered(&Scope::rows, {db.Name(), member, year, month, skipZero},
                      [&] { return GiroDues::row(db, member, year, month, skipZero); });
}

QVector<GiroDues::Row> arrears(dao::Database& db, qint64 member, int bound, bool skipZero) {
    // The 0 only fills the key's month place, as the bound already covers year and month.
    return remembered(&Scope::arrears, {db.Name(), member, bound, 0, skipZero},
                      [&] { return GiroDues::arrears(db, member, bound, skipZero); });
}

QVector<GiroDues::Row> unpaidThrough(dao::Database& db, qint64 member, int bound, bool skipZero) {
    return remembered(&Scope::through, {db.Name(), member, bound, 0, skipZero},
                      [&] { return GiroDues::unpaidThrough(db, member, bound, skipZero); });
}

}  // namespace GiroDuesMemo
