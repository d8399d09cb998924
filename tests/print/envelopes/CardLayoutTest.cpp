/*
 * Checks where a card's boxes land on the sheet and how the card's settings survive in their
 * option files. The placing functions are plain arithmetic and are tested with numbers alone. The
 * readers fill CardFiles::held and the mark globals, which last for the whole run, so the fixture
 * resets what the tests depend on. A file that does not exist is created with default values,
 * while a short one leaves the values read earlier in place.
 */
#include "print/envelopes/CardLayout.h"

#include "OptionLines.h"
#include "TestSupport.h"
#include "shared/GmSys.h"
#include "shared/PrintEnv.h"
#include "shared/SettingsFile.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Box distances are in twips, 56.7 to the millimetre: the name box lies 5640 - 4980 = 660 to the
// right of box 0, which gives 11.64 mm, from 87.88 to 99.52.
TEST(CardPlace, FirstOpeningValuesOnThePreviewAndOnPaper) {
    // X0 90, Y0 50, T 12, L 114.3; box 0 and the name box at their design places.
    const CardPoint preview = cardPlace(4980, 3660, 90, 50, 12, 0);
    EXPECT_NEAR(preview.x, 87.88, 0.005);
    EXPECT_NEAR(preview.y, 67.29, 0.005);
    const CardPoint name = cardPlace(5640, 4560, 90, 50, 12, 0);
    EXPECT_NEAR(name.x, 99.52, 0.005);
    EXPECT_NEAR(name.y, 83.16, 0.005);
    struct Case {
        int feed;
        double height, p, y;
    } cases[] = {{kFeedLeft, 114.3, 92.7, 159.99},  {kFeedMiddle, 114.3, 46.35, 113.64},
                 {kFeedRight, 114.3, 0, 67.29},     {kFeedAcross, 114.3, 0, 67.29},
                 {kFeedLeft, 207, 0, 67.29},        {kFeedMiddle, 150, 28.5, 95.79},
                 {kFeedLeft, 250, -43, 24.29}};
    // A card fed at the left is moved down by 207 minus its height, one in the middle by half of
    // that; right and across add nothing. Height 114.3 gives 92.7 or 46.35, and y becomes 67.29 +
    // 92.7 = 159.99. The result is not held at 0: height 250 gives -43.
    for (const Case& c : cases) {
        const double p = cardInsertOffset(c.feed, c.height);
        EXPECT_NEAR(p, c.p, 1e-9) << c.feed << " " << c.height;
        EXPECT_NEAR(cardPlace(4980, 3660, 90, 50, 12, p).y, c.y, 0.005) << c.feed << " " << c.height;
    }
}

class CardFilesTest : public ::testing::Test {
protected:
    CardFilesTest() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        // held is static and would carry the last test's values into this one.
        CardFiles::held = {};
        gHonor = QStringLiteral(" 귀 하");
        gMarkTop = QStringLiteral("15");
        gPostOffice = QStringLiteral("rodoraz");
    }
    QStringList lines(const char* name) { return optionLines(home, QString::fromUtf8(name)); }
    void write(const char* name, const QStringList& l) {
        SettingsFile::writeLines(home.file(QStringLiteral("옵션/") + QString::fromUtf8(name)), l);
    }
    // Flattens the seven design places into x, y pairs: box i has its x at 2 * i and its y at 2 *
    // i + 1.
    static std::array<double, 14> design() {
        std::array<double, 14> p{};
        for (int i = 0; i < 7; ++i) {
            p[2 * i] = kCardBoxPlaces[i].x();
            p[2 * i + 1] = kCardBoxPlaces[i].y();
        }
        return p;
    }
    TempHome home;
};

TEST_F(CardFilesTest, FirstOpeningWritesTheFourFiles) {
    gHonor = QStringLiteral("님");
    CardFiles::readCard();
    // Seventeen lines make one group: six texts, three ticks, then eight mark values. The
    // honorific, the mark's top and the post office come from the globals set before the read.
    EXPECT_EQ(lines("Card.opt"), (QStringList{"님", "12", "90", "50", "114.3", "12", " 0 ", " 1 ", " 0 ", " 15 ",
                                              " 160 ", " 30 ", " 30 ", "rodoraz", " 10 ", " 2.6 ", " 요 금 별 납"}));
    EXPECT_EQ(CardFiles::held.texts[4], QStringLiteral("114.3"));
    EXPECT_EQ(CardFiles::held.checks, (std::array<int, 3>{0, 1, 0}));
    // The file pads the number with blanks; the global holds it without them.
    EXPECT_EQ(gMarkGap2, QStringLiteral("2.6"));
    CardFiles::readPositions(design());
    QStringList pos;
    for (double v : design()) pos << SettingsFile::formatNumber(v);
    EXPECT_EQ(lines("CardJulPos2.opt"), pos);
    EXPECT_EQ(CardFiles::held.boxes, design());
    EXPECT_EQ(CardFiles::readFeed(), kFeedLeft);
    EXPECT_EQ(lines("cardleft.opt"), QStringList{"0"});
    const CardFiles::Phrase phrase = CardFiles::readPhrase();
    EXPECT_EQ(phrase.on, 0);
    EXPECT_EQ(phrase.txtJung, (std::array<QString, 4>{"정 기 간 행 물", "10", "80", "10"}));
    EXPECT_EQ(lines("cardJung.opt"), (QStringList{"0", "정 기 간 행 물", "10", "80", "10"}));
}

TEST_F(CardFilesTest, LaterGroupsOverrideAndMissingLinesKeepTheLastRead) {
    QStringList card = {"x", "12", "90", "50", "114.3", "12", "1", "1", "1", "20", "170", "31", "32", "우체국",
                        "9", "3", "별납"};
    // The second group stops after three lines, so only texts 0 to 2 are replaced and texts[3]
    // keeps the 50 of the first group.
    write("Card.opt", card + QStringList{"y", "13", "91"});
    CardFiles::readCard();
    EXPECT_EQ(CardFiles::held.texts[1], QStringLiteral("13"));
    EXPECT_EQ(CardFiles::held.texts[2], QStringLiteral("91"));
    EXPECT_EQ(CardFiles::held.texts[3], QStringLiteral("50"));
    EXPECT_EQ(gMarkTop, QStringLiteral("20"));
    EXPECT_EQ(gPostOffice, QStringLiteral("우체국"));
    // A short file: the lines present, the rest as read before in this run.
    write("Card.opt", {"x", "15"});
    CardFiles::readCard();
    EXPECT_EQ(CardFiles::held.texts[1], QStringLiteral("15"));
    EXPECT_EQ(CardFiles::held.texts[4], QStringLiteral("114.3"));
    // The short file has no ticks, so these are still the ones of the first read.
    EXPECT_EQ(CardFiles::held.checks, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(gMarkText, QStringLiteral("별납"));
    // Positions: a second group overrides, a short one keeps the rest.
    write("CardJulPos2.opt", {"100", "200"});
    CardFiles::readPositions(design());
    EXPECT_EQ(CardFiles::held.boxes[0], 100);
    // The design places passed in do not fill the gap: an unread place keeps what held had, here
    // the 0 of the reset.
    EXPECT_EQ(CardFiles::held.boxes[2], 0);  // never read in this run
}

// Each line replaces the one before, so "0", "1" ends as middle. A value other than 0, 1 or 2, or
// an empty file, counts as across.
TEST_F(CardFilesTest, FeedPositionByTheLastValue) {
    struct Case {
        QStringList file;
        int feed;
    } cases[] = {{{"1"}, kFeedMiddle}, {{"2"}, kFeedRight}, {{"3"}, kFeedAcross}, {{"x"}, kFeedAcross},
                 {{}, kFeedAcross},    {{"0", "1"}, kFeedMiddle}, {{"2", "0"}, kFeedLeft}};
    for (const Case& c : cases) {
        write("cardleft.opt", c.file);
        EXPECT_EQ(CardFiles::readFeed(), c.feed) << c.file.join(u',').toStdString();
    }
    CardFiles::writeFeed(kFeedAcross);
    EXPECT_EQ(lines("cardleft.opt"), QStringList{"3"});
}

TEST_F(CardFilesTest, WrittenMarkValuesAreNumbers) {
    CardLayoutRecord r;
    r.texts = {"님", "12", "90", "50", "114.3", "12"};
    r.mark = {"abc", "160", "30mm", "30", "우체국", "10", "2.6", " 요 금 별 납"};
    CardFiles::writeCard(r);
    const QStringList l = lines("Card.opt");
    ASSERT_EQ(l.size(), 17);
    EXPECT_EQ(l[9], QStringLiteral(" 0 "));
    EXPECT_EQ(l[11], QStringLiteral(" 30 "));
    EXPECT_EQ(l[13], QStringLiteral("우체국"));
    write("cardJung.opt", {"1", "안내"});
    const CardFiles::Phrase p = CardFiles::readPhrase();
    EXPECT_EQ(p.on, 1);
    EXPECT_EQ(p.txtJung[0], QStringLiteral("안내"));
    // A line the file lacks gives an empty text here, not the default of a first opening.
    EXPECT_EQ(p.txtJung[3], QString());
}

}  // namespace
