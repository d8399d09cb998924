/*
 * Pins how a recipient and a text become the JSON message that is sent. Recipients are built with
 * the same entry functions of MessageEditor that the list uses, so the fixed-width name column is
 * parsed here as well as written. The stages are tested apart: placeholders become bracketed
 * markers and the time is filled in once, then the markers are resolved for each recipient, and at
 * last the text is cut, stripped of apostrophes and put into JSON. Expected lengths are in bytes,
 * where a Hangul syllable counts two.
 */
#include "sms/MessageBuilder.h"

#include "shared/Gm.h"
#include "sms/MessageEditor.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using MessageBuilder::Recipient;

// Month, day, hour and minute all have one digit, so a missing zero shows up: the working text
// must read 09:05 and 03월분.
const QDateTime kAt(QDate(2026, 3, 7), QTime(9, 5, 4));
QString syllables(int n) { return QString(n, QChar(0xAC00)); }

// The number goes into the entry string, while full name, nickname and title stay separate fields.
// Left empty, they stand for a member without them.
Recipient member(const QString& name, const QString& number, const QString& full = {}, const QString& nick = {},
                 const QString& title = {}) {
    return {MessageEditor::recipientEntry(name, number), full, nick, title};
}

// A refused message is an empty string and parses to an empty object, so its fields would read as
// defaults. Refusals are therefore compared as strings, without this helper.
QJsonObject object(const QString& json) { return QJsonDocument::fromJson(json.toUtf8()).object(); }

TEST(MessageBuilder, TheWorkingTextTurnsPlaceholdersIntoMarkersAndTheTimeOnce) {
    // The outer blanks go, a marker already in the text stays as it is, and the name placeholder
    // takes the same marker [수신2]. Names are left for textFor because they differ by recipient.
    EXPECT_EQ(MessageBuilder::workingText("  {성명란}님 {직책} {애칭} {시간} {월분} [수신2] ", kAt),
              "[수신2]님 [직책] [애칭] 09:05 03월분 [수신2]");
}

TEST(MessageBuilder, EveryMarkerIsResolvedForMembersAndRemovedForHandTypedNumbers) {
    const Recipient kim = member("김철수", "01011112222", " 김철수(전임) ", " 철이 ", " 총무 ");
    // Keeps its hyphens in the entry; its name column holds 추가, which must not reach the text as a
    // name.
    const Recipient hand{MessageEditor::handEntry("010-5555-6666"), "", "", ""};
    // Members whose names hold the hand-typed entries' word are members all the same.
    const Recipient young = member("추가영", "01011113333", "추가영", "", "회장");
    const Recipient kimChuga = member("김추가", "01011114444");
    struct Case { const char* text; bool lists; const Recipient* r; const char* out; };
    // With lists false the name comes from the entry and title and nickname turn empty, so the two
    // blanks around them remain after 님. With lists true the trimmed full name is used.
    const Case cases[] = {
        {"[수신2]님 [직책] [애칭]", true, &kim, "김철수(전임)님 총무 철이"},
        {"[수신2]님 [직책] [애칭]", false, &kim, "김철수님  "},
        {"[애칭]아 안녕", true, &kim, "철이아 안녕"},
        {"[직책]님", true, &kim, "총무님"},
        {"[직책]님", false, &kim, "님"},
        {"[수신2]님 [직책][애칭] 안녕", true, &hand, "님  안녕"},
        {"그냥 인사", true, &kim, "그냥 인사"},
        {"[수신2]님 회비 안내", true, &young, "추가영님 회비 안내"},
        {"[직책]님", true, &young, "회장님"},
        {"[수신2]님 회비 안내", false, &kimChuga, "김추가님 회비 안내"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageBuilder::textFor(QString::fromUtf8(c.text), *c.r, c.lists), QString::fromUtf8(c.out)) << c.text;
    // Seven syllables are 14 bytes but the entry keeps 10, so five come back when the full name is
    // empty, even with lists true.
    const Recipient noFullName = member("가나다라마바사", "01011112222", "", "x", "y");
    EXPECT_EQ(MessageBuilder::textFor("[수신2]", noFullName, true), "가나다라마") << "the entry's name of 10 bytes";
}

TEST(MessageBuilder, EachMessageIsCutWithoutAddingABlankAndLosesItsApostrophes) {
    MessageBuilder::Kind sms;
    // 89 letters put the first syllable on bytes 90 and 91. It is dropped whole at the default
    // limit, leaving 89 bytes and no blank.
    const QJsonObject shortOne = object(MessageBuilder::messageFor(QString(89, u'a') + syllables(2), member("홍", "01012345678"), false, sms));
    EXPECT_EQ(shortOne.value("msgBody").toString(), QString(89, u'a'));
    EXPECT_EQ(shortOne.value("msgType").toInt(), 0);
    EXPECT_EQ(shortOne.value("subject").toString(), "");
    EXPECT_EQ(object(MessageBuilder::messageFor("It's", member("홍", "01012345678"), false, sms)).value("msgBody").toString(), "Its");

    MessageBuilder::Kind lms;
    lms.limit = 2000;
    lms.withSubject = true;
    lms.msgType = 5;
    lms.faxFile = "pic.jpg";
    lms.reserved = true;
    lms.sendTime = "2026-03-07 14:30:00";
    // 38 letters and 981 syllables make 38 + 1962 = 2000 bytes, which fills the limit exactly.
    const QString text = QString(38, u'a') + syllables(1100);
    const QJsonObject longOne = object(MessageBuilder::messageFor(text, member("홍길동", "0101234567"), false, lms));
    EXPECT_EQ(longOne.value("msgBody").toString(), QString(38, u'a') + syllables(981));
    EXPECT_EQ(Gm::LenH(longOne.value("msgBody").toString()), 2000);
    // The subject is cut differently from the body: the first syllable lies on bytes 39 and 40,
    // the cut falls after 39, and a blank takes the place of the half left over.
    EXPECT_EQ(longOne.value("subject").toString(), QString(38, u'a') + " ") << "a straddling syllable is one blank";
    EXPECT_EQ(longOne.value("etc1").toString(), "홍길동(예)");
    EXPECT_EQ(longOne.value("sendTime").toString(), "2026-03-07 14:30:00");
    EXPECT_EQ(longOne.value("faxFile").toString(), "pic.jpg");
    EXPECT_EQ(longOne.value("destPhone").toString(), "0101234567");
}

TEST(MessageBuilder, OnlyTenOrElevenDigitsMakeAMessage) {
    MessageBuilder::Kind sms;
    // Nine digits, twelve digits and none: the refusal is an empty string rather than an
    // exception.
    for (const char* n : {"010123456", "010123456789", ""})
        EXPECT_EQ(MessageBuilder::messageFor("a", member("x", QString::fromUtf8(n)), false, sms), "") << n;
    EXPECT_EQ(MessageBuilder::entryDigits(MessageEditor::handEntry("010-1234-5678")), "01012345678");
    EXPECT_EQ(MessageBuilder::entryName(MessageEditor::handEntry("010-1234-5678")), "추가");
}

TEST(MessageBuilder, TrailingLineBreaksGoTwoAtATimeThenACrThenALf) {
    struct Case { const char* in; const char* out; };
    // Two CRLF pairs go at most. Of a third pair the CR test finds an LF at the end and does
    // nothing, then the LF test removes that LF, so the CR is left.
    for (const Case& c : {Case{"a\r\n\r\n", "a"}, Case{"a\r\n\r\n\r\n", "a\r"}, Case{"a\r\n", "a"},
                          Case{"a\n", "a"}, Case{"a\r", "a"}, Case{"a", "a"}})
        EXPECT_EQ(MessageBuilder::withoutTrailingBreaks(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

}  // namespace
