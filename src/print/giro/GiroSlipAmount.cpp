#include "print/giro/GiroSlipAmount.h"

#include "dues/GiroDues.h"
#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"

namespace GiroSlipAmount {

namespace {

constexpr bool kSkipZero = true;

double numberOf(const QString& slipAmount) {
    QString t = slipAmount;
    return text::Val(Gm::Su(t));
}

// The last digit to 0, 5 and more going up first.
qint32 roundToTens(qint32 t) {
    QString s = QString::number(t);
    if (s.back().digitValue() >= 5) s = QString::number(qint64(t) + 5);
    s.back() = u'0';
    return qint32(s.toLongLong());
}

qint32 arrearsTotal(const QVector<GiroDues::Row>& rows, const Context& ctx) {
    qint32 t = 0;
    for (const GiroDues::Row& r : rows) {
        const double a = r.amount.toDouble();
        if (ctx.variant) {
            if (a == 19800) t = text::CLng(double(t) + a + 400);
            else if (a == 17600) t = text::CLng(double(t) + a + 350);
            else t = text::CLng(double(t) + (ctx.rate == 0 ? a : a + a * (ctx.rate / 100)));
            t = roundToTens(t);
        } else {
            t = text::CLng(double(t) + (ctx.rate == 0 ? a : a + a * (ctx.rate / 100)));
        }
    }
    return t;
}

}  // namespace

bool isVariantAccount(const QString& userId) {
    return userId.left(6) == QLatin1String("sarnel") || userId == QLatin1String("hoewon2");
}

Result compute(const QStringList& contents, dao::Database& db, qint64 codeman, const Context& ctx) {
    Result r;
    qint32 t = 0;
    const int bound = GiroDues::key(ctx.workYear, ctx.month);
    for (const QString& c : contents) {
        passOver([&] {
            if (c == QStringLiteral("금액") || c == QStringLiteral("_금액")) {
                const auto row = GiroDues::row(db, codeman, ctx.workYear, ctx.month, kSkipZero);
                if (row && !row->amount.isNull() && row->amount.toDouble() > numberOf(r.slipAmount))
                    r.slipAmount = row->amount.toString();
                return;
            }
            const bool including = c == QStringLiteral("미수포함금액") || c == QStringLiteral("_미수포함금액");
            const bool yearOnly = c == QStringLiteral("미수포함금액년") || c == QStringLiteral("_미수포함금액년");
            const bool arrears = c == QStringLiteral("미수금액") || c == QStringLiteral("_미수금액");
            if (!including && !yearOnly && !arrears) return;
            QVector<GiroDues::Row> rows;
            passOver([&] { rows = GiroDues::arrears(db, codeman, bound, kSkipZero); });
            if (yearOnly)
                rows.erase(std::remove_if(rows.begin(), rows.end(),
                                          [&](const GiroDues::Row& x) { return x.year != ctx.workYear; }),
                           rows.end());
            t = arrearsTotal(rows, ctx);
            if (!arrears) {
                passOver([&] {
                    const auto month = GiroDues::row(db, codeman, ctx.workYear, ctx.month, kSkipZero);
                    if (month && month->paid == 0 && !month->amount.isNull())
                        t = text::CLng(double(t) + month->amount.toDouble());
                });
            }
            if (t > numberOf(r.slipAmount)) r.slipAmount = QString::number(t);
        });
    }
    const double n = text::Val(r.slipAmount);
    r.running = n != 0 ? text::CLng(n) : t;
    return r;
}

}  // namespace GiroSlipAmount
