#include "platform/text/Chars.h"

#include <gtest/gtest.h>

// Every byte string comes back byte for byte; a well-formed one reads as the
// library reads it, and only what makes no character is held as a stray byte.
TEST(Chars, TextKeepingBytesGivesTheSameBytesBack) {
    struct Case {
        QByteArray bytes;
        bool stray;
    };
    const Case cases[] = {
        {QByteArray(), false},
        {QByteArray("plain"), false},
        {QByteArray("\xea\xb0\x80\xf0\x9f\x98\x80"), false},          // 가 and an emoji
        {QByteArray("\xea\xb0\x80\xef\xbf\xbd"), false},              // a real U+FFFD
        {QByteArray("a\x00" "b", 3), false},
        {QByteArray("\xe8\x00\x80", 3), true},                        // a lead byte cut by NUL
        {QByteArray("\x80\xbf"), true},                               // lone continuation bytes
        {QByteArray("\xc0\xaf"), true},                               // an overlong "/"
        {QByteArray("\xed\xa0\x80"), true},                           // an encoded surrogate
        {QByteArray("\xf4\x90\x80\x80"), true},                       // past U+10FFFF
        {QByteArray("\xf0\x9f\x98"), true},                           // a cut emoji
        {QByteArray("\xff\xfe" "ab\xc3"), true},
    };
    for (const Case& c : cases) {
        const QString t = text::textKeepingBytes(c.bytes);
        EXPECT_EQ(text::bytesOf(t).toHex(' '), c.bytes.toHex(' '));
        EXPECT_EQ(text::holdsStrayBytes(t), c.stray) << c.bytes.toHex(' ').toStdString();
        if (!c.stray) EXPECT_EQ(t, QString::fromUtf8(c.bytes));
    }
    // A stray byte is one character of its own; the text around it is read.
    EXPECT_EQ(text::textKeepingBytes(QByteArray("\xea\xb0\x80\xe8\x00\x80\xeb\x82\x98", 9)).size(), 5);
    EXPECT_TRUE(text::textKeepingBytes(QByteArray("x\xffy")).startsWith(u'x'));
}

TEST(Chars, ControlCharactersAreWrittenAsEscapes) {
    struct Case {
        QString in, out;
    };
    const Case cases[] = {
        {QStringLiteral("보통 이름"), QStringLiteral("보통 이름")},
        {QStringLiteral("a\nb\tc\rd"), QStringLiteral("a\\x0ab\\x09c\\x0dd")},
        {QString(QChar(0)) + QChar(0x7f) + QChar(0x85), QStringLiteral("\\x00\\x7f\\x85")},
        {QString(QChar(0x2028)) + QChar(0x2029), QStringLiteral("\\u2028\\u2029")},
        {QStringLiteral("C:\\폴더\\a.mdb"), QStringLiteral("C:\\폴더\\a.mdb")},
    };
    for (const Case& c : cases) EXPECT_EQ(text::escapeControls(c.in), c.out) << c.in.toStdString();
}
