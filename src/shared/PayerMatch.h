#pragma once
// Matching a payer number from a clearing-house file or a list to a member:
// the first member, in stored order and in any group, whose customer code
// 참고14 begins with the same whole number. Numbers are compared as digit
// texts without leading zeros, so no length of code loses precision, and no
// value from a file ever goes into query text.
#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

namespace dao { class Database; }

// The leading whole number of a text as Val reads it (blanks, tabs and line
// feeds passed over), as digits without leading zeros; "" when the text does
// not begin with a digit.
QString payerKey(const QString& text);

class PayerMatch {
public:
    // 회원명부 read once, in stored order.
    static PayerMatch load(dao::Database& db);
    // Members in stored order; a later member with the same number is not kept.
    void add(qint64 codeman, const QVariant& customerCode);
    // The codeman of the first member whose code has the key's number.
    std::optional<qint64> find(const QString& payerNumber) const;

private:
    QHash<QString, qint64> first_;
};
