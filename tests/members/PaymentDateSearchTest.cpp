/*
 * Runs the search for members by payment date against a real member file and checks the list, the
 * messages and the SQL it leaves behind. The fixture is itself the host of the search: run() reads
 * the sort order from it and hands the opened list to showSearchList, which records the names. The
 * Marks callbacks keep the payments found and count the finished searches. The condition stack,
 * the list's SQL and the database are globals shared with the search, so the destructor empties
 * the stack and closes the file.
 */
#include "members/PaymentDateSearch.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "shared/MemberState.h"

#include <gtest/gtest.h>

namespace {

using FindStack::Outcome;

// Members 1..4: 1 paid three times in March 2024 (first day, dashed, last
// day), 2 only outside the range and once without a date, 3 once in range,
// 4 never.
struct PayDates : ::testing::Test, FindStack::Host {
    TempHome home;
    ScriptedUi ui;
    // A member rather than a constant, so that a test can swap in an order that fails when the
    // list is opened.
    QString sSort = QStringLiteral("Order By 회원명부.성명 Asc, 회원명부.전화1");
    // One entry for each list shown, with the names in list order; it stays empty when a search
    // ends without a list.
    std::vector<QStringList> shown;
    bool updatable = false;
    dao::Recordset payments;
    int marked = 0;
    // The first callback opens the query it is given with its bound values and keeps the result in
    // payments; the second only counts, so a test can tell whether a search got as far as marking.
    PaymentDateSearch::Marks marks{[this](const SqlCond& q) {
                                       payments = gDbMember.OpenRecordset(q.text, dao::RecordsetType::Dynaset, q.values);
                                   },
                                   [this] { ++marked; }};

    PayDates() {
        fixture::openMemberFolder(home.file(QString()));
        const char* names[] = {"가", "나", "다", "라"};
        for (int i = 0; i < 4; ++i) fixture::addMember(gDbMember, i + 1, {{"성명", QString::fromUtf8(names[i])}});
        // The month argument counts from 0, and the date is independent of it. Member 3 below owes
        // for December 2023 (month 11) but paid in March 2024, so a search by month instead of
        // payment date would miss that row.
        fixture::addDues(gDbMember, 1, 2024, 0, 100, 1, QStringLiteral("2024.03.01"));
        fixture::addDues(gDbMember, 1, 2024, 1, 100, 1, QStringLiteral("2024-03-15"));
        fixture::addDues(gDbMember, 1, 2024, 2, 100, 1, QStringLiteral("2024.03.31"));
        fixture::addDues(gDbMember, 2, 2024, 0, 100, 1, QStringLiteral("2024.04.01"));
        fixture::addDues(gDbMember, 2, 2024, 1, 100, 0, QString());
        fixture::addDues(gDbMember, 3, 2023, 11, 100, 1, QStringLiteral("2024.03.10"));
    }
    ~PayDates() override {
        // These stacks are global: conditions left here would narrow the searches of the next
        // test.
        gFindCond = {};
        gFindCondOld = {};
        payments.Close();
        gDbMember.Close();
    }
    const QString& listOrder() const override { return sSort; }
    void showSearchList(dao::Recordset rs) override {
        // Taken before the loop, which walks the record set to its end to collect the names.
        updatable = rs.Updatable();
        QStringList names;
        for (; !rs.isEOF(); rs.MoveNext()) names << rs.Value(QStringLiteral("성명")).toString();
        shown.push_back(names);
    }
    Outcome search(bool perPayment, const char* from = "2024.03.01", const char* to = "2024.03.31") {
        return PaymentDateSearch::run(*this, marks, QString::fromUtf8(from), QString::fromUtf8(to), perPayment);
    }
};

TEST_F(PayDates, AMemberIsListedOnceOrForEveryPaymentAndBothListsStayEditable) {
    for (bool perPayment : {false, true}) {
        SCOPED_TRACE(perPayment);
        shown.clear();
        // Starts both rounds from an empty condition stack, so the second search is not narrowed
        // by the first.
        FindStack::saveAndClear();
        ASSERT_EQ(search(perPayment), Outcome::Shown) << ui.texts().join(u'|').toStdString();
        ASSERT_EQ(shown.size(), 1u);
        // Member 1 has three payments in the range, so 가 appears three times in the per-payment
        // list and once otherwise; member 3 has one payment and appears once either way.
        EXPECT_EQ(shown[0], perPayment ? QStringList({"가", "가", "가", "다"}) : QStringList({"가", "다"}));
        EXPECT_TRUE(updatable);
        // A search that was shown puts no condition of its own into the stack.
        for (const SqlCond& c : gFindCond) EXPECT_TRUE(c.text.isEmpty());
        // The counter is not reset between the rounds: 1 after the first and 2 after the second
        // means one mark for each search, whichever kind it was.
        EXPECT_EQ(marked, perPayment ? 2 : 1);
        EXPECT_TRUE(ui.shown.empty());
        // A listed member is written through the list itself.
        dao::Recordset list = gDbMember.OpenRecordset(gSql, dao::RecordsetType::Dynaset, gSqlValues);
        // The search left its list in gSql and gSqlValues. The sort by name puts 가 first, so this
        // edit lands on codeman 1, which the query below reads back.
        list.Edit();
        list.setValue(QStringLiteral("비고1"), perPayment ? QStringLiteral("each") : QStringLiteral("once"));
        list.Update();
        EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 비고1 FROM 회원명부 WHERE codeman = 1")).toString(),
                  perPayment ? QStringLiteral("each") : QStringLiteral("once"));
    }
    // The payments of the per-payment result with their years and months.
    QStringList rows;
    for (payments.MoveFirst(); !payments.isEOF(); payments.MoveNext())
        rows << QStringLiteral("%1 %2/%3")
                    .arg(payments.Value(QStringLiteral("codeman")).toString(), payments.Value(QStringLiteral("Year")).toString(),
                         payments.Value(QStringLiteral("Month")).toString());
    // The order of the payments is not under test, so the rows are compared as sorted text.
    rows.sort();
    EXPECT_EQ(rows, QStringList({"1 2024/0", "1 2024/1", "1 2024/2", "3 2023/11"}));
}

TEST_F(PayDates, StoredConditionsNarrowTheRangeWithTheirWhereMadeAnd) {
    // The first stored condition opens with its own where, in whatever letter case. The search's
    // query already has a where for the join, so that word must become and, or the statement would
    // have two.
    for (const char* head : {" where ", " WHERE ", " Where "}) {
        SCOPED_TRACE(head);
        shown.clear();
        gFindCond = {};
        gFindCond[0] = {QString::fromUtf8(head) + QStringLiteral("(성명 <> ?) "), {QStringLiteral("가")}};
        gFindCond[1] = {QStringLiteral(" and (성명 <> ?) "), {QStringLiteral("라")}};
        gFindCondOld = gFindCond;
        EXPECT_EQ(PaymentDateSearch::joinedConditions().text.left(6), QStringLiteral(" and ("));
        ASSERT_EQ(search(false), Outcome::Shown);
        // 가 and 라 are shut out by the stored conditions and 나 paid outside the range, which leaves
        // 다.
        EXPECT_EQ(shown[0], QStringList({"다"}));
        // The range is written out four times: the dotted and the dashed form of the dates, each
        // for rows whose paid state is not 0 and for rows where it is 0. The plus sign before the
        // column keeps SQLite from using an index on it for that term.
        EXPECT_EQ(gSql, QStringLiteral("Select [회원명부].* from [회원명부] where [회원명부].codeman in (Select distinct "
                                       "[회원명부].codeman from [회원명부], [금액] where [회원명부].codeman = [금액].회원번호  and "
                                       "(성명 <> ?)  and (성명 <> ?)  and  ("
                                       "납입날짜 <> '' AND 납입여부 IS NOT 0 and 납입날짜 >= ? and 납입날짜 <= ? or "
                                       "납입날짜 <> '' AND +납입여부 = 0 and 납입날짜 >= ? and 납입날짜 <= ? or "
                                       "납입날짜 <> '' AND 납입여부 IS NOT 0 and 납입날짜 >= ? and 납입날짜 <= ? or "
                                       "납입날짜 <> '' AND +납입여부 = 0 and 납입날짜 >= ? and 납입날짜 <= ?) ) ") + sSort);
        // The values must follow the question marks: the two names of the stored conditions first,
        // then from and to for the four branches, dotted twice and dashed twice, ten in all.
        EXPECT_EQ(gSqlValues, QVariantList({"가", "라", "2024.03.01", "2024.03.31", "2024.03.01", "2024.03.31",
                                            "2024-03-01", "2024-03-31", "2024-03-01", "2024-03-31"}));
    }
}

TEST_F(PayDates, AnUnpaidRowWithADateIsFoundAndAnEmptyStartStillFindsEmptyDates) {
    fixture::addDues(gDbMember, 4, 2024, 0, 100, 0, QStringLiteral("2024.03.20"));
    fixture::addDues(gDbMember, 4, 2024, 1, 100, 0, QStringLiteral(""));
    const struct {
        const char *from, *to;
        QStringList names;
    // From an empty start an empty date is in range too (나, 라), and a dashed date sorts before any dotted one (가).
    } cases[] = {{"2024.03.01", "2024.03.31", {"가", "다", "라"}}, {"", "2024.02.28", {"가", "나", "라"}}};
    // Dates are compared as text, character by character. The dash (0x2D) comes before the point
    // (0x2E), so 2024-03-15 is less than 2024.02.28 and brings 가 into the second result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        shown.clear();
        ASSERT_EQ(search(false, c.from, c.to), Outcome::Shown);
        EXPECT_EQ(shown[0], c.names);
    }
}

TEST_F(PayDates, ARowPaidAsAnotherProgramMarksItIsFound) {
    // Jet's True (-1) and an empty paid state are neither paid (1) nor unpaid (0).
    fixture::addMember(gDbMember, 5, {{"성명", QStringLiteral("마")}});
    fixture::addMember(gDbMember, 6, {{"성명", QStringLiteral("바")}});
    fixture::addDues(gDbMember, 5, 2024, 0, 100, -1, QStringLiteral("2024.03.05"));
    // In SQLite, NULL IS NOT 0 is true while NULL <> 0 is not, so only the first form finds this
    // row. Its date is dashed, so it also goes through the dashed branch.
    gDbMember.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (6, 2024, 0, 100, NULL, '2024-03-07')"));
    ASSERT_EQ(search(false), Outcome::Shown);
    EXPECT_EQ(shown[0], QStringList({"가", "다", "마", "바"}));
}

TEST_F(PayDates, NoPaymentFullStackAndAListThatCannotOpen) {
    // No payment in the range: the message and the stack of the dialog.
    gFindCond[0] = {QStringLiteral(" where (성명 = ?) "), {QStringLiteral("가")}};
    gFindCondOld = gFindCond;
    EXPECT_EQ(search(true, "2025.01.01", "2025.12.31"), Outcome::NoMatch);
    EXPECT_EQ(ui.texts(), QStringList({"일치되는 데이타가 없습니다."}));
    // A search without a match adds nothing behind the condition that was already there.
    EXPECT_TRUE(gFindCond[1].text.isEmpty());
    EXPECT_TRUE(shown.empty());
    // All ten slots in use: the stack's own message, nothing changes.
    ui.shown.clear();
    // Only the first slot opens with where and the other nine with and, the shape the stack has in
    // use.
    for (int i = 0; i < 10; ++i) gFindCond[i] = {i ? QStringLiteral(" and (1 = 1) ") : QStringLiteral(" where (1 = 1) "), {}};
    const auto full = gFindCond;
    EXPECT_EQ(search(false), Outcome::Full);
    EXPECT_EQ(ui.texts(), QStringList({"검색 조건은 10개까지만 가능합니다."}));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(gFindCond[i].text, full[i].text);
    // A list that cannot be opened is reported; list, stack and mark stay.
    ui.shown.clear();
    gFindCond = {};
    gFindCond[0] = {QStringLiteral(" where (성명 <> ?) "), {QStringLiteral("x")}};
    // The stored condition matches members with payments in the range, so the search has something
    // to show; the unknown sort column is what makes opening the list fail.
    sSort = QStringLiteral("Order By 없는열");
    EXPECT_EQ(search(false), Outcome::Failed);
    EXPECT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(gFindCond[0].values, QVariantList({"x"}));
    EXPECT_TRUE(gFindCond[1].text.isEmpty());
    EXPECT_EQ(marked, 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(PayDates, AnIndexServesEveryQueryOfTheSearch) {
    // The stored condition comes before the range in the text, so its value has to come first in
    // the list of values too.
    const SqlCond c{QStringLiteral(" and (성명 <> ?) ") + PaymentDateSearch::paymentCondition("2024.03.01", "2024.03.31").text,
                    QVariantList{QStringLiteral("x")} +
                        PaymentDateSearch::paymentCondition("2024.03.01", "2024.03.31").values};
    for (bool perPayment : {false, true}) {
        const QString inner = PaymentDateSearch::innerQuery(c.text, perPayment);
        const QString list = PaymentDateSearch::listQuery(inner, perPayment, sSort);
        // The queries are built from one another: the inner query goes into the list, and the list
        // into the payments query. All of them therefore take the same bound values.
        QStringList queries{PaymentDateSearch::existenceQuery(c.text), inner, list};
        if (perPayment) queries << PaymentDateSearch::paymentsQuery(list);
        for (const QString& q : queries) {
            dao::Recordset plan = gDbMember.OpenRecordset(QStringLiteral("EXPLAIN QUERY PLAN ") + q, dao::RecordsetType::Snapshot, c.values);
            QStringList steps;
            for (; !plan.isEOF(); plan.MoveNext()) steps << plan.Value(QStringLiteral("detail")).toString();
            const QString all = steps.join(u'|');
            // SQLite reports a step that reads a whole table or index as SCAN and one that looks
            // rows up as SEARCH, so this text would mean reading all the dues.
            EXPECT_FALSE(all.contains(QStringLiteral("SCAN 금액"))) << all.toStdString();
            // Every unpaid row is in the paid-state index: through it the search reads them all.
            EXPECT_FALSE(all.contains(QStringLiteral("금액.납입검색"))) << all.toStdString();
        }
    }
}

}  // namespace
