#include "shared/AppTitle.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hoewon"));
    QApplication::setApplicationDisplayName(gAppTitle);

    QMainWindow frame;
    frame.setWindowTitle(gAppTitle);
    frame.resize(1024, 768);
    frame.show();
    return app.exec();
}
