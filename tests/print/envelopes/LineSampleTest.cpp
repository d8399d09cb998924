/*
 * Checks the sample text that lineSample gives for a box from the global gLineItem, the record's
 * entry boxes and its address and company marks. Each case goes through at(), which assigns the
 * item to the box and then asks for the text, so the fixture restores the globals when it ends.
 */
#include "print/envelopes/LineSample.h"

#include "shared/PrintEnv.h"

#include <gtest/gtest.h>

namespace {

struct LineSampleTest : ::testing::Test {
    RecordSample r;
    LineSampleTest() {
        // The order matters: an item number is the index of its entry box. Index 1 is the name, 2
        // the title, 3 to 5 the company address, 6 to 8 the home address and 9 the company name.
        const char* t[] = {"2024.01.02", "가나다", "회장", "회사주소", "회사동", "111-111", "자택주소", "자택동", "222-222", "상호"};
        for (int i = 0; i < 10; ++i) r.txtData[i] = QString::fromUtf8(t[i]);
        r.txtData[18] = QStringLiteral("비고");
        gNoTitle = 0;
        gTitleRight = 1;
    }
    // at() and the tests overwrite these process-wide settings, and other tests would otherwise
    // start from them.
    ~LineSampleTest() override {
        gLineItem = PrintEnvDefaults::lineItem;
        gNoTitle = PrintEnvDefaults::noTitle;
        gTitleRight = PrintEnvDefaults::titleRight;
    }
    QString at(int box, int item) {
        gLineItem[box] = item;
        return lineSample(box, r);
    }
};

TEST_F(LineSampleTest, AddressItemsFollowTheAddressChoiceOnTheFirstTwoBoxes) {
    struct Case {
        int box, item;
        bool company;
        const char* shown;
    } cases[] = {
        {0, 3, true, "회사주소"}, {0, 6, true, "회사주소"}, {1, 7, true, "회사동"}, {0, 3, false, "자택주소"},
        {1, 4, false, "자택동"},  {5, 5, false, "222-222"}, {5, 8, true, "111-111"},
        // Boxes 2 and 3 take the very entry box.
        {2, 3, false, "회사주소"}, {3, 7, true, "자택동"}, {3, 18, true, "비고"},
    };
    for (const Case& c : cases) {
        r.companyAddress = c.company;
        EXPECT_EQ(at(c.box, c.item), QString::fromUtf8(c.shown)) << c.box << " " << c.item;
    }
}

TEST_F(LineSampleTest, CompanyNameOnlyWithTheMarkAndTheCompanyAddress) {
    struct Case {
        bool mark, company;
        const char* shown;
    } cases[] = {{false, true, ""}, {true, false, ""}, {true, true, "상호"}};
    for (const Case& c : cases) {
        r.companyName = c.mark;
        r.companyAddress = c.company;
        // Box 3 otherwise reads its entry box directly, yet for item 9 it obeys both marks just as
        // box 0 does. Entry box 9 is filled throughout, so an empty result comes from the marks.
        for (int box : {0, 3}) EXPECT_EQ(at(box, 9), QString::fromUtf8(c.shown)) << c.mark << c.company << box;
    }
}

TEST_F(LineSampleTest, NameLineByTheTitleFlags) {
    struct Case {
        int noTitle, titleRight;
        const char* shown;
    } cases[] = {{1, 1, "가나다"}, {0, 1, "가나다 회장"}, {0, 0, "회장 가나다"}};
    for (const Case& c : cases) {
        gNoTitle = c.noTitle;
        gTitleRight = c.titleRight;
        EXPECT_EQ(at(4, 1), QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(at(4, 2), QStringLiteral("회장"));
    EXPECT_EQ(at(0, 40), QString());  // no such entry box
}

}  // namespace
