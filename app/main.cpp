// The entry routine: the sign-in window is the program's first window; the
// program runs on the event loop from there on.
#include "members/MainScreenStart.h"
#include "shared/AppTitle.h"
#include "shell/SignIn.h"
#include "shell/xFrmLoginAPI.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hoewon"));
    QApplication::setApplicationDisplayName(gAppTitle);

    setMainScreenStarter(showMainScreen);
    // The window loads inside the event loop, so that its screen check can
    // end the program at once.
    QTimer::singleShot(0, [] { xFrmLoginAPI::open(); });
    return app.exec();
}
