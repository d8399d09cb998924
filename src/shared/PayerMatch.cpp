#include "shared/PayerMatch.h"

#include "platform/dao/Dao.h"

QString payerKey(const QString& text) {
    QString digits;
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n') continue;
        if (c < u'0' || c > u'9') break;
        if (digits.isEmpty() && c == u'0') {
            digits = QStringLiteral("0");
            continue;
        }
        if (digits == u"0") digits.clear();
        digits += c;
    }
    return digits;
}

PayerMatch PayerMatch::load(dao::Database& db) {
    PayerMatch m;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT rowid, codeman, 참고14 FROM 회원명부 ORDER BY rowid"), dao::RecordsetType::Snapshot);
    for (; !rs.isEOF(); rs.MoveNext()) m.add({rs.Value(0).toLongLong(), rs.Value(1).toLongLong()}, rs.Value(2));
    return m;
}

void PayerMatch::add(const PayerMember& member, const QVariant& customerCode) {
    if (customerCode.isNull()) return;
    const QString key = payerKey(customerCode.toString());
    if (!key.isEmpty() && !first_.contains(key)) first_.insert(key, member);
}

std::optional<PayerMember> PayerMatch::find(const QString& payerNumber) const {
    const QString key = payerKey(payerNumber);
    if (key.isEmpty()) return std::nullopt;
    const auto it = first_.constFind(key);
    if (it == first_.constEnd()) return std::nullopt;
    return it.value();
}
