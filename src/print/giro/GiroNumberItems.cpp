/*
 * Prints the payment and giro numbers, the month and quarter, and the items of accounts with two
 * publications. Small functions build the texts without touching the page, and draw chooses among
 * them by the row's text, then sets fonts and positions. For the publication items the member's 그룹
 * text is compared with three group names from AccountLists: both publications, the first or the
 * second. The publication amounts are taken from the slip's running amount, so the rows before
 * them decide what is shown.
 */
#include "print/giro/GiroNumberItems.h"

#include "platform/text/Format.h"
#include "print/engine/DrawPrimitives.h"
#include "print/giro/GiroCodeItems.h"
#include "shared/AccountLists.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"

#include <QStringList>
#include <cmath>

namespace GiroNumberItems {

namespace {

// Distance between the left edges of neighbouring characters of the giro number, which lets each
// fall into its own box.
constexpr float kGiroPitch = 5.2f;  // mm
constexpr float kSecondMark = 25;   // mm right of x

const QString& kBoth = AccountLists::publicationGroups().both;
const QString& kFirst = AccountLists::publicationGroups().first;
const QString& kSecond = AccountLists::publicationGroups().second;

QString monthOf(const GiroDues::Row& r) {
    // Two digits of the year and the month without a leading zero; r.month counts from 0, so
    // January 2024 gives "24.1".
    return QString::number(r.year).right(2) + u'.' + QString::number(r.month + 1);
}

}  // namespace

bool takes(const QString& c) {
    // These texts must match the branches in draw, whose last branch takes whatever the others
    // leave: a name added only here would be drawn as 가신벼정.
    static const QStringList kItems = {
        QStringLiteral("전자납부번호"), QStringLiteral("지로번호"),     QStringLiteral("월분"),
        QStringLiteral("분기"),         QStringLiteral("가람신문금액"), QStringLiteral("고운구독기간"),
        QStringLiteral("벼리정보금액"), QStringLiteral("가람신문내역"), QStringLiteral("벼리정보내역"),
        QStringLiteral("가신벼정")};
    return kItems.contains(c);
}

QString paymentNumber(const QString& codeWithMonth, bool thirdDash) {
    QString s;
    const QString cut = codeWithMonth.left(14);
    for (int i = 0; i < cut.size(); ++i) {
        // The dash goes in front of the 5th, 9th and, if asked for, 13th character.
        // "12345678901234" gives "1234-5678-901234", or "1234-5678-9012-34" with the third dash.
        // Shorter codes get no dash at their end, and anything past 14 characters is cut.
        if (i == 4 || i == 8 || (thirdDash && i == 12)) s += u'-';
        s += cut[i];
    }
    return s;
}

QString giroNumberText(const QString& giroNumber) { return text::alignRight(giroNumber, 7); }

QString quarter(int month) {
    // month counts from 0, so 2 is March and still quarter 1, while 3 is April and quarter 2.
    // Values past 8 all give 4.
    if (month <= 2) return QStringLiteral("1");
    if (month <= 5) return QStringLiteral("2");
    if (month <= 8) return QStringLiteral("3");
    return QStringLiteral("4");
}

QString publicationAmount(const QString& group, bool second, qint32 running, bool comma) {
    const QString pattern = comma ? QStringLiteral("##,###,##0") : QStringLiteral("#######0");
    QString t;
    // A member of both publications has the running amount split evenly: 15000 shows 7500 on
    // either item. A member of one gets the full amount on that item and an empty text on the
    // other, which is still aligned to a width of 10.
    if (group == kBoth) t = text::Format(double(running) / 2, pattern);
    else if (group == (second ? kSecond : kFirst)) t = text::Format(running, pattern);
    return text::alignRight(t, 10);
}

QString subscriptionPeriod(const GiroMember& m, int month, int styleIndex) {
    const QString remark = m.text(QStringLiteral("비고2"));
    // A remark in 비고2 replaces the month number; one of blanks only counts as absent.
    QString t = Gm::Trim(remark).isEmpty() ? QString::number(month + 1) : remark;
    // Style 2 pads the text to five characters and adds 월분, so month 2 gives "3", four blanks and
    // "월분". A text of more than five characters stands alone.
    if (styleIndex == 2) return t.size() > 5 ? t : t.leftJustified(5, u' ') + QStringLiteral("월분");
    // Other styles centre the text in 12 places by leading blanks. Under the default rounding mode
    // halves go to the even number: length 1 gives 5.5 and so 6 blanks, length 3 gives 4.5 and so
    // 4. Texts of 12 or more get none.
    const int blanks = int(std::nearbyint((12.0 - Gm::LenH(t)) / 2));
    return blanks > 0 ? QString(blanks, u' ') + t : t;
}

QString unpaidSpan(const QVector<GiroDues::Row>& rows) {
    if (rows.isEmpty()) return {};
    // Only the two ends are read, so the rows must come in month order. November 2023 to February
    // 2024 gives "23.11~24.2"; when both ends are the same month it is printed once, behind three
    // blanks.
    const QString first = monthOf(rows.first());
    const QString last = monthOf(rows.last());
    return last != first ? first + u'~' + last : QStringLiteral("   ") + first;
}

bool draw(const GiroItemRow& row, GiroSlipEnv& env) {
    const QString& c = row.content;
    // Asked before anything is set, so a row of another group leaves font and page as they were.
    if (!takes(c)) return false;
    DrawPrimitives& d = env.draw;
    const GiroMember& m = env.member;
    const QString group = m.text(QStringLiteral("그룹"));
    const auto print = [&](float x, const QString& t) { d.psPrintAt(row.y, x, t); };
    if (c == QStringLiteral("전자납부번호")) {
        d.setFontName(QStringLiteral("OCR-B-1"));
        print(row.x, paymentNumber(GiroCodeItems::codeWithMonth(m, env.workYear, env.month)));
    } else if (c == QStringLiteral("지로번호")) {
        d.psFontBold(true);
        d.setFontName(QStringLiteral("굴림체"));
        const QString t = giroNumberText(env.giroNumber);
        const int places = Gm::LenH(t);
        // Characters are printed singly at the fixed pitch, the third at x + 10.4 mm, because the
        // font's own spacing would not match it.
        for (int i = 1; i <= places; ++i) print(row.x + float(i - 1) * kGiroPitch, t.mid(i - 1, 1));
        // Later rows draw with whatever font is set, so the preview's font and normal weight are
        // put back.
        d.setFontName(env.fontName);
        d.psFontBold(false);
    } else if (c == QStringLiteral("월분")) {
        print(row.x, env.monthText);
    } else if (c == QStringLiteral("분기")) {
        print(row.x, quarter(env.month));
    } else if (c == QStringLiteral("가람신문금액") || c == QStringLiteral("벼리정보금액")) {
        passOver([&] {
            // The dues row is only tested for existence: without one for the print month nothing
            // is printed, even if the running amount is not 0.
            if (GiroDues::row(env.memberDb, env.codeman, env.workYear, env.month, env.skipZero))
                print(row.x, publicationAmount(group, c == QStringLiteral("벼리정보금액"), env.running, env.comma));
        });
    } else if (c == QStringLiteral("고운구독기간")) {
        print(row.x, subscriptionPeriod(m, env.month, env.styleIndex));
    } else if (c == QStringLiteral("가람신문내역") || c == QStringLiteral("벼리정보내역")) {
        const QString own = c == QStringLiteral("가람신문내역") ? kFirst : kSecond;
        // Returns true although nothing is drawn: the item is recognised, it just does not apply
        // to this member's group.
        if (group != kBoth && group != own) return true;
        passOver([&] {
            print(row.x, unpaidSpan(GiroDues::unpaidMonths(env.memberDb, env.codeman,
                                                           GiroDues::key(env.workYear, env.month), true)));
        });
    } else {  // 가신벼정
        // One circle per publication, the second 25 mm to the right. A member whose group is none
        // of the three gets no circle.
        if (group == kBoth) {
            print(row.x, QStringLiteral("○"));
            print(row.x + kSecondMark, QStringLiteral("○"));
        } else if (group == kFirst) {
            print(row.x, QStringLiteral("○"));
        } else if (group == kSecond) {
            print(row.x + kSecondMark, QStringLiteral("  ○"));
        }
    }
    return true;
}

}  // namespace GiroNumberItems
