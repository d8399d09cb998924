#include "platform/dao/DaoInternal.h"

namespace dao {

void Database::ForEachRow(const QString& sql, const QVariantList& params,
                          const std::function<void(const QVariantList& row)>& each) {
    if (!c_) raise(err::ObjectClosed);
    detail::OwnedStmt s(c_->prepare(sql));
    detail::bindAll(*c_, s.s, params);
    const int columns = sqlite3_column_count(s.s);
    QVariantList row;
    row.reserve(columns);
    int rc;
    while ((rc = sqlite3_step(s.s)) == SQLITE_ROW) {
        row.clear();
        for (int i = 0; i < columns; ++i) row << detail::readColumn(*c_, s.s, i, FieldDef{}, false);
        each(row);
    }
    if (rc != SQLITE_DONE) c_->fail(rc, sql);
}

}  // namespace dao
