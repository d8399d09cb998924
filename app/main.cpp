// The entry routine: the sign-in window is the program's first window; the
// program runs on the event loop from there on.
#include "members/MainScreenStart.h"
#include "members/frmTop.h"
#include "print/labels/frmPLabelA4.h"
#include "platform/ui/ScreenLook.h"
#include "shared/AppTitle.h"
#include "shell/SignIn.h"
#include "shell/xFrmLoginAPI.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
    // Point sizes at 96 dots per inch: 15 twips make one pixel.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    ui::useScreenLook(app);
    QApplication::setApplicationName(QStringLiteral("hoewon"));
    QApplication::setApplicationDisplayName(gAppTitle);

    setMainScreenStarter(showMainScreen);
    // The label windows show the main screen's field captions on their boxes.
    registerLabelA4Window([] {
        QStringList captions;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            frmTop* top = qobject_cast<frmTop*>(w);
            if (!top) top = w->findChild<frmTop*>();
            if (!top) continue;
            for (int i = 0; i < 34; ++i) captions << (top->Label1[i] ? top->Label1[i]->text() : QString());
            break;
        }
        return captions;
    });
    // The window loads inside the event loop, so that its screen check can
    // end the program at once.
    QTimer::singleShot(0, [] { xFrmLoginAPI::open(); });
    return app.exec();
}
