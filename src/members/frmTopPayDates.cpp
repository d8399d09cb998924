// The payment-date search of the dues panel: the month captions and "찾기".
#include "members/frmTop.h"
#include "members/EventHook.h"
#include "members/PaymentDateSearch.h"
#include "members/frmFindDate.h"
#include "platform/ui/Ui.h"
#include "shared/DateFind.h"
#include "shared/ErrLog.h"
#include "shared/FindState.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// Starts the payment-date search from a press on a month caption or from the find button. Each
// round asks for the dates in a dialog, reads them from gFindFrom and gFindTo, and runs the
// search; the callbacks in marks record it for the export.
void frmTop::buildPaymentDateSearch() {
    for (int m = 0; m < 12; ++m)
        new EventHook(gLblDate[m], [this, m](QEvent* e) {
            if (e->type() == QEvent::MouseButtonPress) gLblDate_MouseDown(m);
            return false;
        });
    connect(xCmdFindIp, &QPushButton::clicked, this, [this] { xCmdFindIp_Click(); });
}

void frmTop::gLblDate_MouseDown(int /*index*/) {
    trap("Top", "gLblDate_MouseDown", [&] {
        // An empty result opens the dialog again, until it is cancelled.
        for (;;) {
            if (xCmdAddNew->isHidden()) return;
            {
                // The inner block destroys the dialog before the search runs.
                frmFindDate dialog(this);
                ui::showModal(dialog);
            }
            // A start of "-1" means cancelled; any other start sets gFindText to ".".
            gFindText = gFindFrom != QLatin1String("-1") ? QStringLiteral(".") : QStringLiteral("-1");
            if (gFindText == QLatin1String("-1")) return;
            // Local copies keep this round's dates even if the shared values change during the
            // search.
            const QString from = gFindFrom, to = gFindTo;
            const bool perPayment = xChkDoubleKum->isChecked();
            // The callbacks refer to locals of this round, so they must not be kept beyond it.
            const PaymentDateSearch::Marks marks{
                [&](const SqlCond& payments) {
                    // The export of the Excel button follows this search.
                    gDateFindPayments = payments;
                    ::rsDateFind.Close();
                    gDateFindRun.from = from;
                    gDateFindRun.to = to;
                },
                [&] {
                    xCmdSaveTag = QStringLiteral("날짜로검색");
                    gDateFindRun.doubleKum = perPayment;
                }};
            if (PaymentDateSearch::run(*this, marks, from, to, perPayment) != FindStack::Outcome::NoMatch) return;
        }
    });
}

void frmTop::xCmdFindIp_Click() {
    // The index is ignored, so 0 stands for no particular month. The call returns once the search
    // or dialog has ended, and the focus then moves even after a cancel.
    gLblDate_MouseDown(0);
    if (xCmdExcel) xCmdExcel->setFocus();
}

dao::Recordset& frmTop::rsDateFind() { return dateFindRows(); }
