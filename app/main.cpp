#include "members/frmTop.h"
#include "shared/GmSys.h"
#include "shared/AppTitle.h"
#include "shell/MainForm.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hoewon"));
    QApplication::setApplicationDisplayName(gAppTitle);
    // Until the sign-in window runs first, set the folders and make 옵션 here.
    Gm::GetDir();
    QDir(gAppPath).mkpath(QStringLiteral("옵션"));

    MainForm frame;
    frmTop top;
    frame.setMainScreen(&top);
    frame.Tag = QStringLiteral("frmTop");  // what the main screen's loading tells the frame
    frame.show();
    return app.exec();
}
