#include "dues/DuesSearch.h"
#include "dues/DuesRows.h"

#include "DuesFixture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace duesfx;
using DuesSearch::Command;

namespace {

QStringList run(dao::Database& db, const DuesSearch::Sql& q) {
    dao::Recordset rs = db.OpenRecordset(q.text, dao::RecordsetType::Dynaset, q.values);
    return names(rs);
}

const QString kSort = u("order by 성명 desc");

TEST(DuesSearch, ModeTagsOfTheThreeButtons) {
    EXPECT_EQ(DuesSearch::modeTag(Command::Nap), QString());
    EXPECT_EQ(DuesSearch::modeTag(Command::Mi), u("0"));
    EXPECT_EQ(DuesSearch::modeTag(Command::Na), u("1"));
}

TEST(DuesSearch, YearMonthKeyHasTwoDigitZeroBasedMonth) {
    EXPECT_EQ(DuesSearch::yearMonthKey(u("2024"), 0), u("202400"));
    EXPECT_EQ(DuesSearch::yearMonthKey(u("2024"), 11), u("202411"));
}

TEST(DuesSearch, FindsMembersByMonthAndPaidState) {
    TempHome home;
    dao::Database db = make(home.file("Member.mdb"));
    struct Case {
        Command c;
        const char* from;
        const char* to;
        const char* mode;
        QStringList test;  // what the test for an empty result finds
        QStringList list;  // the list, in its order
    };
    const Case cases[] = {
        // January is month 0; zero amounts and members without a row are in neither list.
        {Command::Nap, "1", "0", "0", {u("가")}, {u("가")}},
        {Command::Nap, "1", "0", "1", {u("나"), u("마")}, {u("마"), u("나")}},
        // "검색" searches the single month even with the box ticked.
        {Command::Nap, "1", "1", "0", {u("가")}, {u("가")}},
        {Command::Mi, "1", "0", "0", {u("가")}, {u("가")}},
        {Command::Na, "1", "0", "1", {u("마"), u("나")}, {u("마"), u("나")}},
        // "미납자" takes unpaid whatever mode the hand-over holds; "납입자" paid.
        {Command::Mi, "4", "0", "1", {u("가")}, {u("가")}},
        {Command::Na, "1", "0", "0", {u("마"), u("나")}, {u("마"), u("나")}},
        // Up to March: every unpaid row of earlier years and of this year up to March.
        {Command::Mi, "3", "1", "0", {u("가"), u("마"), u("바")}, {u("가"), u("마"), u("바")}},
        // Up to January: "00" keeps February's and later rows out.
        {Command::Mi, "1", "1", "0", {u("가"), u("마")}, {u("가"), u("마")}},
        // A month typed instead of chosen ("0") finds nobody in the month form.
        {Command::Nap, "0", "0", "0", {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(int(k.c)).arg(k.from, k.to, k.mode).toStdString());
        const auto q = DuesSearch::build(k.c, {u(k.from), u(k.to), u(k.mode)}, u("2024"), {}, kSort);
        // The test query has no set order; nor has the up-to list.
        QStringList found = run(db, q.test), expected = k.test;
        found.sort();
        expected.sort();
        EXPECT_EQ(found, expected);
        QStringList list = run(db, q.list);
        if (k.c == Command::Mi && QString(k.to) == u("1")) list.sort();
        EXPECT_EQ(list, k.list);
    }
}

TEST(DuesSearch, UpToFormListsEachMemberOnceWithoutOrdering) {
    TempHome home;
    dao::Database db = make(home.file("Member.mdb"));
    const auto q = DuesSearch::build(Command::Mi, {u("12"), u("1"), u("0")}, u("2024"), {}, kSort);
    EXPECT_FALSE(q.list.text.contains(kSort));
    QStringList list = run(db, q.list);
    list.sort();
    EXPECT_EQ(list, (QStringList{u("가"), u("마"), u("바")}));  // 가 owes two months, listed once
}

TEST(DuesSearch, ValuesAreBoundAndNeverInTheText) {
    const auto month = DuesSearch::build(Command::Na, {u("7"), u("0"), u("1")}, u("2031"), {}, kSort);
    EXPECT_FALSE(month.test.text.contains(u("2031")));
    EXPECT_EQ(month.test.values, (QVariantList{2031, 6, 1}));
    const auto upTo = DuesSearch::build(Command::Mi, {u("7"), u("1"), u("0")}, u("2031"), {}, kSort);
    EXPECT_FALSE(upTo.test.text.contains(u("2031")));
    EXPECT_EQ(upTo.test.values, (QVariantList{2031, 2031, 6, 0}));
}

TEST(DuesSearch, EveryListIsOneOfMemberRowsThatCanBeEdited) {
    TempHome home;
    dao::Database db = make(home.file("Member.mdb"));
    QVector<DuesSearch::Sql> stored(10);
    stored[0] = {u(" where 회원명부.그룹 = ?"), {u("2")}};
    for (const QVector<DuesSearch::Sql>& conditions : {QVector<DuesSearch::Sql>{}, stored}) {
        for (const DuesSearch::Choice& choice : {DuesSearch::Choice{u("1"), u("0"), u("1")},
                                                 DuesSearch::Choice{u("3"), u("1"), u("0")}}) {
            for (Command c : {Command::Nap, Command::Mi, Command::Na}) {
                const auto q = DuesSearch::build(c, choice, u("2024"), conditions, kSort);
                for (const DuesSearch::Sql& sql : {q.test, q.list}) {
                    dao::Recordset rs = db.OpenRecordset(sql.text, dao::RecordsetType::Dynaset, sql.values);
                    EXPECT_TRUE(rs.Updatable()) << sql.text.toStdString();
                }
            }
        }
    }
}

TEST(DuesSearch, AnIndexServesTheDuesRowsOfEverySearch) {
    TempHome home;
    dao::Database db = make(home.file("Member.mdb"));
    for (Command c : {Command::Nap, Command::Mi, Command::Na}) {
        for (const char* upTo : {"0", "1"}) {
            const auto q = DuesSearch::build(c, {u("3"), u(upTo), u("0")}, u("2024"), {}, kSort);
            dao::Recordset plan = db.OpenRecordset(QStringLiteral("EXPLAIN QUERY PLAN ") + q.list.text,
                                                   dao::RecordsetType::Snapshot, q.list.values);
            QStringList steps;
            for (; !plan.isEOF(); plan.MoveNext()) steps << plan.Value(QStringLiteral("detail")).toString();
            const QString all = steps.join(u'|');
            EXPECT_FALSE(all.contains(u("SCAN 금액"))) << all.toStdString();
            EXPECT_TRUE(all.contains(u("금액.납입검색"))) << all.toStdString();
        }
    }
    // A member's balance, read at every record move, goes straight to the member's rows.
    dao::Recordset plan = db.OpenRecordset(QStringLiteral("EXPLAIN QUERY PLAN ") + DuesRows::unpaidSql(),
                                           dao::RecordsetType::Snapshot, {1000000});
    EXPECT_TRUE(plan.Value(QStringLiteral("detail")).toString().contains(u("회원번호=?")))
        << plan.Value(QStringLiteral("detail")).toString().toStdString();
}

TEST(DuesSearch, StoredConditionsNarrowUpToTheFirstEmptySlot) {
    TempHome home;
    dao::Database db = make(home.file("Member.mdb"));
    QVector<DuesSearch::Sql> stored(10);
    stored[0] = {u(" where 회원명부.그룹 = ?"), {u("2")}};
    stored[1] = {u(" and 회원명부.성명 <> ?"), {u("나")}};
    stored[3] = {u(" and 1 = 0"), {}};  // after an empty slot: not part of the list
    const auto q = DuesSearch::build(Command::Na, {u("1"), u("0"), u("1")}, u("2024"), stored, kSort);
    EXPECT_EQ(q.joined.text, u(" where 회원명부.그룹 = ? and 회원명부.성명 <> ?"));
    EXPECT_EQ(q.joined.values, (QVariantList{u("2"), u("나")}));
    EXPECT_EQ(run(db, q.list), QStringList{u("마")});
    const auto upTo = DuesSearch::build(Command::Mi, {u("1"), u("1"), u("0")}, u("2024"), stored, kSort);
    EXPECT_EQ(run(db, upTo.list), QStringList{u("마")});
}

}  // namespace
