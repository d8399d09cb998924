/*
 * Checks slip rows fed from the member's own record: the photo, the instalment plan, marks,
 * building and flat, and copies. member() sets the columns, drawRow draws one row, and the test
 * looks at the recorded texts or pictures. The photo also depends on globals for the base folder,
 * the file name and the organisation's title, which the fixture sets and empties again.
 */
#include "print/giro/GiroMemberItems.h"

#include "GiroItemFixture.h"
#include "shared/DbPath.h"
#include "shared/UserInfo.h"

#include <QDir>
#include <QImage>

using namespace GiroMemberItems;

namespace {

class GiroMemberItemsTest : public giro_fixture::ItemTest {
protected:
    GiroMemberItemsTest() {
        gBasePath = home.file(QString());
        gDbName = QStringLiteral("Member.mdb");
        // The leading slashes in the title are what switches photos on; a test below takes them
        // away and no photo is drawn.
        gUserInfo[0] = QStringLiteral("///한빛회");
        QDir().mkpath(home.file(QStringLiteral("사진")));
    }
    ~GiroMemberItemsTest() override {
        gBasePath.clear();
        gDbName.clear();
        gUserInfo[0].clear();
    }
    // Any picture format: the reader goes by the content.
    void photoFile(const QString& name, int width) {
        // The width differs from file to file, so the size recorded with a picture tells which
        // file was read.
        QImage picture(width, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(home.file(QStringLiteral("사진/") + name), "PNG"));
    }
    std::vector<printing::RecordedCall> pictures() const { return surface.only(printing::RecordedCall::Picture); }
    QString drawRow(const char* content) {
        clear();
        EXPECT_TRUE(GiroMemberItems::draw(row(content), env)) << content;
        return inked();
    }
};

TEST_F(GiroMemberItemsTest, PhotoIsTheMembersOwnDrawnIntoThePage) {
    photoFile(QStringLiteral("Member1_0.BMP"), 30);
    photoFile(QStringLiteral("Member1_0.jpg"), 20);
    member({});
    drawRow("그림");
    ASSERT_EQ(pictures().size(), 1u);
    // Both files exist for member 1, and 20x10 shows that the .jpg is taken before the .BMP.
    EXPECT_EQ(pictures()[0].text, QStringLiteral("20x10"));
    EXPECT_NEAR(pictures()[0].at.left(), 20 * 56.7, 0.5);
    EXPECT_NEAR(pictures()[0].at.top(), 40 * 56.7, 0.5);
    // The frame is fixed at 3375 by 2531 twips, about 60 by 45 mm, whatever the picture's own
    // size.
    EXPECT_NEAR(pictures()[0].at.width(), 3375, 0.5);
    EXPECT_NEAR(pictures()[0].at.height(), 2531, 0.5);
    // The printer gets the same picture.
    printing::RecordingSurface paper;
    // paper is local while draw belongs to the fixture, so nothing may be drawn after this test
    // body ends. drawRow clears only the preview surface, which leaves the count on paper
    // untouched.
    draw.Printer = &paper;
    draw.PreviewMode = false;
    drawRow("그림");
    EXPECT_EQ(paper.only(printing::RecordedCall::Picture).size(), 1u);
}

TEST_F(GiroMemberItemsTest, NoPhotoWithoutTheSwitchAFileOrAPictureInIt) {
    photoFile(QStringLiteral("Member1_0.jpg"), 20);
    home.write(QStringLiteral("사진/Member2_0.jpg"), "not a picture");
    // The number must be set before member(), which copies it into the codeman column. Member 2
    // has a file that holds no picture, member 3 has no file.
    env.codeman = 2;
    member({});
    drawRow("그림");
    EXPECT_TRUE(pictures().empty());
    env.codeman = 3;
    member({});
    drawRow("그림");
    EXPECT_TRUE(pictures().empty());
    env.codeman = 1;
    member({});
    // Member 1 does have a good photo, so here only the title without slashes can hold it back.
    gUserInfo[0] = QStringLiteral("한빛회");
    drawRow("그림");
    EXPECT_TRUE(pictures().empty());
}

TEST_F(GiroMemberItemsTest, InstalmentPlan) {
    struct Case {
        const char* start;
        int year, month, n;
    };
    // The count includes both the first and the print month, with the month given from 0: 2020-01
    // to 2024-03 is 4 × 12 + 2 + 1 = 51. A start two months ahead gives -1. An empty start counts
    // as year 0, month 0, hence 24,292.
    const Case cases[] = {{"202001", 2024, 2, 51}, {"202405", 2024, 2, -1}, {"2024.03", 2024, 2, 1},
                          {"202403", 2025, 0, 11}, {"", 2024, 2, 2024 * 12 + 3 + 1}};
    for (const Case& c : cases) {
        member({{QStringLiteral("참고9"), QString::fromUtf8(c.start)}});
        EXPECT_EQ(instalment(env.member, c.year, c.month), c.n) << c.start;
    }
    // The unit after the digits is dropped, and env.comma alone decides on separators, not the
    // stored text.
    member({{QStringLiteral("참고10"), QStringLiteral("1,000,000원")}, {QStringLiteral("참고11"), QStringLiteral("24")}});
    env.comma = true;
    EXPECT_EQ(drawRow("총금액"), QStringLiteral("1,000,000"));
    env.comma = false;
    EXPECT_EQ(drawRow("총금액"), QStringLiteral("1000000"));
    EXPECT_EQ(drawRow("총회차"), QStringLiteral("24"));
    // Exact past 32 bits; a text that is no amount prints no piece of its digits.
    member({{QStringLiteral("참고10"), QStringLiteral("9,007,199,254,740,993")}});
    env.comma = true;
    // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would
    // change the last digit.
    EXPECT_EQ(drawRow("총금액"), QStringLiteral("9,007,199,254,740,993"));
    member({{QStringLiteral("참고10"), QStringLiteral("1O,000")}});
    drawRow("총금액");
    // drawn() is asked because inked() would look the same for an empty text that was drawn as for
    // no text.
    EXPECT_TRUE(drawn().empty());
    member({{QStringLiteral("참고10"), QVariant()}, {QStringLiteral("참고11"), QVariant()}});
    drawRow("총금액");
    EXPECT_TRUE(drawn().empty());
    drawRow("총회차");
    EXPECT_TRUE(drawn().empty());
}

TEST_F(GiroMemberItemsTest, MarksBuildingAndCopies) {
    // The mark needs a leading number above zero: 010-5678 reads as 10 and gets a V, while 0, -1
    // and an empty text get none.
    const std::pair<QVariant, const char*> marks[] = {
        {QStringLiteral("2"), "V"}, {QStringLiteral("010-5678"), "V"}, {QStringLiteral("0"), ""},
        {QStringLiteral("-1"), ""}, {QString(), ""}};
    for (const auto& [phone, shown] : marks) {
        member({{QStringLiteral("전화5"), phone}, {QStringLiteral("전화3"), phone}});
        EXPECT_EQ(drawRow("헬스"), QString::fromUtf8(shown)) << phone.toString().toStdString();
        EXPECT_EQ(drawRow("골프"), QString::fromUtf8(shown)) << phone.toString().toStdString();
    }
    member({{QStringLiteral("홈페이지"), QStringLiteral("101")}, {QStringLiteral("이메일"), QStringLiteral("1203")},
            {QStringLiteral("전화3"), QStringLiteral("2")}, {QStringLiteral("전화4"), QStringLiteral("1")}});
    EXPECT_EQ(drawRow("동호수"), QStringLiteral("101동 1203호 "));
    EXPECT_EQ(drawRow("신문월간지"), QStringLiteral("신문 : 2부 월간지 : 1부"));
    // member() sets columns not listed to an empty text, so the flat and the newspaper count are
    // gone, and their words and units go with them.
    member({{QStringLiteral("홈페이지"), QStringLiteral("101")}, {QStringLiteral("전화4"), QStringLiteral("1")}});
    EXPECT_EQ(drawRow("동호수"), QStringLiteral("101동 "));
    EXPECT_EQ(drawRow("신문월간지"), QStringLiteral("월간지 : 1부"));
    // Called directly because drawRow expects the row to be taken; a trailing blank already makes
    // it a different text.
    EXPECT_FALSE(GiroMemberItems::draw(row("그림 "), env));
}

}  // namespace
