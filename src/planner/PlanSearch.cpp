/*
 * Builds the planner's search clauses and stacks them. Column names go into the text, while search
 * words and dates are bound as values.
 */
#include "planner/PlanSearch.h"

namespace PlanSearch {
namespace {

QString lead(int slot) { return slot == 0 ? QStringLiteral(" where ") : QStringLiteral(" and "); }

}  // namespace

QString modeOfIndex(int index) {
    if (index == 0) return QString();
    if (index == 1) return QStringLiteral(" not ");
    return QStringLiteral("Same");
}

SqlCond dateClause(int slot, const QString& column, const QString& from, const QString& to) {
    return {lead(slot) + QStringLiteral("(%1 >= ? and %1 <= ?) ").arg(column), {from, to}};
}

SqlCond wordClause(int slot, const QString& column, const QString& mode, const QString& word) {
    if (mode == QStringLiteral("Same")) return {lead(slot) + QStringLiteral("(%1 = ?) ").arg(column), {word}};
    // An empty word is compared with "=", since "like" with "**" would match any text.
    if (word.isEmpty()) return {lead(slot) + mode + QStringLiteral("(%1 = ?) ").arg(column), {word}};
    return {lead(slot) + mode + QStringLiteral("(%1 like ?) ").arg(column),
            {QStringLiteral("*") + word + QStringLiteral("*")}};
}

// Joins the slots up to and including the one just filled, keeping values in the order of their
// "?" marks. The clause is built with its slot number to get the right " where " or " and ".
Pushed push(std::array<SqlCond, kPlanConds>& stack, const std::function<SqlCond(int slot)>& clause) {
    Pushed out;
    for (int i = 0; i < kPlanConds; ++i) {
        if (stack[i].text.isEmpty()) {
            stack[i] = clause(i);
            out.slot = i;
        }
        out.joined.text += stack[i].text;
        out.joined.values += stack[i].values;
        // Tests whether a slot was set, not its number, so slot 0 ends the loop too.
        if (out.slot) break;
    }
    return out;
}

}  // namespace PlanSearch
