/*
 * Turns each item group's test and draw functions into chain entries and gathers what those
 * functions need to know about the slip. A chain entry tests the row's text, and only when it is
 * chosen does envOf build the environment or copy the one kept for the slip. The running amount is
 * the one value that travels between rows: envOf takes it from the row, and the wrapper writes it
 * back after drawing. Giro settings, the open windows, the current member record and the page's
 * host are all read at the slip's first item.
 */
#include "print/giro/GiroItemGroups.h"

#include "platform/text/Val.h"
#include "print/engine/PageModel.h"
#include "print/engine/PrintHost.h"
#include "print/engine/PrintKindOptions.h"
#include "print/engine/PrintWindows.h"
#include "print/engine/Renderers.h"
#include "print/engine/frmBomPrn.h"
#include "print/giro/GiroAddressItems.h"
#include "print/giro/GiroAmountItems.h"
#include "print/giro/GiroArrearsItems.h"
#include "print/giro/GiroCodeItems.h"
#include "print/giro/GiroColumnItems.h"
#include "print/giro/GiroLateFeeItems.h"
#include "print/giro/GiroMemberItems.h"
#include "print/giro/GiroNumberItems.h"
#include "print/giro/GiroPaymentItems.h"
#include "print/giro/GiroPeriodItems.h"
#include "print/giro/GiroSlipAmount.h"
#include "print/giro/GiroTotalItems.h"
#include "print/giro/GiroUnpaidItems.h"
#include "print/giro/GiroZipItems.h"
#include "print/giro/frmViri.h"
#include "shared/Account.h"
#include "shared/MemberState.h"
#include "shell/MainForm.h"

#include <QComboBox>
#include <QDateEdit>

namespace GiroItemGroups {

namespace {

// Null when the pointer is empty or holds another type of window, so callers test the result and
// have a fallback.
frmViri* viriWindow() { return dynamic_cast<frmViri*>(gPrintWindows.frmViri); }

using Test = bool (*)(const QString&);
using Draw = bool (*)(const GiroItemRow&, GiroSlipEnv&);

// Wraps a group's plain functions for the chain. The bool from draw is dropped: once the test has
// held, the row counts as handled whatever draw returns.
GiroItem item(Test test, Draw draw) {
    return {[test](const GiroRow& r) { return test(r.row.content); },
            [draw](GiroRow& r) {
                // env is a copy, so the running amount the item leaves there has to be carried
                // back to the row, or later rows would still see the former amount.
                GiroSlipEnv env = envOf(r);
                draw(itemRowOf(r), env);
                r.running = env.running;
            }};
}

bool amountGroup(const QString& c) { return GiroAmountItems::inGroup(c); }
bool arrears(const QString& c) { return GiroArrearsItems::figureOf(c).has_value(); }
bool lateFees(const QString& c) { return GiroLateFeeItems::figureOf(c).has_value(); }

int itemCount() {
    // Without the window or its list the count is 0. It is asked anew at each test of a column
    // reference, since the test runs before an environment exists.
    const frmViri* v = viriWindow();
    return v && v->cboItem ? v->cboItem->count() : 0;
}

}  // namespace

GiroItemRow itemRowOf(const GiroRow& r) {
    const QString& size = r.row.size;
    // A null text becomes a Null variant, not an empty string, so that items can tell a missing
    // size from a stored one.
    return {r.row.content, size.isNull() ? QVariant() : QVariant(size), r.x, r.y};
}

GiroSlipEnv envOf(GiroRow& r) {
    // Only the running amount changes between a slip's rows.
    if (r.slipEnv && *r.slipEnv) {
        // Copied and not referenced: an item may change its environment freely without touching
        // the one kept for the slip's other rows.
        GiroSlipEnv env = **r.slipEnv;
        env.running = r.running;
        return env;
    }
    const GiroSettings& s = r.settings;
    GiroSlipEnv env{r.draw, gDbMember};
    // With no record set the member stays empty: its lookups give Null and codeman becomes 0.
    if (gRsWork) env.member = GiroMember::current(*gRsWork);
    env.codeman = env.member.codeman();
    // Text that is not a whole number gives year 0.
    env.workYear = r.ocr.workYear.toInt();
    env.month = s.cboMonth;
    env.rate = text::Val(s.txtPersent);
    env.comma = s.chkComma;
    env.amountGap = text::Val(s.txtAmtGap);
    env.codeGap = text::Val(s.txtCodeGap);
    env.variant = GiroSlipAmount::isVariantAccount(gUserId);
    // Amount-0 rows stand for deleted ones on the kinds whose print used to delete them.
    env.skipZero = s.kind != GiroKind::Fixed;
    env.running = r.running;
    env.itemCount = itemCount();
    env.monthText = QStringLiteral("%1 월분").arg(s.cboMonth + 1);
    // The month box's own text wins over the one built from the index, where cboMonth 2 gives "3
    // 월분".
    if (const frmViri* v = viriWindow(); v && v->cboMonth) env.monthText = v->cboMonth->currentText();
    env.giroNumber = s.txtOcr0;
    env.notices = QStringList(s.xTxtJun.begin(), s.xTxtJun.end());
    env.online = QStringList(s.xTxtOn.begin(), s.xTxtOn.end());
    env.placeholders = QStringList(s.xTxtHang.begin(), s.xTxtHang.end());
    // The clock is read only without the main window's date: each read looks the time zone up again.
    if (MainForm* frame = MainForm::instance(); frame && frame->DTPicker1) env.workingDate = frame->DTPicker1->date();
    else env.workingDate = QDate::currentDate();
    env.totals = r.totals;
    // Without a host or a preview these callbacks stay empty, so an item must test them before a
    // call. They hold plain pointers, and the environment must not be used after the host or the
    // preview is gone.
    if (PrintHost* host = r.render.page.host) {
        env.numberField = [host](int n) { return host->isNumberField(n); };
        env.caption = [host](int n) { return host->fieldCaption(n); };
    }
    env.fontName = r.render.page.cboFontName;
    if (const PrintKindOptions* options = gPrintWindows.frmPrint) env.styleIndex = options->xCboViriStyle;
    if (frmBomPrn* preview = r.render.preview)
        env.deliveryCode = [preview](float x, float y, const QString& zip) { preview->psJBCodePrint(x, y, 0, zip); };
    // Kept only once it is complete. The holder has to be emptied before the next slip, or its
    // rows would be drawn with this slip's member.
    if (r.slipEnv) r.slipEnv->emplace(env);
    return env;
}

void append(std::vector<GiroItem>& items) {
    // Column references are tried before all named items. This entry is written out because its
    // test also needs the item count; unlike the wrapped ones it leaves the row's running amount
    // alone.
    items.push_back({[](const GiroRow& r) { return GiroColumnItems::reference(r.row.content, itemCount()).has_value(); },
                     [](GiroRow& r) {
                         GiroSlipEnv env = envOf(r);
                         GiroColumnItems::draw(itemRowOf(r), env);
                     }});
    items.push_back(item(amountGroup, GiroAmountItems::draw));
    items.push_back(item(GiroMemberItems::takes, GiroMemberItems::draw));
    items.push_back(item(arrears, GiroArrearsItems::draw));
    items.push_back(item(GiroPaymentItems::takes, GiroPaymentItems::draw));
    items.push_back(item(lateFees, GiroLateFeeItems::draw));
    items.push_back(item(GiroCodeItems::takes, GiroCodeItems::draw));
    items.push_back(item(GiroNumberItems::takes, GiroNumberItems::draw));
    items.push_back(item(GiroUnpaidItems::takes, GiroUnpaidItems::draw));
    items.push_back(item(GiroPeriodItems::takes, GiroPeriodItems::draw));
    items.push_back(item(GiroAddressItems::takes, GiroAddressItems::draw));
    items.push_back(item(GiroZipItems::takes, GiroZipItems::draw));
    items.push_back(item(GiroTotalItems::takes, GiroTotalItems::draw));
}

}  // namespace GiroItemGroups
