/*
 * Turns a slip row whose item text names the recipient into printed text. takes tells whether an
 * item belongs here and draw prints it, so the two must accept the same texts. draw tests the
 * exact names first and leaves the bracketed forms to fitted, which gives a text and a width. The
 * carry-over texts use the same helpers, so a change to one of them shows there too.
 */
#include "print/giro/GiroAddressItems.h"

#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "print/engine/DrawPrimitives.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"
#include "shared/PrintEnv.h"

#include <QStringList>

namespace GiroAddressItems {

namespace {

QString first(const GiroMember& m) { return m.text(m.deliveredHome() ? QStringLiteral("주소21") : QStringLiteral("주소11")); }
QString second(const GiroMember& m) {
    return m.text(m.deliveredHome() ? QStringLiteral("주소22") : QStringLiteral("주소12"));
}

short widthOf(const QString& content) {
    // Three characters cover a bracketed width of one or two digits: "(9)" gives 9 and "12)" gives
    // 12. A third digit would fall outside the tail.
    QString tail = content.right(3);
    return text::whole<short>(text::Val(Gm::Su(tail)));
}

}  // namespace

QString nameWithHonor(const GiroMember& m) {
    const QString name = m.text(QStringLiteral("성명"));
    if (gNoTitle != 0) return name + u' ' + gHonor;
    // An empty title still brings its blank, so two blanks then stand before gHonor.
    return name + u' ' + m.text(QStringLiteral("직책")) + u' ' + gHonor;
}

std::optional<QString> windowCompany(const GiroMember& m) {
    if (m.deliveredHome()) return std::nullopt;
    return m.text(QStringLiteral("회사명"));
}

QString address(const GiroMember& m) { return Gm::Trim(first(m)) + u' ' + second(m); }
QString addressFirst(const GiroMember& m) { return Gm::Trim(first(m)); }
QString addressSecond(const GiroMember& m) { return second(m); }

std::optional<Fitted> fitted(const QString& c, const GiroMember& m) {
    QString t;
    // The longest form goes first, because "주소1 & 주소2(9)" also contains "주소2(" and would otherwise
    // print the second part alone.
    if (c.contains(QStringLiteral("주소1 & 주소2("))) t = address(m);
    else if (c.contains(QStringLiteral("주소1("))) t = addressFirst(m);
    else if (c.contains(QStringLiteral("주소2("))) t = Gm::Trim(second(m));
    else if (c.contains(QStringLiteral("회사명("))) t = Gm::Trim(m.text(QStringLiteral("회사명")));
    else if (c.contains(QStringLiteral("성명("))) t = Gm::Trim(m.text(QStringLiteral("성명")));
    else return std::nullopt;
    return Fitted{t, widthOf(c)};
}

bool takes(const QString& c) {
    static const QStringList kExact = {QStringLiteral("성명 & 존칭"), QStringLiteral("회사명(창봉투)"),
                                       QStringLiteral("주소1 & 주소2"), QStringLiteral("주소1"), QStringLiteral("주소2")};
    static const QStringList kContained = {QStringLiteral("주소1 & 주소2("), QStringLiteral("주소1("),
                                           QStringLiteral("주소2("), QStringLiteral("회사명("), QStringLiteral("성명(")};
    if (kExact.contains(c)) return true;
    for (const QString& t : kContained)
        if (c.contains(t)) return true;
    return false;
}

bool draw(const GiroItemRow& row, GiroSlipEnv& env) {
    const QString& c = row.content;
    const GiroMember& m = env.member;
    DrawPrimitives& d = env.draw;
    const auto print = [&](const QString& t) { d.psPrintAt(row.y, row.x, t); };
    if (c == QStringLiteral("성명 & 존칭")) {
        print(nameWithHonor(m));
    } else if (c == QStringLiteral("회사명(창봉투)")) {
        // Home delivery prints nothing here, yet the row still counts as handled.
        if (const auto company = windowCompany(m)) print(*company);
    } else if (c == QStringLiteral("주소1 & 주소2")) {
        print(address(m));
    } else if (c == QStringLiteral("주소1")) {
        print(addressFirst(m));
    } else if (c == QStringLiteral("주소2")) {
        print(addressSecond(m));
    } else if (const auto f = fitted(c, m)) {
        // Fitting has its own passOver so that a failure there leaves the font size as it was and
        // the text is still printed.
        passOver([&] {
            const short start = text::whole<short>(text::Val(row.size.toString()));
            short size = d.pfFitFontSize(f->text, start, f->widthCm);
            d.psFontSize(size);
        });
        print(f->text);
    } else {
        return false;
    }
    return true;
}

}  // namespace GiroAddressItems
