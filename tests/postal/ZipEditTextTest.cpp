/*
 * Checks the text rules of the register editor: the hyphen put into a typed code, the line shown
 * for a row and the width allowed for a field.
 */
#include "postal/ZipEditText.h"

#include <gtest/gtest.h>

namespace {

// The box after each typed key.
QString typed(const char* keys, QString text = {}) {
    // Each result is fed back before the next key, as in a real box. For 1234567 the hyphen comes
    // with the sixth key, giving 123-456, and the seventh is just added behind it.
    for (const QChar c : QString::fromUtf8(keys)) text = ZipEditText::withHyphen(text + c);
    return text;
}

TEST(ZipEditText, OnlyASixDigitCodeGetsItsHyphenAFiveDigitCodeStaysAsTyped) {
    struct Case { const char* keys; const char* box; };
    const Case cases[] = {{"04524", "04524"}, {"123456", "123-456"}, {"12-3456", "12-3456"}, {"123", "123"},
                          {"123-45", "123-45"}, {"1234567", "123-4567"}, {"12a456", "12a456"}};
    for (const Case& c : cases) EXPECT_EQ(typed(c.keys), QString::fromUtf8(c.box)) << c.keys;
    EXPECT_EQ(ZipEditText::withHyphen(QStringLiteral(" 123456 ")), QStringLiteral("123-456"));
    EXPECT_TRUE(ZipEditText::HiPon(QStringLiteral(" 1-2 ")));
    EXPECT_FALSE(ZipEditText::HiPon(QStringLiteral("123")));
}

TEST(ZipEditText, AListLineIsCodeAreaCodeAndAddressTrimmed) {
    EXPECT_EQ(ZipEditText::listLine(QVariantList{" 100-011 ", "서울 중구 ", "02", "x"}), QStringLiteral("100-011 02 서울 중구"));
    // Null cells become empty texts but their separators stay, so the line ends in two blanks.
    EXPECT_EQ(ZipEditText::listLine(QVariantList{"100-011", QVariant(), QVariant(), QVariant()}), QStringLiteral("100-011  "));
    EXPECT_EQ(ZipEditText::allowedWidth(0), 7);
    EXPECT_EQ(ZipEditText::allowedWidth(3), 99);
}

}  // namespace
