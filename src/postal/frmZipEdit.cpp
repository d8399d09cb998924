#include "postal/frmZipEdit.h"

#include <QPointer>

namespace {
QPointer<frmZipEdit>& loaded() {
    static QPointer<frmZipEdit> editor;
    return editor;
}
}  // namespace

frmZipEdit::frmZipEdit() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("우편번호수정"));
}

frmZipEdit& frmZipEdit::instance() {
    if (!loaded()) loaded() = new frmZipEdit;
    return *loaded();
}

bool frmZipEdit::isLoaded() { return !loaded().isNull(); }

namespace {
frmZipEdit::FindDialogs& dialogs() {
    static frmZipEdit::FindDialogs d;
    return d;
}
}  // namespace

void frmZipEdit::setFindDialogs(FindDialogs d) { dialogs() = std::move(d); }
const frmZipEdit::FindDialogs& frmZipEdit::findDialogs() { return dialogs(); }
