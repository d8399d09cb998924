#include "shell/frmWebRemote.h"

#include "shared/Twips.h"

frmWebRemote::frmWebRemote(QWidget* parent)
    : WebPageWindow("frmWebRemote", QStringLiteral("원격지원요청"), true, parent) {
    setObjectName(QStringLiteral("frmWebRemote"));
    setFixedSize(twipsSize(6000, 1800));
}
