/*
 * Fills the item boxes, then turns a chosen list position into text of the current member in
 * gRsWork, and a shown entry into a column heading. List and text are tied by position: 0 to 33
 * are member columns, 34 to 39 the fixed items. Adding or moving an item therefore needs the same
 * change in gfItemText, and gfItemHeading tests the item wording.
 */
#include "print/lists/ItemText.h"

#include "shared/Gm.h"
#include "shared/MemberState.h"

namespace {

// Column n of the current member as text; "" when it has no value.
QString column(int n) {
    if (!gRsWork || n < 0 || n >= gRsWork->FieldCount()) return {};
    const QVariant v = gRsWork->Value(n);
    return v.isNull() ? QString() : v.toString();
}

// Only the text "0" means company; a null value or a missing column falls to the home address.
bool deliveredToCompany() {
    if (!gRsWork || gRsWork->FieldIndex(QStringLiteral("배달장소")) < 0) return false;
    const QVariant v = gRsWork->Value(QStringLiteral("배달장소"));
    return !v.isNull() && v.toString() == u"0";
}

}  // namespace

QStringList prnOptItems(const CaptionOf& caption) {
    QStringList items;
    for (int n = 0; n < 34; ++n) {
        QString text = Gm::xTrim(caption(n));
        // The n > 0 test keeps items.last() off an empty list. Two blank captions after X give "X
        // #2" and "X #2 #2"; gfItemHeading knows both by their ending.
        if (text.isEmpty() && n > 0) text = items.last() + QStringLiteral(" #2");
        items << text;
    }
    items << QStringLiteral("고객코드") << QStringLiteral("주소연결-회사") << QStringLiteral("주소연결-자택")
          << QStringLiteral("주소-수신처별") << QStringLiteral("우편-수신처별") << QStringLiteral("빈칸(Space)");
    return items;
}

QString gfItemText(int position) {
    const auto company = [] { return column(3) + u' ' + column(4); };
    const auto home = [] { return column(6) + u' ' + column(7); };
    if (position >= 0 && position <= 33) return column(position);
    switch (position) {
    case 34: return column(33);
    case 35: return company();
    case 36: return home();
    case 37: return deliveredToCompany() ? company() : home();
    case 38: return column(deliveredToCompany() ? 5 : 8);
    default: return {};
    }
}

QString gfItemHeading(const QString& itemText, const CaptionOf& caption) {
    if (itemText.endsWith(QStringLiteral("#2"))) return {};
    if (itemText == u"주소연결-회사") return Gm::xTrim(caption(3));
    if (itemText == u"주소연결-자택") return Gm::xTrim(caption(6));
    if (itemText == u"빈칸(Space)") return {};
    return itemText;
}
