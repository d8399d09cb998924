/*
 * Exercises what surrounds a sign-in: fetching and showing notices, creating the version and
 * organisation files, splitting a pasted id and password, and resetting the frame placement.
 * Notices are fetched from a local service that serves a temporary folder, or from a closed port
 * to force the fallback. The file tests run in a temporary home and compare bytes before and
 * after, since most of them are about what must not be overwritten. The remaining tests call plain
 * functions on text and colours and need no fixture.
 */
#include "shell/SignInActivation.h"

#include "DevService.h"
#include "TestSupport.h"
#include "Viri35File.h"
#include "platform/text/Cp949.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shared/UserInfo.h"
#include "shell/FramePlacement.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class SignInActivationTest : public ::testing::Test {
protected:
    TempHome home;
    void SetUp() override { Gm::GetDir(); }
};

TEST_F(SignInActivationTest, NoticesComeFromTheMemberFolderOfTheService) {
    ServedFiles files;
    files.write(QStringLiteral("Member/message2.txt"), Cp949::encode(QStringLiteral("공지 여섯글자")));
    files.write(QStringLiteral("Member/message3.txt"), "https://example.org/notice\r\n");
    // The line break inside the notice must survive while the one at the end is dropped, so the
    // expected text ends without CR LF.
    files.write(QStringLiteral("Member/message.txt"), Cp949::encode(QStringLiteral("<b>새 소식</b>\r\n둘째 줄\r\n")));
    DevService service({}, files.path());
    service.useAsServiceBase();
    const QString scrolling = fetchNotice(QStringLiteral("message2.txt"));
    const QString notice = fetchNotice(QStringLiteral("message.txt"));
    EXPECT_EQ(scrolling, QStringLiteral("공지 여섯글자"));
    EXPECT_EQ(fetchNotice(QStringLiteral("message3.txt")), "https://example.org/notice");
    EXPECT_EQ(notice, QStringLiteral("<b>새 소식</b>\r\n둘째 줄"));
    EXPECT_TRUE(showsScrolling(scrolling));
    EXPECT_TRUE(startsBlinking(notice));
    EXPECT_EQ(noticeText(notice), notice);
}

TEST_F(SignInActivationTest, WithoutTheServiceTheFallbackNoticeShows) {
    // A closed port means that no reply arrives at all. fetchNotice then yields "not", which at
    // three characters is too short to scroll, blink or be shown as a notice, so noticeText puts
    // its own text with the operator's address in its place.
    setInstallSetting(QStringLiteral("service/baseUrl"), QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
    setInstallSetting(QStringLiteral("operator/webAddress"), QStringLiteral("www.operator.example"));
    const QString notice = fetchNotice(QStringLiteral("message.txt"));
    EXPECT_EQ(notice, "not");
    EXPECT_FALSE(showsScrolling(fetchNotice(QStringLiteral("message2.txt"))));
    EXPECT_FALSE(startsBlinking(notice));
    EXPECT_EQ(noticeText(notice),
              QStringLiteral("문자메시지 보낼때의 아이디와 동일합니다.\r\n   운영사 www.operator.example\r\n"));
}

TEST(SignInNotices, ShortNoticesAreNoNotices) {
    // The limit is six characters, not bytes: five Hangul are refused and six accepted. For
    // noticeText a leading "<" counts as one of them, so "<" with four Hangul is replaced and "<"
    // with five is kept.
    EXPECT_FALSE(showsScrolling(QStringLiteral("다섯글자다")));
    EXPECT_TRUE(showsScrolling(QStringLiteral("여섯글자이다")));
    EXPECT_NE(noticeText(QStringLiteral("<다섯자다")), QStringLiteral("<다섯자다"));
    EXPECT_EQ(noticeText(QStringLiteral("<여섯자이다")), QStringLiteral("<여섯자이다"));
}

TEST(SignInNotices, ScrollMovesOneCharacterRoundAfterThirtyBlanks) {
    QString caption = scrollingCaption(QStringLiteral("공지사항이다"));
    // Six characters plus thirty blanks make 36. Each step moves the first character to the end,
    // so the one step below and the 35 in the loop bring the caption back to its start.
    ASSERT_EQ(caption.size(), 36);
    caption = scrolledOnce(caption);
    EXPECT_EQ(caption, QStringLiteral("지사항이다") + QString(30, u' ') + QStringLiteral("공"));
    for (int i = 0; i < 35; ++i) caption = scrolledOnce(caption);
    EXPECT_EQ(caption, scrollingCaption(QStringLiteral("공지사항이다")));
}

TEST(SignInNotices, BlinkSwapsBetweenWindowColourAndPink) {
    const QColor window(Qt::white);
    EXPECT_EQ(blinkedOnce(window, window), QColor(255, 192, 192));
    EXPECT_EQ(blinkedOnce(QColor(255, 192, 192), window), window);
    // A colour that is neither of the two goes back to the window colour, so blinking recovers
    // from any odd state within one step.
    EXPECT_EQ(blinkedOnce(Qt::blue, window), window);
}

TEST(SignInNotices, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(isOpenableLink(QStringLiteral("http://a.example")));
    EXPECT_TRUE(isOpenableLink(QStringLiteral("https://a.example/x")));
    EXPECT_FALSE(isOpenableLink(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(isOpenableLink(QStringLiteral("not")));
    // A leading blank is enough to refuse an address, so callers must pass it trimmed. The
    // fallback "not" is refused as well.
    EXPECT_FALSE(isOpenableLink(QStringLiteral(" https://a.example")));
}

TEST_F(SignInActivationTest, VersionFileIsCreatedOnlyWhenMissing) {
    // The clock is fixed because a new file takes its version from today's date: 1 April 2026
    // gives 2026.04.01.001. The second call finds a file with another date and must leave it
    // alone.
    FixedClock clock(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
    ensureVersionFile();
    EXPECT_EQ(home.read(QStringLiteral("ver.txt")), QByteArray("2026.04.01.001\r\n"));
    home.write(QStringLiteral("ver.txt"), "2025.01.02.007\r\n");
    ensureVersionFile();
    EXPECT_EQ(home.read(QStringLiteral("ver.txt")), QByteArray("2025.01.02.007\r\n"));
}

TEST_F(SignInActivationTest, OrganisationSettingsAreCreatedWhenMissingAndNeverWiped) {
    // Filled with "x" so that an entry the load doesn't set would show. A missing file gives six
    // empty entries and "0" for the last two.
    gUserInfo.fill(QStringLiteral("x"));
    loadOrganisationSettings();
    EXPECT_EQ(gUserInfo, (std::array<QString, 8>{"", "", "", "", "", "", "0", "0"}));

    // Korean entries make an ordinary file longer than 200 bytes.
    QByteArray big;
    // In CP949 a Hangul syllable takes two bytes: 21 syllables, three blanks and CR LF make 47
    // bytes a line, 235 for five lines and 243 with the tail. Entries 0 to 4 are the names, 5 is
    // empty, 6 is "1" and 7 is "0".
    for (int i = 0; i < 5; ++i) big += Cp949::encode(QStringLiteral("사단법인 한국전통문화보존협회 서울특별시지부 ")) + "\r\n";
    big += "\r\n1\r\n0\r\n";
    ASSERT_GT(big.size(), 200);
    putViri35(big);
    loadOrganisationSettings();
    // Loading must leave an existing file byte for byte as it was, whatever its length. The blank
    // at the end of an entry is kept too.
    EXPECT_EQ(viri35Bytes(), big);
    EXPECT_EQ(gUserInfo[0], QStringLiteral("사단법인 한국전통문화보존협회 서울특별시지부 "));
    EXPECT_EQ(gUserInfo[6], "1");
}

TEST(SignInPaste, CleaningAndSplitting) {
    struct Case {
        const char* clipboard;
        const char* id;
        const char* password;
    };
    // The id is the last word before the final slash and the password the first word after it;
    // "a/b/c d" therefore gives b and c. Without a slash the whole cleaned text is the id, inner
    // blanks included. CR and LF become one blank each, which is why "mem\r\nber" ends up with
    // two, and a tab parts words as a blank does.
    const Case cases[] = {
        {"  member1  ", "member1", ""},
        {"mem\r\nber", "mem  ber", ""},
        {"아이디 member1 / pw123 끝", "member1", "pw123"},
        {"a/b/c d", "b", "c"},  // only the last two parts
        {"member1/", "member1", ""},
        {"/pw", "", "pw"},
        {"id:\tmember1/pw", "member1", "pw"},
    };
    for (const Case& c : cases) {
        const PastedSignIn p = splitPaste(cleanPaste(QString::fromUtf8(c.clipboard)));
        EXPECT_EQ(p.id, QString::fromUtf8(c.id)) << c.clipboard;
        EXPECT_EQ(p.password, QString::fromUtf8(c.password)) << c.clipboard;
    }
    EXPECT_EQ(cleanPaste(QStringLiteral("   ")), "");
}

TEST_F(SignInActivationTest, PlacementResetKeepsTheStateOnly) {
    resetFramePlacement();
    EXPECT_FALSE(QFile::exists(framePlacementPath())) << "no placement file: nothing written";
    home.write(QStringLiteral("옵션/처음위치.opt"), " 0 \r\n 9000 \r\n 7000 \r\n 120 \r\n 340 \r\n");
    resetFramePlacement();
    // The first line, the state, keeps even its blanks. The next two lines are emptied and the
    // last two set to 0, so the line count stays five and the file can still be read by
    // readFramePlacement.
    EXPECT_EQ(home.read(QStringLiteral("옵션/처음위치.opt")), QByteArray(" 0 \r\n\r\n\r\n0\r\n0\r\n"));
    const FramePlacement p = readFramePlacement(framePlacementPath());
    EXPECT_EQ(p.state, 0);
    EXPECT_EQ(p.left, 0);
    EXPECT_EQ(p.top, 0);
}

}  // namespace
