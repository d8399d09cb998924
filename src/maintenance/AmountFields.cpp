#include "maintenance/AmountFields.h"

#include "platform/dao/Dao.h"
#include "platform/AppError.h"
#include "shared/AmountText.h"
#include "shared/ErrLog.h"
#include "shared/frmMsg.h"

#include <QVariant>

namespace Maintenance {

namespace {

constexpr int kFirst = 16, kSum = 17, kSecond = 18;

// A step that fails is passed over: the job reports nothing.
template <class F>
bool attempt(F&& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

qint64 amountOf(const QVariant& value) {
    const QString text = value.isNull() ? QString() : value.toString();
    if (isBlankAmount(text)) return 0;  // an empty column adds nothing
    return readAmount(text);
}

void SumAmountFields(dao::Database& db, dao::Recordset& list, bool& busy, const std::function<void()>& reopen) {
    attempt([] { frmMsg::DisplayWithDoEvents(QStringLiteral("금액 입력중...")); });
    busy = true;
    const bool inTransaction = attempt([&] { db.BeginTrans(); });
    attempt([&] { list.MoveFirst(); });
    for (;;) {
        bool atEnd = true;
        if (!attempt([&] { atEnd = list.isEOF(); }) || atEnd) break;
        attempt([&] {
            qint64 sum = 0;
            try {
                sum = addAmounts(amountOf(list.Value(kFirst)), amountOf(list.Value(kSecond)));
            } catch (const AppError& e) {
                // The member keeps its fee; the log says whose numbers are no amount.
                ErrLog(QStringLiteral("Top"), QStringLiteral("txtData_DblClick"),
                       ErrInfo(e.number, QStringLiteral("회원번호 %1: %2").arg(list.Value(QStringLiteral("codeman")).toString(),
                                                                           e.description)));
                throw;
            }
            list.Edit();
            try {
                list.setValue(kSum, QString::number(sum));
                list.Update();
            } catch (...) {
                attempt([&] { list.CancelUpdate(); });
                throw;
            }
        });
        // A list that went away would never report its end.
        if (!attempt([&] { list.MoveNext(); })) break;
    }
    if (inTransaction && !attempt([&] { db.CommitTrans(); })) attempt([&] { db.Rollback(); });
    // No longer busy: the list read again shows the member it stands on in the form.
    busy = false;
    attempt([&] { if (reopen) reopen(); });
    attempt([] { frmMsg::Unload(); });
}

}  // namespace Maintenance
