/*
 * Checks how GiroZipItems prints postal codes, the company line and delivery codes.
 * spacedPostalCode is tested alone for the x of its pieces; the other tests store a member, draw
 * rows by content and read the ink. Delivery codes leave no ink to read here: they go to the
 * env.deliveryCode callback, which the last test replaces with a recorder. 배달장소 decides which of
 * the two addresses counts.
 */
#include "print/giro/GiroZipItems.h"

#include "GiroItemFixture.h"
#include "shared/PrintEnv.h"
#include "shared/UserInfo.h"

using namespace GiroZipItems;

namespace {

class GiroZipItemsTest : public giro_fixture::ItemTest {
protected:
    // Both are globals that tests overwrite; a later test would otherwise inherit this
    // organization name or these gaps.
    ~GiroZipItemsTest() override {
        gUserInfo[0].clear();
        gZipGap = PrintEnvDefaults::zipGap;
    }
    QString drawRow(const char* content) {
        clear();
        EXPECT_TRUE(GiroZipItems::draw(row(content), env)) << content;
        return inked();
    }
};

TEST(GiroZipPieces, SpacedForms) {
    struct Case {
        const char* zip;
        bool hyphen;
        std::vector<float> xs;
    };
    // Only seven characters shaped 3-3 or five digits with two blanks are spaced out. Without the
    // hyphen its place stays empty, so x jumps from 12 to 24. Other forms, the empty one included,
    // stay one piece at the start.
    const Case cases[] = {
        {"470-112", true, {0, 6, 12, 18, 24, 30, 36}},
        {"470-112", false, {0, 6, 12, 24, 30, 36}},
        {"13579  ", true, {0, 6, 12, 18, 24}},
        {"4701-12", true, {0}},
        {"470112", true, {0}},
        {"", true, {0}},
    };
    for (const Case& c : cases) {
        const auto pieces = spacedPostalCode(QString::fromUtf8(c.zip), 0, 6, 6, c.hyphen);
        // Must stop the test on a mismatch, since the loop below indexes pieces by the expected
        // count.
        ASSERT_EQ(size_t(pieces.size()), c.xs.size()) << c.zip;
        for (size_t i = 0; i < c.xs.size(); ++i) EXPECT_FLOAT_EQ(pieces[int(i)].x, c.xs[i]) << c.zip << i;
    }
}

TEST_F(GiroZipItemsTest, CompanyLine) {
    struct Case {
        const char* org;
        const char* company;
        QVariant place;
        const char* print;
        const char* shown;  // nullptr: nothing drawn
    };
    // Normally the company needs 배달장소 "0" and 인쇄추가 "1"; a null place counts as home. The
    // organization of the last two cases prints it whatever those two say, and puts the member's
    // name in place of a blank company.
    const Case cases[] = {
        {"한빛회", "가나상사", QStringLiteral("0"), "1", "가나상사"},
        {"한빛회", "가나상사", QStringLiteral("1"), "1", nullptr},
        {"한빛회", "가나상사", QVariant(), "1", nullptr},
        {"한빛회", "가나상사", QStringLiteral("0"), "0", nullptr},
        {"가람신문사", "  ", QStringLiteral("0"), "0", "홍길동"},
        {"가람신문사", "가나상사", QStringLiteral("1"), "0", "가나상사"},
    };
    for (const Case& c : cases) {
        gUserInfo[0] = QString::fromUtf8(c.org);
        member({{QStringLiteral("성명"), QStringLiteral("홍길동")},
                {QStringLiteral("회사명"), QString::fromUtf8(c.company)},
                {QStringLiteral("배달장소"), c.place},
                {QStringLiteral("인쇄추가"), QString::fromUtf8(c.print)}});
        drawRow("회사명");
        if (!c.shown) EXPECT_TRUE(drawn().empty()) << c.org << c.company;
        else EXPECT_EQ(inked(), QString::fromUtf8(c.shown)) << c.org << c.company;
    }
}

TEST_F(GiroZipItemsTest, PostalCodeOfTheAddressPrintedAndDeliveryCodes) {
    gZipGap = {6, 6, 1, 0, 0, 0};
    std::vector<std::pair<QPointF, QString>> codes;
    env.deliveryCode = [&](float x, float y, const QString& zip) { codes.push_back({{x, y}, zip}); };
    for (const QVariant& home : {QVariant(QStringLiteral("1")), QVariant()}) {
        member({{QStringLiteral("우편번호1"), QStringLiteral("111-222")},
                {QStringLiteral("우편번호2"), QStringLiteral(" 470-112")},
                {QStringLiteral("배달장소"), home}});
        EXPECT_EQ(drawRow("_우편번호"), QStringLiteral(" 470-112"));
        EXPECT_EQ(drawRow("우편번호"), QStringLiteral(" 470-112"));  // 8 characters: whole
    }
    member({{QStringLiteral("우편번호1"), QStringLiteral("111-222")},
            {QStringLiteral("우편번호2"), QStringLiteral(" 470-112")},
            {QStringLiteral("배달장소"), QStringLiteral("0")}});
    EXPECT_EQ(drawRow("우편번호"), QStringLiteral("111-222"));
    // Seven pieces, hyphen included, start at the row's x of 20 and step by 6, so the last stands
    // at 20 + 6 * 6 = 56.
    EXPECT_EQ(drawn().size(), 7u);
    EXPECT_FLOAT_EQ(drawn().back().x, 56);
    drawRow("집배코드");
    drawRow("집배코드(자택)");
    drawRow("집배코드(회사)");
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes[0].second, QStringLiteral("111-222"));
    // The leading blank of 우편번호2 is gone here, though the printed code above keeps it.
    EXPECT_EQ(codes[1].second, QStringLiteral("470-112"));
    EXPECT_EQ(codes[2].second, QStringLiteral("111-222"));
    EXPECT_EQ(codes[0].first, QPointF(20, 40));
    EXPECT_FALSE(GiroZipItems::draw(row("우편번호 "), env));
}

}  // namespace
