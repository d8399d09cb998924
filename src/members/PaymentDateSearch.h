#pragma once
// The members who paid within a range of dates: the month captions and the
// "찾기" button of the dues panel. The range goes into the first free slot of
// the stack beside the stored conditions; the result is not stacked.
#include "members/FindConditions.h"

#include <QString>
#include <functional>

namespace PaymentDateSearch {

// The payment condition, both ends also with "-" for "." (older imports).
SqlCond paymentCondition(const QString& from, const QString& to);
// The slots in use, joined for a join of 회원명부 and 금액: slot 0's leading
// "where" (any letter case) made "and".
SqlCond joinedConditions();

// The queries over the joined conditions; perPayment lists a member once
// for every payment in the range.
QString existenceQuery(const QString& conditions);
QString innerQuery(const QString& conditions, bool perPayment);
QString listQuery(const QString& inner, bool perPayment, const QString& order);
// The list with each payment's year and month.
QString paymentsQuery(const QString& list);

// What the search hands back besides the list: the query of the payments of
// a per-payment result (each listed row with its year and month, for the
// payment-history export; opened when it is first read) and the list mark
// "날짜로검색".
struct Marks {
    std::function<void(const SqlCond& payments)> keepPayments;
    std::function<void()> markDateResult;
};

// The search for gFindFrom..gFindTo. All ten slots in use: the stack's
// message, nothing changes. No member: "일치되는 데이타가 없습니다." and the
// restore. A list that cannot be opened: reported, and the list, the stack
// and the mark stay as they were. Shown: the stack emptied, the list marked.
FindStack::Outcome run(FindStack::Host& host, const Marks& marks, const QString& from, const QString& to,
                       bool perPayment);

}  // namespace PaymentDateSearch
