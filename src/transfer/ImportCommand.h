#pragma once
// "데이타 가져오기(엑셀등)": the file chosen, its working copy, the table
// chosen, the matching window shown, and what follows when it closes.
#include <QString>

class ImportHost;
namespace tables {
class TableFile;
}

namespace Import {

// The four items of mnuDbType: caption and file dialog filter.
struct DbType {
    const char* caption;
    const char* filter;
};
const DbType& dbType(int index);

void mnuDbType_Click(ImportHost& host, int index);
// folder ends with its separator.
void gsCatchExcel(ImportHost& host, const QString& folder, const QString& fileName);

// The table to import: a lone table unasked, else the one whose number the
// user types; "" for none. Names beginning "MSys" are not offered.
QString TableNameList(const QString& path);
QString TableNameList(const tables::TableFile& file);

// <program folder>Temp/<file name>, replaced, made writable. When it cannot
// be made, the system's cause: AppError 61 naming the full disk and the copy,
// 70 naming the missing permission and the source, else 70 "사용 권한이
// 없습니다" (a file another program holds).
QString makeWorkingCopy(const QString& source);

// A working copy that is removed however the import ends: it holds the
// office's member data.
class WorkingCopy {
public:
    explicit WorkingCopy(const QString& source) : path_(makeWorkingCopy(source)) {}
    ~WorkingCopy();
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;
    const QString& path() const { return path_; }

private:
    QString path_;
};

}  // namespace Import
