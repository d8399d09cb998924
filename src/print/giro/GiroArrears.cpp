/*
 * Works out what a member owes from the dues rows that GiroDuesMemo returns. owed gathers the
 * earlier unpaid rows, lets feeAddedTotal add the fees, then adds the print month without a fee.
 * principal sums the same kind of rows with no fee and no rounding.
 */
#include "print/giro/GiroArrears.h"

#include "print/giro/GiroDuesMemo.h"
#include "platform/text/Format.h"
#include "shared/PassOver.h"

#include <algorithm>

namespace GiroArrears {

qint32 roundToTens(qint32 total) {
    QString s = QString::number(total);
    // Adding 5 carries into the tens before the last digit is overwritten: 17 becomes 22, then 20.
    if (s.back().digitValue() >= 5) s = QString::number(qint64(total) + 5);
    s.back() = u'0';
    return qint32(s.toLongLong());
}

qint32 feeAddedTotal(const QVector<GiroDues::Row>& rows, double rate, bool variant) {
    qint32 t = 0;
    for (const GiroDues::Row& r : rows) {
        const double a = float(r.amount.toDouble());
        const double f = rate == 0 ? a : a + a * (rate / 100);
        if (variant && a == 19800) {
            t = text::CLng(double(t) + a + 400);
        } else if (variant && a == 17600) {
            t = text::CLng(double(t) + a + 350);
        } else {
            // Rounding after every row is part of the figure. Two rows of 10 at 5 percent go 10.5
            // to 10, then 20.5 to 20, where one rounding at the end would give 21.
            t = text::CLng(double(t) + f);
            if (variant) t = roundToTens(t);
        }
    }
    return t;
}

qint32 owed(const Member& m, Owed kind, double rate, bool variant) {
    qint32 t = 0;
    passOver([&] {
        auto rows = GiroDuesMemo::arrears(m.db, m.codeman, GiroDues::key(m.workYear, m.month), m.skipZero);
        if (kind == Owed::IncludingYear)
            rows.erase(std::remove_if(rows.begin(), rows.end(),
                                      [&](const GiroDues::Row& r) { return r.year != m.workYear; }),
                       rows.end());
        t = feeAddedTotal(rows, rate, variant);
    });
    if (kind == Owed::Arrears) return t;
    // A second passOver, so that failing to read the print month keeps the arrears already summed.
    passOver([&] {
        const auto month = GiroDuesMemo::row(m.db, m.codeman, m.workYear, m.month, m.skipZero);
        if (month && month->paid == 0 && !month->amount.isNull()) t = text::CLng(double(t) + month->amount.toDouble());
    });
    return t;
}

double principal(dao::Database& db, qint64 member, int year, int month, bool skipZero) {
    double sum = 0;
    for (const GiroDues::Row& r : GiroDuesMemo::arrears(db, member, GiroDues::key(year, month), skipZero))
        sum += r.amount.toDouble();
    return sum;
}

}  // namespace GiroArrears
