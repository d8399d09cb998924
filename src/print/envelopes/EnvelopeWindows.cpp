/*
 * Ties print kinds to their settings windows, with the renderers registered ahead of them.
 */
#include "print/engine/DocKinds.h"
#include "print/engine/frmPrint.h"
#include "print/envelopes/frmBig.h"
#include "print/envelopes/frmJung.h"
#include "print/envelopes/frmNews.h"
#include "print/envelopes/frmPutSend.h"

namespace {

template <class W>
void addWindow(int kind) {
    // The window is a local of the callback, so its controls exist only until exec returns and a
    // preview must be finished by then.
    PrintKindWindows::add(kind, [](PrintHost* host, QWidget* parent) {
        W w(host, parent);
        w.exec();
    });
}

}  // namespace

void registerEnvelopeWindows() {
    registerEnvelopeRenderers();
    registerPrint12();
    for (int kind : {dkEnvelopeTwoUp, dkEnvelopeSmallCont, dkWindowEnvelope}) addWindow<frmPutSend>(kind);
    addWindow<frmJung>(dkEnvelopeMediumCont);
    addWindow<frmBig>(dkEnvelopeLargeCont);
    addWindow<frmNews>(dkNewsWrapper);
}
