/*
 * Reads and writes the folder line of OtherPg.txt, with the program folder passed in by the
 * caller.
 */
#include "dues/OtherPg.h"

#include "shared/Gm.h"
#include "shared/SettingsFile.h"

#include <QDir>
#include <QFileInfo>

namespace OtherPg {
namespace {

QString filePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("OtherPg.txt"));
}

}  // namespace

QString startFolder(const QString& programFolder) {
    const QString path = filePath(programFolder);
    if (!SettingsFile::exists(path)) SettingsFile::writeLines(path, {QStringLiteral("C:\\")});
    const QStringList lines = SettingsFile::readLines(path);
    // The line is returned whole, commas included.
    return lines.isEmpty() ? QString() : lines.first();
}

void remember(const QString& programFolder, const QString& chosenPath) {
    // Converted before the cut, so on Windows the stored folder has backslashes: "D:/입금/GR15.txt"
    // is remembered as "D:\입금\".
    const QString path = QDir::toNativeSeparators(chosenPath);
    const QString name = QFileInfo(path).fileName();
    SettingsFile::writeLines(filePath(programFolder), {Gm::LeftH(path, Gm::LenH(path) - Gm::LenH(name))});
}

}  // namespace OtherPg
