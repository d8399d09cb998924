/*
 * Looks for one marker row in the giro layout database, opening the file anew on each call.
 */
#include "dues/ArrearsItem.h"

#include "platform/dao/Dao.h"
#include "shared/ErrLog.h"

#include <QDir>
#include <QFileInfo>

// A std::exception while opening or querying is logged and answered with false, so to the caller
// an unreadable layout looks like one without the row.
bool ArrearsItemOn(const QString& programFolder) {
    const QString path = QDir(programFolder).filePath(QStringLiteral("지로/viri.mdb"));
    if (!QFileInfo::exists(path)) return false;
    try {
        dao::OpenOptions readOnly;
        readOnly.readOnly = true;
        dao::Database db = dao::Database::Open(path, readOnly);
        if (!db.HasTable(QStringLiteral("지로"))) return false;
        return db.Scalar(QStringLiteral("SELECT count(*) FROM 지로 WHERE 내용 = ?"),
                         {QStringLiteral("미수포함금액")}).toLongLong() > 0;
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Top"), QStringLiteral("ArrearsItemOn"), e);
        return false;
    }
}
