#pragma once
// What the dao units share and callers never see.
#include "platform/dao/Dao.h"

#include <QByteArrayView>
#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <atomic>
#include <utility>
#include <sqlite3.h>

namespace dao::detail {

// One open SQLite connection; record sets keep it alive after Database::Close
// only to report 3420 instead of crashing.
struct Connection {
    // Tells this connection's marks from those of any other, also of one
    // opened later on the same file.
    const quint64 serial = nextSerial();
    static quint64 nextSerial() {
        static std::atomic<quint64> last{0};
        return ++last;
    }
    sqlite3* db = nullptr;
    QString path;
    bool readOnly = false;
    bool utf8 = true;  // the file stores text as UTF-8 (not UTF-16)
    int busyMs = 5000;
    int transDepth = 0;
    // The error that ended the open transaction behind our back; raised again
    // by every statement until the outermost Rollback.
    mutable std::shared_ptr<AppError> aborted;
    std::shared_ptr<FileLock> lock;
    QHash<QString, sqlite3_stmt*> cache;
    // The fields worked out for a cached statement's columns, beside the
    // names and declared types they came from: a list opened again with the
    // same columns takes them as they are.
    struct Columns {
        QVector<QByteArray> names;
        QVector<QByteArray> types;  // null: no declared type
        QVector<FieldDef> fields;
        QVector<bool> declared;
        QStringList origin;
    };
    QHash<sqlite3_stmt*, Columns> columns;

    // What the file held when this connection last looked: the engine's count
    // of changes to it (this connection's commits and other connections' and
    // programs', seen when a read begins) beside the rows this connection has
    // changed (its own writes show here before they are committed). Rows read
    // under another mark may have been changed behind the reader.
    // A rollback undoes rows as they were read in the transaction: it counts too.
    struct Mark {
        unsigned data = 0;
        sqlite3_int64 own = 0;
        int undone = 0;
        bool operator==(const Mark&) const = default;
    };
    mutable int rollbacks = 0;  // also counted where Execute runs a ROLLBACK

    // Each open transaction level's number, outermost first, and the numbers
    // undone since as runs [from, to): a level opened while another was open
    // lies inside it, so a rollback of a level undoes the numbers from its own
    // to the next one to be given. A record set that wrote in an undone level
    // puts back the row it showed before.
    QVector<quint64> levels;
    quint64 nextLevel = 1;
    QVector<std::pair<quint64, quint64>> undone;
    // Counts the levels ended, committed or undone: what a record set noted
    // of its writes changes only when this does.
    quint64 levelEnds = 0;
    void levelOpened() { levels.push_back(nextLevel++); }
    void levelClosed(bool rolledBack) {
        if (levels.isEmpty()) return;
        ++levelEnds;
        const quint64 from = levels.takeLast();
        if (rolledBack) noteUndone(from);
    }
    // The engine ended the whole transaction itself: every open level is undone.
    void levelsUndone() {
        if (!levels.isEmpty()) {
            ++levelEnds;
            noteUndone(levels.first());
        }
        levels.clear();
    }
    void noteUndone(quint64 from) {
        if (!undone.isEmpty() && undone.last().second >= from) {
            undone.last().first = std::min(undone.last().first, from);
            undone.last().second = nextLevel;
        } else {
            undone.push_back({from, nextLevel});
        }
        // Only writes not yet looked at by their record set ask; those are recent.
        constexpr qsizetype kKept = 256;
        if (undone.size() > kKept) undone.remove(0, undone.size() - kKept);
    }
    quint64 currentLevel() const { return levels.isEmpty() ? 0 : levels.last(); }
    bool levelOpen(quint64 level) const { return levels.contains(level); }
    bool levelUndone(quint64 level) const {
        for (const auto& [from, to] : undone)
            if (level >= from && level < to) return true;
        return false;
    }
    Mark mark() const {
        Mark m;
        if (!db) return m;
        // No name is the main file, without comparing names at every value read.
        sqlite3_file_control(db, nullptr, SQLITE_FCNTL_DATA_VERSION, &m.data);
        m.own = sqlite3_total_changes64(db);
        m.undone = rollbacks;
        return m;
    }

    ~Connection() { close(); }
    void close();
    void checkOpen() const;
    // A new statement the caller finalizes; throws on an error.
    sqlite3_stmt* prepare(const QString& sql);
    // A statement kept for the connection's life; reset after use (CachedStmt).
    sqlite3_stmt* cached(const QString& sql);
    // A cached statement taken out of the cache while a caller steps through
    // it and runs other statements between rows (the same text again, or
    // enough new ones to empty the cache); given back when it is done.
    sqlite3_stmt* take(const QString& sql);
    void giveBack(const QString& sql, sqlite3_stmt* s);
    [[noreturn]] void fail(int rc, const QString& sqlForMessage = {}) const;
};

// Resets a cached statement and clears its bindings when it goes out of scope.
struct CachedStmt {
    sqlite3_stmt* s;
    explicit CachedStmt(sqlite3_stmt* st) : s(st) {}
    ~CachedStmt() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    CachedStmt(const CachedStmt&) = delete;
    CachedStmt& operator=(const CachedStmt&) = delete;
};

struct OwnedStmt {
    sqlite3_stmt* s = nullptr;
    OwnedStmt() = default;
    explicit OwnedStmt(sqlite3_stmt* st) : s(st) {}
    ~OwnedStmt() { reset(); }
    void reset(sqlite3_stmt* st = nullptr) {
        if (s) sqlite3_finalize(s);
        s = st;
    }
    OwnedStmt(const OwnedStmt&) = delete;
    OwnedStmt& operator=(const OwnedStmt&) = delete;
};

// The values of a function call or of a row handed to the caller's code.
struct FunctionCall {
    static FunctionArgs args(int argc, sqlite3_value** argv) {
        return FunctionArgs(argc, reinterpret_cast<void* const*>(argv));
    }
};

// The error number for a SQLite result code and message.
int jetNumberFor(int rc, int extended, const QString& message);

// How a value goes to the engine, as a bound value or as a function's result.
enum class ValueKind { Null, Flag, Whole, Real, Bytes, Other };
ValueKind kindOf(const QVariant& v);
qint64 wholeOf(const QVariant& v);  // an unsigned 64-bit value by its bits

// Binding and reading values.
void bindValue(const Connection& c, sqlite3_stmt* s, int index1, const QVariant& v);
void bindAll(const Connection& c, sqlite3_stmt* s, const QVariantList& params, int first = 1);
// The same for a statement run at once: texts are converted into texts and
// bound without the engine's own copy, so texts must outlive the statement's
// reset (declare it before the CachedStmt).
using TextBuffer = QVarLengthArray<char, 4096>;
void bindAllOnce(const Connection& c, sqlite3_stmt* s, const QVariantList& params, TextBuffer& texts);
// A query's rows on a connection, through its kept statement: as values, or
// as the file holds them (see Database::ForEachRow and ForEachStoredRow).
void forEachRow(Connection& c, const QString& sql, const QVariantList& params,
                const std::function<void(const QVariantList& row)>& each);
void forEachStoredRow(Connection& c, const QString& sql, const QVariantList& params,
                      const std::function<void(const FunctionArgs& row)>& each);
// A column read as the field says: text fields always give QString.
QVariant readColumn(const Connection& c, sqlite3_stmt* s, int col, const FieldDef& f, bool declared);
// The same in two steps, for rows kept before their values are asked for:
// whether a value reads as text, its UTF-8 bytes (valid until the next step),
// and any other value.
bool readsAsText(sqlite3_value* v, const FieldDef& f, bool declared);
QByteArrayView textBytes(const Connection& c, sqlite3_value* v);
QVariant readOther(sqlite3_value* v, const FieldDef& f, bool declared);
// A value made fit for a field before it is written (3421, 3163).
QVariant coerceForField(const FieldDef& f, const QVariant& v);
// Runs a statement to its end; rc of the last step.
int stepToEnd(const Connection& c, sqlite3_stmt* s);

// SQL text.
QString rewriteJetCalls(const QString& sql);  // left( -> jet_left( etc.

// How a query can be kept as row ids of one table.
struct KeysetPlan {
    bool ok = false;
    QString table;      // base table name, unquoted
    QString keysSql;    // SELECT <q>.rowid FROM ...
    QString keysSqlFull;  // SELECT <q>.rowid, <list> FROM ... (ORDER BY may name aliases)
    QString rowSql;     // SELECT <list> FROM <table> WHERE <q>.rowid = ?
    QString blockSql;   // SELECT <q>.rowid, <list> FROM <table> WHERE <q>.rowid IN (kBlockRows marks)
    // An order whose first term, a column of the table, falls and whose other
    // terms rise: the same keys read with every term falling (an index read
    // backwards, no sorting), each run of equal first values then turned
    // round. Empty when the order is not of that form.
    QString fallingKeysSql;  // SELECT <q>.rowid, <first> FROM ... ORDER BY <every term> DESC, <q>.rowid DESC
    QString firstColumn;     // the first term's column, unquoted
    // An order of one rising column over the whole table: the keys read by
    // that column alone (its index, no sorting), each run of equal values
    // then put in row order. The falling form's first column.
    QString risingKeysSql;   // SELECT <q>.rowid, <first> FROM ... ORDER BY <first>
    // A list of the table's rows picked through other tables (a join, a
    // sub-query), ordered by rising columns of the table itself: the rows read
    // in no order, then put in the order the whole table has by an index.
    QString unorderedKeysSql;  // SELECT <q>.rowid FROM ... without the ORDER BY
    QString rankSql;           // SELECT <q>.rowid FROM <table> ORDER BY <terms>, <q>.rowid
    // A list of every row of the table: the number of its rows, its first
    // kEdgeKeys keys in order and, when it is ordered, its last ones in
    // reverse order. Empty for any other list.
    QString countSql, firstKeysSql, lastKeysSql;
};
// Rows read by one statement when a keyed set walks: one read lock per block,
// not per row, is what keeps a long list fast.
inline constexpr int kBlockRows = 100;
// Keys read at each end of a long whole-table list when it opens (a block
// each way from either end), the rest behind it.
inline constexpr int kEdgeKeys = 2 * kBlockRows;
QString blockMarks();
KeysetPlan planKeyset(const QString& sql);
// "SELECT * FROM name" for a bare table name, else the text unchanged.
QString queryFor(const QString& source);

void registerJetFunctions(sqlite3* db);
// The engine's functions that take or hand out a pointer, made to fail.
void closePointerFunctions(sqlite3* db);

// A read-only connection of its own to an open file, for reading on another thread.
std::shared_ptr<Connection> openReader(const QString& path, int busyMs);

// The safety settings every connection of ours runs under.
void harden(sqlite3* db);

}  // namespace dao::detail
