/*
 * Builds the one-line delivery-code text, a key before "|" and a readable part after it, from
 * either of two sources. forPostalCode seeks a local table row and formats it through text and
 * rowText, while answerText brings a service reply into the same shape.
 */
#include "postal/DeliveryCode.h"

#include "shared/Gm.h"

#include <QStringList>

namespace DeliveryCode {

QString rowText(const Row& r) {
    const auto t = [](const QString& v) { return Gm::Trim(v); };
    const QString office = t(r.bdkuk_no);
    return office + u'|' + t(r.jjkuk_no) + u'(' + t(r.jjkuk_name) + QStringLiteral(") ") + office + u'(' +
           t(r.bdkuk_name) + QStringLiteral(") ") + t(r.jbTeam_no) + u' ' + t(r.jbKu_no);
}

QString text(const dao::Recordset& jbCode) {
    const auto field = [&](const char* name) {
        const QVariant v = jbCode.Value(QString::fromLatin1(name));
        return v.isNull() ? QString() : v.toString();
    };
    // The values fill Row by position, so their order must follow the order of its members.
    return rowText({field("jjkuk_no"), field("jjkuk_name"), field("bdkuk_no"), field("bdkuk_name"), field("jbTeam_no"),
                    field("jbKu_no")});
}

bool officeTeamKey(const QString& userId) {
    static const QStringList accounts = {QStringLiteral("dwa7352")};
    return accounts.contains(userId);
}

QString answerText(const QString& reply, const QString& userId) {
    // A reply of line breaks is no answer: a code made of them would be kept in the member row.
    if (reply.trimmed().isEmpty()) return {};
    // The added tabs guarantee that f[0] to f[2] exist even when the reply is a bare code.
    const QStringList f = (reply + QStringLiteral("\t\t\t")).split(u'\t');
    const QString code = f[0].trimmed(), first = Gm::Trim(f[1]), second = Gm::Trim(f[2]).remove(u'\r').remove(u'\n');
    if (code.isEmpty()) return {};
    if (code.size() < 9) return code + u'|' + first + u'(' + second + u')';
    // The code 011230405 splits into centre 01, office 123, team 04 and district 05, giving the
    // key 123, or 12304 for an office-team account. Characters after the ninth are dropped.
    const QString centre = code.mid(0, 2), office = code.mid(2, 3), team = code.mid(5, 2), district = code.mid(7, 2);
    const QString key = officeTeamKey(userId) ? office + team : office;
    return key + u'|' + centre + u'(' + first + QStringLiteral(") ") + office + u'(' + second + QStringLiteral(") ") +
           team + u' ' + district;
}

QString forPostalCode(dao::Recordset& jbCode, const QString& postalCode) {
    const QString code = QString(postalCode).remove(u'-').trimmed();
    if (code.size() != 5) return {};
    // The seek moves the caller's record set, which stays on the found row afterwards.
    jbCode.Seek(QStringLiteral("="), {code});
    return jbCode.NoMatch() ? QString() : text(jbCode);
}

}  // namespace DeliveryCode
