/*
 * Registers under dkGiro a function that opens the giro window modally, and remembers which screen
 * did so, so that only that screen can take the entry away.
 */
#include "print/giro/GiroKind.h"

#include "platform/ui/Ui.h"
#include "print/engine/DocKinds.h"
#include "print/engine/frmPrint.h"
#include "print/giro/frmViri.h"

#include <QComboBox>

namespace GiroKindWindow {

namespace {
const ViriScreen* installed = nullptr;
}

void install(const ViriScreen& screen) {
    installed = &screen;
    PrintKindWindows::add(dkGiro, [&screen](PrintHost* host, QWidget* parent) {
        int style = 0;
        // A combo box with nothing selected reports -1, which becomes style 0, as does a parent
        // that is not the print dialog.
        if (auto* dialog = qobject_cast<frmPrint*>(parent)) style = std::max(0, dialog->xCboViriStyle->currentIndex());
        frmViri window(screen, style, host, parent);
        ui::showModal(window);
    });
}

void uninstall(const ViriScreen& screen) {
    // When another screen has installed itself since, its entry must stay.
    if (installed != &screen) return;
    installed = nullptr;
    PrintKindWindows::remove(dkGiro);
}

}  // namespace GiroKindWindow
