#include "platform/dao/DaoInternal.h"

namespace dao {

void Database::ForEachRow(const QString& sql, const QVariantList& params,
                          const std::function<void(const QVariantList& row)>& each) {
    if (!c_) raise(err::ObjectClosed);
    // The connection stays alive while the rows are walked, even when each()
    // closes the database.
    const std::shared_ptr<detail::Connection> c = c_;
    struct Taken {
        detail::Connection& c;
        const QString& sql;
        sqlite3_stmt* s;
        ~Taken() { c.giveBack(sql, s); }
    } t{*c, sql, c->take(sql)};
    detail::bindAll(*c, t.s, params);
    const int columns = sqlite3_column_count(t.s);
    QVariantList row;
    row.reserve(columns);
    int rc;
    while ((rc = sqlite3_step(t.s)) == SQLITE_ROW) {
        row.clear();
        for (int i = 0; i < columns; ++i) row << detail::readColumn(*c, t.s, i, FieldDef{}, false);
        each(row);
    }
    if (rc != SQLITE_DONE) c->fail(rc, sql);
}

}  // namespace dao
