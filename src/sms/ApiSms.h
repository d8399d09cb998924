#pragma once
// The client of the operator's SMS web API: sign-in by password or token, the
// one send request, cancel and delete, the sender-number check, the Aligo link
// and its balance; and the provider block that the replies fill for the run.
#include <QString>
#include <QStringList>
#include <vector>

namespace Api {

// What the service last said about the account's senders. Lives for the run.
struct ProviderBlock {
    QString aligoUserId;
    QString provider;
    bool serviceStop = false;
    QString aligoKeyMask;
    int aligoPoint = 0;
    int smsCnt = 0;
    int lmsCnt = 0;
    int mmsCnt = 0;
    QString aligoError;
};
inline ProviderBlock gSmsProv;

enum class SmsCall { Login, LoginToken, Send, Cancel, TelnoOk, AligoSave, AligoRemain };

// The time-out of each endpoint in ms; tests may shorten them.
int& smsTimeoutMs(SmsCall call);

// One entry of a send reply's "results", in the order the messages went.
struct SmsSendResult {
    QString cmid;
    bool accepted = false;
    QString reason;
};

bool SmsLogin(const QString& accountId, const QString& password, int& payment, QString& mphone, QString& email);
bool SmsLoginToken(const QString& accessToken, QString& id, int& payment, QString& mphone, QString& email);

// messages: "[" + the JsonMsg objects joined by "," + "]". results gets the
// reply's per-message list when it has one (left as it was otherwise).
bool SmsSend(const QString& accountId, const QString& password, const QString& sendPhone, int pricePerMsg,
             const QString& messages, int& sentCount, int& remainingBalance, const QString& provider,
             std::vector<SmsSendResult>* results = nullptr);

// cmids: "[" + the quoted keys joined by "," + "]".
bool SmsCancel(const QString& accountId, const QString& password, int kubun, int pricePerMsg,
               const QString& cmids, int& sentCount, int& remainingBalance);

bool TelnoOk(const QString& id, const QString& telno);
bool SmsAligoSave(const QString& accountId, const QString& password, const QString& aligoUserId,
                  const QString& aligoKey, QString& message);
bool SmsAligoRemain(const QString& accountId, const QString& password);

// Sets all nine fields of gSmsProv from one reply; an absent key gives "", 0
// or false.
void ReadAligoInfo(const QString& reply);

// One message object of the send request. The name comes before the subject
// here, the subject before the name in the object.
QString JsonMsg(const QString& destPhone, const QString& msgBody, const QString& etc1, const QString& subject,
                int msgType, const QString& faxFile, const QString& sendTime);

// A query value: UTF-8, percent-encoded but for A-Z a-z 0-9 - . _ ~.
QString ApiUrlEnc(const QString& text);

// arr[index], or "" when index is out of range.
QString ArrItemOrEmpty(const QStringList& arr, int index);

// A reply's number: its leading numeric part, rounded half to even.
int replyNumber(const QString& text);

}  // namespace Api
