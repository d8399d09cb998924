/*
 * Prints the items that name or count a member's unpaid months, and the print year and month. draw
 * fetches the rows once for the item and hands them to one of four formatters, which take the
 * first row as the start of the period and the last as its end, so the rows must come in order of
 * time.
 */
#include "print/giro/GiroUnpaidItems.h"

#include "print/engine/DrawPrimitives.h"
#include "print/giro/GiroDates.h"
#include "shared/PassOver.h"

#include <QStringList>

namespace GiroUnpaidItems {

namespace {

// Stored months count from 0, printed ones from 1.
QString month(const GiroDues::Row& r) { return QString::number(r.month + 1); }
QString dotted(const GiroDues::Row& r) { return QString::number(r.year) + u'.' + month(r); }

}  // namespace

bool takes(const QString& c) {
    static const QStringList kItems = {
        QStringLiteral("미납포함월분"), QStringLiteral("미납포함월분기간"), QStringLiteral("미납포함월분기간년도제외"),
        QStringLiteral("미납포함월수"), QStringLiteral("미납월수"),         QStringLiteral("미납월분"),
        QStringLiteral("적요(월분)"),   QStringLiteral("년"),               QStringLiteral("월")};
    return kItems.contains(c);
}

// The year is written only where it changes: November and December 2023 with January 2024 give
// "2023년11월, 12월, 2024년1월". previousYear starts at 0 so that the first row gets its year.
QString monthList(const QVector<GiroDues::Row>& rows) {
    QString t;
    int previousYear = 0;
    for (const GiroDues::Row& r : rows) {
        if (r.year != previousYear) {
            if (!t.isEmpty()) t += QStringLiteral(", ");
            t += QString::number(r.year) + QStringLiteral("년");
        } else {
            t += QStringLiteral(", ");
        }
        t += month(r) + QStringLiteral("월");
        previousYear = r.year;
    }
    return t;
}

// Gives "2023.11 ~ 2024.1", or "2024.1" alone for a single month.
QString range(const QVector<GiroDues::Row>& rows) {
    if (rows.isEmpty()) return {};
    const QString first = dotted(rows.first()), last = dotted(rows.last());
    return first == last ? first : first + QStringLiteral(" ~ ") + last;
}

// The same period reads "11-1월분" here.
QString rangeWithoutYears(const QVector<GiroDues::Row>& rows) {
    if (rows.isEmpty()) return {};
    const QString first = month(rows.first()), last = month(rows.last());
    return first == last ? first : first + u'-' + last + QStringLiteral("월분");
}

QString remark(const QVector<GiroDues::Row>& rows, bool inAdvance) {
    if (rows.isEmpty()) return {};
    const GiroDues::Row& latest = rows.last();
    // An advance payer whose latest amount is above 20,000 gets a year's span from that month on;
    // earlier rows are left out of the text. Exactly 20,000 does not qualify.
    if (inAdvance && latest.amount.toDouble() > 20000) {
        // Month + 1 is the calendar month, and 11 more make twelve months with both ends counted:
        // March 2024 gives month 14, February 2025, and prints "2024.3.-2025.02.월분".
        const QDate end = GiroDates::build(latest.year, latest.month + 1 + 11, 1);
        return dotted(latest) + QStringLiteral(".-") + end.toString(QStringLiteral("yyyy.MM")) + QStringLiteral(".월분");
    }
    if (rows.size() == 1) return dotted(latest) + QStringLiteral(".월분");
    return dotted(rows.first()) + QStringLiteral(".-") + dotted(latest) + QStringLiteral(".월분");
}

bool draw(const GiroItemRow& row, GiroSlipEnv& env) {
    const QString& c = row.content;
    if (!takes(c)) return false;
    const auto print = [&](const QString& t) { env.draw.psPrintAt(row.y, row.x, t); };
    // Year and month come straight from env, so these two items return before any query.
    if (c == QStringLiteral("년")) {
        print(QString::number(env.workYear));
        return true;
    }
    if (c == QStringLiteral("월")) {
        print(QString::number(env.month + 1));
        return true;
    }
    // These two texts pass false as the last argument of unpaidMonths and the others true, so the
    // same formatters serve both sets of rows.
    const bool earlier = c == QStringLiteral("미납월분") || c == QStringLiteral("미납월수");
    passOver([&] {
        const QVector<GiroDues::Row> rows =
            GiroDues::unpaidMonths(env.memberDb, env.codeman, GiroDues::key(env.workYear, env.month), !earlier);
        // The counts come before the empty test because they print 0 when nothing is unpaid; the
        // other items then print nothing.
        if (c == QStringLiteral("미납포함월수") || c == QStringLiteral("미납월수")) {
            print(QString::number(rows.size()));
            return;
        }
        if (rows.isEmpty()) return;
        if (c == QStringLiteral("미납포함월분") || c == QStringLiteral("미납월분")) print(monthList(rows));
        else if (c == QStringLiteral("미납포함월분기간")) print(range(rows));
        else if (c == QStringLiteral("미납포함월분기간년도제외")) print(rangeWithoutYears(rows));
        else print(remark(rows, env.member.text(QStringLiteral("가입년월일")) == QStringLiteral("1")));
    });
    // Outside the passOver, so a row whose query failed still counts as handled.
    return true;
}

}  // namespace GiroUnpaidItems
