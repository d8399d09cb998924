/*
 * Builds the Order By clause of the member list from two chosen keys and a direction. baseClause
 * writes the plain clause, and buildListOrder then rewrites it by text replacement for the keys
 * that need splitting, so the replacements depend on the exact spelling baseClause gives.
 */
#include "members/ListOrder.h"

namespace {

const QString kTable = QStringLiteral("회원명부.");

QString plainKey(const ListOrderChoice& c, int i) { return kTable + c.columns.value(i); }
QString numericKey(const ListOrderChoice& c, int i) { return QStringLiteral("val(") + plainKey(c, i) + QStringLiteral(") "); }
QString itsKey(const ListOrderChoice& c, int i) { return c.numeric[i] ? numericKey(c, i) : plainKey(c, i); }
QString customerKey(const ListOrderChoice& c) {
    return c.textOrderedCustomerCode ? kTable + QStringLiteral("참고14") : QStringLiteral("val(회원명부.참고14)");
}

// Only the first key gets the direction; the second has none and so sorts ascending. Keys 34 and
// 35 are handled before a column is looked up, so plainKey and itsKey see 0 to 33.
QString baseClause(const ListOrderChoice& c, const QString& d) {
    const int a = c.first, b = c.second;
    const QString codeman = QStringLiteral("회원명부.CodeMan");
    const QString by = QStringLiteral("Order By ");
    if (a == 35) {
        if (b == 35)
            return c.loading ? by + QStringLiteral("CodeMan ") + d + QStringLiteral(", CodeMan")
                             : by + codeman + u' ' + d + QStringLiteral(", ") + codeman;
        return by + codeman + u' ' + d + QStringLiteral(", ") + (b == 34 ? customerKey(c) : itsKey(c, b));
    }
    if (a == 34) {
        const QString second = b == 35 ? codeman : b == 34 ? customerKey(c) : plainKey(c, b);
        return by + customerKey(c) + u' ' + d + QStringLiteral(", ") + second;
    }
    if (b == 35) return by + plainKey(c, a) + d + QStringLiteral(", ") + codeman;
    if (b == 34) return by + itsKey(c, a) + d + QStringLiteral(", ") + customerKey(c);
    QString first = itsKey(c, a);
    // While loading, a plain 참고14 first key is already ordered by its number.
    if (c.loading && a == 33 && !c.numeric[a] && !c.numeric[b]) first = numericKey(c, a);
    return by + first + d + QStringLiteral(", ") + itsKey(c, b);
}

void postalRewrite(QString& s, const QString& column, const QString& d, bool removeDirection) {
    // The direction stands after the whole first key, so it is taken out and put back behind the
    // split parts. For a postal second key it must stay, as it belongs to the first key.
    if (removeDirection) s.replace(d, QString());
    const QString col = kTable + column;
    // The numeric wrapper goes first, or the split parts would land inside val().
    s.replace(QStringLiteral("val(") + col + u')', col);
    s.replace(col, QStringLiteral("left(") + col + QStringLiteral(",3) ") + (removeDirection ? d : QString()) +
                       QStringLiteral(", right(") + col + QStringLiteral(",3), 회원명부.회사명 ") +
                       (removeDirection ? d : QString()));
}

}  // namespace

std::optional<QString> buildListOrder(const ListOrderChoice& c) {
    if (c.first < 0 || c.first > 35 || c.second < 0 || c.second > 35) return std::nullopt;
    const QString d = c.ascending ? QStringLiteral(" Asc") : QStringLiteral(" Desc");
    QString s = baseClause(c, d);
    if (c.first == 5) postalRewrite(s, QStringLiteral("우편번호1"), d, true);
    if (c.first == 8) postalRewrite(s, QStringLiteral("우편번호2"), d, true);
    // The test on the first key prevents a second rewrite, which would nest left() inside left().
    if (c.first != 5 && c.second == 5) postalRewrite(s, QStringLiteral("우편번호1"), d, false);
    if (c.first != 8 && c.second == 8) postalRewrite(s, QStringLiteral("우편번호2"), d, false);
    if (c.first == 31) {
        // For a value like "(A) 123-45-67" the keys are 123, then 45, then 67. This replacement
        // must come before the next one, whose added keys name the same column and would be
        // rewritten too.
        s.replace(QStringLiteral("회원명부.참고12"),
                  QStringLiteral("val(mid(회원명부.참고12,instr(회원명부.참고12,') ')+2,3))"));
        if (s.contains(QLatin1String("Desc")))
            s.replace(QStringLiteral("Desc"), QStringLiteral(" Desc, val(left(right(회원명부.참고12,5),2)) Desc, "
                                                             "val(right(회원명부.참고12,2)) Desc"));
        else
            s.replace(QStringLiteral("Asc"), QStringLiteral(" Asc,val(left(right(회원명부.참고12,5),2)) Asc, "
                                                            "val(right(회원명부.참고12,2)) Asc"));
    }
    return s;
}
