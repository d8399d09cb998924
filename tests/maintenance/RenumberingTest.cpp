#include "maintenance/Renumbering.h"

#include <gtest/gtest.h>

using Renumbering::Pairing;

TEST(Renumbering, PositionKeysFromTheDigitsOfTheCompanyName) {
    struct Case {
        const char* name;
        Pairing pairing;
        const char* key;
    };
    const Case cases[] = {
        {"푸른마을 101동 502호", Pairing::Standard, "1010110000502"},
        {"502", Pairing::Standard, "110000502"},
        {"12", Pairing::Standard, "160000012"},
        {"푸른 101-504", Pairing::Shifted, "0000504"},
        {"푸른 101-518", Pairing::Shifted, "0000518"},
        {"푸른 101-500", Pairing::Standard, "0000500"},
        {"푸른 101-519", Pairing::Standard, "0000519"},
        {"이름뿐", Pairing::Standard, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Renumbering::positionKey(QString::fromUtf8(c.name), c.pairing).key, QString::fromUtf8(c.key));
    }
    const Renumbering::KeyParts k = Renumbering::positionKey(QStringLiteral("1011502"), Pairing::Standard);
    EXPECT_EQ(k.buildingPrefix, QStringLiteral("11011"));
    EXPECT_EQ(k.unitPart, QStringLiteral("0000502"));
}

TEST(Renumbering, PairingTables) {
    const int standard[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9};
    const int shifted[] = {1, 1, 2, 0, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 0};
    for (int line = 1; line <= 18; ++line) {
        EXPECT_EQ(Renumbering::pairNumber(line, Pairing::Standard), standard[line - 1]) << line;
        EXPECT_EQ(Renumbering::pairNumber(line, Pairing::Shifted), shifted[line - 1]) << line;
    }
    for (int line : {0, 19, 99}) EXPECT_EQ(Renumbering::pairNumber(line, Pairing::Standard), 0);
}

TEST(Renumbering, GroupCodesAndThePairingOfAName) {
    EXPECT_EQ(Renumbering::groupCode(QStringLiteral(" 푸른마을 101동 502호")), QStringLiteral("푸른마을 "));
    EXPECT_EQ(Renumbering::groupCode(QStringLiteral("이름뿐")), QStringLiteral("이름뿐"));
    EXPECT_EQ(Renumbering::groupCode(QStringLiteral("   ")), QString());
    EXPECT_EQ(Renumbering::groupCode(QStringLiteral("푸른101"), QStringLiteral("푸른,푸른마을")), QStringLiteral("푸른마을"));
    const QStringList prefixes{QStringLiteral("푸른")};
    EXPECT_EQ(Renumbering::pairingOf(QStringLiteral("푸른 101-504"), prefixes), Pairing::Shifted);
    EXPECT_EQ(Renumbering::pairingOf(QStringLiteral(" 푸른 101-504"), prefixes), Pairing::Standard);
}
