#include "maintenance/AmountFields.h"

#include "platform/dao/Dao.h"
#include "shared/Gm.h"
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

double amountOf(const QVariant& value) {
    QString text = value.isNull() ? QString() : value.toString();
    return Gm::Su(text).toDouble();  // "" and "-" read as 0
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
            const double sum = amountOf(list.Value(kFirst)) + amountOf(list.Value(kSecond));
            list.Edit();
            try {
                list.setValue(kSum, QString::number(sum, 'f', 0));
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
