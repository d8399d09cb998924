/*
 * Runs a query on a connection and hands its rows, one at a time, to the caller's function. The
 * public methods refuse a closed database and hold the connection; the detail functions choose the
 * form of the row, either converted QVariants or SQLite's own values. Both go through one loop
 * that takes the statement, binds, steps and gives it back.
 */
#include "platform/dao/DaoInternal.h"

namespace dao {

namespace {

// Steps a query's kept statement through its rows, each handed to row(s, columns).
template <class F>
void walkRows(detail::Connection& c, const QString& sql, const QVariantList& params, F&& row) {
    // The destructor gives the statement back however the walk ends, also when binding or the
    // caller's function throws.
    struct Taken {
        detail::Connection& c;
        const QString& sql;
        sqlite3_stmt* s;
        ~Taken() { c.giveBack(sql, s); }
    } t{c, sql, c.take(sql)};
    detail::bindAll(c, t.s, params);
    const int columns = sqlite3_column_count(t.s);
    int rc;
    while ((rc = sqlite3_step(t.s)) == SQLITE_ROW) row(t.s, columns);
    // The loop also ends on an error, so a last code other than SQLITE_DONE means the rows were
    // cut short.
    if (rc != SQLITE_DONE) c.fail(rc, sql);
}

}  // namespace

namespace detail {

void forEachRow(Connection& c, const QString& sql, const QVariantList& params,
                const std::function<void(const QVariantList& row)>& each) {
    // One list is refilled for each row; a caller that wants to keep a row must copy it.
    QVariantList row;
    walkRows(c, sql, params, [&](sqlite3_stmt* s, int columns) {
        row.clear();
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) row << readColumn(c, s, i, FieldDef{}, false);
        each(row);
    });
}

void forEachStoredRow(Connection& c, const QString& sql, const QVariantList& params,
                      const std::function<void(const FunctionArgs& row)>& each) {
    QVarLengthArray<sqlite3_value*, 16> values;
    walkRows(c, sql, params, [&](sqlite3_stmt* s, int columns) {
        values.resize(columns);
        // These pointers belong to the statement and hold only until its next step, so they must
        // not be kept after each() returns.
        for (int i = 0; i < columns; ++i) values[i] = sqlite3_column_value(s, i);
        each(FunctionCall::args(columns, values.data()));
    });
}

}  // namespace detail

// The connection stays alive while the rows are walked, even when the
// caller's code closes the database.
void Database::ForEachRow(const QString& sql, const QVariantList& params,
                          const std::function<void(const QVariantList& row)>& each) {
    if (!c_) raise(err::ObjectClosed);
    const std::shared_ptr<detail::Connection> c = c_;
    detail::forEachRow(*c, sql, params, each);
}

void Database::ForEachStoredRow(const QString& sql, const QVariantList& params,
                                const std::function<void(const FunctionArgs& row)>& each) {
    if (!c_) raise(err::ObjectClosed);
    const std::shared_ptr<detail::Connection> c = c_;
    detail::forEachStoredRow(*c, sql, params, each);
}

}  // namespace dao
