#pragma once
// The progress notes shown while it lives, as the note paints them: the first,
// and every text in the order first seen.
#include "shared/frmMsg.h"

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTimer>

struct NoteWatch {
    QString first;
    QStringList seen;
    QTimer watch;
    NoteWatch() {
        QObject::connect(&watch, &QTimer::timeout, [this] {
            frmMsg* note = frmMsg::loaded();
            if (!note) return;
            const QString text = note->lblMessage->text();
            if (first.isEmpty()) first = text;
            if (!seen.contains(text)) seen << text;
        });
        watch.start(0);
    }
};
