#pragma once
// What the two automatic-transfer windows share in building and laying out.
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/Twips.h"

#include <QString>
#include <QWidget>

namespace cmsScreen {

// A plain OK box titled with the program title.
inline void say(const QString& text) { ui::message(text, ui::Buttons::Ok, ui::Icon::None, gAppTitle); }

// A control named and placed in twips, hidden when not shown.
template <class W>
W* place(W* w, const char* name, double left, double top, double width, double height, bool shown = true) {
    w->setObjectName(QString::fromLatin1(name));
    setTwips(w, left, top, width, height);
    if (!shown) w->hide();
    return w;
}

// The resize rule of both windows: the list as wide as the window allows,
// its height from the window's, the export button and the bottom frame under
// it. The export button's new top in twips, or -1 when the height stayed.
inline double listFollowsWindow(QWidget& window, QWidget* list, QWidget* excel, QWidget* frame) {
    if (window.isMinimized()) return -1;
    const double w = pxToTwips(window.width()), h = pxToTwips(window.height());
    if (w - 100 > 50) list->resize(twipsToPx(w - 300), list->height());
    if (h - 1000 <= 100) return -1;
    const double listHeight = h - topTwips(list) - heightTwips(excel) - 1000;
    if (listHeight <= 0) return -1;  // a step that cannot be made is passed over
    list->resize(list->width(), twipsToPx(listHeight));
    const double excelTop = topTwips(list) + heightTwips(list) + 60;
    moveTwips(excel, leftTwips(excel), excelTop);
    moveTwips(frame, leftTwips(frame), excelTop - 60);
    return excelTop;
}

}  // namespace cmsScreen
