/*
 * Runs the two postal code reports against a temporary member file and compares the workbook they
 * open with the expected counts. members() stores the codes and opens the list, a menu handler
 * builds the book, FakeHost catches its path, and rows() reads the first two columns back. The
 * book starts with a date row and a heading row and ends with the total, so the tests that set no
 * clock compare from index 2 on.
 */
#include "transfer/reports/ZipCounts.h"

#include "ReportFixture.h"
#include "WorkbookCheck.h"
#include "shared/frmMsg.h"

#include <gtest/gtest.h>

using namespace reportfx;

namespace {

// Members by company postal code; the home code is something else each time.
void members(FakeHost& host) {
    // Eight members: one null, two empty, 123-456 twice and three codes that occur once. The quote
    // in 12'3 would break SQL text put together without escaping. 우편번호2 is the same for everyone,
    // so a count over the wrong column would show as a single group.
    const QVariant codes[] = {QVariant(), u(""), u("123-456"), u("123456"), u("12"), u("123-456"), u("12'3"), u("")};
    qint64 n = 1;
    for (const QVariant& c : codes) fixture::addMember(gDbMember, n++, {{u("우편번호1"), c}, {u("우편번호2"), u("999-999")}});
    // The list shows one member only; the counts take the whole file.
    host.openList(u("SELECT * FROM 회원명부 WHERE codeman = 3"));
    host.list.MoveFirst();
}

QList<QStringList> rows(const xl::SheetReader& s) {
    QList<QStringList> out;
    for (int r = 1; r <= s.lastRow(); ++r) out << QStringList{s.text(r, 1), s.text(r, 2)};
    return out;
}

TEST(ZipCounts, PerWholeCodeNullFirstThenEmptyThenTheCodes) {
    FakeHost host;
    FixedClock clock(QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    members(host);
    mnuJipK1_Click(host);
    ASSERT_EQ(host.opened.size(), 1) << host.boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(rows(host.lastBook()),
              (QList<QStringList>{{u("작성일 : 2026-12-20"), u("")},
                                  {u("우편번호"), u("대상인원수")},
                                  {u(""), u("1")},
                                  {u(""), u("2")},
                                  {u("12"), u("1")},
                                  {u("12'3"), u("1")},
                                  {u("123-456"), u("2")},
                                  {u("123456"), u("1")},
                                  {u("총계 :"), u("8")}}));
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(frmMsg::loaded(), nullptr);
    // members() left the list on its first record, and the report must leave it there.
    EXPECT_EQ(host.list.AbsolutePosition(), 0);

    const QList<QStringList> lo = workbook::libreOfficeRows(host.opened.last());
    // Only the second reading needs LibreOffice, so the skip comes after the checks that run
    // everywhere.
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(lo.isEmpty()) << "LibreOffice ran but wrote nothing";
    EXPECT_EQ(lo[1], (QStringList{u("우편번호"), u("대상인원수")}));
    EXPECT_EQ(lo[6], (QStringList{u("123-456"), u("2")}));
    EXPECT_EQ(lo[8], (QStringList{u("총계 :"), u("8")}));
}

TEST(ZipCounts, PerFirstThreeCharactersTheHyphenatedAndThePlainCodeCountTogether) {
    FakeHost host;
    members(host);
    mnuJipK2_Click(host);
    const QList<QStringList> r = rows(host.lastBook());
    // 123-456 twice and 123456 once share their first three characters, which gives 3. 12'3 is cut
    // to 12' and stays apart from 12.
    EXPECT_EQ(r.mid(2), (QList<QStringList>{{u(""), u("1")},
                                            {u(""), u("2")},
                                            {u("12"), u("1")},
                                            {u("12'"), u("1")},
                                            {u("123"), u("3")},
                                            {u("총계 :"), u("8")}}));
}

TEST(ZipCounts, AnEmptyFileGivesAnEmptyTotalAndLargeCountsAreGrouped) {
    FakeHost host;
    host.openList();
    mnuJipK1_Click(host);
    // With no members the total cell is blank, not 0.
    EXPECT_EQ(rows(host.lastBook()).mid(2), (QList<QStringList>{{u("총계 :"), u("")}}));

    // Puts the 1,200 inserts into one commit; the number is large enough to need a thousands
    // separator.
    dao::Transaction t(gDbMember);
    for (qint64 n = 1; n <= 1200; ++n) fixture::addMember(gDbMember, n, {{u("우편번호1"), u("04500")}});
    t.commit();
    mnuJipK1_Click(host);
    EXPECT_EQ(rows(host.lastBook()).mid(2),
              (QList<QStringList>{{u("04500"), u("1,200")}, {u("총계 :"), u("1,200")}}));
}

}  // namespace
