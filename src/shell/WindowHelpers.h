#pragma once
// Small window helpers of the shell's dialogs.
#include "shared/Twips.h"

#include <QDialog>

// A dialog with a fixed border and no minimise or maximise button, of
// width x height twips.
inline void makeFixedDialog(QDialog& d, float width, float height) {
    d.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
    d.setFixedSize(twipsToPx(width), twipsToPx(height));
}
