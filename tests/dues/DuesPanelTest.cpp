/*
 * Checks the helpers behind the dues panel: the month derived from a working date, the text of
 * amount and date boxes, the cut-off date, and the change of members to class 8 or 9 by their last
 * payment. The text and date tests call pure functions with tables of input and expected output.
 * The class tests build a fresh database through ClassFile, add members and dues, run changeClass
 * once and then read the member rows back. The returned counts are fed to classChangeMessage, so
 * the wording is checked against a real result. A fixed kToday keeps the cut-offs and note dates
 * the same on every run.
 */
#include "dues/DuesPanel.h"

#include "TestSupport.h"
#include "members/MemberDb.h"
#include "shared/Gm.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace DuesPanel;

namespace {

// A database in its own temporary home for one test. home is declared before db, so db is
// destroyed first and the file is closed before its directory goes.
struct ClassFile {
    TempHome home;
    dao::Database db;
    ClassFile() {
        db = dao::Database::Create(QDir(home.path()).filePath(QStringLiteral("Member.mdb")));
        MemberDb::createTables(db);
    }
    void member(qint64 codeman, const QString& group, const QString& note = {}) {
        db.Execute(QStringLiteral("INSERT INTO 회원명부 (codeman, 그룹, 참고11) VALUES (?, ?, ?)"), {codeman, group, note});
    }
    // The year is fixed at 2024 while the payment date is free text, so a row for 2024 can carry a
    // date of 2020 or 2023. The class tests turn on that date, not on the year and month of the
    // row.
    void dues(qint64 codeman, int month, int paid, const QString& date) {
        db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (?, 2024, ?, 1000, ?, ?)"),
                   {codeman, month, paid, date});
    }
    QString group(qint64 codeman) {
        return db.Scalar(QStringLiteral("SELECT 그룹 FROM 회원명부 WHERE codeman = ?"), {codeman}).toString();
    }
    QString note(qint64 codeman) {
        return db.Scalar(QStringLiteral("SELECT 참고11 FROM 회원명부 WHERE codeman = ?"), {codeman}).toString();
    }
    // Joins every file in the Log directory, so a test can look for an entry without knowing the
    // name of the log file.
    QString log() {
        QString all;
        const QDir dir(home.file(QStringLiteral("Log")));
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::ReadOnly);
            all += QString::fromUtf8(f.readAll());
        }
        return all;
    }
};

// The 31st is chosen because five months back there is no such day: the cut-off for class 8
// becomes 2024-02-29.
const QDate kToday(2024, 7, 31);

}  // namespace

TEST(DuesPanel, TransferMonthIsTheMonthBeforeTheWorkingDateInTheWorkYear) {
    struct Case { QDate working; const char* tag; const char* month; };
    // The month comes from the working date and the year from the tag: 31 March 2024 with tag 2025
    // gives 202502. January steps back into the year before the tag, so tag 2030 gives 202912.
    for (const Case& c : {Case{QDate(2025, 1, 20), "2025", "202412"}, Case{QDate(2024, 3, 31), "2025", "202502"},
                          Case{QDate(2025, 12, 1), "2025", "202511"}, Case{QDate(2025, 1, 1), "2030", "202912"}})
        EXPECT_EQ(cmsMonth(c.working, QString::fromUtf8(c.tag)), QString::fromUtf8(c.month)) << c.tag;
}

TEST(DuesPanel, AmountBoxesEditAsDigitsAndShowGroupedOnLeaving) {
    struct Case { const char* in; const char* editing; const char* left; };
    const Case cases[] = {
        {"1,000", "1000", "1,000"}, {"", "", "0"}, {"   ", "", "0"}, {"1,234,567원", "1234567", "1,234,567"},
        {"-500", "-500", "-500"},   {"-1,500", "-1500", "-1,500"}, {"0", "0", "0"}, {"99999999999", "99999999999", "99,999,999,999"},
        // Letters are kept as typed for the save to refuse, never read as their digits.
        {"abc", "abc", "abc"},      {"1O,000", "1O,000", "1O,000"}, {"-", "-", "-"}, {"원", "원", "원"},
        // Exact however long: a double showed this one as 100,000,000,000,000,000,000.
        {"99999999999999999999", "99999999999999999999", "99,999,999,999,999,999,999"},
    };
    // The two functions differ on a blank box: editing leaves it empty, leaving it shows 0. A
    // trailing 원 after digits is dropped, but 원 alone has no digits and stays as typed.
    for (const Case& c : cases) {
        EXPECT_EQ(amountForEditing(QString::fromUtf8(c.in)), QString::fromUtf8(c.editing)) << c.in;
        EXPECT_EQ(amountOnLeaving(QString::fromUtf8(c.in)), QString::fromUtf8(c.left)) << c.in;
    }
}

TEST(DuesPanel, AmountProductMultipliesTheDigitsOfBothBoxes) {
    EXPECT_EQ(amountProduct(QStringLiteral("3"), QStringLiteral("10,000")), QStringLiteral("30000"));
    // A unit typed after the number is ignored, and the result carries no grouping commas.
    EXPECT_EQ(amountProduct(QStringLiteral("2개"), QStringLiteral("1,250,000")), QStringLiteral("2500000"));
    EXPECT_EQ(amountProduct(QString(), QStringLiteral("5000")), QStringLiteral("0"));
    // The product is two past the largest signed 64-bit number, 9223372036854775807, so it must
    // not be computed in a qint64.
    EXPECT_EQ(amountProduct(QStringLiteral("3"), QStringLiteral("3,074,457,345,618,258,603")),
              QStringLiteral("9223372036854775809"));
}

TEST(DuesPanel, DateBoxGetsItsDotsBeforeTheKey) {
    struct Case { const char* box; const char* before; };
    // A dot is added when the trimmed text is four or seven wide, which is after the year and
    // after a two-digit month. Hangul counts two per character, so 가나 is four wide and gets one
    // too. The blanks around 2024 don't count towards the width but stay in the box.
    const Case cases[] = {
        {"2024", "2024."},       {" 2024 ", " 2024 ."},  {"2024.", "2024."},     {"2024.12", "2024.12."},
        {"2024.1.", "2024.1."},  {"2024.1.5", "2024.1.5"}, {"2024.12.", "2024.12."}, {"", ""},
        {"202", "202"},          {"2024.1", "2024.1"},    {"가나", "가나."},
    };
    for (const Case& c : cases) EXPECT_EQ(dateBeforeKey(QString::fromUtf8(c.box)), QString::fromUtf8(c.before)) << c.box;
}

TEST(DuesPanel, CutOffGoesBackCalendarMonthsToTheLastDayWhenTheDayIsMissing) {
    // Going back five months from 31 July would give 31 February, so the day drops to the last of
    // that month: 29 in 2024, 28 in 2023.
    EXPECT_EQ(cutOff(QDate(2024, 7, 31), 5), QDate(2024, 2, 29));
    EXPECT_EQ(cutOff(QDate(2023, 7, 31), 5), QDate(2023, 2, 28));
    EXPECT_EQ(cutOff(QDate(2024, 7, 31), 12), QDate(2023, 7, 31));
    EXPECT_EQ(cutOff(QDate(2024, 2, 29), 12), QDate(2023, 2, 28));
}

TEST(DuesPanel, ClassNoteGrowsFromTheLeftAndIsCutAt49Bytes) {
    EXPECT_EQ(classNote(QStringLiteral("1"), "->8 ", kToday, QStringLiteral("메모")), QStringLiteral("1->8 2024-07-31 메모"));
    // 16 bytes in front, then Hangul: byte 49 leads a character, which becomes a blank.
    const QString old = QString(20, QChar(u'가'));
    const QString note = classNote(QStringLiteral("8"), "->9 ", kToday, old);
    // The front part takes 16 bytes and 16 of the 20 Hangul take 32, which makes 48. The one byte
    // left can't hold half a character, so a blank fills it and the length is exactly 49.
    EXPECT_EQ(note, QStringLiteral("8->9 2024-07-31 ") + QString(16, QChar(u'가')) + u' ');
    EXPECT_EQ(Gm::LenH(note), 49);
}

TEST(DuesPanel, ClassEightTakesMembersWhoseLastPaymentIsOnOrBeforeTheCutOff) {
    ClassFile f;
    f.member(1, QStringLiteral("1"), QStringLiteral("전화요망"));  // last paid on the cut-off
    f.dues(1, 0, 1, QStringLiteral("2024.01.05"));
    f.dues(1, 1, 1, QStringLiteral("2024.02.29"));
    f.dues(1, 2, 0, QString());
    f.member(2, QStringLiteral("3"));  // a day later
    f.dues(2, 1, 1, QStringLiteral("2024.03.01"));
    f.member(3, QStringLiteral("11"));  // never paid
    f.dues(3, 0, 0, QString());
    f.member(4, QStringLiteral("12"));  // the recent payment is in the older dashed form
    f.dues(4, 0, 1, QStringLiteral("2024.01.10"));
    // The dash sorts before the dot, so as plain text "2024-04-10" is less than "2024.01.10".
    // Taking the largest text as the last payment would miss April and wrongly move this member to
    // class 8.
    f.dues(4, 3, 1, QStringLiteral("2024-04-10"));
    f.member(5, QStringLiteral("12"));  // only dashed, long ago
    f.dues(5, 0, 1, QStringLiteral("2023-12-10"));
    f.member(6, QStringLiteral("8"));  // already 8
    f.dues(6, 0, 1, QStringLiteral("2020.01.01"));
    f.member(7, QStringLiteral("2"));  // not a class the change considers
    f.dues(7, 0, 1, QStringLiteral("2020.01.01"));
    f.member(1, QStringLiteral("2"), QStringLiteral("다른이"));  // shares member 1's record number

    // With kToday the cut-off is 2024-02-29. Members 1 and 5 last paid by then and are in a class
    // the change considers, which gives the count of 2.
    const ClassChangeResult r = changeClass(f.db, kClass8, kToday, "xCmd8_Click");
    EXPECT_EQ(r.changed, 2);
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(f.group(1), QStringLiteral("8"));
    EXPECT_EQ(f.note(1), QStringLiteral("1->8 2024-07-31 전화요망"));
    EXPECT_EQ(f.group(5), QStringLiteral("8"));
    for (qint64 kept : {2, 3, 4}) EXPECT_NE(f.group(kept), QStringLiteral("8")) << kept;
    // A member who is already in class 8 must not get a note such as "8->8", even though the last
    // payment is old enough.
    EXPECT_EQ(f.note(6), QString());
    EXPECT_EQ(f.group(7), QStringLiteral("2"));
    // Two rows share codeman 1, so the second is found by its note. It stays in class 2, which
    // shows that the change is applied to the row picked and not to each row with that number.
    EXPECT_EQ(f.db.Scalar(QStringLiteral("SELECT 그룹 FROM 회원명부 WHERE 참고11 = '다른이'")).toString(), QStringLiteral("2"));
    EXPECT_EQ(classChangeMessage(kClass8, r), QStringLiteral("2건의 데이타가 '8'로 변환되었습니다"));
}

TEST(DuesPanel, ClassNineAlsoTakesClassEightAndStacksTheNotes) {
    ClassFile f;
    f.member(1, QStringLiteral("8"), QStringLiteral("1->8 2024-01-02 "));
    // Class 9 looks back twelve months, to 2023-07-31. This date is on the cut-off and is taken;
    // the one of member 2 is a day later and is not.
    f.dues(1, 0, 1, QStringLiteral("2023.07.31"));
    f.member(2, QStringLiteral("1"));
    f.dues(2, 0, 1, QStringLiteral("2023.08.01"));

    const ClassChangeResult r = changeClass(f.db, kClass9, kToday, "xCmd9_Click");
    EXPECT_EQ(r.changed, 1);
    EXPECT_EQ(f.group(1), QStringLiteral("9"));
    // The new entry goes in front and the older one is kept behind it, so the note reads from the
    // latest change to the earliest.
    EXPECT_EQ(f.note(1), QStringLiteral("8->9 2024-07-31 1->8 2024-01-02 "));
    EXPECT_EQ(f.group(2), QStringLiteral("1"));
}

TEST(DuesPanel, ClassChangeWithNobodyToChangeCountsZero) {
    ClassFile f;
    f.member(1, QStringLiteral("5"));
    const ClassChangeResult r = changeClass(f.db, kClass9, kToday, "xCmd9_Click");
    EXPECT_EQ(r.changed, 0);
    EXPECT_EQ(classChangeMessage(kClass9, r), QStringLiteral("0건의 데이타가 '9'로 변환되었습니다"));
}

TEST(DuesPanel, AMemberWhoseUpdateFailsIsLeftAsItWasLoggedAndNotCounted) {
    ClassFile f;
    for (qint64 c : {1, 2, 3}) {
        f.member(c, QStringLiteral("1"), QStringLiteral("old"));
        f.dues(c, 0, 1, QStringLiteral("2020.01.01"));
    }
    // The trigger refuses the update of member 2 alone. That member sits between two others that
    // must still be changed, so one failure may not end the run or undo what was done before it.
    f.db.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON 회원명부 WHEN old.codeman = 2 "
                                "BEGIN SELECT RAISE(ABORT, 'row is locked'); END"));

    const ClassChangeResult r = changeClass(f.db, kClass8, kToday, "xCmd8_Click");
    EXPECT_EQ(r.changed, 2);
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(f.group(1), QStringLiteral("8"));
    EXPECT_EQ(f.group(2), QStringLiteral("1"));
    EXPECT_EQ(f.note(2), QStringLiteral("old"));
    EXPECT_EQ(f.group(3), QStringLiteral("8"));
    // The last argument of changeClass is the name under which the failure is logged.
    EXPECT_TRUE(f.log().contains(QStringLiteral("Top\txCmd8_Click")));
    // The second line, with the number of failures, appears here because failed is 1; with no
    // failures the message is the first line alone.
    EXPECT_EQ(classChangeMessage(kClass8, r),
              QStringLiteral("2건의 데이타가 '8'로 변환되었습니다\r\n1건은 처리하지 못했습니다"));
}
