#pragma once
// The first progress note shown while it lives, as the note paints it.
#include "shared/frmMsg.h"

#include <QLabel>
#include <QString>
#include <QTimer>

struct NoteWatch {
    QString first;
    QTimer watch;
    NoteWatch() {
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (frmMsg* note = frmMsg::loaded(); note && first.isEmpty()) first = note->lblMessage->text();
        });
        watch.start(0);
    }
};
