#include "members/NewRecord.h"

#include "shared/Gm.h"

#include <cmath>

namespace NewRecord {

QString padCounter(const QVariant& su, const QString& widthText) {
    QString s = su.isNull() ? QString() : su.toString().trimmed();
    if (s.isEmpty()) s = QStringLiteral("1");
    QString w = widthText;
    const qlonglong width = Gm::Su(w).toLongLong();
    bool isNumber = false;
    const double value = s.toDouble(&isNumber);
    if (!isNumber) return s;
    // A whole counter is written without a fraction; padding rounds like a
    // "0000" pattern does.
    if (width <= 0) return value == std::floor(value) ? QString::number(qlonglong(value)) : s;
    const qlonglong whole = std::llround(value);
    QString digits = QString::number(std::llabs(whole)).rightJustified(int(width), u'0');
    return whole < 0 ? QStringLiteral("-") + digits : digits;
}

QString nextCustomerCode(dao::Database& db, const QString& prefixText, const QString& widthText) {
    const QString prefix = prefixText.trimmed();
    QVariant su;
    if (prefix.isEmpty()) {
        su = db.Scalar(QStringLiteral("Select max(val(참고14))+1 as su from 회원명부"));
    } else {
        // The prefix goes in as a value; its length in characters, as a number.
        const qlonglong n = prefix.size();
        su = db.Scalar(QStringLiteral("Select max(val(mid(참고14, ?)))+1 as su from 회원명부 "
                                      "where left(참고14, ?) = ? COLLATE NOCASE"),
                       {n + 1, n, prefix});
    }
    return prefix + padCounter(su, widthText);
}

}  // namespace NewRecord
