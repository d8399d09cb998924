#pragma once
// OtherPg.txt in the program folder: the folder of the last deposit file
// chosen, shared by the deposit imports of the dues tab.
#include <QString>

namespace OtherPg {

// The remembered folder (first line), the file created with "C:\" first
// when it is missing.
QString startFolder(const QString& programFolder);
// Remembers the folder of a chosen file: the path less its file name, cut
// by byte width, so it ends with the separator.
void remember(const QString& programFolder, const QString& chosenPath);

}  // namespace OtherPg
