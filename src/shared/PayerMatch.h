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

// A matched member: its row, to write it (record numbers need not be
// unique), and its record number, which keys its dues rows.
struct PayerMember {
    qint64 rowId = 0;
    qint64 codeman = 0;
};

class PayerMatch {
public:
    // 회원명부 read once, in stored order.
    static PayerMatch load(dao::Database& db);
    // Members in stored order; a later member with the same number is not kept.
    void add(const PayerMember& member, const QVariant& customerCode);
    // The first member whose code has the key's number.
    std::optional<PayerMember> find(const QString& payerNumber) const;

private:
    QHash<QString, PayerMember> first_;
};
