/*
 * Sends address and delivery-code requests to the service as JSON, and turns search replies into
 * pick-list lines and back into a code and an address. A reply goes through lines, then hitOf,
 * then listLine; a picked line is read again by pickedCode and pickedAddress. Those two cut by
 * position, so they depend on the layout that listLine writes.
 */
#include "postal/AddressSearch.h"

#include "postal/DeliveryCode.h"
#include "shared/Account.h"
#include "shared/Gm.h"
#include "shared/Api.h"
#include "shared/ErrLog.h"

namespace Gm {

namespace {
QString searchUrl() { return Api::ServiceBase() + QStringLiteral("/api/admin/address/search"); }
// The query is escaped because the JSON is put together by hand; a bare quote in it would end the
// string early.
QString searchBody(const QString& query) {
    return QStringLiteral("{\"query\":\"") + Api::JsonEsc(query) + QStringLiteral("\"}");
}
}  // namespace

QString AddressSearch(const QString& query) {
    return logAndRethrow("Gm2001", "AddressSearch",
                         [&] { return Api::HttpPost(searchUrl(), searchBody(query), 8000); });
}

AddressAnswer AddressSearchAnswered(const QString& query) {
    return logAndRethrow("Gm2001", "AddressSearch", [&] {
        AddressAnswer a;
        int status = 0;
        a.answered = Api::HttpSend(QStringLiteral("POST"), searchUrl(), searchBody(query), QStringLiteral("Content-Type"),
                                   QStringLiteral("application/json"), 8000, status, a.text) &&
                     status == 200;
        // The body of a failed request is dropped, so an error text cannot be read as hits.
        if (!a.answered) a.text.clear();
        return a;
    });
}

}  // namespace Gm

namespace Api {

QString GetJBCode3(const QString& zip, const QString& addr) {
    return logAndRethrow("Api", "GetJBCode3", [&] {
        const QString code = Gm::Trim(zip);
        // Only the length is tested, not that the characters are digits; other lengths return
        // before any request is sent.
        if (code.size() != 5) return QString();
        const QString body = QStringLiteral("{\"zip\":\"") + JsonEsc(code) + QStringLiteral("\",\"addr\":\"") +
                             JsonEsc(Gm::Trim(addr)) + QStringLiteral("\",\"mailDivCd\":\"2\"}");
        return DeliveryCode::answerText(HttpPost(ServiceBase() + QStringLiteral("/api/admin/address/jbcode"), body, 8000),
                                        gUserId);
    });
}

}  // namespace Api

namespace AddressReply {

QStringList lines(const QString& reply) {
    if (Gm::Trim(reply).isEmpty()) return {};
    QString text = reply;
    text.remove(u'\r');
    QStringList out = text.split(u'\n');
    while (!out.isEmpty() && Gm::Trim(out.last()).isEmpty()) out.removeLast();
    return out;
}

Hit hitOf(const QString& line) {
    const QStringList f = line.split(u'\t');
    // A line with no TAB gives its whole text as the code and an empty address.
    const auto field = [&](int i) { return i < f.size() ? f[i] : QString(); };
    return {field(0), Gm::Trim(field(1) + u' ' + field(2))};
}

QString header(int n) {
    return QStringLiteral("우편번호      주    소       총") + QString::number(n) + QStringLiteral("건 -선택하세요-");
}

QString listLine(const Hit& hit) { return u' ' + hit.code + u' ' + hit.address; }

QString pickedCode(const QString& line) { return Gm::Trim(line).left(6); }

QString pickedAddress(const QString& line) {
    // Skips a five-digit code and the blank after it: "12345 가나로 7" leaves "가나로 7".
    QString a = Gm::Trim(Gm::Trim(line).mid(6));
    a.replace(QStringLiteral("  "), QStringLiteral(" "));
    a.remove(QStringLiteral("- "));
    // A zero second number is dropped: "12-0 다라" becomes "12 다라".
    a.replace(QStringLiteral("-0 "), QStringLiteral(" "));
    // Needed again because " -0 " has just turned into two blanks.
    a.replace(QStringLiteral("  "), QStringLiteral(" "));
    return a;
}

}  // namespace AddressReply
