/*
 * Checks the rules of the member entry boxes as plain functions, without a form: what a key does
 * to the text, where the focus goes next, and how a finished telephone number, date or resident
 * number is treated on leaving. Most tests walk a table of cases. The helper type feeds characters
 * through keyPress one at a time, carrying the text from one key to the next as a real box would.
 * The last two tests need a temporary home, because the amount code lives in a file and the
 * duplicate search works on a member database.
 */
#include "members/EntryRules.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "members/MemberDb.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using EntryRules::BoxRoles;

// BoxRoles is filled by position: telephone, date, resident number, and a fourth flag that stays
// false in these tests.
BoxRoles tel() { return {true, false, false, false}; }
BoxRoles nal() { return {false, true, false, false}; }
BoxRoles jumin() { return {false, false, true, false}; }

// Types the characters one by one into a box, as the key rule and then the
// box itself would; returns the text and counts the refused characters.
QString type(int box, const BoxRoles& roles, const QString& start, const QString& keys, int* refused = nullptr) {
    QString text = start;
    for (QChar c : keys) {
        const int ascii = c == u'\r' ? 13 : c.unicode();
        const EntryRules::KeyOutcome out = EntryRules::keyPress(box, roles, text, ascii);
        // The rule's own text is taken over before the key is added, so a separator lands in front
        // of the new character: "2024" and the key 0 become "2024." and then "2024.0".
        if (out.text) text = *out.text;
        if (out.discard) {
            if (refused) ++*refused;
            continue;
        }
        // Return may change the text but is not itself a character of it: "2024" becomes "2024."
        // and nothing more.
        if (ascii != 13) text += c;
    }
    return text;
}

}  // namespace

TEST(EntryRules, CharacterRulesAddTheirSeparators) {
    struct Case {
        int box;
        BoxRoles roles;
        const char* start;
        const char* keys;
        const char* result;
    };
    // With both roles set the telephone rule wins: "02-1" is four characters long, as "2024" is,
    // yet the next digit is added without a dot.
    const BoxRoles telAndDate{true, true, false, false};
    // Box 34 takes dates without any role, while box 25 needs the date role and otherwise keeps
    // "2024ab" as typed. A separator that is already there is not doubled: "12-" followed by
    // 3456789 stays "12-3456789".
    const Case cases[] = {
        {10, tel(), "", "021", "02-1"},
        {10, tel(), "", "0311", "031-1"},
        {10, tel(), "", "0105551234", "010-5551234"},
        {10, tel(), "02-123", "45", "02-12345"},
        {10, tel(), "", "1234", "1234"},
        {10, tel(), "02-1", "~3/4", "02-1~3/4"},
        {0, nal(), "2024", "0", "2024.0"},
        {0, nal(), "2024.05", "1", "2024.05.1"},
        {0, nal(), "2024.5.", "1", "2024.5.1"},
        {0, nal(), "", "20240512", "2024.05.12"},
        {0, nal(), "2024", "\r", "2024."},
        {34, {}, "", "20240512", "2024.05.12"},
        {25, nal(), "", "20240512", "2024.05.12"},
        {25, {}, "", "2024ab", "2024ab"},
        {5, jumin(), "", "8001011234567", "800101-1234567"},
        {5, jumin(), "12-", "3456789", "12-3456789"},
        {12, telAndDate, "02-1", "2", "02-12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(type(c.box, c.roles, QString::fromUtf8(c.start), QString::fromUtf8(c.keys)), QString::fromUtf8(c.result))
            << c.box << " " << c.start << " + " << c.keys;
}

TEST(EntryRules, RefusedCharactersShowTheRulesMessage) {
    struct Case {
        int box;
        BoxRoles roles;
        int key;
        const char* secondLine;  // nullptr: accepted
    };
    // Codes 8, 3, 22 and 24 are Backspace and the control codes of Ctrl+C, Ctrl+V and Ctrl+X; they
    // must pass, or correcting and pasting would be blocked. Escape, 27, gets no such exception.
    // The second line of the message depends on the role that refused the key, and box 34 gives
    // the date text without having the role.
    const Case cases[] = {
        {10, tel(), 'a', "해제하시려면 [옵션]-[전화번호필드로 지정]을 눌러 체크를 해제하세요"},
        {10, tel(), '/', nullptr},
        {10, tel(), '~', nullptr},
        {10, tel(), 8, nullptr},
        {10, tel(), 3, nullptr},
        {10, tel(), 22, nullptr},
        {10, tel(), 24, nullptr},
        {10, tel(), 27, "해제하시려면 [옵션]-[전화번호필드로 지정]을 눌러 체크를 해제하세요"},
        {0, nal(), '-', "해제하시려면 [옵션]-[날짜입력되는 필드로 지정]을 눌러 체크를 해제하세요"},
        {34, {}, 'x', "해제하시려면 [옵션]-[날짜입력되는 필드로 지정]을 눌러 체크를 해제하세요"},
        {5, jumin(), '.', "해제하시려면 [옵션]-[주민번호 입력되는 필드로 지정]을 눌러 체크를 해제하세요"},
        {1, {}, 'x', nullptr},
        {25, tel(), 'x', nullptr},  // above box 19 only the date role counts
    };
    for (const Case& c : cases) {
        const EntryRules::KeyOutcome out = EntryRules::keyPress(c.box, c.roles, QStringLiteral("12"), c.key);
        EXPECT_EQ(out.discard, c.secondLine != nullptr) << c.box << " " << c.key;
        if (c.secondLine)
            EXPECT_EQ(out.message, QStringLiteral("숫자만 입력가능합니다.\r\n") + QString::fromUtf8(c.secondLine));
    }
}

TEST(EntryRules, KeyCodesOfControlKeys) {
    // Ctrl+V comes with no text, so its code has to be worked out from the key: V is the 22nd
    // letter.
    EXPECT_EQ(EntryRules::keyAscii(Qt::Key_V, Qt::ControlModifier, QString()), 22);
    EXPECT_EQ(EntryRules::keyAscii(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")), 13);
    EXPECT_EQ(EntryRules::keyAscii(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")), 8);
    EXPECT_EQ(EntryRules::keyAscii(Qt::Key_Up, Qt::NoModifier, QString()), 0);
    // Delete and Tab do carry a text, yet must give 0 like the arrow keys, so that the character
    // rules do not treat them as typed input.
    EXPECT_EQ(EntryRules::keyAscii(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")), 0);
    EXPECT_EQ(EntryRules::keyAscii(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")), 0);
    EXPECT_EQ(EntryRules::keyAscii(Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A")), 'A');
}

TEST(EntryRules, MovesFollowTheFirstMatchingRow) {
    using M = EntryRules::Move;
    struct Case {
        int box, key;
        int noTabStop;  // -1: every box is a tab stop
        bool eightShown;
        M::Kind kind;
        int to;
    };
    // The walk begins 0, 33, 1, not in numeric order. Up first looks at the box numbered one lower
    // and goes there if it is not a tab stop: from 33 that is 32 when 32 is no tab stop, otherwise
    // 0. From 9 the target is 8, or 5 while 8 is hidden. Return and Down save in boxes 19 and 31
    // instead of moving on.
    const Case cases[] = {
        {0, Qt::Key_Up, -1, true, M::None, -1},
        {0, Qt::Key_Up, 33, true, M::None, -1},
        {1, Qt::Key_Up, -1, true, M::Focus, 33},
        {1, Qt::Key_Up, 0, true, M::Focus, 0},
        {33, Qt::Key_Up, -1, true, M::Focus, 0},
        {33, Qt::Key_Up, 32, true, M::Focus, 32},
        {10, Qt::Key_Up, 9, true, M::Focus, 9},
        {9, Qt::Key_Up, 8, true, M::Focus, 8},
        {9, Qt::Key_Up, 8, false, M::Focus, 5},
        {5, Qt::Key_Up, -1, true, M::BackTab, -1},
        {0, Qt::Key_Return, -1, true, M::Focus, 33},
        {0, Qt::Key_Down, -1, true, M::Focus, 33},
        {33, Qt::Key_Enter, -1, true, M::Focus, 1},
        {19, Qt::Key_Return, -1, true, M::Save, -1},
        {31, Qt::Key_Down, -1, true, M::Save, -1},
        {5, Qt::Key_Return, -1, true, M::Tab, -1},
        {5, Qt::Key_Escape, -1, true, M::Cancel, -1},
        {5, Qt::Key_Left, -1, true, M::None, -1},
    };
    for (const Case& c : cases) {
        // The first predicate tells whether a box is a tab stop, the second whether it is shown. A
        // noTabStop of -1 matches no box, so the first is then true for every one.
        const M m = EntryRules::keyDownMove(
            c.box, c.key, [&](int i) { return i != c.noTabStop; }, [&](int i) { return i != 8 || c.eightShown; });
        EXPECT_EQ(m.kind, c.kind) << c.box << " " << c.key;
        // The target box is compared for focus moves alone; the other kinds carry no target in the
        // table.
        if (c.kind == M::Focus) EXPECT_EQ(m.box, c.to) << c.box << " " << c.key;
    }
}

TEST(EntryRules, TelephoneCompletionHyphensTheLastNumber) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The hyphen goes before the last four digits of the final run of digits: 555177 becomes
    // 55-5177 and 55517788 becomes 5551-7788. A run of five or fewer stays whole, as in 12345.
    // Text before the run and a range after the tilde are kept, so 02-5551778~9 becomes
    // 02-555-1778~9. An area code with nothing behind it is emptied.
    const Case cases[] = {
        {"02-55517788", "02-5551-7788"}, {"02-5551778", "02-555-1778"}, {"5551778", "555-1778"},
        {"55517788", "5551-7788"},       {"555177", "55-5177"},         {"010-5551-7788", "010-5551-7788"},
        {"02-", ""},                     {"02-5551778~9", "02-555-1778~9"}, {"12~3", "12~3"},
        {"", ""},                        {"12345", "12345"},           {"서울 5551778", "서울 555-1778"},
        {"가나5551778", "가나555-1778"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntryRules::completeTelephone(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(EntryRules, LeaveChecksOfLengthDatesAndResidentNumbers) {
    EXPECT_FALSE(EntryRules::lengthCut(QStringLiteral("가나다"), 6));
    // Length is counted in bytes, two for each Korean syllable, so three syllables fit into 6. A
    // limit of 5 would split the third, and its remaining byte is filled with a blank.
    EXPECT_EQ(EntryRules::lengthCut(QStringLiteral("가나다"), 5), QStringLiteral("가나 "));
    EXPECT_EQ(EntryRules::lengthCut(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));

    // Only the shape of the first ten characters matters, not the calendar: 2024.13.45 passes
    // while 2024.5.12 does not. Text after the date is allowed, and so is an empty box.
    for (const char* ok : {"", "2024.05.12", "2024-05-12", "2024.13.45", "2024.05.12 월요일"})
        EXPECT_TRUE(EntryRules::dateAccepted(QString::fromUtf8(ok))) << ok;
    for (const char* bad : {"2024.5.12", "2024", "2024.05.1a", "20240512"})
        EXPECT_FALSE(EntryRules::dateAccepted(QString::fromUtf8(bad))) << bad;
    EXPECT_EQ(EntryRules::dateMessage(QDate(2024, 3, 7)),
              QStringLiteral("날짜표기가 잘못 되었습니다\r\n2024.03.07와 같은 형태로 입력해 주세요"));

    EXPECT_FALSE(EntryRules::residentNumberRejected(QString()));
    // The last digit is a check digit. The weights 2 to 9 and then 2 to 5 over 800101123456 sum to
    // 122, which leaves 1 when divided by 11; 11 minus 1 is 10, whose last digit is 0. An ending
    // of 0 therefore passes and 7 is rejected.
    EXPECT_FALSE(EntryRules::residentNumberRejected(QStringLiteral("800101-1234560")));
    EXPECT_TRUE(EntryRules::residentNumberRejected(QStringLiteral("800101-1234567")));
}

TEST(EntryRules, PostalLookupDeclines) {
    EXPECT_TRUE(EntryRules::zipLookupUnchanged(QStringLiteral("중구"), QStringLiteral("중구")));
    EXPECT_FALSE(EntryRules::zipLookupUnchanged(QStringLiteral("중구"), QStringLiteral("중")));
    // Declined are an empty text, a single character once the blanks are trimmed, and an address
    // ending in 번지. The same address without that ending is still looked up.
    for (const char* declined : {"", " 중 ", "서울 중구 예시로 12 번지"})
        EXPECT_TRUE(EntryRules::zipLookupDeclinesText(QString::fromUtf8(declined))) << declined;
    for (const char* searched : {"중구", "서울 중구 예시로 12"})
        EXPECT_FALSE(EntryRules::zipLookupDeclinesText(QString::fromUtf8(searched))) << searched;
}

TEST(EntryRules, AmountCodeIsProtectedAndDefaultsTo5087) {
    TempHome home;
    // Leading blanks and letters after the digits do not count, but an empty entry never matches.
    // The fresh home holds no stored code, so the default applies until one is set, and from then
    // on the default is refused.
    EXPECT_TRUE(EntryRules::amountCodeMatches(QStringLiteral(" 5087")));
    EXPECT_TRUE(EntryRules::amountCodeMatches(QStringLiteral("5087abc")));
    EXPECT_FALSE(EntryRules::amountCodeMatches(QStringLiteral("1234")));
    EXPECT_FALSE(EntryRules::amountCodeMatches(QString()));

    EntryRules::setAmountEntryCode(QStringLiteral("4321"));
    EXPECT_TRUE(EntryRules::amountCodeMatches(QStringLiteral("4321")));
    EXPECT_FALSE(EntryRules::amountCodeMatches(QStringLiteral("5087")));
    // The stored file must not show the code as plain digits.
    EXPECT_FALSE(home.read(QStringLiteral("amountcode.sec")).contains("4321"));
}

TEST(EntryRules, DuplicateRowsAreFoundAndCopiedWhole) {
    TempHome home;
    fixture::openMemberFolder(home.file(QString()));
    const auto add = [](qint64 codeman, const QString& name, const QString& address) {
        fixture::addMember(gDbMember, codeman, {{QStringLiteral("성명"), name}, {QStringLiteral("주소11"), address}});
    };
    // One hundred syllables, so that a copy cutting long fields short would be noticed.
    const QString longAddress(100, u'가');
    add(1, QStringLiteral("O'Brien"), longAddress);
    add(2, QStringLiteral("o'brien"), QStringLiteral("부산"));
    add(3, QStringLiteral("김철수"), QString());

    // The name is passed as a bound value, so its apostrophe cannot end the SQL text. Case is
    // ignored here and o'brien is found too, unlike in DuplicateSearch::fill, where names
    // differing in case are kept apart.
    const SqlCond q = EntryRules::duplicateQuery(QStringLiteral("성명"), QStringLiteral("O'Brien"));
    dao::Recordset found = gDbMember.OpenRecordset(q.text, dao::RecordsetType::Dynaset, q.values);
    // The table has to be prepared before fillDuplicateTable writes into it.
    TableDefX(gDbMember.Name(), MemberDb::memberFields());
    EXPECT_EQ(EntryRules::fillDuplicateTable(gDbMember, found), 2);
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 주소11 FROM 중복테이블 WHERE codeman = 1")).toString(), longAddress);
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 중복테이블 AS d JOIN 회원명부 AS m "
                                              "ON m.rowid = d.member_row AND m.codeman = d.codeman")).toInt(), 2)
        << "each copy names its member's row";

    // The table holds only the last result.
    const SqlCond q2 = EntryRules::duplicateQuery(QStringLiteral("성명"), QStringLiteral("김철수"));
    dao::Recordset found2 = gDbMember.OpenRecordset(q2.text, dao::RecordsetType::Dynaset, q2.values);
    EXPECT_EQ(EntryRules::fillDuplicateTable(gDbMember, found2), 1);
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 중복테이블")).toInt(), 1);
    // The recordsets belong to gDbMember and are closed before it.
    found.Close();
    found2.Close();
    gDbMember.Close();
}
