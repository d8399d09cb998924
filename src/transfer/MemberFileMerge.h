#pragma once
// The merge of another member file, ours or an older version's (Jet), into
// the open file or a new one, by a fixed column map per version. Member rows
// only: no dues row is read or written.
#include "platform/dao/Dao.h"
#include "platform/tables/Tables.h"

#include <QString>
#include <array>
#include <functional>

class ImportHost;

namespace MemberFileMerge {

struct Version {
    int code;
    const char* name;     // the menu item
    const char* caption;
    const char* label;    // in the file dialog's title
};
// In menu order: 61 under "데이타 가져오기", the others under
// "데이타 가져오기(회원관리)".
const std::array<Version, 12>& versions();

void GetData(ImportHost& host, int code, const QString& label);

// "*.mdb" itself, or a name not ending in ".mdb" (any letter case).
bool badName(const QString& path);
// The structure check of codes 60 and 61: our files through ChkDb, a Jet
// file by its 회원명부 through the reader (a 금액유무 column not counted).
bool checkStructure(ImportHost& host, const QString& path);

struct Outcome {
    int read = 0;    // source rows
    int failed = 0;
    int same = 0;    // same persons found (codes 60 and 61)
};
// Merges the rows of source (already open) into target.
Outcome merge(ImportHost& host, dao::Database& target, tables::TableFile& source, int code);

}  // namespace MemberFileMerge
