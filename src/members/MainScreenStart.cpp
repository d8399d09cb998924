#include "members/MainScreenStart.h"

#include "members/frmTop.h"
#include "shell/MainForm.h"

void showMainScreen() {
    auto* frame = new MainForm;
    auto* top = new frmTop;
    frame->setMainScreen(top);
    frame->Tag = QStringLiteral("frmTop");  // what the main screen's loading tells the frame
    frame->show();
}
