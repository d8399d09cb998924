#include "shared/frmMsg.h"

#include "shared/ErrLog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace {

QPointer<frmMsg> gInstance;

// The longest wait for the window manager to put the note on the screen.
constexpr int kMapWaitMs = 1000;

// 15 twips to the pixel at 96 DPI.
constexpr int px(int twips) { return twips / 15; }

QFont gulimChe(qreal points, bool boldItalic) {
    QFont font(QStringLiteral("굴림체"));
    font.setPointSizeF(points);
    font.setBold(boldItalic);
    font.setItalic(boldItalic);
    return font;
}

// The note's background: a soft band with a thin frame, 336 x 67 pixels,
// drawn from the window's corner and clipped by it; it covers the window
// everywhere, so no background colour ever shows.
QPixmap backgroundPicture() {
    QPixmap picture(336, 67);
    QPainter p(&picture);
    QLinearGradient band(0, 0, 0, picture.height());
    band.setColorAt(0.0, QColor(0xF4, 0xF7, 0xFC));
    band.setColorAt(1.0, QColor(0xC9, 0xD6, 0xEA));
    p.fillRect(picture.rect(), band);
    p.setPen(QColor(0x6A, 0x80, 0xA8));
    p.drawRect(0, 0, px(4920) - 1, px(870) - 1);
    return picture;
}

}  // namespace

frmMsg::frmMsg() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(px(4920), px(870));
    setFont(gulimChe(11.25, false));

    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(backgroundPicture()));
    setPalette(pal);
    setAutoFillBackground(true);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(px(60), px(270), px(4815), px(435));
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setAttribute(Qt::WA_TranslucentBackground);
    lblMessage->setAutoFillBackground(false);
    lblMessage->setFont(gulimChe(14.25, true));
    QPalette text = lblMessage->palette();
    text.setColor(QPalette::WindowText, Qt::black);
    lblMessage->setPalette(text);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void frmMsg::DisplayWithDoEvents(const QString& szMsg) {
    logAndRethrow("frmMsg", "DisplayWithDoEvents", [&] {
        if (!gInstance) gInstance = new frmMsg;
        gInstance->lblMessage->setText(szMsg);
        gInstance->show();
        QApplication::processEvents();
        // A window manager maps the note a moment after show(); the job that
        // follows blocks the events, so the note waits here until it is on
        // the screen and is drawn at once, else the clerk would see nothing.
        QElapsedTimer waited;
        waited.start();
        while (gInstance && gInstance->windowHandle() && !gInstance->windowHandle()->isExposed() &&
               waited.elapsed() < kMapWaitMs) {
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
            QThread::msleep(1);
        }
        if (gInstance) gInstance->repaint();
    });
}

void frmMsg::Unload() {
    delete gInstance.data();
}

frmMsg* frmMsg::loaded() { return gInstance.data(); }
