#include "platform/ui/ScreenLook.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>
#include <QtDebug>

namespace ui {

void useScreenLook(QApplication& app) {
    const QString face = QString::fromLatin1(kScreenFace);
    for (const char* windowsFace : {"굴림", "굴림체", "돋움", "돋움체", "MS Sans Serif"})
        QFont::insertSubstitution(QString::fromUtf8(windowsFace), face);
    // The screen design's point size, so that its twip layout fits the texts.
    QApplication::setFont(QFont(face, 9));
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

QFont fixedPitchFont(double points) {
    const QString family = QFontDatabase::hasFamily(QStringLiteral("굴림체")) ? QStringLiteral("굴림체")
                                                                              : QStringLiteral("NanumGothicCoding");
    QFont f(family);
    f.setPointSizeF(points);
    f.setStyleHint(QFont::Monospace);
    return f;
}

}  // namespace ui
