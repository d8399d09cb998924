// What the SMS provider's service replies: the provider block of a sign-in
// reply, its numbers, and the lines of a send-results reply as the grid shows
// them.
#include "FuzzInput.h"
#include "platform/AppError.h"
#include "sms/ApiSms.h"
#include "sms/SmsResults.h"
#include "shared/GmSys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApp();
    // A reply that fails is logged in the program folder.
    static QTemporaryDir home;
    gAppPath = home.path() + u'/';
    const QString reply = QString::fromUtf8(fuzz::bytes(data, size));
    try {
        Api::ReadAligoInfo(reply);
    } catch (const AppError&) {
    }
    try {
        (void)Api::replyNumber(reply);
    } catch (const AppError&) {
    }
    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0));
    int number = 0;
    for (const QStringList& fields : SmsResults::lines(reply)) {
        for (int kubun : {0, 1}) (void)SmsResults::gridRow(fields, ++number, kubun, now);
        for (const QString& f : fields) {
            (void)SmsResults::pfBizResult(f);
            (void)SmsResults::movesFailedNumber(f);
        }
    }
    return 0;
}
