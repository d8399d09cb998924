#include "postal/ZipEditText.h"

#include <gtest/gtest.h>

namespace {

QString typed(const char* keys, QString text = {}) {
    for (const QChar c : QString::fromUtf8(keys)) text = ZipEditText::withHyphen(text) + c;
    return text;
}

TEST(ZipEditText, TheHyphenGoesInAfterThreeDigitsOnce) {
    EXPECT_EQ(typed("123456"), QStringLiteral("123-456"));
    EXPECT_EQ(typed("12-3456"), QStringLiteral("12-3456"));
    // Backspace reaches the rule too: the hyphen is appended, then taken away.
    EXPECT_EQ(ZipEditText::withHyphen(QStringLiteral("123")), QStringLiteral("123-"));
    EXPECT_TRUE(ZipEditText::HiPon(QStringLiteral(" 1-2 ")));
    EXPECT_FALSE(ZipEditText::HiPon(QStringLiteral("123")));
}

TEST(ZipEditText, AListLineIsCodeAreaCodeAndAddressTrimmed) {
    EXPECT_EQ(ZipEditText::listLine(QVariantList{" 100-011 ", "서울 중구 ", "02", "x"}), QStringLiteral("100-011 02 서울 중구"));
    EXPECT_EQ(ZipEditText::listLine(QVariantList{"100-011", QVariant(), QVariant(), QVariant()}), QStringLiteral("100-011  "));
    EXPECT_EQ(ZipEditText::allowedWidth(0), 7);
    EXPECT_EQ(ZipEditText::allowedWidth(3), 99);
}

}  // namespace
