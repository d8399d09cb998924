/*
 * Prints the company name, postal code and delivery code items of a giro slip. The item chain's
 * row reaches draw, which picks the text from the slip's member and places it through the drawing
 * primitives, or hands the postal code to the slip's deliveryCode callback. postalCode follows the
 * delivery address, and spacedPostalCode works out where the characters stand.
 */
#include "print/giro/GiroZipItems.h"

#include "print/engine/DrawPrimitives.h"
#include "shared/AccountLists.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"
#include "shared/PrintEnv.h"
#include "shared/UserInfo.h"

#include <QStringList>

namespace GiroZipItems {

// With the switch on there is a result in both cases, the member's name standing in for a blank
// company. With it off, home delivery gives none.
std::optional<QString> company(const GiroMember& m) {
    const QString name = m.text(QStringLiteral("회사명"));
    if (AccountLists::on(AccountLists::Switch::GiroCompanyOrName, QString(), gUserInfo[0]))
        return Gm::Trim(name).isEmpty() ? m.text(QStringLiteral("성명")) : name;
    if (!m.deliveredHome() && m.text(QStringLiteral("인쇄추가")) == QStringLiteral("1")) return name;
    return std::nullopt;
}

QString postalCode(const GiroMember& m) {
    return m.text(m.deliveredHome() ? QStringLiteral("우편번호2") : QStringLiteral("우편번호1"));
}

QVector<Piece> spacedPostalCode(const QString& z, float x, float a, float b, bool hyphen) {
    QVector<Piece> pieces;
    if (z.size() == 7 && z[3] == u'-') {
        // With x = 10, a = 3 and b = 2 the digits stand at 10, 13, 16 and 20, 23, 26, the hyphen
        // at 18. Without the hyphen its gap stays open.
        const float at[7] = {x, x + a, x + 2 * a, x + 2 * a + b, x + 2 * a + 2 * b, x + 3 * a + 2 * b,
                             x + 4 * a + 2 * b};
        for (int i = 0; i < 7; ++i)
            if (i != 3 || hyphen) pieces.push_back({at[i], z.mid(i, 1)});
    } else if (Gm::Trim(z).size() == 5) {
        for (int i = 0; i < 5; ++i) pieces.push_back({x + float(i) * a, z.mid(i, 1)});
    } else {
        pieces.push_back({x, z});
    }
    return pieces;
}

// These names have to be the ones draw has branches for.
bool takes(const QString& c) {
    static const QStringList kItems = {QStringLiteral("회사명"),       QStringLiteral("우편번호"),
                                       QStringLiteral("_우편번호"),    QStringLiteral("집배코드"),
                                       QStringLiteral("집배코드(자택)"), QStringLiteral("집배코드(회사)")};
    return kItems.contains(c);
}

bool draw(const GiroItemRow& row, GiroSlipEnv& env) {
    const QString& c = row.content;
    const GiroMember& m = env.member;
    DrawPrimitives& d = env.draw;
    const auto code = [&](const QString& zip) {
        // Without a callback nothing is drawn, yet draw still reports the item as handled.
        if (env.deliveryCode) env.deliveryCode(row.x, row.y, Gm::Trim(zip));
    };
    if (c == QStringLiteral("회사명")) {
        if (const auto t = company(m)) d.psPrintAt(row.y, row.x, *t);
    } else if (c == QStringLiteral("우편번호")) {
        for (const Piece& p : spacedPostalCode(postalCode(m), row.x, float(gZipGap[0]), float(gZipGap[1]),
                                               gZipGap[2] == 1))
            d.psPrintAt(row.y, p.x, p.text);
    } else if (c == QStringLiteral("_우편번호")) {
        d.psPrintAt(row.y, row.x, postalCode(m));
    } else if (c == QStringLiteral("집배코드")) {
        passOver([&] { code(postalCode(m)); });
    } else if (c == QStringLiteral("집배코드(자택)")) {
        passOver([&] { code(m.text(QStringLiteral("우편번호2"))); });
    } else if (c == QStringLiteral("집배코드(회사)")) {
        passOver([&] { code(m.text(QStringLiteral("우편번호1"))); });
    } else {
        return false;
    }
    return true;
}

}  // namespace GiroZipItems
