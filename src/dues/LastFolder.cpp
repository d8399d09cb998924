/*
 * Keeps the last chosen folder in a small text file beside the program, seeding that file on the
 * first read.
 */
#include "dues/LastFolder.h"

#include "platform/sys/Sys.h"
#include "shared/Gm.h"
#include "shared/SettingsFile.h"

#include <QDir>

namespace LastFolder {

namespace {
QString pathOf(const QString& fileName) { return QDir(sys::programFolder()).filePath(fileName); }
}  // namespace

QString read(const QString& fileName) {
    const QString path = pathOf(fileName);
    // The home folder stands in for the drive root the file started with.
    if (!SettingsFile::exists(path))
        SettingsFile::writeLines(path, {QDir::toNativeSeparators(QDir::homePath() + QLatin1Char('/'))});
    const QStringList lines = SettingsFile::readLines(path);
    return lines.isEmpty() ? QString() : SettingsFile::item(lines.first());
}

void remember(const QString& fileName, const QString& chosenPath, const QString& fileTitle) {
    // Widths are in bytes, a Korean character counting two: "C:/자료/GR15.txt" is 16 wide and its
    // name 8, which leaves "C:/자료/". The title must therefore be the very end of the path.
    SettingsFile::writeLines(pathOf(fileName),
                             {Gm::LeftH(chosenPath, Gm::LenH(chosenPath) - Gm::LenH(fileTitle))});
}

}  // namespace LastFolder
