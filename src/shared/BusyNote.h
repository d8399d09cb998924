#pragma once
// The hourglass and the progress note "입금처리중..." of the deposit imports
// and the automatic-transfer marking, for as long as the job runs, however it
// ends.
#include "shared/frmMsg.h"

#include <QApplication>

class BusyNote {
public:
    BusyNote() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        frmMsg::DisplayWithDoEvents(QStringLiteral("입금처리중..."));
    }
    ~BusyNote() {
        arrow();
        frmMsg::Unload();
    }
    // The arrow pointer back before the note closes.
    void arrow() {
        if (waiting_) QApplication::restoreOverrideCursor();
        waiting_ = false;
    }
    BusyNote(const BusyNote&) = delete;
    BusyNote& operator=(const BusyNote&) = delete;

private:
    bool waiting_ = true;
};
