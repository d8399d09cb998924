#include "members/MainScreenStart.h"

#include "members/frmTop.h"
#include "shell/MainForm.h"

void showMainScreen() {
    auto* frame = new MainForm;
    auto* top = new frmTop;
    frame->setMainScreen(top);
    top->Form_Load();
    // A start-up that ended the program shows nothing more.
    if (top->programEnded()) return;
    frame->show();
}
