#include "cms/xfrmCMS.h"

#include "cms/ShowOnce.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"

namespace {
QPointer<xfrmCMS> gLoaded;
}

xfrmCMS::xfrmCMS() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("xfrmCMS"));
    setWindowTitle(QStringLiteral("금융결제원 CMS 자동이체 내역"));
    resize(twipsSize(14385, 9510));
}

xfrmCMS* xfrmCMS::Show() {
    return showOnce(gLoaded, [](xfrmCMS& w) { Gm::CenterForm(w); });
}

xfrmCMS* xfrmCMS::loaded() { return gLoaded; }
