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
        // The first number of the box only, never joined to what follows it.
        {"02-123-4567 내선 89", "02", false, "", "-123-4567"},
        {"02-123-4567(내선123)", "02", false, "", "-123-4567"},
        {"010-1234-5678/010-2222-3333", "", false, "", "010-1234-5678"},
        {"010-1234-5678 010-2222-3333", "", false, "", "010-1234-5678"},
        {"010 1234 5678 010 2222 3333", "", false, "", "010 1234 5678"},
        {"010-1234-5678, 02-123-4567", "", false, "", "010-1234-5678"},
        {"010-1234-5678,02-123-4567", "", false, "", "010-1234-5678"},
        {"02-123-4567,,89", "", false, "", "02-123-4567,,89"},
        {"031-123-4567 ext 12", "", false, "", "031-123-4567"},
        {"031-123-4567 89", "", false, "", "031-123-4567"},
        {"031-123-4567팩스", "", false, "", "031-123-4567"},
        {"02.123.4567", "", false, "", "021234567"},
        {"(02)123-4567", "", false, "", "02123-4567"},
        {"02)123-4567", "", false, "", "02123-4567"},
        {"02-123-4567(내선)5", "", false, "", "02-123-4567"},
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

TEST(DialString, AnInternationalNumberIsRefused) {
    for (const char* box : {"+82-10-1234-5678", "+82 2 123 4567", "Tel +1 212 555 0100", "＋82-10-1234-5678",
                            "Tel ＋82 2 123 4567", "﹢82-10-1234-5678"}) {
        const DialString::Dial d = DialString::make(QString::fromUtf8(box), QStringLiteral("02"), true, "9");
        EXPECT_TRUE(d.refused) << box;
        EXPECT_TRUE(d.international) << box;
    }
    EXPECT_FALSE(DialString::make(QStringLiteral("010-1234-5678"), {}, false, {}).international);
}

TEST(DialString, TheCommandsAreTheHayesOnes) {
    EXPECT_EQ(DialString::dialCommand(QStringLiteral("9,-123-4567")), QByteArray("ATDT9,-123-4567;\r"));
    EXPECT_EQ(DialString::kHangUp, QByteArray("ATH\r"));
}

}  // namespace
