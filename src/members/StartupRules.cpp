/*
 * Fills a new program folder from the installed files, judges whether the installation is
 * acceptable, and derives dates, window size and grid layout for the main screen. On a first start
 * seedProgramFolder has to run before installLooksRight, because the readme.txt tested there can
 * arrive with the copying. The grid and date functions keep no state and work from their arguments
 * alone.
 */
#include "members/StartupRules.h"

#include "platform/sys/Sys.h"
#include "shared/Gm.h"
#include "shared/InstallSettings.h"
#include "shared/SettingsFile.h"
#include "shell/SignIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef HOEWON_SOURCE_SHARE
#define HOEWON_SOURCE_SHARE ""
#endif

namespace Startup {

QString installedFilesFolder() {
    const QString fromEnv = qEnvironmentVariable("HOEWON_SHARE");
    if (!fromEnv.isEmpty()) return fromEnv;
    // applicationDirPath needs a living application object; without one the compiled-in folder is
    // returned.
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share"));
        if (QFileInfo::exists(QDir(beside).filePath(QStringLiteral("readme.txt")))) return QDir::cleanPath(beside);
    }
    return QStringLiteral(HOEWON_SOURCE_SHARE);
}

void seedProgramFolder() {
    const QString seededKey = QStringLiteral("install/seeded");
    if (installSetting(seededKey) == QLatin1String("1")) return;
    const QDir from(installedFilesFolder());
    const QDir to(sys::programFolder());
    // Creates the program folder itself, since QFile::copy makes no missing directories.
    to.mkpath(QStringLiteral("."));
    for (const QString& name : from.entryList(QDir::Files)) {
        const QString target = to.filePath(name);
        // A file already in the program folder is kept, so seeding never overwrites it.
        if (!SettingsFile::exists(target)) QFile::copy(from.filePath(name), target);
    }
    // The installation's giro folder, which the daily backup copies.
    to.mkpath(QStringLiteral("지로"));
    setInstallSetting(seededKey, QStringLiteral("1"));
}

bool installLooksRight(const QString& programFolder) {
    if (!SettingsFile::exists(QDir(programFolder).filePath(QStringLiteral("readme.txt")))) return false;
    return !programFolder.toUpper().contains(QLatin1String("60SETUP"));
}

QString installRefusalText() {
    const QString phone = supportPhone();
    return QStringLiteral("실행화일을 잘못 복사하셨습니다.\r\n단축아이콘 만들기로 만드셔야 합니다.\r\n운영사에 문의 바랍니다") +
           (phone.isEmpty() ? QString() : u'(' + phone + u')');
}

// At 15 twips a pixel the limits are 768 by 1024 pixels; a screen of exactly that size is not
// maximised.
bool mustMaximise(QSizeF screenTwips) { return screenTwips.height() < 11520 || screenTwips.width() < 15360; }

QDate workYearDate(const QDate& today) { return QDate(today.year(), today.month(), 1); }

QString duesYearLabel(const QDate& today) {
    return QStringLiteral("회비년도(") + today.toString(QStringLiteral("yyyy")) + QStringLiteral("년)");
}

int fieldOfListItem(int item) {
    if (item == 35) return 42;
    if (item == 34) return 33;
    return item;
}

double gridColumnWidth(int recordCount) { return recordCount <= 26 ? 2100 : 1950; }

QVector<GridColumnPlan> gridColumnPlan(int recordCount, int item0, int item1) {
    const double w = gridColumnWidth(recordCount);
    QVector<GridColumnPlan> plan{{0, fieldOfListItem(item0), w}, {1, fieldOfListItem(item1), w + 100}};
    int p = 1;
    for (int f = 0; f <= 19; ++f) {
        // Compares list choices, not mapped fields: 34 and 35 lie above 19 and skip nothing.
        // Choices 0 and 1 leave fields 2 to 19 at positions 2 to 19.
        if (f == item0 || f == item1) continue;
        plan.push_back({++p, f, w});
    }
    // Here the loop has filled positions 2 to 21, so column 20 goes in before the last two.
    if (item0 == 34 && item1 == 34) plan.push_back({20, 20, w});
    return plan;
}

QString gridCaption(int field, const std::function<QString(int)>& labelCaption) {
    if (field == 42) return QStringLiteral("고유번호");
    // Captions 4 and 7 are built from their neighbour, so renaming 3 or 6 renames them too.
    if (field == 4 || field == 7) return Gm::xTrim(labelCaption(field - 1)) + u'2';
    return Gm::xTrim(labelCaption(field));
}

}  // namespace Startup
