#include "dues/DuesSearch.h"

#include <cstdlib>

namespace DuesSearch {

namespace {

// The hand-over values are whole numbers written as text.
int number(const QString& text) { return text.trimmed().toInt(); }

// The list stays a list of member rows, so it can be edited: the dues rows
// only choose which members it holds.
const QString kFrom = QStringLiteral("Select * from 회원명부 ");
const QString kMembersWith = QStringLiteral(" 회원명부.codeman in (select 금액.회원번호 from 금액 where ");
const QString kPaid = QStringLiteral(" and 금액.금액 <> 0 and 금액.납입여부 = ?)");

}  // namespace

QString modeTag(Command c) {
    switch (c) {
    case Command::Mi: return QStringLiteral("0");
    case Command::Na: return QStringLiteral("1");
    case Command::Nap: break;
    }
    return {};
}

Sql joinConditions(const QVector<Sql>& stored) {
    Sql joined;
    for (const Sql& s : stored) {
        if (s.text.isEmpty()) break;
        joined.text += s.text;
        joined.values += s.values;
    }
    return joined;
}

QString yearMonthKey(const QString& year, int month0) {
    // Two digits as the engine's format(x,'00') writes them, sign first.
    const QString digits = QString::number(std::abs(month0)).rightJustified(2, u'0');
    return year + (month0 < 0 ? QStringLiteral("-") : QString()) + digits;
}

Queries build(Command c, const Choice& choice, const QString& workYear, const QVector<Sql>& conditions,
              const QString& sort) {
    Queries q;
    q.joined = joinConditions(conditions);
    const QString w = q.joined.text.isEmpty() ? QStringLiteral(" where ") : q.joined.text + QStringLiteral(" and ");
    const int month0 = number(choice.findFrom) - 1;
    const int paid = c == Command::Mi ? 0 : c == Command::Na ? 1 : number(choice.findMode);

    Sql month;
    month.text = kFrom + w + kMembersWith + QStringLiteral("금액.년도 = ? and 금액.월 = ?") + kPaid;
    month.values = q.joined.values;
    month.values << qlonglong(number(workYear)) << qlonglong(month0) << qlonglong(paid);

    if (c == Command::Nap) {
        q.test = month;
        q.list = {month.text + u' ' + sort, month.values};
    } else if (c == Command::Mi && choice.findTo == QLatin1String("1")) {
        // Every month of earlier years and this year's up to the one chosen.
        Sql upTo;
        upTo.text = kFrom + w + kMembersWith +
                    QStringLiteral("(금액.년도 < ? or (금액.년도 = ? and 금액.월 <= ?))") + kPaid + u' ';
        upTo.values = q.joined.values;
        const qlonglong year = number(workYear);
        upTo.values << year << year << qlonglong(month0) << qlonglong(paid);
        q.test = upTo;
        q.list = {upTo.text + u' ', upTo.values};
    } else {
        q.test = {month.text + u' ' + sort, month.values};
        q.list = {q.test.text + u' ', month.values};
    }
    return q;
}

}  // namespace DuesSearch
