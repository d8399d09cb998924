/*
 * Collects SMS recipients from the selected members and opens the SMS window on them. The list is
 * read by position and not moved while collecting; its position is put back after the window
 * closes.
 */
#include "print/engine/SmsHandOver.h"

#include "platform/ui/Ui.h"
#include "print/engine/PrintHost.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/MemberState.h"

#include <QApplication>
#include <cmath>

namespace {

constexpr int kLimit = 5000;

// Every step on its own: a failure is logged and the hand-over goes on.
template <class F>
void step(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Top"), QStringLiteral("xCmdSms_Click"), e);
    }
}

}  // namespace

// The length test comes first so that the indexing below is in range. "01012345678" and
// "05012345678" pass; "0212345678" fails, its third digit being 1.
bool isMobileStyle(const QString& d) {
    if (d.size() != 10 && d.size() != 11) return false;
    return d.startsWith(QStringLiteral("01")) || (d[0] == u'0' && d[2] == u'0');
}

std::vector<SmsRecipient> smsRecipients(PrintHost& host) {
    std::vector<SmsRecipient> out;
    const QVector<dao::Bookmark> selected = host.selection();
    dao::Recordset& rs = host.listRecordset();
    const auto column = [&](const char* name) { return rs.FieldIndex(QString::fromUtf8(name)); };
    const int tel5 = column("전화5"), name = column("성명"), codeman = column("codeman"), nick = column("참고13"),
              title = column("직책");
    for (int i = 0; i < selected.size(); ++i) {
        if (i % 100 == 0) {
            if (smsYieldHook) smsYieldHook(i);
            QApplication::processEvents();
        }
        // The row is read where it stands, without moving the list: a
        // recipient goes into all four lists or into none.
        step([&] {
            const int pos = rs.PositionOf(selected[i]);
            if (pos < 0) return;
            const QVariantList row = rs.ValuesAt(pos);
            QString number = row.value(tel5).toString();
            if (number.isEmpty()) return;
            // The test and the recipient both use the digits alone, so "010-1234-5678" is kept as
            // "01012345678".
            const QString digits = Gm::Su(number);
            if (!isMobileStyle(digits)) return;
            out.push_back({row.value(name).toString(), digits, pos, row.value(codeman).toLongLong(),
                           row.value(nick).toString(), row.value(title).toString()});
        });
        // Tested after each row, so the list never grows past the limit.
        if (out.size() >= kLimit) {
            ui::message(QStringLiteral("최대 5000건까지 보낼 수 있습니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            break;
        }
    }
    return out;
}

// Saves the list position first and restores it last, with gBusy set in between.
void xCmdSms_Click(PrintHost& host, SmsHost& sms, QWidget* parent) {
    step([&] { host.setPrintTag(QString::number(host.listPosition())); });
    gBusy = true;
    step([&] { host.showListViews(false); });
    // Declared outside the step: if collecting fails, the list stays empty and the window still
    // opens.
    std::vector<SmsRecipient> recipients;
    step([&] { recipients = smsRecipients(host); });
    step([&] { host.showListViews(true); });
    step([&] {
        frmSms window(sms, parent);
        window.fillRecipients(recipients);
        ui::showModal(window);
    });
    gBusy = false;
    // A list that was closed or emptied meanwhile is not moved.
    step([&] {
        if (host.listRecordset().isOpen() && host.listRecordset().RecordCount() > 0)
            host.moveList(static_cast<int>(std::nearbyint(host.printTag().toDouble())));
    });
}
