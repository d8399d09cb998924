#pragma once
// The dues lookups of one slip, each asked once: a slip's rows ask the same
// month and the same unpaid rows again and again. Outside a Scope every call
// goes straight to GiroDues.
#include "dues/GiroDues.h"

#include <map>
#include <tuple>

namespace GiroDuesMemo {

// Keeps the answers while it lives (one slip); scopes do not nest.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    using Key = std::tuple<QString, qint64, int, int, bool>;
    std::map<Key, std::optional<GiroDues::Row>> rows;
    std::map<Key, QVector<GiroDues::Row>> arrears, through;

private:
    Scope* previous_;
};

std::optional<GiroDues::Row> row(dao::Database& db, qint64 member, int year, int month, bool skipZero);
QVector<GiroDues::Row> arrears(dao::Database& db, qint64 member, int bound, bool skipZero);
QVector<GiroDues::Row> unpaidThrough(dao::Database& db, qint64 member, int bound, bool skipZero);

}  // namespace GiroDuesMemo
