#include "print/giro/GiroKind.h"

#include "platform/ui/Ui.h"
#include "print/engine/DocKinds.h"
#include "print/engine/frmPrint.h"
#include "print/giro/frmViri.h"

#include <QComboBox>

namespace GiroKindWindow {

void install(const ViriScreen& screen) {
    PrintKindWindows::add(dkGiro, [&screen](PrintHost* host, QWidget* parent) {
        int style = 0;
        if (auto* dialog = qobject_cast<frmPrint*>(parent)) style = std::max(0, dialog->xCboViriStyle->currentIndex());
        frmViri window(screen, style, host, parent);
        ui::showModal(window);
    });
}

}  // namespace GiroKindWindow
