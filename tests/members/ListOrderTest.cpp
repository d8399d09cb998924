/*
 * Checks the Order By clause that buildListOrder makes from two chosen columns, a direction and a
 * few flags. Each case fills a ListOrderChoice through choice(), sets flags where needed and
 * compares the whole clause as text; choices out of range must give no clause.
 */
#include "members/ListOrder.h"

#include <gtest/gtest.h>

namespace {

// The 34 names have indexes 0 to 33, so 1 is 성명 and 20 is 참고1. The cases also use 34, which sorts
// 참고14 by its number, and 35, which stands for CodeMan.
ListOrderChoice choice(int a, int b, bool asc) {
    ListOrderChoice c;
    c.first = a;
    c.second = b;
    c.ascending = asc;
    c.columns = QString::fromUtf8("일자,성명,직책,주소11,주소12,우편번호1,주소21,주소22,우편번호2,회사명,전화1,전화2,전화3,"
                                  "전화4,전화5,홈페이지,이메일,비고1,비고2,그룹,참고1,참고2,참고3,참고4,참고5,참고6,"
                                  "참고7,참고8,참고9,참고10,참고11,참고12,참고13,참고14")
                    .split(u',');
    return c;
}

}  // namespace

TEST(ListOrder, ClausesForTheListChoices) {
    struct Case {
        int a, b;
        bool asc, loading;
        const char* clause;
    };
    // A postal code splits into its first and last three characters, followed by the company name.
    // For 참고12 a text ending in "07-19" sorts by 07, then by 19, after the number behind ") ".
    const Case cases[] = {
        {1, 10, true, false, "Order By 회원명부.성명 Asc, 회원명부.전화1"},
        {35, 35, false, false, "Order By 회원명부.CodeMan  Desc, 회원명부.CodeMan"},
        {35, 35, false, true, "Order By CodeMan  Desc, CodeMan"},
        {34, 1, true, false, "Order By val(회원명부.참고14)  Asc, 회원명부.성명"},
        {34, 35, true, false, "Order By val(회원명부.참고14)  Asc, 회원명부.CodeMan"},
        {33, 1, true, true, "Order By val(회원명부.참고14)  Asc, 회원명부.성명"},
        {33, 1, true, false, "Order By 회원명부.참고14 Asc, 회원명부.성명"},
        {5, 1, false, false,
         "Order By left(회원명부.우편번호1,3)  Desc, right(회원명부.우편번호1,3), 회원명부.회사명  Desc, 회원명부.성명"},
        {1, 5, false, false,
         "Order By 회원명부.성명 Desc, left(회원명부.우편번호1,3) , right(회원명부.우편번호1,3), 회원명부.회사명 "},
        {31, 1, true, false,
         "Order By val(mid(회원명부.참고12,instr(회원명부.참고12,') ')+2,3))  Asc,val(left(right(회원명부.참고12,5),2)) "
         "Asc, val(right(회원명부.참고12,2)) Asc, 회원명부.성명"},
    };
    for (const Case& c : cases) {
        ListOrderChoice ch = choice(c.a, c.b, c.asc);
        ch.loading = c.loading;
        // A missing clause becomes an empty text and fails the comparison instead of being
        // dereferenced.
        EXPECT_EQ(buildListOrder(ch).value_or(QString()), QString::fromUtf8(c.clause)) << c.a << "/" << c.b;
    }
}

TEST(ListOrder, NumericRoleAndTextOrderedAccounts) {
    ListOrderChoice c = choice(20, 35, true);
    // The numeric mark alone is not enough: with CodeMan as second column 참고1 is still sorted as
    // text, and val() appears once the second is 성명.
    c.numeric[20] = true;
    EXPECT_EQ(*buildListOrder(c), QStringLiteral("Order By 회원명부.참고1 Asc, 회원명부.CodeMan"));
    c.second = 1;
    EXPECT_EQ(*buildListOrder(c), QStringLiteral("Order By val(회원명부.참고1)  Asc, 회원명부.성명"));
    c = choice(34, 1, true);
    c.textOrderedCustomerCode = true;
    EXPECT_EQ(*buildListOrder(c), QStringLiteral("Order By 회원명부.참고14  Asc, 회원명부.성명"));
    EXPECT_FALSE(buildListOrder(choice(36, 1, true)));
    EXPECT_FALSE(buildListOrder(choice(1, -1, true)));
}
