#pragma once
// Deleting members from the open member file: each one is first copied with
// its dues rows into the trash file <program folder>/데이타/휴지통.mdb, and
// taken out of the open file only once that copy is stored there. While the
// trash file is itself the open file, deleting is for good.
#include "platform/dao/Dao.h"

#include <QString>
#include <QVector>

namespace TrashMove {

// True when the open member file (its name without folder) is the trash file.
bool isTrashFile(const QString& dbName);

struct Outcome {
    int deleted = 0;  // members taken out of the open file
    int kept = 0;     // members left where they were: their copy or their delete failed
    QString error;    // what went wrong first; "" when nothing did
};

// A member of the list: its row and its record number, and where its copy
// sits in the trash file (its row there and its trash number).
struct Member {
    dao::Bookmark row = 0;
    qint64 codeman = 0;
    qint64 trashRow = 0;
    qint64 trashNo = 0;
};

// Copies the members at rows (bookmarks of list, a record set of the whole
// 회원명부 rows of source), in that order, into the trash file with their dues
// rows, made from the template when it is missing. Each keeps its codeman
// there unless the trash file has it, and then takes the trash file's
// greatest + 1; its dues go under that number, replacing any filed there under
// it. Returns the members whose copy is stored in the trash file. Throws when the
// trash file cannot be made, opened or written: then nothing was stored.
// A member whose copy fails is left out and its failure logged.
QVector<Member> MoveToTrash(dao::Database& source, dao::Recordset& list,
                                   const QVector<dao::Bookmark>& rows, QString* firstError = nullptr);

// Deletes the members at rows from source with their dues rows, in one
// transaction, a member and its dues together; dues filed under a number that
// another member still carries stay for him. Unless permanent, only the
// members that MoveToTrash stored in the trash file are deleted, and a member
// that stays in source (its delete failed) has its copy taken out of the
// trash file again. Other writers of source are kept out from the first read
// to the last delete; while another computer's job holds source, the wait
// note shows and nothing is deleted when the job outlasts the wait. list
// loses its current row.
Outcome deleteMembers(dao::Database& source, dao::Recordset& list, const QVector<dao::Bookmark>& rows,
                      bool permanent);

}  // namespace TrashMove
