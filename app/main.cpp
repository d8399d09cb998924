// The entry routine: the sign-in window is the program's first window; the
// program runs on the event loop from there on.
#include "members/MainScreenStart.h"
#include "print/giro/Print15.h"
#include "print/giro/Print15Old.h"
#include "print/labels/frmPCard4.h"
#include "print/labels/frmPDiary.h"
#include "print/labels/frmPLabel80.h"
#include "print/labels/frmPLabelA4.h"
#include "print/labels/frmTak.h"
#include "print/lists/frmPrnOpt.h"
#include "platform/ui/ScreenLook.h"
#include "print/envelopes/frmCard.h"
#include "print/envelopes/EnvelopeSettings.h"
#include "print/lists/AddressBooks.h"
#include "shared/AppTitle.h"
#include "shell/SignIn.h"
#include "shell/xFrmLoginAPI.h"

#include "shared/ErrLog.h"
#include "shared/InstallSettings.h"
#include "shared/OperatorDb.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

// hoewon --set-secret <name>: keeps the line read from standard input as the
// protected setting <name>, so that no secret is typed into hoewon.ini.
int setSecret(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("hoewon"));
    if (argc != 3) {
        std::fputs("usage: hoewon --set-secret <name>  (the value is read from standard input)\n", stderr);
        return 2;
    }
    QTextStream in(stdin);
    const QString value = in.readLine();
    try {
        setProtectedSetting(QString::fromLocal8Bit(argv[2]), value);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hoewon: %s\n", errInfoOf(e).description.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--set-secret") == 0) return setSecret(argc, argv);
    // Point sizes at 96 dots per inch: 15 twips make one pixel.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
    ui::KoreanSystemLocale korean;
    QApplication app(argc, argv);
    korean.restore();
    ui::useScreenLook(app);
    QApplication::setApplicationName(QStringLiteral("hoewon"));
    QApplication::setApplicationDisplayName(gAppTitle);

    registerListRenderers();
    registerGiroRenderer();
    registerGiroCarryOverRenderer();
    loadOperatorDbSettings();
    setMainScreenStarter(showMainScreen);
    registerEnvelopeWindows();
    registerCardWindow();
    registerLabelA4Window();
    registerContLabelWindow();
    registerPostcardWindow();
    registerFreeFormWindow();
    registerDiaryWindow();
    registerPrnOptWindow();
    // The window loads inside the event loop, so that its screen check can
    // end the program at once.
    QTimer::singleShot(0, [] { xFrmLoginAPI::open(); });
    return app.exec();
}
