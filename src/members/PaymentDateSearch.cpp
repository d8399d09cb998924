/*
 * Builds and runs the search for members with a payment between two dates. run() parks the payment
 * condition in a free slot of gFindCond, joins the stacked slots into one condition text and asks
 * first whether a row exists. Only then is the list opened, the slots emptied and the list handed
 * to the host. The query builders just paste text, so the bound values must keep the order of the
 * question marks in that text.
 */
#include "members/PaymentDateSearch.h"

#include "members/MemberDb.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/MemberState.h"

#include <QRegularExpression>

namespace PaymentDateSearch {

namespace {
// Ends inside an open where clause, so what is appended must go on with "and".
const QString kJoin = QStringLiteral(" from [회원명부], [금액] where [회원명부].codeman = [금액].회원번호 ");
const QString kMembers = QStringLiteral("[회원명부].*");

QString dashed(QString date) { return date.replace(u'.', u'-'); }
}  // namespace

// From "2003.01.01" the second pair starts at "2003-01-01", so dates stored in either notation are
// found.
SqlCond paymentCondition(const QString& from, const QString& to) {
    const QVariantList values{from, to, dashed(from), dashed(to)};
    // Any date at or after a non-empty start is itself non-empty, so the
    // term that lets each range use the dated rows' index changes nothing.
    if (from.isEmpty())
        return {QStringLiteral(" and  (납입날짜 >= ? and 납입날짜 <= ? or 납입날짜 >= ? and 납입날짜 <= ?) "), values};
    // Each range once over each dated-rows index.
    QStringList terms;
    QVariantList bound;
    // Text and values grow in the same loop, two values for two marks: range 0 binds values[0] and
    // [1], range 1 binds [2] and [3].
    for (int range = 0; range < 2; ++range)
        for (const QString& dated : MemberDb::datedRows()) {
            terms << QStringLiteral("%1 and 납입날짜 >= ? and 납입날짜 <= ?").arg(dated);
            bound << values[2 * range] << values[2 * range + 1];
        }
    return {QStringLiteral(" and  (%1) ").arg(terms.join(QStringLiteral(" or "))), bound};
}

SqlCond joinedConditions() {
    static const QRegularExpression where(QStringLiteral("^(\\s*)where\\b"), QRegularExpression::CaseInsensitiveOption);
    SqlCond all = FindStack::stacked();
    // kJoin has already opened the clause. The pattern is anchored at the start, so a "where"
    // further inside, as in a subquery, stays.
    all.text.replace(where, QStringLiteral("\\1and"));
    return all;
}

QString existenceQuery(const QString& conditions) {
    return QStringLiteral("Select distinct [회원명부].*") + kJoin + conditions;
}

// A member with three payments in the range gives three rows per payment, but one in the distinct
// form.
QString innerQuery(const QString& conditions, bool perPayment) {
    return (perPayment ? QStringLiteral("Select  [회원명부].codeman,[금액].년도 as year, [금액].월 as month")
                       : QStringLiteral("Select distinct [회원명부].codeman")) +
           kJoin + conditions;
}

QString listQuery(const QString& inner, bool perPayment, const QString& order) {
    // Either form reads the member table's own rows, so the list stays editable.
    if (!perPayment)
        return QStringLiteral("Select [회원명부].* from [회원명부] where [회원명부].codeman in (") + inner + QStringLiteral(") ") + order;
    return QStringLiteral("Select [회원명부].* from [회원명부], (") + inner +
           QStringLiteral(") b where [회원명부].codeman = b.codeman ") + order;
}

QString paymentsQuery(const QString& list) {
    QString out = list;
    // Only the per-payment list has the alias b that these columns need.
    return out.replace(kMembers, QStringLiteral("[회원명부].*,b.year, b.month"));
}

FindStack::Outcome run(FindStack::Host& host, const Marks& marks, const QString& from, const QString& to,
                       bool perPayment) {
    const int slot = FindStack::freeSlot();
    if (slot < 0) {
        FindStack::full();
        return FindStack::Outcome::Full;
    }
    // Taken before the slot is filled, so a failed list puts the stack back without this search.
    const auto before = gFindCond;
    gFindCond[slot] = paymentCondition(from, to);
    const SqlCond conditions = joinedConditions();
    const auto noMatch = [] {
        FindStack::noMatch();
        return FindStack::Outcome::NoMatch;
    };
    try {
        // Whether the existence query has a row; the engine stops at the first.
        const QString exists = QStringLiteral("Select exists (") + existenceQuery(conditions.text) + u')';
        if (!gDbMember.Scalar(exists, conditions.values).toBool()) return noMatch();
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Top"), QStringLiteral("gLblDate_MouseDown"), e);
        return noMatch();
    }
    const QString list = listQuery(innerQuery(conditions.text, perPayment), perPayment, host.listOrder());
    try {
        // Opened before gSql, the mark and the slots change: a query that fails here leaves them
        // alone.
        dao::Recordset rs = gDbMember.OpenRecordset(list, dao::RecordsetType::Dynaset, conditions.values);
        gSql = list;
        gSqlValues = conditions.values;
        marks.markDateResult();
        gFindCond = {};
        if (perPayment) marks.keepPayments({paymentsQuery(list), conditions.values});
        host.showSearchList(std::move(rs));
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Top"), QStringLiteral("gLblDate_MouseDown"), e);
        gFindCond = before;
        ui::info(errInfoOf(e).description, gAppTitle);
        return FindStack::Outcome::Failed;
    }
    return FindStack::Outcome::Shown;
}

}  // namespace PaymentDateSearch
