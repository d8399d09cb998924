/*
 * Checks the fixed-width field helpers, whose widths and positions count code page 949 bytes and
 * not characters, so a Hangul syllable takes two. The filling functions must either return exactly
 * the asked width or throw an AppError that names the field. The reading functions cut byte ranges
 * and must keep the width even where a cut splits a character.
 */
#include "platform/text/FixedWidth.h"

#include "platform/AppError.h"
#include "platform/text/Cp949.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

TEST(FixedWidth, FillsByBytesAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(text::zeroFill(u8("30000"), 11, u8("금액")), QByteArray("00000030000"));
    EXPECT_EQ(text::zeroFill(u8(""), 3, u8("금액")), QByteArray("000"));
    // Three syllables take 6 bytes, so 14 blanks fill the field of 20.
    EXPECT_EQ(text::blankFill(u8("통신료"), 20, u8("적요")), Cp949::encode(u8("통신료")) + QByteArray(14, ' '));
    EXPECT_EQ(text::blankFill(u8("가나다라"), 20, u8("적요")).size(), 20);
    EXPECT_EQ(text::exactWidth(u8("0881234"), 7, u8("은행점코드")), QByteArray("0881234"));
    try {
        // Eleven syllables need 22 bytes, two more than the field has, although the character
        // count is well below 20.
        text::blankFill(u8("가나다라마바사아자차카"), 20, u8("적요"));
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, 5);
        EXPECT_TRUE(e.description.contains(u8("적요")));
    }
    EXPECT_THROW(text::zeroFill(u8("123456789012"), 11, u8("금액")), AppError);
    EXPECT_THROW(text::exactWidth(u8("08812345"), 7, u8("은행점코드")), AppError);
    EXPECT_THROW(text::exactWidth(u8("088123"), 7, u8("은행점코드")), AppError);
}

TEST(FixedWidth, ACharacterTheCodePageLacksIsRefusedWithTheFieldNotWrittenAsAQuestionMark) {
    struct Case { const char* value; const char* lacking; };
    const Case cases[] = {
        {"Café", "é"}, {"김😀", "😀"}, {"가\u200B나", "\u200B"}, {"Ω", ""}, {"힣\\?", ""}, {"홍길동", ""},
    };
    for (const Case& c : cases) {
        const QString value = u8(c.value);
        // The three functions share one signature, so each value goes through all of them.
        for (const auto& write : {text::blankFill, text::blankLead, text::zeroFill}) {
            try {
                const QByteArray b = write(value, 20, u8("예금주명"));
                EXPECT_EQ(u8(c.lacking), QString()) << c.value << ": written";
                // Trimming takes off blank fill, and dropping zeros on both sides takes off zero
                // fill, so one comparison serves all three functions.
                EXPECT_EQ(Cp949::decode(b).trimmed().remove(u'0'), QString(value).remove(u'0')) << c.value;
            } catch (const AppError& e) {
                EXPECT_NE(u8(c.lacking), QString()) << c.value << ": refused";
                EXPECT_EQ(e.description, u8("예금주명에 쓸 수 없는 문자 \"%1\"가 있습니다").arg(u8(c.lacking)));
            }
        }
        EXPECT_EQ(Cp949::firstUnencodable(value), u8(c.lacking)) << c.value;
    }
}

TEST(FixedWidth, RangesBlankACharacterSplitAtEitherEdge) {
    // "A" then two syllables: bytes A, 가1, 가2, 나1, 나2.
    const QByteArray b = Cp949::encode(u8("A가나"));
    // Positions count from 1 and include both ends: {3, 4} takes the second half of one syllable
    // and the first half of the next, giving two blanks.
    struct Case { int from, to; const char* out; };
    const Case cases[] = {
        {1, 5, "A가나"}, {1, 2, "A "}, {3, 5, " 나"}, {2, 3, "가"}, {3, 4, "  "}, {4, 9, "나"}, {6, 9, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp949::decode(text::byteRange(b, c.from, c.to)), u8(c.out)) << c.from << "-" << c.to;
        // The end is capped at the 5 bytes there are: {4, 9} gives 5 - 4 + 1 = 2, and {6, 9} gives
        // 0.
        EXPECT_EQ(text::byteRange(b, c.from, c.to).size(), std::max(0, std::min(c.to, 5) - c.from + 1));
    }
    // A lead byte without its trail is one byte, read as "?".
    EXPECT_EQ(text::cutText(QByteArray("\xB0" " ", 2), 1, 1), u8("?"));
    EXPECT_EQ(text::cutText(QByteArray("\xB0" "A", 2), 1, 1), u8(" "));  // 0x41 trails in UHC
    // The literal is split so that the hex escape does not swallow the letters A and B. Only the
    // intact tail and the width limit are checked, not what the odd byte becomes.
    const QString odd = text::cutText(QByteArray("\xFF" "AB"), 1, 3);
    EXPECT_TRUE(odd.endsWith(u8("AB")));
    EXPECT_LE(Cp949::byteLength(odd), 3);
}

}  // namespace
