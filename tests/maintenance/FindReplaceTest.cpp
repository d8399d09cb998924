/*
 * Exercises FindReplace on a member file in a temporary folder: the list of items, the splitting
 * of addresses, the closing message, and run() with its two roads. A Request names the item, the
 * old and the new word, whether part of a value or the whole value is replaced, and whether the
 * run covers the whole table or the rows handed over as rowids. The counts found, changed and
 * failed come back in a Result. Several tests send the same data down both roads, which have to
 * store the same values.
 */
#include "maintenance/FindReplace.h"

#include "MemberFixture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// With a plain ASCII letter one character is one byte in UTF-8, so the widths below can be read as
// bytes.
QString word(int bytes, char c) { return QString(bytes, QChar(c)); }
// Each word gets the next letter: {6, 6, 2} gives aaaaaa bbbbbb cc. A result therefore shows which
// words landed on which line, for up to 26 widths.
QString words(std::initializer_list<int> widths) {
    QStringList out;
    char c = 'a';
    for (int w : widths) out << word(w, c++);
    return out.join(u' ');
}

struct File {
    // Declared before db and so destroyed after it: the database is gone before its folder object
    // is.
    TempHome home;
    dao::Database db;
    File() {
        db = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
        fixture::createMemberTables(db);
    }
    QString at(qint64 codeman, const char* column) {
        return db.Scalar(QStringLiteral("SELECT %1 FROM 회원명부 WHERE codeman = ?").arg(dao::quoteName(QString::fromUtf8(column))),
                         {codeman}).toString();
    }
};

// The words come in as C strings, which end at the first NUL. A test whose word holds one sets it
// on the Request afterwards.
FindReplace::Request request(int item, const char* text, bool partial, bool whole, const char* oldWord, const char* newWord) {
    FindReplace::Request r;
    r.item = item;
    r.itemText = QString::fromUtf8(text);
    r.partial = partial;
    r.wholeTable = whole;
    r.oldWord = QString::fromUtf8(oldWord);
    r.newWord = QString::fromUtf8(newWord);
    return r;
}

}  // namespace

// 34 captions and five fixed items make 39, with indexes 0 to 38. A Request carries this index: 제외
// at 38 is the item that WholeValuesAndAddresses asks for.
TEST(FindReplace, ItemsAreTheCaptionsWithoutBlanksThenTheSpecialOnes) {
    QStringList captions;
    for (int i = 0; i < 34; ++i) captions << QStringLiteral("항 목 %1").arg(i);
    const QStringList items = FindReplace::items(captions);
    ASSERT_EQ(items.size(), 39);
    EXPECT_EQ(items[3], QStringLiteral("항목3"));
    EXPECT_EQ(items.mid(34), (QStringList{"인물메모", "기타메모", "인쇄위치", "상호인쇄", "제외"}));
}

TEST(FindReplace, AddressesAreJoinedAndSplitAgainByWidth) {
    using A = FindReplace::Address;
    // 6+6+6+6+2+8 and blanks make 39 bytes on line 1, the rest 28 on line 2.
    A a = FindReplace::changeAddress({words({6, 6, 6, 6, 2, 8, 3, 5, 8, 9}), {}, {}}, QStringLiteral("zz"), QStringLiteral("zz"));
    // The extra 1 is the blank that follows the last word on a line. The next word, of 3 bytes,
    // would have made 43.
    EXPECT_EQ(a.line1.size(), 39 + 1);
    EXPECT_EQ(a.line2.size(), 28 + 1);
    EXPECT_TRUE(a.overflow.isEmpty());
    a = FindReplace::changeAddress({words({6, 6, 6, 6, 8, 5, 20, 5, 5, 8, 8, 3}), {}, QStringLiteral("한빛")},
                                   QStringLiteral("zz"), QStringLiteral("zz"));
    EXPECT_EQ(a.line1.size(), 36 + 1);
    EXPECT_EQ(a.line2.size(), 47 + 1);
    EXPECT_EQ(a.overflow, word(8, 'k') + u' ' + word(3, 'l') + QStringLiteral("  한빛"));
    a = FindReplace::changeAddress({word(41, 'a') + QStringLiteral(" b"), {}, {}}, QStringLiteral("zz"), QStringLiteral("zz"));
    EXPECT_EQ(a.line1, QString());
    // Pairs of blanks become one in one pass, then the word is replaced.
    a = FindReplace::changeAddress({QStringLiteral(" 서울   종로구 "), QStringLiteral("1가"), {}}, QStringLiteral("종로구"),
                                   QStringLiteral("중구"));
    EXPECT_EQ(a.line1, QStringLiteral("서울  중구 1가"));
}

// The requests run one after another on the same file, so each meets what the earlier ones left.
// found counts rows, not places: member 1 holds abc twice and counts once.
TEST(FindReplace, TheWholeTableFindsTheLiteralWordWithItsLetterCase) {
    File f;
    fixture::addMember(f.db, 1, {{"비고1", QStringLiteral("abc 50% abc")}});
    fixture::addMember(f.db, 2, {{"비고1", QStringLiteral("ABC 50")}});
    fixture::addMember(f.db, 3, {{"비고1", QStringLiteral("x_y")}});
    FindReplace::Result r = FindReplace::run(f.db, request(17, "비고1", true, true, "abc", "가"), {});
    EXPECT_EQ(r.found, 1);
    EXPECT_EQ(r.changed, 1);
    EXPECT_EQ(f.at(1, "비고1"), QStringLiteral("가 50% 가"));
    EXPECT_EQ(f.at(2, "비고1"), QStringLiteral("ABC 50"));
    // "%" and "_" are no wildcards.
    EXPECT_EQ(FindReplace::run(f.db, request(17, "비고1", true, true, "%", "퍼센트"), {}).changed, 1);
    // As a wildcard the underscore would fit all three rows; taken literally, only x_y holds it.
    EXPECT_EQ(FindReplace::run(f.db, request(17, "비고1", true, true, "_", "-"), {}).changed, 1);
    EXPECT_EQ(f.at(3, "비고1"), QStringLiteral("x-y"));
    EXPECT_EQ(FindReplace::run(f.db, request(17, "비고1", true, true, "없다", "x"), {}).found, 0);
}

// The word is matched as it is written, never as a pattern: "*", "?", "#" and
// "[list]" are characters like any other, so that a row counts as changed only
// when the replace changes it, and a literal "#" or "[" can be replaced.
TEST(FindReplace, TheSelectionTakesOnlyRowsHoldingTheWordAsWritten) {
    struct Case {
        const char* word;
        const char* holding;  // changed
        const char* pattern;  // what the word would match as a pattern: left alone
        const char* after;    // the holding row once the word is "ok"
    };
    // A wildcard search for a*b would also take axxb, and one for [가나] would take 가반. A lone [ is
    // not even a finished pattern and still has to be found in a[b.
    const Case cases[] = {
        {"a*b", "a*b", "axxb", "ok"},
        {"a?c", "xa?c", "abc", "xok"},
        {"no#1", "no#1 호", "no51 호", "ok 호"},
        {"#", "3#동", "3동", "3ok동"},
        {"[가나]", "[가나]반", "가반", "ok반"},
        {"[", "a[b", "ab", "aokb"},
        {"a[!b]c", "a[!b]c", "axc", "ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        File f;
        fixture::addMember(f.db, 1, {{"비고2", QString::fromUtf8(c.holding)}});
        fixture::addMember(f.db, 2, {{"비고2", QString::fromUtf8(c.pattern)}});
        fixture::addMember(f.db, 3, {{"비고2", QVariant()}});
        // The ids are rowids, which run 1, 2, 3 here as the members were added. Row 3 holds a null
        // and 99 is no row at all; neither counts as changed.
        const FindReplace::Result r = FindReplace::run(f.db, request(18, "비고2", true, false, c.word, "ok"), {1, 2, 3, 99});
        EXPECT_EQ(r.changed, 1);
        EXPECT_EQ(f.at(1, "비고2"), QString::fromUtf8(c.after));
        EXPECT_EQ(f.at(2, "비고2"), QString::fromUtf8(c.pattern));
    }
}

// codeman 7 stands twice, and on both roads only the row that holds 옛 may be written.
TEST(FindReplace, AMemberSharingTheRecordNumberOfAChangedOneKeepsItsValue) {
    for (bool whole : {true, false}) {
        SCOPED_TRACE(whole);
        File f;
        fixture::addMember(f.db, 7, {{"비고1", QStringLiteral("옛말")}});
        fixture::addMember(f.db, 7, {{"비고1", QStringLiteral("그대로")}});
        // The selection names its row by rowid, since codeman 7 would fit both.
        const qint64 first = f.db.Scalar(QStringLiteral("SELECT rowid FROM 회원명부 WHERE 비고1 = '옛말'")).toLongLong();
        EXPECT_EQ(FindReplace::run(f.db, request(17, "비고1", true, whole, "옛", "새"), {first}).changed, 1);
        EXPECT_EQ(f.db.Scalar(QStringLiteral("SELECT group_concat(비고1, '/') FROM 회원명부")).toString(),
                  QStringLiteral("새말/그대로"));
    }
}

TEST(FindReplace, WholeValuesAndAddresses) {
    File f;
    fixture::addMember(f.db, 1, {{"주소11", QStringLiteral("서울 종로구")}, {"주소12", QStringLiteral("종로 1가")}});
    fixture::addMember(f.db, 2, {{"주소11", QStringLiteral("부산")}, {"주소12", QStringLiteral("종로")}});
    // A word only in line 2 selects no row; a row found through line 1 has
    // the word replaced in both lines.
    EXPECT_EQ(FindReplace::run(f.db, request(3, "주소(회사)", true, true, "종로", "중"), {}).changed, 1);
    EXPECT_EQ(f.at(1, "주소11"), QStringLiteral("서울 중구 중 1가"));
    EXPECT_EQ(f.at(1, "주소12"), QString());
    EXPECT_EQ(f.at(2, "주소12"), QStringLiteral("종로"));
    // A whole value sets line 1 only; an empty word empties the column.
    EXPECT_EQ(FindReplace::run(f.db, request(3, "주소(회사)", false, false, "", "새주소"), {2}).changed, 1);
    EXPECT_EQ(f.at(2, "주소11"), QStringLiteral("새주소"));
    EXPECT_EQ(f.at(2, "주소12"), QStringLiteral("종로"));
    // Item 38, 제외, is stored in the column 입력일시. Without partial the old word is not looked for,
    // so both members change.
    EXPECT_EQ(FindReplace::run(f.db, request(38, "제외", false, true, "", "0"), {}).changed, 2);
    EXPECT_EQ(f.at(1, "입력일시"), QStringLiteral("0"));
    EXPECT_EQ(FindReplace::run(f.db, request(1, "성명", false, true, "", ""), {}).changed, 2);
    EXPECT_EQ(f.at(2, "성명"), QString());
}

// Putting 0311 for 02 makes the number of member 2 grow from 19 to 21 characters, and that row is
// not saved. Member 1 goes from 02-1 to 0311-1 and must be stored all the same.
TEST(FindReplace, ARowThatCannotBeSavedIsCountedAndTheRestChange) {
    File f;
    fixture::addMember(f.db, 1, {{"전화1", QStringLiteral("02-1")}});
    fixture::addMember(f.db, 2, {{"전화1", QStringLiteral("02-1234567890123456")}});
    const FindReplace::Result r = FindReplace::run(f.db, request(10, "전화1", true, true, "02", "0311"), {});
    EXPECT_EQ(r.found, 2);
    EXPECT_EQ(r.changed, 1);
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(f.at(1, "전화1"), QStringLiteral("0311-1"));
    EXPECT_EQ(f.at(2, "전화1"), QStringLiteral("02-1234567890123456"));
}

// With partial set the message names the old word in quotes. Without it that part drops out, and
// the blank before the line break stays.
TEST(FindReplace, MessagesByteForByte) {
    EXPECT_EQ(FindReplace::message(request(1, "성명", true, true, "가", "나"), 3),
              QStringLiteral("성명의 3개 데이타를 '가'에서\r\n'나'로 변경하였습니다"));
    EXPECT_EQ(FindReplace::message(request(1, "성명", false, true, "", "나"), 0),
              QStringLiteral("성명의 0개 데이타를 \r\n'나'로 변경하였습니다"));
}

// The whole table is changed by one statement, the selection row by row: over
// the same rows both must leave the same file, also when a row cannot be
// saved (the long new address overflows 회사명).
TEST(FindReplace, TheWholeTableAndASelectionOfEveryRowChangeTheSameWay) {
    const QVariant null;
    const QString longAddress = QStringLiteral("경상북도 포항시 남구 오천읍 세계리 오천로 1234번길 56-78 한빛아파트 101동");
    const QVector<QVariantMap> rows = {
        {{"비고1", QStringLiteral("ab")}, {"주소11", QStringLiteral("서울 ab")}, {"주소12", null}, {"회사명", null}},
        {{"비고1", QStringLiteral("AB aB Ab")}, {"주소11", QStringLiteral("서울 AB")}, {"주소12", QString()}},
        {{"비고1", QStringLiteral("abab")}, {"주소11", longAddress + QStringLiteral(" ab")}, {"주소12", null}, {"회사명", null},
         {"주소21", longAddress + QStringLiteral(" ab")}, {"주소22", null}, {"비고2", null}},
        {{"비고1", QStringLiteral("aaab")}, {"주소11", longAddress + QStringLiteral(" ab")}, {"주소12", QString()}, {"회사명", QString()}},
        {{"비고1", QStringLiteral("한ab글ab")}, {"주소11", longAddress + QStringLiteral(" ab")}, {"주소12", QString()},
         {"회사명", QStringLiteral("한빛상사")},
         {"주소21", QStringLiteral("ab 대구")}, {"주소22", QStringLiteral("ab")}, {"비고2", QStringLiteral("비고")}},
        {{"비고1", QString()}, {"주소11", QStringLiteral("  ab   종로구  ")}, {"주소12", QStringLiteral("  1가 ab ")}},
        {{"비고1", null}, {"주소11", null}, {"주소12", QStringLiteral("ab")}},
        {{"비고1", QStringLiteral("끝에ab")}, {"주소11", QStringLiteral("ab") + longAddress}, {"주소12", longAddress},
         {"회사명", QStringLiteral("회사")}},
        {{"비고1", QStringLiteral("없음")}, {"주소11", QStringLiteral("부산")}, {"주소12", QStringLiteral("ab")}},
    };
    // Both files get the same rows in the same order, so codeman and rowid agree between them.
    const auto fill = [&](File& f) {
        qint64 n = 1;
        for (const QVariantMap& row : rows) fixture::addMember(f.db, n++, row);
    };
    // Lists type and value of each column in rowid order. The type is needed because ifnull makes
    // a null and an empty text look the same.
    const auto contents = [](File& f) {
        QStringList out;
        const auto def = f.db.GetTableDef(QStringLiteral("회원명부"));
        QStringList columns;
        for (const dao::FieldDef& field : def->fields)
            columns << QStringLiteral("typeof(%1) || ':' || ifnull(%1, '')").arg(dao::quoteName(field.name));
        f.db.ForEachRow(QStringLiteral("SELECT %1 FROM 회원명부 ORDER BY rowid").arg(columns.join(u',')), {},
                        [&](const QVariantList& row) {
                            for (const QVariant& v : row) out << v.toString();
                        });
        return out;
    };
    struct Case {
        int item;
        const char* text;
        bool partial;
        const char* oldWord;
        const char* newWord;
    };
    // aa to a on aaab tells one pass from a repeated one: a single pass from the left gives aab, a
    // second would make it ab.
    const Case cases[] = {
        {17, "비고1", true, "ab", "x"},       {17, "비고1", true, "aa", "a"},     {17, "비고1", true, "ab", ""},
        {17, "비고1", true, "ab", "더 긴 말"}, {3, "주소(회사)", true, "ab", "x"}, {3, "주소(회사)", true, "ab", "아주 긴 새 주소의 한 부분"},
        {6, "주소(자택)", true, "ab", "x"},   {17, "비고1", false, "", "새"},     {3, "주소(회사)", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.oldWord + " -> " + c.newWord);
        // Each road gets its own file, since a run changes the rows that the other has to start
        // from.
        File whole, chosen;
        fill(whole);
        fill(chosen);
        QVector<qint64> every;
        chosen.db.ForEachRow(QStringLiteral("SELECT rowid FROM 회원명부"), {},
                             [&](const QVariantList& row) { every << row[0].toLongLong(); });
        const FindReplace::Result a = FindReplace::run(whole.db, request(c.item, c.text, c.partial, true, c.oldWord, c.newWord), {});
        const FindReplace::Result b = FindReplace::run(chosen.db, request(c.item, c.text, c.partial, false, c.oldWord, c.newWord), every);
        // found is left out of the comparison: a selection reports 0 for it, as the next test
        // shows.
        EXPECT_EQ(a.changed, b.changed);
        EXPECT_EQ(a.failed, b.failed);
        EXPECT_EQ(contents(whole), contents(chosen));
    }
}

// The engine's replace() takes a word that begins with NUL for an empty one
// and leaves the text as it is: such a word must still change what it finds.
TEST(FindReplace, AWordBeginningWithNulChangesEveryRowItFinds) {
    // A string of one character, not an empty one.
    const QString nul(QChar(0));
    struct Case {
        int item;
        const char* text;
        const char* column;
    };
    const Case cases[] = {{17, "비고1", "비고1"}, {3, "주소(회사)", "주소11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (const bool whole : {true, false}) {
            File f;
            const QString column = QString::fromUtf8(c.column);
            fixture::addMember(f.db, 1, {{column, QStringLiteral("서울") + nul + QStringLiteral("ab 끝")}});
            // The same letters without the NUL must stay. A search that dropped the NUL would
            // change this row too.
            fixture::addMember(f.db, 2, {{column, QStringLiteral("ab")}});
            FindReplace::Request r = request(c.item, c.text, true, whole, "", "중구");
            r.oldWord = nul + QStringLiteral("ab");
            const FindReplace::Result out = FindReplace::run(f.db, r, {1, 2});
            EXPECT_EQ(out.found, whole ? 1 : 0);
            EXPECT_EQ(out.changed, 1);
            EXPECT_EQ(f.at(1, c.column), QStringLiteral("서울중구 끝"));
            EXPECT_EQ(f.at(2, c.column), QStringLiteral("ab"));
        }
    }
}

// Cells written by another program may hold bytes that make no character. The
// word is looked for in the stored bytes, as the engine's replace() looks, on
// both roads, and every byte outside it stays as it was.
TEST(FindReplace, BytesThatMakeNoCharacterStayAndBothRoadsChangeTheSameRows) {
    // The first cell needs its length of 9, as the NUL would otherwise end it after four bytes. In
    // the last cell the literal is split because the letters a and b after \x80 would be read as
    // more hex digits.
    const QByteArray cells[] = {
        QByteArray("\xea\xb0\x80\xe8\x00\x80\xeb\x82\x98", 9),  // 가, a broken character around NUL, 나
        QByteArray("\xea\xb0\x80\xef\xbf\xbd\xeb\x82\x98"),     // 가, a real U+FFFD, 나
        QByteArray("x\xffy ab"),
        QByteArray("\x80" "ab\xc3"),
    };
    struct Case {
        int item;
        const char* text;
        const char* column;
        QString oldWord, newWord;
    };
    // U+FFFD is what a decoder puts in place of broken bytes, so a search in decoded text would
    // find it in cells that do not hold it. As the stored bytes EF BF BD it stands in the second
    // cell only.
    const Case cases[] = {
        {17, "비고1", "비고1", QString(QChar(0)), QStringLiteral("\\")},
        {17, "비고1", "비고1", QString(QChar(0xFFFD)), QStringLiteral("?")},
        {17, "비고1", "비고1", QStringLiteral("ab"), QStringLiteral("가")},
        {17, "비고1", "비고1", QStringLiteral("나"), QString()},
        {3, "주소(회사)", "주소11", QString(QChar(0xFFFD)), QStringLiteral("?")},
        {3, "주소(회사)", "주소11", QStringLiteral("ab"), QStringLiteral("가")},
        {3, "주소(회사)", "주소11", QString(QChar(0)), QStringLiteral("\\")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.oldWord.toStdString() + " -> " + c.newWord.toStdString());
        const QString column = QString::fromUtf8(c.column);
        const QByteArray oldBytes = c.oldWord.toUtf8(), newBytes = c.newWord.toUtf8();
        int holding = 0;
        // The expected count comes from the bytes themselves: ab stands in two cells, 나 in two,
        // NUL and U+FFFD in one each.
        for (const QByteArray& cell : cells) holding += cell.contains(oldBytes);
        for (const bool whole : {true, false}) {
            SCOPED_TRACE(whole ? "whole table" : "selection");
            File f;
            for (qint64 n = 1; n <= 4; ++n) {
                fixture::addMember(f.db, n, {});
                // Casting a blob to TEXT changes its type and not its bytes, so the broken
                // sequences reach the column as they are.
                f.db.Execute(QStringLiteral("UPDATE 회원명부 SET %1 = CAST(? AS TEXT) WHERE codeman = ?").arg(column),
                             {cells[n - 1], n});
            }
            FindReplace::Request r = request(c.item, c.text, true, whole, "", "");
            r.oldWord = c.oldWord;
            r.newWord = c.newWord;
            const FindReplace::Result out = FindReplace::run(f.db, r, {1, 2, 3, 4});
            // Only a run over the whole table fills found.
            EXPECT_EQ(out.found, whole ? holding : 0);
            EXPECT_EQ(out.changed, holding);
            EXPECT_EQ(out.failed, 0);
            for (qint64 n = 1; n <= 4; ++n) {
                // Read as a blob, so that no decoding alters the bytes before they are compared.
                const QByteArray stored =
                    f.db.Scalar(QStringLiteral("SELECT CAST(%1 AS BLOB) FROM 회원명부 WHERE codeman = ?").arg(column), {n})
                        .toByteArray();
                // replace() works in place, hence the copy of the cell. With ab to 가, the third
                // cell 78 FF 79 20 61 62 becomes 78 FF 79 20 EA B0 80. Hex keeps a mismatch
                // readable.
                EXPECT_EQ(stored.toHex(' '), QByteArray(cells[n - 1]).replace(oldBytes, newBytes).toHex(' ')) << n;
                // A blob written back could hold the same bytes and yet no longer be text, so the
                // type is checked as well.
                EXPECT_EQ(f.db.Scalar(QStringLiteral("SELECT typeof(%1) FROM 회원명부 WHERE codeman = ?").arg(column), {n})
                              .toString(),
                          QStringLiteral("text"));
            }
        }
    }
}
