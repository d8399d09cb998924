#include "planner/DialString.h"

#include <gtest/gtest.h>

namespace {

TEST(DialString, TheBoxTextLosesItsSuffixAreaCodeAndAnythingButDialCharacters) {
    struct Case {
        const char* box;
        const char* area;
        bool outside;
        const char* prefix;
        const char* dial;
    } cases[] = {
        {"02-123-4567~1", "02", false, "", "-123-4567"},
        {"02-123-4567~1", "02", true, "9", "9,-123-4567"},
        {"02-123-4567", "02", true, "", ",-123-4567"},
        {" 02-123-4567 ", "02", false, "", "02-123-4567"},
        {"031-123-4567", "02", false, "", "031-123-4567"},
        {"02-123-4567", "", false, "", "02-123-4567"},
        {"02-123-4567;ATH0", "02", false, "", "-123-4567"},
        {"02-123-4567ATH0", "02", false, "", "-123-4567"},
        {"02-123-4567!1 @2", "", false, "", "02-123-4567"},
        {"Tel 031-123-4567", "", false, "", "031-123-4567"},
        {"사무실 031 123 4567#", "", false, "", "031 123 4567#"},
        {"*23#010-1234-5678", "", false, "", "*23#010-1234-5678"},
    };
    for (const Case& c : cases) {
        const DialString::Dial d = DialString::make(QString::fromUtf8(c.box), QString::fromUtf8(c.area), c.outside,
                                                    QString::fromUtf8(c.prefix));
        EXPECT_EQ(d.dialString, QString::fromUtf8(c.dial)) << c.box;
        EXPECT_FALSE(d.refused) << c.box;
    }
}

TEST(DialString, FiveDigitsOrFewerAreRefused) {
    for (const char* box : {"", "홍길동", "12345", "02-1234", "서울시 중구 12-3"})
        EXPECT_TRUE(DialString::make(QString::fromUtf8(box), QStringLiteral("02"), false, {}).refused) << box;
    EXPECT_FALSE(DialString::make(QStringLiteral("123456"), {}, false, {}).refused);
}

TEST(DialString, TheCommandsAreTheHayesOnes) {
    EXPECT_EQ(DialString::dialCommand(QStringLiteral("9,-123-4567")), QByteArray("ATDT9,-123-4567;\r"));
    EXPECT_EQ(DialString::kHangUp, QByteArray("ATH\r"));
}

}  // namespace
