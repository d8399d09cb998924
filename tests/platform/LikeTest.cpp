/*
 * Runs pairs of text and pattern through vbLike and jetLike. Both know *, ?, # and bracket lists,
 * but vbLike minds letter case and raises an error on a malformed list, where jetLike ignores case
 * and finds no match.
 */
#include "platform/text/Like.h"

#include "platform/AppError.h"

#include <gtest/gtest.h>

namespace {

TEST(Like, VbFormsMatchCaseSensitively) {
    struct Case { const char* s; const char* p; bool vb; bool jet; };
    // Letter case counts inside lists too: "B" fits [a-c] only for jetLike. A wildcard in brackets
    // stands for itself, so x[*]y takes "x*y".
    const Case cases[] = {
        {"김철수", "*철*", true, true},   {"김철수", "김?", false, false}, {"김철수", "김??", true, true},
        {"A1", "A#", true, true},         {"Ab", "A#", false, false},     {"b", "[a-c]", true, true},
        {"b", "[!a-c]", false, false},    {"abc", "ABC", false, true},    {"x*y", "x[*]y", true, true},
        {"", "*", true, true},            {"", "", true, true},           {"a", "", false, false},
        {"00000123", "*123*", true, true}, {"홍길동", "*길*", true, true}, {"B", "[a-c]", false, true},
        {"aXbXc", "a*b*c", true, true},   {"aXbXd", "a*b*c", false, false}, {"[", "[[]", true, true},
    };
    for (const Case& c : cases) {
        const QString s = QString::fromUtf8(c.s), p = QString::fromUtf8(c.p);
        EXPECT_EQ(text::vbLike(s, p), c.vb) << c.s << " " << c.p;
        EXPECT_EQ(text::jetLike(s, p), c.jet) << c.s << " " << c.p;
    }
}

TEST(Like, AMalformedListRaises93InVbAndMatchesNothingInTheDatabase) {
    // One list is never closed, the other has a range that runs backwards.
    for (const char* p : {"*[abc*", "[c-a]"}) {
        try {
            text::vbLike(QStringLiteral("abc"), QString::fromLatin1(p));
            ADD_FAILURE() << p;
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, 93);
        }
        EXPECT_FALSE(text::jetLike(QStringLiteral("abc"), QString::fromLatin1(p)));
    }
}

TEST(Like, ManyStarsOverALongTextStayBounded) {
    // Plain backtracking would try a vast number of ways to share 20000 letters among the stars
    // before giving up.
    const QString s(20000, u'a');
    EXPECT_FALSE(text::vbLike(s, QStringLiteral("*a*a*a*a*a*a*a*a*a*a*b")));
    EXPECT_TRUE(text::jetLike(s + u'B', QStringLiteral("*a*a*a*a*a*a*a*a*a*a*b")));
}

}  // namespace
