#include "print/envelopes/EnvelopeSample.h"

#include "shared/PrintEnv.h"

#include <gtest/gtest.h>

namespace {

RecordSample member(bool company, bool companyName) {
    RecordSample r;
    r.txtData[1] = QStringLiteral("홍길동");
    r.txtData[3] = QStringLiteral("회사주소1");
    r.txtData[4] = QStringLiteral("회사주소2");
    r.txtData[5] = QStringLiteral("111-222");
    r.txtData[6] = QStringLiteral("집주소1");
    r.txtData[7] = QStringLiteral("집주소2");
    r.txtData[8] = QStringLiteral("333-444");
    r.txtData[9] = QStringLiteral("상호");
    r.companyAddress = company;
    r.companyName = companyName;
    return r;
}

TEST(EnvelopeSampleTest, LinesFollowTheAddressChoiceAndTheItems) {
    gLineItem = PrintEnvDefaults::lineItem;
    gNoTitle = 0;
    gTitleRight = 1;
    const RecordSample home = member(false, true), office = member(true, false), named = member(true, true);
    struct Case { const RecordSample* r; int line; const char* shown; };
    for (const Case c : {Case{&home, 0, "집주소1"}, Case{&home, 1, "집주소2"}, Case{&home, 2, ""}, Case{&home, 5, "333-444"},
                         Case{&office, 0, "회사주소1"}, Case{&office, 2, ""}, Case{&named, 2, "상호"},
                         Case{&office, 4, "홍길동 "}, Case{&office, 5, "111-222"}}) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(EnvelopeSample::line(c.line, *c.r), QString::fromUtf8(c.shown));
    }
    gTitleRight = 0;
    EXPECT_EQ(EnvelopeSample::line(4, office), QStringLiteral(" 홍길동"));
    gLineItem[4] = 9;
    gLineItem[5] = 9;
    EXPECT_EQ(EnvelopeSample::line(4, home), QStringLiteral("상호"));
    EXPECT_EQ(EnvelopeSample::line(5, office), QStringLiteral("상호"));
    gLineItem[1] = -1;
    EXPECT_EQ(EnvelopeSample::line(1, office), QString());
    gLineItem = PrintEnvDefaults::lineItem;
    gTitleRight = 1;
}

TEST(EnvelopeSampleTest, WrapperColumnsAndPaperPlaces) {
    EXPECT_DOUBLE_EQ(EnvelopeSample::newsColumnLeft(2, 10, 130), 250);
    EXPECT_DOUBLE_EQ(EnvelopeSample::newsColumnLeft(1, 10, 130), 130);
    EXPECT_DOUBLE_EQ(EnvelopeSample::paperX(10, 1020 + 567, 1020), 20);
    EXPECT_DOUBLE_EQ(EnvelopeSample::paperY(93.13, 45, 3420, 3420), 138.13);
}

}  // namespace
