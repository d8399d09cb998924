/*
 * Checks which stored print flags let a row join a selection, and how a typed from-to range
 * becomes row indexes of a list.
 */
#include "members/PrintFlags.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintFlags, OnlyNullAndOneStayOutUnlessEveryRowIsTaken) {
    const QVariant null;
    const std::pair<QVariant, bool> cases[] = {
        {null, false}, {QStringLiteral("1"), false}, {QStringLiteral("0"), true},
        {QStringLiteral(""), true}, {QStringLiteral(" 1"), true}, {QStringLiteral("2"), true},
    };
    for (const auto& [value, joins] : cases) {
        // The comparison is with the exact text 1: a blank before it, an empty text or another
        // number lets the row join.
        EXPECT_EQ(PrintFlags::joinsSelection(value, false), joins) << value.toString().toStdString();
        EXPECT_TRUE(PrintFlags::joinsSelection(value, true));
    }
}

TEST(PrintFlags, ARangeMustLieWithinTheList) {
    struct Case {
        const char* from;
        const char* to;
        int count;
        int first, last;  // -1: refused
    };
    const Case cases[] = {
        {"3", "3", 10, 2, 2}, {"1", "10", 10, 0, 9}, {"", "", 10, -1, -1}, {"", "5", 10, -1, -1},
        {"0", "5", 10, -1, -1}, {"2", "11", 10, -1, -1}, {"2", "0", 10, -1, -1}, {"1", "1", 0, -1, -1},
    };
    for (const Case& c : cases) {
        // Typed positions count from 1 and the result from 0, both ends included: 1 to 10 of ten
        // rows gives 0 to 9. Empty ends, ends outside the list and a reversed range give no value.
        const auto rows = PrintFlags::rangeRows(QString::fromUtf8(c.from), QString::fromUtf8(c.to), c.count);
        EXPECT_EQ(rows.has_value(), c.first >= 0) << c.from << ".." << c.to;
        if (rows) {
            EXPECT_EQ(rows->first, c.first);
            EXPECT_EQ(rows->last, c.last);
        }
    }
}

}  // namespace
