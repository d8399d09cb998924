/*
 * Runs CodePage::decode over a table of byte strings, each paired with a code page number and the
 * expected UTF-8 text; the number is streamed on a mismatch so that the failing row can be told.
 */
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, TextDecodesInTheCodePageItsFileNames) {
    struct Case {
        int codePage;
        QByteArray bytes;
        const char* text;
    };
    const Case cases[] = {
        {949, QByteArray("\xc8\xab\xb1\xe6\xb5\xbf \\"), "홍길동 \\"},
        {1252, QByteArray("caf\xe9 \x80"), "café €"},
        {1251, QByteArray("\xcc\xee\xf1\xea\xe2\xe0"), "Москва"},
        {367, QByteArray("abc \xe9"), "abc é"},
        {1200, QByteArray("abc"), "abc"},
        {4242, QByteArray("x\xe9"), "xé"},  // no such table: Latin-1
    };
    for (const Case& c : cases) EXPECT_EQ(CodePage::decode(c.bytes, c.codePage), QString::fromUtf8(c.text)) << c.codePage;
}
