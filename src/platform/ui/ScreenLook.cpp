#include "platform/ui/ScreenLook.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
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
class CalendarOnScreen : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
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

}  // namespace

void useScreenLook(QApplication& app) {
    app.installEventFilter(new CalendarOnScreen(&app));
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

QFont pointFont(const QString& family, double points, int weight, bool italic) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    return f;
}

}  // namespace ui
