/*
 * Checks how an address typed on two lines becomes the text sent to the address search. The lines
 * are joined, the result is cut into words, and searchText() tries its rules on those words by
 * their positions. Empty words therefore matter, since they move the later words along.
 */
#include "postal/AddressBreakdown.h"

#include <gtest/gtest.h>

namespace {

using namespace AddressBreakdown;

// Runs the whole chain from the two lines to the search text. Exact blanks count in the results: a
// blank at the end, as in "사아로 10 ", comes from rule two, while rule four gives the same text
// without it.
QString search(const char* first, const char* second = "") {
    return searchText(splitWords(joinLines(QString::fromUtf8(first), QString::fromUtf8(second))));
}

TEST(AddressBreakdown, TheCascadeFindsTheRoadAndNumber) {
    struct Case {
        const char* first;
        const char* second;
        const char* text;
    } cases[] = {
        {"가나시 다라구 마바로 12", "", "마바로 12"},
        {"가나시 다라구 마바로 12 3층", "", "마바로 12"},
        {"가나시 다라구 마바로12", "", "마바로 12"},
        {"가나도 다라시 마바구 사아로 10", "", "사아로 10 "},
        {"가나도 다라시 마바구 사아로 10(자차동)", "", "사아로 10 "},
        {"가나도 다라시 마바구 사아로 34번길 5", "", "사아로 34번길 5"},
        {"가나도 다라시 마바구 사아로 10 3.5층", "", "사아로 10 35층"},
        {"가나시 다라구 마바대로 23길 7", "", "마바대로23길 7"},
        {"가나도 다라시 마바구 사아로 12길 5", "", "사아로 12길 5"},
        {"가나도 다라시 자차 1로 45", "", "1로 45 "},
        {"가나도 다라시 마바구 자차동 사아로 12", "", "사아로 12"},
        {"가나시 다라구 자차동 사아길 5", "", "사아길 5"},
        {"가나시 다라구 자차동 마바길 3길", "", "자차동 3"},
        {"가나도 다라시 마바구 자차 1로 5길", "", "자차1로 5"},
        {"가나도 다라시 자차 1로 3길 마바길", "", "자차1로 3"},
        {"가나시 다라구 마바대로23길7", "", "마바대로 23길7"},
        {"가나도 다라시 마바구 사아동 12-3", "", "사아동 12-3"},
        {"가나도 다라시 마바구 사아1동 12-3", "", "사아 1동 12-3"},
        {"가나시 다라구 사아동 12-3", "", ""},
        {"가나시 다라구 마바로 12 (사아동)", "", "마바로 12"},
        {"가나시 다라구 마바로 12", "(사아동, 자차빌딩) 5층", "마바로 12"},
        {"", "가나시 다라구 마바로 12", "마바로 12 "},
        {"", "", ""},
    };
    // An empty first line leaves an empty first word, so in " 가나시 다라구 마바로 12" the road is the
    // fourth word, where it also stands after 도, 시 and 구. That is why this case ends in a blank
    // too.
    for (const Case& c : cases) EXPECT_EQ(search(c.first, c.second), QString::fromUtf8(c.text)) << c.first << " / " << c.second;
}

TEST(AddressBreakdown, TheSplitterCutsOnBlanksAndParentheses) {
    // Five blanks shrink to two, not to one, and the blank that joins the lines stays at the end.
    // Splitting then finds an empty word between 가 and 나.
    EXPECT_EQ(joinLines(QStringLiteral("가     나"), QString()), QStringLiteral("가  나 "));
    const Words fiveBlanks = splitWords(joinLines(QStringLiteral("가     나"), QString()));
    EXPECT_EQ(fiveBlanks[0], QStringLiteral("가"));
    EXPECT_EQ(fiveBlanks[1], QString());
    EXPECT_EQ(fiveBlanks[2], QStringLiteral("나"));
    const Words paren = splitWords(QStringLiteral("가 (나)다 라"));
    EXPECT_EQ(paren[1], QString()) << "a blank before ( leaves an empty word";
    EXPECT_EQ(paren[2], QStringLiteral("(나)다"));
    // The sixth word is "f" alone; it does not take in the rest of the line.
    const Words many = splitWords(QStringLiteral("a b c d e f g h"));
    EXPECT_EQ(many[5], QStringLiteral("f"));
    const Words firstEmpty = splitWords(joinLines(QString(), QStringLiteral("가 나")));
    EXPECT_EQ(firstEmpty[0], QString());
    EXPECT_EQ(firstEmpty[1], QStringLiteral("가"));
    // The blank goes in before the first digit even when nothing stands in front of it.
    EXPECT_EQ(splitAtDigit(QStringLiteral("1로")), QStringLiteral(" 1로"));
    EXPECT_EQ(numberOf(QStringLiteral("12길")), QStringLiteral("12"));
    EXPECT_EQ(numberOf(QStringLiteral("10(자차동)")), QStringLiteral("10"));
    EXPECT_EQ(roadJoin(QStringLiteral("마바대로"), QStringLiteral("23길")), QStringLiteral("마바대로23길"));
}

TEST(AddressBreakdown, TheBatchFillLeavesRuleTwoOut) {
    const Words w = splitWords(QStringLiteral("가나도 다라시 마바구 사아로 10"));
    EXPECT_EQ(searchText(w), QStringLiteral("사아로 10 "));
    EXPECT_EQ(searchText(w, false), QStringLiteral("사아로 10")) << "rule 4 then takes it";
}

}  // namespace
