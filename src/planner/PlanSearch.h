#pragma once
// The planner's stacked search: up to ten clauses on single columns of
// plan, each with its bound values, joined into one WHERE clause.
#include "shared/SqlCond.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

inline constexpr int kPlanConds = 10;
// The stack, and the stack as it stood before the last whole-data search;
// both live for the whole run.
inline std::array<SqlCond, kPlanConds> gPlanCond;
inline std::array<SqlCond, kPlanConds> gPlanCondOld;

namespace PlanSearch {

// The comparison of the dialog's combo index: "" 비슷, " not " 아님, "Same" otherwise.
QString modeOfIndex(int index);

// The clause for slot: " where " first, " and " after it. The date column
// takes the period from..to; the others the word with the mode.
SqlCond dateClause(int slot, const QString& column, const QString& from, const QString& to);
SqlCond wordClause(int slot, const QString& column, const QString& mode, const QString& word);

// The taken slots joined; the clause goes into the first free slot, whose
// number is returned (none when all ten are taken: nothing is added).
struct Pushed {
    SqlCond joined;
    std::optional<int> slot;
};
Pushed push(std::array<SqlCond, kPlanConds>& stack, const std::function<SqlCond(int slot)>& clause);

}  // namespace PlanSearch
