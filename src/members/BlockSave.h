#pragma once
// "블럭 저장": the members selected in the member list, with their dues rows,
// copied into another member database file.
#include "platform/dao/Dao.h"

#include <QString>
#include <QVector>

namespace BlockSave {

struct Result {
    int saved = 0;
    int failed = 0;
};

// Copies each selected member of list (rows of 회원명부 in source) into the
// member database at target, in selection order. A member keeps its record
// number when the target does not have it, else gets the target's largest + 1;
// its dues rows go with it under that number. Each member is saved with its
// dues rows in one transaction; a member that fails is logged and skipped.
// The list is left on the last member visited.
Result copyMembers(dao::Database& source, dao::Recordset& list, const QVector<dao::Bookmark>& selection,
                   const QString& target);

// True when path names the open member database file, whatever its letter case.
bool isOpenDatabase(const QString& path, const QString& openFile);

// The whole command: the file dialog, the checks, the copy with busy set,
// the closing message. An existing target must pass the structure check.
void mnuBlockSave_Click(dao::Database& source, dao::Recordset& list, const QVector<dao::Bookmark>& selection,
                        bool& busy);

}  // namespace BlockSave
