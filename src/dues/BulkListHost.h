#pragma once
// What the bulk amount tools need of the main screen: the open member file,
// the list grid's selection, the work year, the current member's fee box, the
// busy flag and the list position.
#include "platform/dao/Dao.h"

#include <QString>
#include <QVector>
#include <functional>

class BulkListHost {
public:
    virtual ~BulkListHost() = default;
    virtual dao::Database& memberDb() = 0;
    // The rows (rowids) of every member selected in the list grid, in selection order.
    virtual QVector<qint64> selectedRows() = 0;
    // The tag of xDtJobYear, "yyyy".
    virtual QString workYear() = 0;
    // The text of the current member's entry box 17 (the standard fee).
    virtual QString feeText() = 0;
    virtual void setBusy(bool busy) = 0;
    // Remembers the list's position; calling the result moves the list back
    // there, which shows that member's rows again.
    virtual std::function<void()> keepPosition() = 0;
    // Runs a write of the selected rows as the main screen's writes of the
    // member on view run: in one transaction, through its guard when that
    // member is among them, the wait note showing while another computer's
    // job holds the file. False when it was not written, the reason and that
    // nothing was saved said already.
    virtual bool writeSelection(const char* procedure, const QVector<qint64>& rows,
                                const std::function<void()>& write) = 0;
};

// Runs job with the busy flag set and the list position kept: afterwards,
// however the job ends, the flag is clear and the list stands where it stood.
template <class F>
void withListKept(BulkListHost& host, F&& job) {
    host.setBusy(true);
    std::function<void()> restore;
    try {
        restore = host.keepPosition();
        job();
    } catch (...) {
        host.setBusy(false);
        if (restore) restore();
        throw;
    }
    host.setBusy(false);
    if (restore) restore();
}
