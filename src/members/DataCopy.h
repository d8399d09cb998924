#pragma once
// "데이타 내보내기(복사본 만듬)": the folders 옵션, 데이타 and 지로 of the
// program folder copied into a folder the user picks.
#include <QString>
#include <QStringList>

namespace DataCopy {

// The folders copied, in this order.
const QStringList& dataFolders();

// True when folder is the program folder, lies inside it or holds it: the
// copy would empty the very folders it then copies.
bool overlapsProgramFolder(const QString& folder);

// Throws AppError when a file of source has no sound copy under
// destination (the folder of the same name): a missing file, a database
// that does not open and check, a plain file of another size.
void checkCopy(const QString& source, const QString& destination);

// The whole command, run from the main screen's menu. False when the copy
// failed (after its message), so that the main screen reopens its database.
bool mnuBackup_Click();

}  // namespace DataCopy
