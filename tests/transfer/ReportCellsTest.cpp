/*
 * Pins how raw field values turn into report text, a year number and a paid flag, with null and
 * empty input beside ordinary values.
 */
#include "transfer/reports/ReportCells.h"

#include <gtest/gtest.h>

TEST(ReportCells, AmountPatternAndWorkYear) {
    struct Case { QVariant in; const char* out; };
    const Case amounts[] = {
        {QVariant(), ""}, {0, ""}, {QStringLiteral(""), ""}, {-10000, "-10,000"}, {1234567, "1,234,567"}, {999, "999"},
    };
    for (const Case& c : amounts) EXPECT_EQ(ReportCells::amount(c.in), QString::fromUtf8(c.out)) << c.out;
    EXPECT_EQ(ReportCells::workYear(QStringLiteral("2024")), 2024);
    EXPECT_EQ(ReportCells::workYear(QStringLiteral("2024년")), 2024);
    EXPECT_EQ(ReportCells::workYear(QString()), 0);
    // A null or empty value counts as paid, while a zero counts as unpaid whether it comes as a
    // number or as text.
    EXPECT_TRUE(ReportCells::isPaid(QVariant()));
    EXPECT_TRUE(ReportCells::isPaid(QStringLiteral("")));
    EXPECT_TRUE(ReportCells::isPaid(1));
    EXPECT_FALSE(ReportCells::isPaid(0));
    EXPECT_FALSE(ReportCells::isPaid(QStringLiteral("0")));
}
