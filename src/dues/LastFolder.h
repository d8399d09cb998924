#pragma once
// The last-folder files of the deposit imports (OtherPg.txt, OtherCms.txt in
// the program folder): one line, the folder of the last file chosen, with
// its trailing separator. The file dialog opens there next time.
#include <QString>

namespace LastFolder {

// The remembered folder: the first line up to its first comma. A missing
// file is first written with the home folder.
QString read(const QString& fileName);

// Remembers the folder of the chosen file: the path cut by byte width
// (code page 949) to what is left of it before the file's name.
void remember(const QString& fileName, const QString& chosenPath, const QString& fileTitle);

}  // namespace LastFolder
