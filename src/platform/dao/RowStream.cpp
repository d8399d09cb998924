#include "platform/dao/DaoInternal.h"

namespace dao {

namespace {

// Steps a query's kept statement through its rows, each handed to row(s, columns).
template <class F>
void walkRows(const std::shared_ptr<detail::Connection>& conn, const QString& sql,
              const QVariantList& params, F&& row) {
    if (!conn) raise(err::ObjectClosed);
    // The connection stays alive while the rows are walked, even when the
    // caller's code closes the database.
    const std::shared_ptr<detail::Connection> c = conn;
    struct Taken {
        detail::Connection& c;
        const QString& sql;
        sqlite3_stmt* s;
        ~Taken() { c.giveBack(sql, s); }
    } t{*c, sql, c->take(sql)};
    detail::bindAll(*c, t.s, params);
    const int columns = sqlite3_column_count(t.s);
    int rc;
    while ((rc = sqlite3_step(t.s)) == SQLITE_ROW) row(*c, t.s, columns);
    if (rc != SQLITE_DONE) c->fail(rc, sql);
}

}  // namespace

void Database::ForEachRow(const QString& sql, const QVariantList& params,
                          const std::function<void(const QVariantList& row)>& each) {
    QVariantList row;
    walkRows(c_, sql, params, [&](const detail::Connection& c, sqlite3_stmt* s, int columns) {
        row.clear();
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) row << detail::readColumn(c, s, i, FieldDef{}, false);
        each(row);
    });
}

void Database::ForEachStoredRow(const QString& sql, const QVariantList& params,
                                const std::function<void(const FunctionArgs& row)>& each) {
    QVarLengthArray<sqlite3_value*, 16> values;
    walkRows(c_, sql, params, [&](const detail::Connection&, sqlite3_stmt* s, int columns) {
        values.resize(columns);
        for (int i = 0; i < columns; ++i) values[i] = sqlite3_column_value(s, i);
        each(detail::FunctionCall::args(columns, values.data()));
    });
}

}  // namespace dao
