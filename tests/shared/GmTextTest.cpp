#include "shared/Gm.h"
#include "shared/GmDetail.h"

#include "TestSupport.h"
#include "platform/AppError.h"
#include "platform/text/Cp949.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// Three syllables of 2 bytes; A, a syllable, B.
const QString T = u8("회원명");
const QString U = u8("A가B");

TEST(GmText, WidthsAndBytePositionsOfTheWorkedTexts) {
    EXPECT_EQ(Gm::LenH(T), 6);
    EXPECT_EQ(Gm::LenH(U), 4);
    EXPECT_EQ(Gm::LenH(""), 0);
    EXPECT_EQ(Gm::LenH(u8("힣")), 2);
    EXPECT_EQ(Gm::LenH(u8("₩😀\\")), 3);  // two characters the code page lacks, and 0x5C

    const int onT[] = {1, 2, 1, 2, 1, 2, 0};
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(Gm::WhatByte(T, n), onT[n - 1]) << n;
    const int onU[] = {0, 1, 2, 0};
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Gm::WhatByte(U, n), onU[n - 1]) << n;
    EXPECT_EQ(Gm::WhatByte(T, 0), 0);
}

struct Cut {
    const char* call;
    QString result;
    QString expected;
};

TEST(GmText, CutsLeaveOneBlankForASplitCharacterAndNeverPad) {
    const Cut cuts[] = {
        {"LeftH(T,3)", Gm::LeftH(T, 3), u8("회 ")},
        {"LeftH(T,4)", Gm::LeftH(T, 4), u8("회원")},
        {"LeftH(T,9)", Gm::LeftH(T, 9), T},
        {"LeftH(T,1)", Gm::LeftH(T, 1), u8(" ")},
        {"LeftH(U,2)", Gm::LeftH(U, 2), u8("A ")},
        {"LeftH(T,0)", Gm::LeftH(T, 0), u8("")},
        {"MidH(T,1,1)", Gm::MidH(T, 1, 1), u8(" ")},
        {"MidH(T,2,2)", Gm::MidH(T, 2, 2), u8("  ")},
        {"MidH(T,2,3)", Gm::MidH(T, 2, 3), u8(" 원")},
        {"MidH(T,3,2)", Gm::MidH(T, 3, 2), u8("원")},
        {"MidH(T,5,9)", Gm::MidH(T, 5, 9), u8("명")},
        {"MidH(T,7,2)", Gm::MidH(T, 7, 2), u8("")},
        {"MidH(T,0,2)", Gm::MidH(T, 0, 2), u8("")},
        {"MidH(U,2,3)", Gm::MidH(U, 2, 3), u8("가B")},
        {"RightH(T,3)", Gm::RightH(T, 3), u8(" 명")},
        {"RightH(T,4)", Gm::RightH(T, 4), u8("원명")},
        {"RightH(U,2)", Gm::RightH(U, 2), u8(" B")},
        {"RightH(T,6)", Gm::RightH(T, 6), T},
    };
    for (const Cut& c : cuts) EXPECT_EQ(c.result, c.expected) << c.call;
}

TEST(GmText, RightHHasNoValueForAnEmptyTextOrNoWidth) {
    EXPECT_TRUE(Gm::RightH("", 2).isNull());
    EXPECT_TRUE(Gm::RightH(T, 0).isNull());
    EXPECT_FALSE(Gm::RightH(T, 1).isNull());
}

TEST(GmText, CharactersOutsideTheCodePageAreKeptWhenCut) {
    const QString won = u8("₩힣뷁\\");  // 1 + 2 + 2 + 1 bytes
    EXPECT_EQ(Gm::LenH(won), 6);
    EXPECT_EQ(Gm::LeftH(won, 6), won);  // not cut: kept as it is
    EXPECT_EQ(Gm::LeftH(won, 5), u8("₩힣뷁"));
    EXPECT_EQ(Gm::LeftH(won, 4), u8("₩힣 "));
    EXPECT_EQ(Gm::MidH(won, 2, 5), u8("힣뷁\\"));
    EXPECT_EQ(Gm::MidH(won, 1, 2), u8("₩ "));
    // A rare hanja and an emoji (two UTF-16 units) count one byte each.
    const QString rare = u8("丂가😀나é");
    EXPECT_EQ(Gm::LenH(rare), 7);
    EXPECT_EQ(Gm::LeftH(rare, 4), u8("丂가😀"));
    EXPECT_EQ(Gm::MidH(rare, 4, 4), u8("😀나é"));
    EXPECT_EQ(Gm::LeftH(rare, 3) + Gm::MidH(rare, 4, 4), rare);
    EXPECT_EQ(Gm::RightH(rare, 3), u8("나é"));
    EXPECT_EQ(Gm::RightH(won, 4), u8(" 뷁\\"));
    EXPECT_EQ(Gm::RightH(won, 3), u8("뷁\\"));
    EXPECT_EQ(Gm::WhatByte(won, 1), 0);
    EXPECT_EQ(Gm::WhatByte(won, 3), 2);
}

// The cuts on ASCII and Hangul walk the characters; the same cuts worked on
// the encoded bytes must agree with them everywhere.
TEST(GmText, CharacterWalkAgreesWithTheByteWalk) {
    std::mt19937 rng(949);
    const QString alphabet = u8("가힣뷁회원 A1\\-(");
    for (int round = 0; round < 200; ++round) {
        QString s;
        for (int i = int(rng() % 9); i > 0; --i) s += alphabet.at(int(rng() % alphabet.size()));
        const int len = Gm::LenH(s);
        ASSERT_EQ(len, Cp949::encode(s).size());
        for (int a = -1; a <= len + 2; ++a) {
            ASSERT_EQ(Gm::WhatByte(s, a), Gm::detail::whatByteOfBytes(s, a)) << s.toStdString() << a;
            ASSERT_EQ(Gm::LeftH(s, a), Gm::detail::leftHOfBytes(s, a)) << s.toStdString() << a;
            ASSERT_EQ(Gm::RightH(s, a), Gm::detail::rightHOfBytes(s, a)) << s.toStdString() << a;
            for (int b = 0; b <= len + 1; ++b)
                ASSERT_EQ(Gm::MidH(s, a, b), Gm::detail::midHOfBytes(s, a, b)) << s.toStdString() << a << b;
        }
    }
}

TEST(GmText, XTrimRemovesOnlyTheAsciiBlank) {
    EXPECT_EQ(Gm::xTrim(u8("  회원  관리 ")), u8("회원관리"));
    EXPECT_EQ(Gm::xTrim(u8("a\tb\r\nc\u3000d")), u8("a\tb\r\nc\u3000d"));
}

// Raises AppError 6 and returns the error log's text.
template <class F>
QString overflowLogOf(F&& call) {
    TempHome home;
    FixedClock clock(QDateTime(QDate(2026, 4, 1), QTime(8, 0, 0)));
    try {
        call();
        ADD_FAILURE() << "no overflow";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, 6);
        EXPECT_EQ(e.description, u8("Overflow"));
    }
    return Cp949::decode(home.read("Log/20260401.log"));
}

TEST(GmText, SixteenBitLimitsOverflowAndAreLogged) {
    const QString widest = QString(16383, QChar(0xAC00)) + u'a';  // 32,767 bytes
    EXPECT_EQ(Gm::LenH(widest), 32767);
    EXPECT_EQ(Gm::LeftH(widest, 32767), widest);
    const QString tooWide = widest + u'a';

    EXPECT_EQ(overflowLogOf([&] { Gm::LenH(tooWide); }),
              u8("2026-04-01 08:00:00\tGm2001\tLenH\t6\t오버플로 (Overflow)\r\n"));
    // The inner LenH logs first, then the caller passes it on.
    EXPECT_EQ(overflowLogOf([&] { Gm::LeftH(tooWide, 3); }),
              u8("2026-04-01 08:00:00\tGm2001\tLenH\t6\t오버플로 (Overflow)\r\n"
                 "2026-04-01 08:00:00\tGm2001\tLeftH\t6\t오버플로 (Overflow)\r\n"));
    EXPECT_TRUE(overflowLogOf([&] { Gm::MidH(T, 32767, 2); }).contains(u8("\tMidH\t6\t오버플로 (Overflow)")));
    EXPECT_EQ(Gm::MidH(T, 32766, 2), u8(""));
    EXPECT_TRUE(overflowLogOf([&] { Gm::xTrim(QString(32768, u'a')); }).contains(u8("\txTrim\t6\t")));
    EXPECT_EQ(Gm::xTrim(QString(32767, u' ')), u8(""));
}

}  // namespace
