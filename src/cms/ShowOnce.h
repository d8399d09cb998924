#pragma once
// The automatic-transfer windows are modeless and loaded at most once: showing
// one that is loaded only brings it to the front; closing it unloads it.
#include <QPointer>
#include <QWidget>

template <class W, class Load>
W* showOnce(QPointer<W>& loaded, Load&& load) {
    if (!loaded) {
        loaded = new W;
        loaded->setAttribute(Qt::WA_DeleteOnClose);
        load(*loaded);
    }
    loaded->show();
    loaded->raise();
    loaded->activateWindow();
    return loaded;
}
