#include "postal/DeliveryCode.h"

namespace DeliveryCode {

QString text(const dao::Recordset& jbCode) {
    const auto field = [&](const char* name) {
        const QVariant v = jbCode.Value(QString::fromLatin1(name));
        return v.isNull() ? QString() : v.toString().trimmed();
    };
    const QString bdkukNo = field("bdkuk_no");
    return bdkukNo + u'|' + field("jjkuk_no") + u'(' + field("jjkuk_name") + QStringLiteral(") ") + bdkukNo +
           u'(' + field("bdkuk_name") + QStringLiteral(") ") + field("jbTeam_no") + u' ' + field("jbKu_no");
}

QString forPostalCode(dao::Recordset& jbCode, const QString& postalCode) {
    const QString code = QString(postalCode).remove(u'-').trimmed();
    if (code.size() != 5) return {};
    jbCode.Seek(QStringLiteral("="), {code});
    return jbCode.NoMatch() ? QString() : text(jbCode);
}

}  // namespace DeliveryCode
