/*
 * Draws the billing period, notices, memo lines, payment item, due date and issue date of a giro
 * slip. draw picks the branch by the row's content and returns false for contents that takes
 * refuses. The period goes from the member's cycle through periodLength and periodOf to
 * periodText, while the other texts come from the notice and online lists in the environment, by
 * fixed position. Months are indexes from 0 throughout, so date building adds 1.
 */
#include "print/giro/GiroPeriodItems.h"

#include "platform/text/Cp949.h"
#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "print/engine/DrawPrimitives.h"
#include "print/giro/GiroDates.h"
#include "shared/AccountLists.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"
#include "shared/UserInfo.h"

#include <cmath>

namespace GiroPeriodItems {

namespace {

QString yearMonth(const QDate& d) { return d.toString(QStringLiteral("yyyy.MM")); }

// The code of the character in code page 949, as a signed 16-bit value for a double-byte one.
int ansiCode(QChar c) {
    const QByteArray b = Cp949::encode(QString(c));
    if (b.size() == 1) return quint8(b[0]);
    // Lead bytes start above 0x7F, so the value turns negative: the bytes B0 A1 give -20319.
    return qint16((quint8(b[0]) << 8) | quint8(b[1]));
}

}  // namespace

bool takes(const QString& c) {
    return c == QStringLiteral("기간") || c == QStringLiteral("전체알림마당") || c == QStringLiteral("메모") ||
           c == QStringLiteral("납부항목") || c == QStringLiteral("납입내역") || c == QStringLiteral("납부기한") ||
           c == QStringLiteral("납입기한") || c == QStringLiteral("작성일자");
}

int periodLength(const QVariant& cycle) {
    const QString t = cycle.toString();
    if (t.isEmpty()) return 0;
    bool number = false;
    const double n = Gm::Trim(t).toDouble(&number);
    // A number is taken as it stands, so "3" gives 3 months; the letter rule is for text that does
    // not parse.
    if (number) return text::CLng(n);
    return ansiCode(t[0]) - 65;
}

Period periodOf(const GiroMember& m, int year, int month) {
    const int n = periodLength(m.named(QStringLiteral("분기구분")));
    Period p;
    p.month = GiroDates::build(year, month + 1, 1);
    p.forward = m.text(QStringLiteral("가입년월일")) == QStringLiteral("1");
    // The month number may run past the year's end: November 2024 with a length of 2 asks for
    // month 13, which is January 2025.
    p.other = GiroDates::build(year, month + 1 + (p.forward ? n : -n), 1);
    return p;
}

QString periodText(const Period& p, const QString& otherPattern) {
    const QString own = yearMonth(p.month);
    const QString other = p.other.toString(otherPattern);
    // The earlier end has to come first, and for an advance payer that is the print month.
    const QString start = p.forward ? own : other;
    const QString end = p.forward ? other : own;
    // The texts are compared, not the dates, so with a pattern that drops detail two different
    // ends can still print as one.
    return start == end ? start : start + QStringLiteral(" ~ ") + end;
}

QString period(const GiroMember& m, int year, int month) { return periodText(periodOf(m, year, month)); }

// Only exactly 9 gets the 5 mm pitch; 8.5 already falls through to 6.
float noticePitch(const QVariant& size) {
    const double s = text::Val(size.toString());
    if (s <= 8) return 4;
    if (s == 9) return 5;
    return 6;
}

QString dueDate(const QString& t, int year, int month, const QString& organisation, const QDate& workingDate) {
    // A due text of "말일" means the month's last day, as on the carry-over slips.
    if (Gm::Trim(t) == QStringLiteral("말일")) return GiroDates::text(GiroDates::build(year, month + 2, 0));
    // The "말일" test has to come before this, since its two characters would otherwise be read as a
    // day number.
    if (t.size() > 2) return t;
    // For organisations with this switch on, a short due text is ignored and the date is a week
    // after the working date.
    if (AccountLists::on(AccountLists::Switch::GiroDueFromWorkingDate, QString(), organisation))
        return GiroDates::text(workingDate.addDays(7));
    // "25" with month index 2 gives the 25th of March.
    return GiroDates::text(GiroDates::build(year, month + 1, text::CLng(text::Val(t))));
}

bool draw(const GiroItemRow& row, GiroSlipEnv& env) {
    const QString& c = row.content;
    if (!takes(c)) return false;
    DrawPrimitives& d = env.draw;
    // A list shorter than expected yields empty text instead of an index out of range.
    const auto line = [&](const QStringList& texts, int i) { return i < texts.size() ? texts[i] : QString(); };
    if (c == QStringLiteral("기간")) {
        passOver([&] { d.psPrintAt(row.y, row.x, period(env.member, env.workYear, env.month)); });
    } else if (c == QStringLiteral("전체알림마당")) {
        const float pitch = noticePitch(row.size);
        for (int i = 0; i < 12; ++i) d.psPrintAt(row.y + float(i) * pitch, row.x, line(env.notices, i));
    } else if (c == QStringLiteral("메모")) {
        // The online list is read by position: 0 to 3 are the memo lines, 4 the payment item, 5
        // the due text and 6 the issue date. Whoever fills it must keep that order.
        for (int i = 0; i < 4; ++i) d.psPrintAt(row.y + float(6 * i), row.x, line(env.online, i));
    } else if (c == QStringLiteral("납부항목") || c == QStringLiteral("납입내역")) {
        d.psPrintAt(row.y, row.x, line(env.online, 4));
    } else if (c == QStringLiteral("납부기한") || c == QStringLiteral("납입기한")) {
        passOver([&] {
            d.psPrintAt(row.y, row.x, dueDate(line(env.online, 5), env.workYear, env.month, gUserInfo[0], env.workingDate));
        });
    } else {
        // Only "작성일자" gets here, as takes has turned away the contents without a branch; a new
        // item in takes needs its own branch above.
        d.psPrintAt(row.y, row.x, line(env.online, 6));
    }
    return true;
}

}  // namespace GiroPeriodItems
