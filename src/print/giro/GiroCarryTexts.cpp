/*
 * Gives the text of one carry-over item for one slip. value tries the item names in turn and
 * returns none for an item it does not know. Most texts come from the helpers of the single slips,
 * called with the slip's own year and month or with the settings. Costly readings are kept where
 * they can be shared: unpaid months in the member state, their cut in the slip, and totals over
 * every member in a map by month.
 */
#include "print/giro/GiroCarryTexts.h"

#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "print/giro/GiroAddressItems.h"
#include "print/giro/GiroDates.h"
#include "print/giro/GiroNumberItems.h"
#include "print/giro/GiroPeriodItems.h"
#include "print/giro/GiroTotalItems.h"
#include "print/giro/GiroUnpaidItems.h"
#include "print/giro/GiroZipItems.h"
#include "shared/AccountLists.h"
#include "shared/Gm.h"

namespace GiroCarryTexts {

using GiroCarryValues::Settings;

namespace {

constexpr int kTotalWidth = 15;

// Serves the five unpaid-month items from two lists: months before the slip's own, and months up
// to and including it. Any other item gives none, so value can go on trying.
std::optional<QString> unpaid(const QString& item, dao::Database& db, const GiroCarryValues::Slip& slip,
                              const GiroCarryValues::MemberState& member) {
    const bool before = item == QStringLiteral("미납월분") || item == QStringLiteral("미납월수");
    const bool upTo = item == QStringLiteral("미납포함월분") || item == QStringLiteral("미납포함월수") ||
                      item == QStringLiteral("미납포함월분기간");
    if (!before && !upTo) return std::nullopt;
    // A reference to the slip's own cache, so filling read below also serves the slip's other
    // items of the same kind.
    std::optional<QVector<GiroDues::Row>>& read = upTo ? slip.unpaidUpTo : slip.unpaidBefore;
    if (!read) {
        // The database is asked once a member; each slip then cuts that list at its own month.
        if (!member.unpaidMonths) member.unpaidMonths = GiroDues::unpaidMonthsKeyed(db, slip.member.codeman());
        read = GiroDues::cutAt(*member.unpaidMonths, GiroDues::key(slip.year, slip.month), upTo);
    }
    const QVector<GiroDues::Row>& rows = *read;
    // The names ending in "월수" ask for the number of months, the others for the months themselves.
    if (item.endsWith(QStringLiteral("월수"))) return QString::number(rows.size());
    if (item == QStringLiteral("미납포함월분기간")) return GiroUnpaidItems::range(rows);
    return GiroUnpaidItems::monthList(rows);
}

std::optional<QString> addressAndName(const QString& item, const GiroMember& m) {
    if (item == QStringLiteral("성명 & 존칭")) return GiroAddressItems::nameWithHonor(m);
    // Must precede fitted, which would take "회사명(창봉투)" for a bracketed width. Home delivery gives
    // an empty text rather than none, so the item still counts as answered.
    if (item == QStringLiteral("회사명(창봉투)")) return GiroAddressItems::windowCompany(m).value_or(QString());
    if (item == QStringLiteral("주소1 & 주소2")) return GiroAddressItems::address(m);
    if (item == QStringLiteral("주소1")) return GiroAddressItems::addressFirst(m);
    if (item == QStringLiteral("주소2")) return GiroAddressItems::addressSecond(m);
    // Only the text is used here; the width is dropped.
    if (const auto f = GiroAddressItems::fitted(item, m)) return f->text;
    if (item == QStringLiteral("회사명")) return GiroZipItems::company(m).value_or(QString());
    return std::nullopt;
}

}  // namespace

// Reads the due setting in three ways: up to two bytes are a day of the slip's month, "말일" is that
// month's last day, and anything else is printed as typed. With the working-date switch on, the
// member's first counted month is due seven days after the working date, whatever day was typed.
QString dueDate(const QString& t, int year, int month, int monthCounter, const Settings& s) {
    if (Gm::LenH(t) <= 2) {
        if (AccountLists::on(AccountLists::Switch::GiroDueFromWorkingDate, s.userId, s.organisation) &&
            monthCounter == 1)
            return GiroDates::text(s.workingDate.addDays(7));
        const int day = text::CLng(text::Val(t));
        const bool weekLater = AccountLists::on(AccountLists::Switch::GiroDueWeekLater, s.userId, s.organisation);
        // month counts from 0, hence the + 1. A week later can pass the month's end: day 28
        // becomes 35, which build has to carry into the next month.
        return GiroDates::text(GiroDates::build(year, month + 1, weekLater ? day + 7 : day));
    }
    // Day 0 of the following month is the last day of this one: for January (month 0) that is day
    // 0 of month 2, 31 January.
    if (Gm::Trim(t) == QStringLiteral("말일")) return GiroDates::text(GiroDates::build(year, month + 2, 0));
    return t;
}

// Splits one amount between two publications. A member in the group for both has half under each,
// so 15000 shows 7500 twice; a member of one group has the full amount there and ten blanks under
// the other. A Null amount leaves blanks in either case.
QString publicationAmount(const QString& group, bool second, const QVariant& amount, bool comma) {
    const AccountLists::PublicationGroups& g = AccountLists::publicationGroups();
    const QString pattern = comma ? QStringLiteral("##,###,##0") : QStringLiteral("#######0");
    QString t;
    if (!amount.isNull()) {
        if (group == g.both) t = text::Format(amount.toDouble() / 2, pattern);
        else if (group == (second ? g.second : g.first)) t = text::Format(amount.toDouble(), pattern);
    }
    return text::alignRight(t, 10);
}

std::optional<QString> value(const QString& item, dao::Database& db, const GiroCarryValues::Slip& slip,
                             const GiroCarryValues::MemberState& member, const Settings& s) {
    const GiroMember& m = slip.member;
    const AccountLists::PublicationGroups& g = AccountLists::publicationGroups();
    const QString group = m.text(QStringLiteral("그룹"));
    if (item == QStringLiteral("납부기한") || item == QStringLiteral("납입기한"))
        return dueDate(s.dueText, slip.year, slip.month, member.monthCounter, s);
    if (item == QStringLiteral("지로번호")) return GiroNumberItems::giroNumberText(s.giroNumber);
    if (item == QStringLiteral("월분")) return QString::number(slip.month + 1) + QStringLiteral("월분");
    if (item == QStringLiteral("분기")) return GiroNumberItems::quarter(s.month);
    // A slip without a dues row passes a Null amount, which prints as blanks.
    if (item == QStringLiteral("가람신문금액") || item == QStringLiteral("벼리신문금액"))
        return publicationAmount(group, item == QStringLiteral("벼리신문금액"),
                                 slip.dues ? slip.dues->amount : QVariant(), s.comma);
    if (item == QStringLiteral("가람신문내역") || item == QStringLiteral("벼리신문내역")) {
        const QString own = item == QStringLiteral("가람신문내역") ? g.first : g.second;
        const GiroPeriodItems::Period p = GiroPeriodItems::periodOf(m, s.workYear, slip.month);
        if (group == g.both || group == own) return GiroPeriodItems::periodText(p, QStringLiteral("yy.MM"));
        // Its start alone.
        return p.forward ? p.month.toString(QStringLiteral("yyyy.MM")) : p.other.toString(QStringLiteral("yy.MM"));
    }
    if (const auto t = unpaid(item, db, slip, member)) return t;
    if (item == QStringLiteral("년")) return QString::number(slip.year);
    if (item == QStringLiteral("월")) return QString::number(slip.month + 1);
    if (item == QStringLiteral("기간")) return GiroPeriodItems::period(m, s.workYear, slip.month);

    if (item == QStringLiteral("납부항목") || item == QStringLiteral("납입내역")) return s.paymentItem;
    if (item == QStringLiteral("작성일자")) return s.writtenDate;
    if (const auto t = addressAndName(item, m)) return t;
    if (item == QStringLiteral("전월누계액") || item == QStringLiteral("년누계액")) {
        // Totals over every member: the same for every slip of a month, so worked out once a month.
        GiroPageTotals fresh;
        // A new map entry starts empty and is filled by the first slip of that month. Without a
        // map, fresh holds the totals for this call alone.
        GiroPageTotals& t = s.totals ? (*s.totals)[GiroDues::key(slip.year, slip.month)] : fresh;
        if (!t.previousMonth) t = GiroTotalItems::totals(db, slip.year, slip.month);
        // The outer optional tells that the totals were worked out, the inner one whether there is
        // a sum. Only previousMonth is tested above, so totals must fill both fields.
        const std::optional<double> sum = item == QStringLiteral("년누계액") ? *t.yearToDate : *t.previousMonth;
        return sum ? GiroTotalItems::numberText(*sum, kTotalWidth) : QString();
    }
    // A negative index means the item is no placeholder. One beyond the given list prints empty
    // instead of reading past its end.
    if (const int box = GiroTotalItems::placeholderIndex(item); box >= 0)
        return box < s.placeholders.size() ? s.placeholders[box] : QString();
    return std::nullopt;
}

}  // namespace GiroCarryTexts
