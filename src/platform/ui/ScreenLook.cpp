#include "platform/ui/ScreenLook.h"

#include "platform/ui/WindowFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QTranslator>
#include <QtDebug>
#include <clocale>

namespace ui {

namespace {

// Qt places a date picker's calendar by its size hint, which in Korean is
// narrower than the calendar it shows: by the screen's right edge the
// calendar's last column and its next-month arrow fell off the screen.
class KeptOnScreen : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            // A window larger than the screen opens at the size there is.
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) fitToScreen(*w);
        }
        if (event->type() == QEvent::Show && watched->inherits("QCalendarPopup")) {
            auto* popup = static_cast<QWidget*>(watched);
            if (const QScreen* screen = popup->screen()) {
                const QRect room = screen->availableGeometry();
                QRect at = popup->frameGeometry();
                if (at.right() > room.right()) at.moveRight(room.right());
                if (at.left() < room.left()) at.moveLeft(room.left());
                if (at.topLeft() != popup->frameGeometry().topLeft()) popup->move(at.topLeft());
            }
        }
        return false;
    }
};

// Enter on a focused command button clicks it, as Space does, in every
// window: Qt gives Enter only to a dialog's default-taking buttons, so the
// buttons of plain windows, and those kept from taking a box's Enter, let it
// pass on to their parents. The click comes where the key that went to the
// button is passed on: a window that handles Enter on its button itself keeps
// it so, and Enter in a box that moves the focus to a button does not press it.
class ButtonsTakeEnter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        auto* w = static_cast<QWidget*>(watched);
        // The same key handed from the control it went to on to its parent.
        const bool passedOn = event == event_ && stage_ && stage_->parentWidget() == w;
        if (!passedOn) button_ = commandButton(w);
        event_ = event;
        stage_ = w;
        if (!passedOn || !button_) return false;
        QAbstractButton* button = button_;
        button_ = nullptr;
        // A held key clicks once: a save is not repeated by a key left down.
        if (!key->isAutoRepeat() && button->isEnabled()) button->click();
        return true;
    }

private:
    static QAbstractButton* commandButton(QWidget* w) {
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) return static_cast<QAbstractButton*>(w);
        return nullptr;
    }
    const QEvent* event_ = nullptr;  // compared only, never read
    QPointer<QWidget> stage_;
    QPointer<QAbstractButton> button_;
};

}  // namespace

void useScreenLook(QApplication& app) {
    app.installEventFilter(new KeptOnScreen(&app));
    app.installEventFilter(new ButtonsTakeEnter(&app));
    const QString face = QString::fromLatin1(kScreenFace);
    for (const char* windowsFace : {"굴림", "굴림체", "돋움", "돋움체", "MS Sans Serif"})
        QFont::insertSubstitution(QString::fromUtf8(windowsFace), face);
    // The screen design's point size, so that its twip layout fits the texts.
    QApplication::setFont(QFont(face, 9));
    // Qt's calendars and file dialogs name months, weekdays and dates in the
    // default locale: Korean, whatever the system's own locale is.
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    // The screen design's grey windows (192, 192, 192) swallowed Qt's pale
    // greyed text (190, 190, 190); Windows drew it in its grey text colour.
    QPalette look = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        look.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    QApplication::setPalette(look);

    static QTranslator qtTexts;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qtTexts.load(QStringLiteral("qtbase_ko"), folder)) app.installTranslator(&qtTexts);
    else qWarning().noquote() << "qtbase_ko.qm not found in" << folder << "- Qt's dialogs keep their own texts";
}

KoreanSystemLocale::KoreanSystemLocale() : before_(qgetenv("LC_ALL")), wasSet_(qEnvironmentVariableIsSet("LC_ALL")) {
    qputenv("LC_ALL", "ko_KR.UTF-8");
}

void KoreanSystemLocale::restore() {
    if (restored_) return;
    restored_ = true;
    if (wasSet_) qputenv("LC_ALL", before_);
    else qunsetenv("LC_ALL");
    // The C library took the Korean name too (or, where that locale is not
    // installed, plain ASCII): it goes back to the user's own, UTF-8 text
    // included, for the database drivers and file names.
    std::setlocale(LC_ALL, "");
}

QFont fixedPitchFont(double points) {
    const QString family = QFontDatabase::hasFamily(QStringLiteral("굴림체")) ? QStringLiteral("굴림체")
                                                                              : QStringLiteral("NanumGothicCoding");
    QFont f(family);
    f.setPointSizeF(points);
    f.setStyleHint(QFont::Monospace);
    return f;
}

QFont screenFont(const QString& family, double points, bool bold, bool italic) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void focusByKey(QWidget* w) {
    if (!w) return;
    // Styles draw the frame only in a window whose focus last moved by key.
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    w->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
