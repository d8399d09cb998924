#include "shared/SafeName.h"

#include <gtest/gtest.h>

TEST(SafeName, KeepsPlainNamesAndEncodesEverythingElseOneToOne) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"hong_gil2", "hong_gil2"},
        {"a-b", "a-2db"},
        {"a b", "a-20b"},
        {"x'; DROP TABLE t;--", "x-27-3b-20DROP-20TABLE-20t-3b-2d-2d"},
        {"../up", "-2e-2e-2fup"},
        {"홍", "-ed-99-8d"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(safeToken(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    EXPECT_NE(safeToken("a/"), safeToken("a-2f"));
}
