#include "planner/PlanSearch.h"

#include <gtest/gtest.h>

namespace {

TEST(PlanSearch, ClausesKeepTheirShapeWithTheValuesBound) {
    struct Case {
        SqlCond got;
        const char* text;
        QVariantList values;
    } cases[] = {
        {PlanSearch::dateClause(0, "plandate", "2024.03.01", "2024.03.31"),
         " where (plandate >= ? and plandate <= ?) ", {"2024.03.01", "2024.03.31"}},
        {PlanSearch::wordClause(0, "plancontent", "", "회의"), " where (plancontent like ?) ", {"*회의*"}},
        {PlanSearch::wordClause(1, "planremark", " not ", "전화"), " and  not (planremark like ?) ", {"*전화*"}},
        {PlanSearch::wordClause(2, "plantime", "", ""), " and (plantime = ?) ", {""}},
        {PlanSearch::wordClause(0, "planend", " not ", ""), " where  not (planend = ?) ", {""}},
        {PlanSearch::wordClause(0, "plancontent", "Same", "it's"), " where (plancontent = ?) ", {"it's"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.text, QString::fromUtf8(c.text));
        EXPECT_EQ(c.got.values, c.values) << c.text;
    }
    EXPECT_EQ(PlanSearch::modeOfIndex(0), QString());
    EXPECT_EQ(PlanSearch::modeOfIndex(1), QStringLiteral(" not "));
    for (int other : {2, -1, 7}) EXPECT_EQ(PlanSearch::modeOfIndex(other), QStringLiteral("Same"));
}

TEST(PlanSearch, APushFillsTheFirstFreeSlotAndAFullStackTakesNoMore) {
    std::array<SqlCond, kPlanConds> stack;
    auto clause = [](int slot) { return PlanSearch::wordClause(slot, "plancontent", "", QString::number(slot)); };
    const PlanSearch::Pushed first = PlanSearch::push(stack, clause);
    EXPECT_EQ(first.slot, 0);
    const PlanSearch::Pushed second = PlanSearch::push(stack, clause);
    EXPECT_EQ(second.slot, 1);
    EXPECT_EQ(second.joined.text, QStringLiteral(" where (plancontent like ?)  and (plancontent like ?) "));
    EXPECT_EQ(second.joined.values, (QVariantList{"*0*", "*1*"}));
    for (int i = 2; i < kPlanConds; ++i) PlanSearch::push(stack, clause);
    const PlanSearch::Pushed full = PlanSearch::push(stack, clause);
    EXPECT_FALSE(full.slot);
    EXPECT_EQ(full.joined.values.size(), kPlanConds);
}

}  // namespace
