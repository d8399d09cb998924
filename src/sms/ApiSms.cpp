#include "sms/ApiSms.h"

#include "platform/text/Val.h"
#include "platform/ui/Ui.h"
#include "shared/Api.h"
#include "shared/ErrLog.h"
#include "shell/SignIn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace Api {
namespace {

// A compact JSON object with its keys in the order they are added.
class Body {
public:
    Body& str(const char* key, const QString& value) {
        return add(key, u'"' + JsonEsc(value) + u'"');
    }
    Body& num(const char* key, int value) { return add(key, QString::number(value)); }
    Body& raw(const char* key, const QString& value) { return add(key, value); }
    QString text() const { return text_ + u'}'; }

private:
    Body& add(const char* key, const QString& value) {
        text_ += text_.isEmpty() ? u'{' : u',';
        text_ += u'"' + QLatin1String(key) + QStringLiteral("\":") + value;
        return *this;
    }
    QString text_;
};

QString path(const char* p) { return ServiceBase() + QLatin1String(p); }

QString post(const char* p, const Body& body, SmsCall call) {
    return HttpPost(path(p), body.text(), smsTimeoutMs(call));
}

bool succeeded(const QString& reply) { return JsonValue(reply, QStringLiteral("ok")) == QStringLiteral("true"); }

int numberOf(const QString& reply, const char* key) { return replyNumber(JsonValue(reply, QLatin1String(key))); }

QString lines(std::initializer_list<QString> parts) { return QStringList(parts).join(QStringLiteral("\r\n")); }

std::vector<SmsSendResult> resultsOf(const QString& reply) {
    std::vector<SmsSendResult> out;
    const QJsonArray list = QJsonDocument::fromJson(reply.toUtf8()).object().value(QStringLiteral("results")).toArray();
    for (const auto& v : list) {
        const QJsonObject o = v.toObject();
        out.push_back({o.value(QStringLiteral("cmid")).toString(), o.value(QStringLiteral("accepted")).toBool(),
                       o.value(QStringLiteral("reason")).toString()});
    }
    return out;
}

bool hasResults(const QString& reply) {
    return QJsonDocument::fromJson(reply.toUtf8()).object().value(QStringLiteral("results")).isArray();
}

}  // namespace

int& smsTimeoutMs(SmsCall call) {
    static int table[] = {8000, 8000, 300000, 8000, 8000, 8000, 8000};
    return table[static_cast<int>(call)];
}

int replyNumber(const QString& text) {
    const double rounded = std::nearbyint(text::Val(text));  // the default mode rounds half to even
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        throw AppError(6, QStringLiteral("Overflow"));
    return static_cast<int>(rounded);
}

bool SmsLogin(const QString& accountId, const QString& password, int& payment, QString& mphone, QString& email) {
    return logAndRethrow("Api", "SmsLogin", [&] {
        const QString reply = post("/api/admin/sms/sms-login",
                                   Body().str("accountId", accountId).str("password", password), SmsCall::Login);
        if (!succeeded(reply)) return false;
        const int balance = numberOf(reply, "payment");
        payment = balance;
        mphone = JsonValue(reply, QStringLiteral("mphone"));
        email = JsonValue(reply, QStringLiteral("email"));
        ReadAligoInfo(reply);
        return true;
    });
}

bool SmsLoginToken(const QString& accessToken, QString& id, int& payment, QString& mphone, QString& email) {
    return logAndRethrow("Api", "SmsLoginToken", [&] {
        const QString reply =
            post("/api/admin/sms/sms-login-token", Body().str("accessToken", accessToken), SmsCall::LoginToken);
        if (!succeeded(reply)) return false;
        const int balance = numberOf(reply, "payment");
        id = JsonValue(reply, QStringLiteral("id"));
        payment = balance;
        mphone = JsonValue(reply, QStringLiteral("mphone"));
        email = JsonValue(reply, QStringLiteral("email"));
        ReadAligoInfo(reply);
        return true;
    });
}

bool SmsSend(const QString& accountId, const QString& password, const QString& sendPhone, int pricePerMsg,
             const QString& messages, int& sentCount, int& remainingBalance, const QString& provider,
             std::vector<SmsSendResult>* results) {
    return logAndRethrow("Api", "SmsSend", [&] {
        const QString reply = post("/api/admin/sms/send",
                                   Body()
                                       .str("accountId", accountId)
                                       .str("password", password)
                                       .str("sendPhone", sendPhone)
                                       .num("pricePerMsg", pricePerMsg)
                                       .raw("messages", messages)
                                       .str("provider", provider),
                                   SmsCall::Send);
        if (reply.isEmpty()) {
            ui::warn(lines({QStringLiteral("서버 응답이 없습니다."), QString(),
                            QStringLiteral("인터넷 연결을 확인하시고, 인원이 많으면 나눠서 보내주세요."),
                            QStringLiteral("계속 같은 증상이면 발송되지 않았는지 [전송결과보기]에서 확인해 주세요.")}),
                     QStringLiteral("문자발송"));
            return false;
        }
        if (!succeeded(reply)) {
            ui::warn(JsonValue(reply, QStringLiteral("message")), QStringLiteral("문자발송"));
            return false;
        }
        // Only what the reply counts was sent: no sentCount, nothing counted.
        const int sent = numberOf(reply, "sentCount");
        const int left = numberOf(reply, "remainingBalance");
        sentCount = sent;
        remainingBalance = left;
        if (results && hasResults(reply)) *results = resultsOf(reply);
        return true;
    });
}

bool SmsCancel(const QString& accountId, const QString& password, int kubun, int pricePerMsg,
               const QString& cmids, int& sentCount, int& remainingBalance) {
    return logAndRethrow("Api", "SmsCancel", [&] {
        const QString reply = post("/api/admin/sms/cancel",
                                   Body()
                                       .str("accountId", accountId)
                                       .str("password", password)
                                       .num("kubun", kubun)
                                       .num("pricePerMsg", pricePerMsg)
                                       .raw("cmids", cmids),
                                   SmsCall::Cancel);
        if (reply.isEmpty()) {
            ui::warn(lines({QStringLiteral("서버 응답이 없습니다."), QString(),
                            QStringLiteral("인터넷 연결을 확인하신 뒤 다시 시도해 주세요."),
                            QStringLiteral("계속 같으면 운영사(") + supportPhone() + QStringLiteral(")로 연락 주세요.")}),
                     QStringLiteral("취소"));
            return false;
        }
        if (!succeeded(reply)) {
            QString message = JsonValue(reply, QStringLiteral("message"));
            if (message.isEmpty()) message = QStringLiteral("취소하지 못했습니다. 서버 응답: ") + reply.left(200);
            ui::warn(message, QStringLiteral("취소"));
            return false;
        }
        const int done = numberOf(reply, "sentCount");
        const int left = numberOf(reply, "remainingBalance");
        sentCount = done;
        remainingBalance = left;
        return true;
    });
}

bool TelnoOk(const QString& id, const QString& telno) {
    return logAndRethrow("Api", "TelnoOk", [&] {
        const QString url = path("/api/admin/sms/telno-check?id=") + ApiUrlEnc(id) + QStringLiteral("&telno=") +
                            ApiUrlEnc(telno);
        return succeeded(HttpGet(url, smsTimeoutMs(SmsCall::TelnoOk)));
    });
}

bool SmsAligoSave(const QString& accountId, const QString& password, const QString& aligoUserId,
                  const QString& aligoKey, QString& message) {
    return logAndRethrow("Api", "SmsAligoSave", [&] {
        const QString reply = post("/api/admin/sms/provider-save",
                                   Body()
                                       .str("accountId", accountId)
                                       .str("password", password)
                                       .str("provider", QStringLiteral("aligo"))
                                       .str("aligoUserId", aligoUserId)
                                       .str("aligoKey", aligoKey),
                                   SmsCall::AligoSave);
        message = JsonValue(reply, QStringLiteral("message"));
        if (succeeded(reply)) {
            const int point = numberOf(reply, "remainingBalance");
            gSmsProv.aligoUserId = aligoUserId;
            gSmsProv.aligoKeyMask = aligoKey.left(4) + QString(20, u'*');
            gSmsProv.aligoPoint = point;
            gSmsProv.aligoError.clear();
            return true;
        }
        if (reply.isEmpty()) message = QStringLiteral("서버 응답이 없습니다. 인터넷 연결을 확인해 주세요.");
        return false;
    });
}

bool SmsAligoRemain(const QString& accountId, const QString& password) {
    return logAndRethrow("Api", "SmsAligoRemain", [&] {
        const QString reply = post("/api/admin/sms/aligo-remain",
                                   Body().str("accountId", accountId).str("password", password),
                                   SmsCall::AligoRemain);
        if (!succeeded(reply)) return false;
        ReadAligoInfo(reply);
        return true;
    });
}

void ReadAligoInfo(const QString& reply) {
    logAndRethrow("Api", "ReadAligoInfo", [&] {
        // Read whole before the block changes, so that a bad number leaves it as it was.
        ProviderBlock b;
        b.aligoUserId = JsonValue(reply, QStringLiteral("aligoUserId"));
        b.provider = JsonValue(reply, QStringLiteral("provider"));
        b.serviceStop = JsonValue(reply, QStringLiteral("serviceStop")) == QStringLiteral("Y");
        b.aligoKeyMask = JsonValue(reply, QStringLiteral("aligoKeyMask"));
        b.aligoPoint = numberOf(reply, "aligoPoint");
        b.smsCnt = numberOf(reply, "smsCnt");
        b.lmsCnt = numberOf(reply, "lmsCnt");
        b.mmsCnt = numberOf(reply, "mmsCnt");
        b.aligoError = JsonValue(reply, QStringLiteral("aligoError"));
        gSmsProv = b;
    });
}

QString JsonMsg(const QString& destPhone, const QString& msgBody, const QString& etc1, const QString& subject,
                int msgType, const QString& faxFile, const QString& sendTime) {
    return logAndRethrow("Api", "JsonMsg", [&] {
        return Body()
            .str("destPhone", destPhone)
            .str("msgBody", msgBody)
            .str("subject", subject)
            .str("etc1", etc1)
            .num("msgType", msgType)
            .str("faxFile", faxFile)
            .str("sendTime", sendTime)
            .text();
    });
}

QString ApiUrlEnc(const QString& text) {
    try {
        return UrlEncU8(text);
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Api"), QStringLiteral("ApiUrlEnc"), e);
        return text;
    }
}

QString ArrItemOrEmpty(const QStringList& arr, int index) {
    return index >= 0 && index < arr.size() ? arr[index] : QString();
}

}  // namespace Api
