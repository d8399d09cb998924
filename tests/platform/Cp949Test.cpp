#include "platform/text/Cp949.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;  // UTF-8
    const char* hex;   // expected code page 949 bytes
};

TEST(Cp949, EncodesTheWindowsVariantAndReplacesWhatItCannotEncode) {
    const Case cases[] = {
        {"\\", "5c"},
        {"힣", "c652"},
        {"뷁", "94ee"},
        {"₩", "3f"},          // not in the code page: one "?"
        {"a😀b", "613f62"},   // outside the BMP: one "?" for the pair
        {"a\u200Bb\uFEFF", "613f623f"},  // ICU writes nothing for these; "?" keeps the width
        {"가A", "b0a141"},
    };
    for (const auto& c : cases) {
        const QString s = QString::fromUtf8(c.text);
        EXPECT_EQ(Cp949::encode(s).toHex(), QByteArray(c.hex)) << c.text;
        EXPECT_EQ(Cp949::byteLength(s), QByteArray::fromHex(c.hex).size()) << c.text;
    }
}

TEST(Cp949, DecodesBackToTheSameText) {
    for (const char* t : {"\\", "힣", "뷁", "회원관리 2026", "가A나"}) {
        const QString s = QString::fromUtf8(t);
        EXPECT_EQ(Cp949::decode(Cp949::encode(s)), s) << t;
    }
    EXPECT_EQ(Cp949::decode(QByteArray::fromHex("c652")), QString::fromUtf8("힣"));
}

}  // namespace
