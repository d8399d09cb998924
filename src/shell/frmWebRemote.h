#pragma once
// "원격지원요청": the remote-support page. The page opens in the desktop's
// browser; this window keeps the exit button and closes itself after five
// minutes.
#include "shell/WebPageWindow.h"

class frmWebRemote : public WebPageWindow {
    Q_OBJECT
public:
    explicit frmWebRemote(QWidget* parent = nullptr);
};
