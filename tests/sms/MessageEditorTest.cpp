/*
 * Pins the rules of the message box and of the recipient list, both counted in bytes with two for
 * a Hangul syllable. The text side covers the counter, the cut at 2000 bytes, the syllable that
 * crosses byte 90, the placeholder button and the consent phrases. The list side checks a typed
 * number and lays out an entry as a name column of fixed width followed by the number. Reading an
 * entry back, for its number or to tell a typed one from a member, depends on that width.
 */
#include "sms/MessageEditor.h"

#include "shared/Gm.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString syllables(int n) { return QString(n, QChar(0xAC00)); }  // 가, two bytes each

TEST(MessageEditor, TheCounterShowsBytesAgainstTheLimitOfTheFlag) {
    // The flag picks the limit, not the length of the text: false gives 90 and true gives 2000.
    EXPECT_EQ(MessageEditor::counterText(syllables(45), false), "90/90");
    EXPECT_EQ(MessageEditor::counterText(syllables(46), true), "92/2000");
    EXPECT_EQ(MessageEditor::counterText(QString(), false), "0/90");
    EXPECT_EQ(MessageEditor::counterText(QStringLiteral("a\r\nb"), false), "4/90") << "a line break counts two";
}

TEST(MessageEditor, ALongTextIsCutWithoutSplittingASyllable) {
    // Byte 2000 leads a syllable: 1999 bytes, no blank.
    const QString straddling = QString(1999, u'a') + syllables(300);
    EXPECT_EQ(MessageEditor::cutToLong(straddling), QString(1999, u'a'));
    // 2500 bytes with a syllable boundary right at byte 2000, so 1000 syllables remain and nothing
    // more is lost.
    const QString even = syllables(1250);
    EXPECT_EQ(MessageEditor::cutToLong(even), syllables(1000));
    EXPECT_EQ(MessageEditor::cutToLong(QStringLiteral("short")), "short");
}

TEST(MessageEditor, LeavingTheBoxDropsOnlyASyllableAtBytes90And91) {
    // 44 syllables and a letter take 89 bytes, so the last syllable sits on bytes 90 and 91.
    const QString straddles = syllables(44) + u'a' + syllables(1);
    ASSERT_EQ(Gm::LenH(straddles), 91);
    EXPECT_EQ(MessageEditor::dropStraddlingCharacter(straddles), syllables(44) + u'a');
    // Not a cut to 90: 91 single-byte letters stay whole, since no character straddles the limit.
    EXPECT_EQ(MessageEditor::dropStraddlingCharacter(QString(91, u'a')), QString(91, u'a'));
    EXPECT_EQ(MessageEditor::dropStraddlingCharacter(syllables(45)), syllables(45));
}

TEST(MessageEditor, ThePlaceholderButtonWalksOnePlaceholderRound) {
    QString text;
    QStringList seen;
    for (int i = 0; i < 5; ++i) {
        // Each press works on the result of the one before. The dereference needs a value, which a
        // text this short always gives here.
        text = *MessageEditor::rotatePlaceholder(text);
        seen << text;
    }
    // The name alone, name with title, name with nickname, title alone, then the name again; the
    // fifth press closes the round.
    EXPECT_EQ(seen, QStringList({"{성명란}", "{성명란}{직책}", "{성명란}{애칭}", "{직책}", "{성명란}"}));
    // Every occurrence changes and the words between them stay.
    EXPECT_EQ(*MessageEditor::rotatePlaceholder("안녕 {직책}님, {직책}"), "안녕 {성명란}님, {성명란}");
    // Full: nothing happens, even where the rotation would not lengthen the text.
    const QString full = QString(1990, u'a') + QStringLiteral("{직책}");
    // 1990 letters and the six bytes of {직책} make 1996, which counts as full. The 1988 letters
    // below still have room for the eight bytes of {성명란}.
    EXPECT_FALSE(MessageEditor::rotatePlaceholder(full).has_value());
    EXPECT_TRUE(MessageEditor::rotatePlaceholder(QString(1988, u'a')).has_value());
}

TEST(MessageEditor, HandTypedNumbersMustLookLikeMobileOrInternetNumbers) {
    using H = MessageEditor::HandNumber;
    struct Case { const char* typed; H expected; };
    // Hyphens do not matter. A Seoul number, a mobile prefix with too few digits and plain letters
    // are Wrong, while an empty box has its own result.
    for (const Case& c : {Case{"010-1234-5678", H::Accepted}, Case{"0701234567", H::Accepted},
                          Case{"0501234567", H::Accepted}, Case{"02-123-4567", H::Wrong},
                          Case{"011123", H::Wrong}, Case{"abc", H::Wrong}, Case{"", H::Empty}})
        EXPECT_EQ(MessageEditor::checkHandNumber(QString::fromUtf8(c.typed)), c.expected) << c.typed;
    // 추가 is four bytes, so seven blanks fill the column of eleven. The hyphens are kept as typed.
    EXPECT_EQ(MessageEditor::handEntry("010-1234-5678"), "추가       010-1234-5678");
}

TEST(MessageEditor, AHandTypedEntryIsOneWhoseNameColumnIsChuga) {
    struct Case {
        QString entry;
        bool hand;
    };
    // The whole name column must equal 추가. A name that merely begins or ends with it is a member,
    // and so is an entry with the word in its number part.
    const Case cases[] = {{MessageEditor::handEntry("010-1234-5678"), true},
                          {MessageEditor::handEntry("추가"), true},
                          {MessageEditor::recipientEntry("추가", "01012345678"), true},
                          {MessageEditor::recipientEntry("추가영", "01012345678"), false},
                          {MessageEditor::recipientEntry("김추가", "01012345678"), false},
                          {MessageEditor::recipientEntry("홍길동", "01012345678"), false},
                          {MessageEditor::recipientEntry("홍길동", "추가"), false}};
    for (const Case& c : cases) EXPECT_EQ(MessageEditor::isHandEntry(c.entry), c.hand) << c.entry.toStdString();
}

TEST(MessageEditor, AnEntryIsANameColumnOfElevenBytesThenTheNumber) {
    // Six bytes of name and five blanks: the number starts at byte 12 whatever the name.
    EXPECT_EQ(MessageEditor::recipientEntry("홍길동", "01012345678"), "홍길동     01012345678");
    // Cut at 10 bytes through a syllable: a blank in its place, then the padding.
    const QString cut = MessageEditor::recipientEntry("가나다라마바", "0101234567");
    EXPECT_EQ(cut, "가나다라마 0101234567");
    EXPECT_EQ(MessageEditor::recipientEntry("가나다라마바사", "1"), "가나다라마 1");
    EXPECT_EQ(MessageEditor::recipientEntry("Kim", ""), "Kim        ");
    // Read back by bytes, not characters: the cut name takes six characters of the column and 홍
    // takes ten, yet both numbers are found.
    EXPECT_EQ(MessageEditor::entryNumber(cut), "0101234567");
    EXPECT_EQ(MessageEditor::entryNumber(MessageEditor::recipientEntry("홍", "01012345678")), "01012345678");
}

TEST(MessageEditor, ConsentPhrasesAreFoundAnywhere) {
    // The blanks before 수신 and before 동의함 may each be there or not, and other text may surround
    // the phrase. Without the particle 에 it does not count.
    for (const char* t : {"광고수신에 동의함", "네, 광고 수신에 동의함.", "광고수신에동의함", "x광고 수신에동의함"})
        EXPECT_TRUE(MessageEditor::hasConsentPhrase(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(MessageEditor::hasConsentPhrase("광고수신 동의함"));
}

}  // namespace
