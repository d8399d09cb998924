#include "platform/dao/DaoInternal.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace dao {

namespace {

// Where each key of a keyed set stands, so that a bookmark is found without a
// walk through every row. Rows deleted through the set are kept as gaps (a
// sorted list) rather than renumbering everything after them; a long list of
// gaps makes the map again on the next look-up.
class KeyIndex {
public:
    void reset() {
        at_.clear();
        gaps_.clear();
        valid_ = false;
        walks_ = 0;
    }
    int find(const QVector<qint64>& keys, qint64 key) {
        // The first few look-ups of a list (the row shown at its opening)
        // walk the keys: making the map costs as much as a few hundred walks.
        if (!valid_ && walks_ < kWalks) {
            ++walks_;
            const auto it = std::find(keys.begin(), keys.end(), key);
            return it == keys.end() ? -1 : int(it - keys.begin());
        }
        if (!valid_) build(keys);
        // A walk asks for the key after the last one found: where no key is
        // held twice, the place after it answers without the map.
        if (unique_ && next_ < keys.size() && keys[next_] == key) return next_++;
        const auto it = at_.constFind(key);
        if (it == at_.constEnd()) return -1;
        const int found = *it - int(std::lower_bound(gaps_.begin(), gaps_.end(), *it) - gaps_.begin());
        next_ = found + 1;
        return found;
    }
    void appended(qint64 key) {
        if (!valid_) return;
        if (at_.contains(key)) unique_ = false;
        at_.insert(key, slots_++);
    }
    void removed(qint64 key) {
        if (!valid_) return;
        const auto it = at_.find(key);
        if (it == at_.end()) return;
        const int slot = *it;
        at_.erase(it);
        gaps_.insert(std::upper_bound(gaps_.begin(), gaps_.end(), slot), slot);
        if (gaps_.size() > 4096) reset();
    }

private:
    void build(const QVector<qint64>& keys) {
        at_.clear();
        gaps_.clear();
        at_.reserve(keys.size());
        // Last to first, so that of a key held twice the first one wins.
        for (int i = int(keys.size()) - 1; i >= 0; --i) at_.insert(keys[i], i);
        slots_ = int(keys.size());
        unique_ = at_.size() == keys.size();
        next_ = 0;
        valid_ = true;
    }
    static constexpr int kWalks = 16;
    QHash<qint64, int> at_;
    std::vector<int> gaps_;
    int slots_ = 0;  // the slot the next appended key takes
    int next_ = 0;   // the place after the last key found
    bool unique_ = false;
    int walks_ = 0;
    bool valid_ = false;
};

}  // namespace

using detail::CachedStmt;
using detail::Connection;
using detail::OwnedStmt;

namespace {

// What a keyed list's keys are read by.
struct KeyQuery {
    QString table, keysSql;
    // The read by runs of equal first values, when it may stand for keysSql.
    QString fallingSql, fallingColumn;
    bool runsRise = false;
    bool byRuns = false;
    QVariantList params;
};

// The keys of an order falling on its first column and rising on the rest,
// read all falling and each run of equal first values turned round (or of
// one rising column, each run put in row order); false when the column's
// comparison is not one this can follow.
bool readRunKeys(Connection& cn, const KeyQuery& q, QVector<qint64>& keys, const std::atomic<bool>* stop = nullptr) {
    const char* collation = nullptr;
    if (sqlite3_table_column_metadata(cn.db, nullptr, q.table.toUtf8().constData(), q.fallingColumn.toUtf8().constData(),
                                      nullptr, &collation, nullptr, nullptr, nullptr) != SQLITE_OK || !collation)
        return false;
    const bool nocase = sqlite3_stricmp(collation, "NOCASE") == 0;
    if (!nocase && sqlite3_stricmp(collation, "BINARY") != 0) return false;
    const QByteArray text = detail::rewriteJetCalls(q.fallingSql).toUtf8();
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(cn.db, text.constData(), int(text.size()), &raw, nullptr) != SQLITE_OK || !raw) {
        sqlite3_finalize(raw);
        return false;
    }
    OwnedStmt s(raw);
    detail::bindAll(cn, s.s, q.params);
    keys.clear();
    // The first value of the run being read: its storage class, number and bytes.
    int prevType = -1;
    qint64 prevInt = 0;
    double prevNum = 0;
    QByteArray prevBytes;
    qsizetype runStart = 0;
    const auto endRun = [&](qsizetype from) {
        if (keys.size() - from < 2) return;
        if (q.runsRise) std::sort(keys.begin() + from, keys.end());
        else std::reverse(keys.begin() + from, keys.end());
    };
    int rc;
    while ((rc = sqlite3_step(s.s)) == SQLITE_ROW) {
        // One look-up of the value, then plain reads of it: this loop runs once per member.
        sqlite3_value* v = sqlite3_column_value(s.s, 1);
        const int type = sqlite3_value_type(v);
        bool same = false;
        if (type == SQLITE_NULL) {
            same = prevType == SQLITE_NULL;
        } else if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
            const qint64 i = sqlite3_value_int64(v);
            const double d = sqlite3_value_double(v);
            if (type == SQLITE_INTEGER && prevType == SQLITE_INTEGER) {
                same = i == prevInt;
            } else if (type == SQLITE_FLOAT && prevType == SQLITE_FLOAT) {
                same = d == prevNum;
            } else if (prevType == SQLITE_INTEGER || prevType == SQLITE_FLOAT) {
                // An integer and a real are equal only when the real is that integer exactly.
                const qint64 whole = type == SQLITE_INTEGER ? i : prevInt;
                const double real = type == SQLITE_FLOAT ? d : prevNum;
                same = real >= -9223372036854775808.0 && real < 9223372036854775808.0 && qint64(real) == whole &&
                       double(qint64(real)) == real;
            }
            prevInt = i;
            prevNum = d;
        } else {
            const char* bytes = static_cast<const char*>(type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(v))
                                                                             : sqlite3_value_blob(v));
            const int n = sqlite3_value_bytes(v);
            // Equal bytes are the usual case within a run; the case-blind comparison only when they differ.
            same = prevType == type && n == prevBytes.size() &&
                   (n == 0 || memcmp(bytes, prevBytes.constData(), size_t(n)) == 0 ||
                    (type == SQLITE_TEXT && nocase && sqlite3_strnicmp(bytes, prevBytes.constData(), n) == 0));
            // Copied into the room the last value left: no allocation per member.
            if (!same) {
                prevBytes.resize(n);
                if (n > 0) memcpy(prevBytes.data(), bytes, size_t(n));
            }
        }
        if (!same) {
            endRun(runStart);
            runStart = keys.size();
        }
        prevType = type;
        keys.push_back(sqlite3_column_int64(s.s, 0));
        if (stop && (keys.size() & 1023) == 0 && stop->load()) raise(err::Other, QStringLiteral("stopped"));
    }
    if (rc != SQLITE_DONE) cn.fail(rc, q.fallingSql);
    endRun(runStart);
    return true;
}

void readPlainKeys(Connection& cn, const KeyQuery& q, QVector<qint64>& keys, const std::atomic<bool>* stop = nullptr) {
    OwnedStmt s(cn.prepare(q.keysSql));
    detail::bindAll(cn, s.s, q.params);
    keys.clear();
    int rc;
    while ((rc = sqlite3_step(s.s)) == SQLITE_ROW) {
        keys.push_back(sqlite3_column_int64(s.s, 0));
        if (stop && (keys.size() & 1023) == 0 && stop->load()) raise(err::Other, QStringLiteral("stopped"));
    }
    if (rc != SQLITE_DONE) cn.fail(rc, q.keysSql);
}

// The keys of a long whole-table list, read on a thread of its own through a
// connection of its own while the list is already in use. The connection is
// handed over holding the file's read lock, taken before the list read its
// count and its first and last keys, and keeps it until its last key: nobody
// commits in between, so the list ends with exactly the keys a reading at its
// opening would have given, and a writer waits no longer than the reading.
class KeyReader {
public:
    KeyReader(std::shared_ptr<Connection> cn, KeyQuery q) {
        // Waits for a writer as long as the list's own connection would, unless the list is gone.
        waitUntil_ = cn->busyMs;
        sqlite3_busy_handler(cn->db, &KeyReader::busy, this);
        db_ = cn->db;
        // A kept thread: one made now would often start only once this one waits.
        running_ = KeptThreads::shared().async(
            [this, cn = std::move(cn), q = std::move(q)]() mutable { run(std::move(cn), q); });
    }
    ~KeyReader() {
        {
            std::lock_guard g(m_);
            stop_ = true;
            if (db_) sqlite3_interrupt(db_);
        }
        running_.wait();
    }
    // Waits for every key; false when the reading failed.
    bool take(QVector<qint64>& keys) {
        std::unique_lock g(m_);
        cv_.wait(g, [&] { return done_; });
        if (!ok_) return false;
        keys = std::move(keys_);
        return true;
    }

    // A connection of its own to the list's file, holding the read lock.
    static std::shared_ptr<Connection> locked(const QString& path, int busyMs) {
        std::shared_ptr<Connection> cn = detail::openReader(path, busyMs);
        sqlite3_stmt* s = nullptr;
        const bool ok = sqlite3_exec(cn->db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                        sqlite3_prepare_v2(cn->db, "SELECT 1 FROM sqlite_master LIMIT 1", -1, &s, nullptr) == SQLITE_OK &&
                        sqlite3_step(s) != SQLITE_ERROR;
        sqlite3_finalize(s);
        if (!ok || sqlite3_get_autocommit(cn->db)) cn->fail(sqlite3_errcode(cn->db));
        return cn;
    }

private:
    void run(std::shared_ptr<Connection> cn, const KeyQuery& q) {
        QVector<qint64> keys;
        bool ok = false;
        try {
            if (!(q.byRuns && readRunKeys(*cn, q, keys, &stop_))) readPlainKeys(*cn, q, keys, &stop_);
            ok = true;
        } catch (...) {
        }
        {
            std::lock_guard g(m_);
            db_ = nullptr;
        }
        cn.reset();  // its read lock goes with it
        std::lock_guard g(m_);
        ok_ = ok;
        if (ok) keys_ = std::move(keys);
        done_ = true;
        cv_.notify_all();
    }

    static int busy(void* self, int tries) {
        auto* k = static_cast<KeyReader*>(self);
        if (k->stop_.load() || tries * 5 >= k->waitUntil_) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return 1;
    }

    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false, ok_ = false;
    std::atomic<bool> stop_{false};
    int waitUntil_ = 0;
    sqlite3* db_ = nullptr;
    QVector<qint64> keys_;
    KeptFuture<void> running_;
};

}  // namespace

struct RecordsetData {
    std::shared_ptr<Connection> c;
    RecordsetType type = RecordsetType::Dynaset;
    QString sql;
    QVariantList params;

    QVector<FieldDef> fields;
    // Positions found by fieldIndex, by the name exactly as asked; emptied
    // whenever fields are made anew (fieldsMade).
    mutable QHash<QString, int> fieldAt;
    QVector<bool> declared;   // the column has a declared type
    QStringList origin;       // base-table column a field writes to; "" = none
    // The statement text of the last Update and the fields it wrote: a run of
    // rows written with the same fields builds it once. Cleared with origin.
    QString writeSql;
    QVector<bool> writeDirty;
    EditMode writeMode = EditMode::None;
    QString table;            // base table of a keyed set
    bool keyed = false;       // rows kept as row ids of `table`
    bool updatable = false;

    // Keyed rows; a table loads them only when it has to walk them.
    QVector<qint64> keys;
    // While a reader reads the keys behind the list: the first and last
    // ones and how many there are; keys is empty until they are taken.
    std::unique_ptr<KeyReader> reader;
    QVector<qint64> headKeys, tailKeys;
    int total = 0;
    KeyIndex keyIndex;  // follows keys: reset whenever keys are made anew
    bool keysValid = true;
    QString keysSql;
    // The same keys read falling and turned round run by run (or read by the
    // one rising column and put in row order run by run), while keysSql is fallingFor.
    QString fallingSql, fallingColumn, fallingFor;
    bool runsRise = false;
    // The rows picked in no order and put in the table's own order, while keysSql is rankFor.
    QString unorderedSql, rankSql, rankFor;
    OwnedStmt rowStmt;
    OwnedStmt blockStmt;
    // Rows of positions blockStart.. read together; a missing one was deleted.
    // Text stays as the file's UTF-8 until a field is asked for: a list read
    // once makes each QString once and never holds a block's worth of them.
    struct Cell {
        static constexpr qint32 kNull = -1, kOther = -2;
        qsizetype at = 0;     // text: offset in blockText; other: index in blockOther
        qint32 len = kNull;   // text: its byte length
    };
    int blockStart = -1;
    int blockRows = 0;
    QVector<qint64> blockKeys;  // the key of each block row, as the block was read
    int lastRead = -1;  // position of the current row read last
    QVector<Cell> blockCells;  // blockRows x fields
    QByteArray blockText;
    QVector<QVariant> blockOther;
    QVector<bool> blockHas;
    // Rows held in memory (snapshots, queries over several tables).
    QVector<QVariantList> rows;

    // Position. pos < 0 with hasCur: the row is known by key only (after a
    // Seek); it is looked up in keys when a move needs it.
    int pos = -1;
    bool hasCur = false;
    qint64 curKey = 0;
    bool curDeleted = false;
    bool bof = true, eof = true;
    bool noMatch = false;

    QVariantList cache;
    bool cacheValid = false;
    qint64 cacheKey = 0;
    // The connection's mark when the block and the single row were read:
    // under another mark they may be older than the file.
    detail::Connection::Mark blockSeen, cacheSeen;
    // The current row as the set last handed it out, to be shown and perhaps
    // written back. When the row is read again after a write behind the set,
    // what was shown is kept in shownRow (empty: the row as held is it), and
    // Edit compares the stored row with it.
    bool shown = false;
    qint64 shownKey = 0;
    QVariantList shownRow;

    EditMode mode = EditMode::None;
    QVariantList buf;
    QVector<bool> dirty;
    qint64 editKey = 0;
    // The stored row Edit started from, and the connection's mark then.
    QVariantList editBase;
    detail::Connection::Mark editMark;
    std::optional<qint64> lastModified;

    QString indexName;
    QStringList indexFields;

    // Rows this set wrote inside a transaction that may still be rolled back:
    // rolled back, the set shows an edited row again as it was before the
    // edit and lets go of an added one, so that a second try starts from what
    // the first one started from.
    struct Written {
        qint64 key = 0;
        quint64 level = 0, outer = 0;  // the connection's levels it was written in
        QVariantList before;           // an edit's stored row at Edit; empty for an add
    };
    QVector<Written> written;
    QSet<qint64> writtenKeys;    // the keys of written, so that a run of edits stays linear
    quint64 settledAt = ~0ull;   // the connection's level ends when last settled

    void noteWritten(qint64 key, const QVariantList& before) {
        if (!c || c->levels.isEmpty()) return;  // outside our own transactions: committed as written
        settleWritten();
        if (writtenKeys.contains(key)) return;  // the earliest row before stands
        writtenKeys.insert(key);
        written.push_back({key, c->currentLevel(), c->levels.first(), before});
    }
    void settleWritten() {
        if (!c) return;
        // Nothing noted changes until a level ends.
        if (settledAt == c->levelEnds) return;
        settledAt = c->levelEnds;
        if (shownBefore) {
            if (c->levelUndone(shownBefore->level)) {
                const ShownBefore b = std::move(*shownBefore);
                shownBefore.reset();
                if (cacheValid && cacheKey == b.key) cacheValid = false;
                if (blockStart >= 0 && blockKeys.contains(b.key)) blockStart = -1;
                shown = b.shown;
                shownKey = b.key;
                shownRow = b.row;
            } else if (!c->levelOpen(shownBefore->outer)) {
                shownBefore.reset();  // committed
            }
        }
        if (written.isEmpty()) return;
        QVector<Written> kept;
        for (Written& w : written) {
            if (c->levelUndone(w.level)) {
                writtenKeys.remove(w.key);
                undoWritten(w);
            } else if (!c->levelOpen(w.outer)) {
                writtenKeys.remove(w.key);  // committed
            } else {
                kept.push_back(std::move(w));
            }
        }
        written = std::move(kept);
    }
    void undoWritten(const Written& w) {
        if (cacheValid && cacheKey == w.key) cacheValid = false;
        if (blockStart >= 0 && blockKeys.contains(w.key)) blockStart = -1;
        if (w.before.isEmpty()) {
            // An added row the file no longer holds.
            if (type != RecordsetType::Table && keysValid && !reader && keys.contains(w.key)) {
                keys.removeAll(w.key);
                keyIndex.reset();
                if (hasCur && curKey == w.key) curDeleted = true;
                else if (hasCur) pos = -1;
            }
            if (lastModified == w.key) lastModified.reset();
            return;
        }
        if (shown && shownKey == w.key) shownRow = w.before;
    }

    Connection& conn() const {
        if (!c || !c->db) raise(err::ObjectClosed);
        return *c;
    }

    QString orderBy() const {
        QStringList cols;
        for (const QString& f : indexFields) cols << quoteName(f);
        cols << QStringLiteral("rowid");
        return cols.join(u',');
    }

    int count() {
        if (!keyed) return int(rows.size());
        if (keysValid) return keyCount();
        sqlite3_stmt* s = conn().cached(QStringLiteral("SELECT count(*) FROM %1").arg(quoteName(table)));
        CachedStmt g(s);
        if (sqlite3_step(s) != SQLITE_ROW) conn().fail(sqlite3_errcode(c->db));
        return sqlite3_column_int(s, 0);
    }

    // The keys of an order falling on its first column and rising on the rest,
    // read all falling and each run of equal first values turned round (or of
    // one rising column, each run put in row order); false when the column's
    // comparison is not one this can follow.
    bool loadFallingKeys() {
        if (!readRunKeys(conn(), keyQuery(), keys)) return false;
        keyIndex.reset();
        keysValid = true;
        dropBlock();
        return true;
    }

    // The kept rows read in no order and sorted by where each stands in the
    // whole table's order, read from an index; false (nothing changed) when
    // no index gives that order or the rows are few enough to sort as asked.
    bool loadRankedKeys() {
        Connection& cn = conn();
        const auto prepared = [&](const QString& sql) -> sqlite3_stmt* {
            const QByteArray text = detail::rewriteJetCalls(sql).toUtf8();
            sqlite3_stmt* raw = nullptr;
            if (sqlite3_prepare_v2(cn.db, text.constData(), int(text.size()), &raw, nullptr) != SQLITE_OK) {
                sqlite3_finalize(raw);
                return nullptr;
            }
            return raw;
        };
        OwnedStmt picked(prepared(unorderedSql));
        if (!picked.s) return false;
        detail::bindAll(cn, picked.s, params);
        QVector<qint64> kept;
        int rc;
        while ((rc = sqlite3_step(picked.s)) == SQLITE_ROW) kept.push_back(sqlite3_column_int64(picked.s, 0));
        if (rc != SQLITE_DONE) return false;
        constexpr qsizetype kFew = 2000;
        if (kept.size() < kFew) return false;
        OwnedStmt all(prepared(rankSql));
        if (!all.s) return false;
        rc = sqlite3_step(all.s);
        if (sqlite3_stmt_status(all.s, SQLITE_STMTSTATUS_SORT, 0) > 0) return false;
        QVector<qint64> order;
        qint64 most = 0;
        for (; rc == SQLITE_ROW; rc = sqlite3_step(all.s)) {
            const qint64 key = sqlite3_column_int64(all.s, 0);
            order.push_back(key);
            most = std::max(most, key);
        }
        if (rc != SQLITE_DONE) return false;
        // Row ids are mostly dense: a plain table of places, else a map.
        const bool dense = most >= 0 && most <= 4 * order.size() + 1024;
        std::vector<int> placeOf(dense ? size_t(most) + 1 : 0, -1);
        QHash<qint64, int> placeAt;
        for (int i = 0; i < order.size(); ++i) {
            if (dense) placeOf[size_t(order[i])] = i;
            else placeAt.insert(order[i], i);
        }
        std::vector<std::pair<int, qint64>> placed;
        placed.reserve(size_t(kept.size()));
        for (const qint64 key : std::as_const(kept)) {
            const int at = dense ? (key >= 0 && key <= most ? placeOf[size_t(key)] : -1) : placeAt.value(key, -1);
            if (at < 0) return false;
            placed.emplace_back(at, key);
        }
        std::sort(placed.begin(), placed.end());
        keys.clear();
        keys.reserve(kept.size());
        for (const auto& p : placed) keys.push_back(p.second);
        keyIndex.reset();
        keysValid = true;
        dropBlock();
        return true;
    }

    KeyQuery keyQuery() const {
        return {table, keysSql, fallingSql, fallingColumn, runsRise, !fallingSql.isEmpty() && fallingFor == keysSql, params};
    }

    void loadKeys() {
        dropReader();
        if (!fallingSql.isEmpty() && fallingFor == keysSql && loadFallingKeys()) return;
        if (!rankSql.isEmpty() && rankFor == keysSql && loadRankedKeys()) return;
        readPlainKeys(conn(), keyQuery(), keys);
        keyIndex.reset();
        keysValid = true;
        dropBlock();
    }

    // A long list of the whole table starts with its count and its first and
    // last keys, the rest read behind it (KeyReader); false when the list is
    // not of that kind or its file is small: the keys are then read at once.
    bool startReader(const detail::KeysetPlan& plan) {
        if (plan.countSql.isEmpty() || plan.firstKeysSql.isEmpty() || keysSql != plan.keysSql) return false;
        Connection& cn = conn();
        // Inside a transaction the list sees writes that another connection cannot.
        if (!sqlite3_get_autocommit(cn.db)) return false;
        const char* file = sqlite3_db_filename(cn.db, "main");
        if (!file || !*file) return false;
        // A small file's keys come quicker at once than through another connection.
        constexpr qint64 kLongFile = 3 << 20;
        const QString path = QString::fromUtf8(file);
        if (QFileInfo(path).size() < kLongFile) return false;
        const QString* ends[] = {&plan.firstKeysSql, &plan.lastKeysSql};
        // Either end read through an index, never by sorting every row.
        for (const QString* sql : ends) {
            if (sql->isEmpty()) continue;
            sqlite3_stmt* e = cn.cached(QStringLiteral("EXPLAIN QUERY PLAN ") + *sql);
            CachedStmt g(e);
            int rc;
            while ((rc = sqlite3_step(e)) == SQLITE_ROW)
                if (qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(e, 3)), "USE TEMP B-TREE FOR ORDER BY") == 0)
                    return false;
            if (rc != SQLITE_DONE) return false;
        }
        std::shared_ptr<Connection> held;
        try {
            held = KeyReader::locked(path, cn.busyMs);
        } catch (const AppError&) {
            return false;
        }
        // Read while the reader's connection holds the file as it is now.
        QVector<qint64> first, last;
        sqlite3_stmt* st = cn.cached(plan.countSql);
        int n = 0;
        {
            CachedStmt g(st);
            if (sqlite3_step(st) != SQLITE_ROW) cn.fail(sqlite3_errcode(cn.db), plan.countSql);
            n = sqlite3_column_int(st, 0);
        }
        for (int end = 0; end < 2; ++end) {
            if (ends[end]->isEmpty()) continue;
            QVector<qint64>& out = end == 0 ? first : last;
            st = cn.cached(*ends[end]);
            CachedStmt g(st);
            detail::bindAll(cn, st, params);
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) out.push_back(sqlite3_column_int64(st, 0));
            if (rc != SQLITE_DONE) cn.fail(rc, *ends[end]);
        }
        std::reverse(last.begin(), last.end());
        keys.clear();
        keyIndex.reset();
        dropBlock();
        if (first.size() >= n || (!last.isEmpty() && first.size() + last.size() >= n)) {  // the ends meet
            keys = first;
            for (qsizetype i = first.size() - (n - last.size()); i < last.size(); ++i) keys.push_back(last[i]);
            if (keys.size() != n) return false;
        } else {
            // A list in no order has no last keys but after all the others.
            reader = std::make_unique<KeyReader>(std::move(held), keyQuery());
            headKeys = std::move(first);
            tailKeys = std::move(last);
            total = n;
        }
        keysValid = true;
        return true;
    }

    void dropReader() {
        reader.reset();
        headKeys.clear();
        tailKeys.clear();
    }

    // Whether the key at a position is here without waiting for the reader.
    bool knows(int i) const {
        if (!reader) return i >= 0 && i < keys.size();
        return (i >= 0 && i < headKeys.size()) || (i >= total - tailKeys.size() && i < total);
    }
    qint64 keyAt(int i) const {
        if (!reader) return keys[i];
        return i < headKeys.size() ? headKeys[i] : tailKeys[i - (total - tailKeys.size())];
    }
    int keyCount() const { return reader ? total : int(keys.size()); }
    // The position of a key among those here; -1 when it is not one of them.
    int knownPosition(qint64 key) {
        if (!reader) return keyIndex.find(keys, key);
        if (const qsizetype i = headKeys.indexOf(key); i >= 0) return int(i);
        if (const qsizetype i = tailKeys.indexOf(key); i >= 0) return int(total - tailKeys.size() + i);
        return -1;
    }

    // Every key, waiting for the reader's.
    // Every key, waiting for the reader's. A reader that failed leaves the
    // list to read its keys itself: as the file is now, the current row kept.
    void takeReaderKeys() {
        QVector<qint64> all;
        bool same = reader->take(all) && all.size() == total;
        for (qsizetype i = 0; same && i < headKeys.size(); ++i) same = all[i] == headKeys[i];
        for (qsizetype i = 0; same && i < tailKeys.size(); ++i) same = all[total - tailKeys.size() + i] == tailKeys[i];
        dropReader();
        if (same) {
            keys = std::move(all);
            keyIndex.reset();
            return;
        }
        loadKeys();
        if (!hasCur) return;
        pos = keyIndex.find(keys, curKey);
        if (pos < 0) setAt(int(keys.size()));  // gone meanwhile
    }

    void ensureKeys() {
        if (reader) takeReaderKeys();
        if (keyed && !keysValid) loadKeys();
    }

    // Makes pos valid for the current row.
    void ensurePos() {
        if (!hasCur || pos >= 0) return;
        ensureKeys();
        pos = keyIndex.find(keys, curKey);
        if (pos < 0) {  // the row has gone from the table meanwhile
            hasCur = false;
            bof = false;
            eof = true;
            pos = int(keys.size());
        }
    }

    void setAt(int i) {
        if (!(reader && (knows(i) || i < 0 || i >= total))) ensureKeys();
        const int n = keyed ? keyCount() : int(rows.size());
        curDeleted = false;
        forgetShown();
        if (i >= 0 && i < n) {
            pos = i;
            hasCur = true;
            curKey = keyed ? keyAt(i) : i;
            bof = eof = false;
        } else {
            hasCur = false;
            pos = i < 0 ? -1 : n;
            bof = i < 0 || n == 0;
            eof = i >= n || n == 0;
        }
    }

    // The first row without loading a table's keys.
    void toFirst() {
        if (type != RecordsetType::Table || keysValid) {
            setAt(0);
            return;
        }
        sqlite3_stmt* s = conn().cached(
            QStringLiteral("SELECT rowid FROM %1 ORDER BY %2 LIMIT 1").arg(quoteName(table), orderBy()));
        CachedStmt g(s);
        curDeleted = false;
        forgetShown();
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            curKey = sqlite3_column_int64(s, 0);
            hasCur = true;
            pos = 0;
            bof = eof = false;
        } else if (rc == SQLITE_DONE) {
            hasCur = false;
            pos = -1;
            bof = eof = true;
        } else {
            conn().fail(rc);
        }
    }

    qint64 currentKey() const {
        if (!hasCur) raise(err::NoCurrentRecord);
        if (curDeleted) raise(err::RecordDeleted);
        return curKey;
    }

    // Whatever drops the rows held (a block read elsewhere, the cache read
    // anew) first puts the row on view aside: Edit compares with it.
    void keepShown() {
        if (shown && hasCur && shownKey == curKey && shownRow.isEmpty()) shownRow = heldRow(curKey);
    }
    void dropBlock() {
        keepShown();
        blockStart = -1;
    }
    void dropCache() {
        keepShown();
        cacheValid = false;
    }

    void noteShown() {
        if (shown && shownKey == curKey) return;
        keepShownBefore();
        shown = true;
        shownKey = curKey;
        shownRow.clear();
    }
    void forgetShown() {
        keepShownBefore();
        shown = false;
        shownRow.clear();
    }
    void noteShownKey(qint64 key) {
        keepShownBefore();
        shown = true;
        shownKey = key;
        shownRow.clear();
    }

    // What the set showed before its first change of it inside a transaction
    // of ours: a rollback of that transaction shows it again, so that a
    // second try compares with what the first one started from.
    struct ShownBefore {
        quint64 level = 0, outer = 0;
        bool shown = false;
        qint64 key = 0;
        QVariantList row;
    };
    std::optional<ShownBefore> shownBefore;
    void keepShownBefore() {
        if (!c || c->levels.isEmpty()) return;
        settleWritten();
        if (shownBefore) return;  // the earliest stands
        ShownBefore b{c->currentLevel(), c->levels.first(), shown, shownKey, {}};
        if (shown) b.row = shownRow.isEmpty() ? heldRow(shownKey) : shownRow;
        shownBefore = std::move(b);
    }

    // The values held for a row without reading the file; empty when none.
    QVariantList heldRow(qint64 key) const {
        if (cacheValid && cacheKey == key) return cache;
        if (blockStart < 0) return {};
        // By the block's own keys: the list's keys may have been read anew since.
        const qsizetype r = blockKeys.indexOf(key);
        if (r >= 0 && r < blockRows && blockHas[r]) return blockValues(int(r));
        return {};
    }

    // Rows held from before a write behind the set (this connection's or
    // another's) are read again before they are handed out; what the current
    // row showed is kept for Edit. Nothing changed costs one comparison.
    void noticeWrites() {
        settleWritten();
        const bool block = blockStart >= 0;
        if (!block && !cacheValid) return;
        const detail::Connection::Mark now = c->mark();
        const bool blockOld = block && !(blockSeen == now);
        const bool cacheOld = cacheValid && !(cacheSeen == now);
        if (!blockOld && !cacheOld) return;
        keepShown();
        if (blockOld) dropBlock();
        if (cacheOld) cacheValid = false;
    }

    // The columns this set writes hold the same values in both rows.
    bool sameOwnColumns(const QVariantList& a, const QVariantList& b) const {
        if (a.size() != b.size()) return false;
        for (int i = 0; i < a.size(); ++i)
            if (!origin[i].isEmpty() && !(a[i] == b[i])) return false;
        return true;
    }

    // Edit starts from the stored row, read now: when it differs from what
    // the set showed, another window or user changed it first.
    void checkUnchangedBehind() {
        const qint64 key = currentKey();
        noticeWrites();
        const QVariantList expected =
            shown && shownKey == key ? (shownRow.isEmpty() ? heldRow(key) : shownRow) : QVariantList();
        const QVariantList& stored = readSingle(key);
        if (!expected.isEmpty() && !sameOwnColumns(expected, stored)) {
            dropBlock();
            forgetShown();  // the caller shows the stored row next
            raise(err::WriteConflict);
        }
        keepShownBefore();
        shownRow.clear();
    }

    bool inBlock(int p) const { return blockStart >= 0 && p >= blockStart && p < blockStart + blockRows; }

    // The block row of position p, reading its block when needed.
    int blockRow(int p) {
        if (!inBlock(p)) loadBlock(p);
        return p - blockStart;
    }

    QVariant blockValue(int row, int field) const {
        const Cell& cell = blockCells[row * fields.size() + field];
        if (cell.len >= 0) return QString::fromUtf8(QByteArrayView(blockText.constData() + cell.at, cell.len));
        if (cell.len == Cell::kOther) return blockOther[cell.at];
        return {};
    }

    QVariantList blockValues(int row) const {
        QVariantList out;
        fillFromBlock(out, row);
        return out;
    }

    // A list no one else holds keeps its room: the walk's current row is
    // filled in place, move after move, without a new list each time.
    void fillFromBlock(QVariantList& out, int row) const {
        const int n = int(fields.size());
        if (!out.isDetached()) out = QVariantList();  // a copy held elsewhere stays as it is
        out.resize(n);
        QVariant* at = out.data();
        for (int i = 0; i < n; ++i) at[i] = blockValue(row, i);
    }

    // The block row of the current row; -1 when the set reads rows one by one.
    int currentBlockRow() {
        const qint64 key = currentKey();
        if (keyed) noticeWrites();
        if (!keyed || !blockStmt.s || !keysValid || !knows(pos) || keyAt(pos) != key) return -1;
        // A jump (a bookmark, a position far off) reads its one row; a walk
        // from the row before or after reads the block ahead.
        const bool walking = lastRead >= 0 && (pos == lastRead + 1 || pos == lastRead - 1);
        lastRead = pos;
        if (!inBlock(pos) && !walking) return -1;
        const int r = blockRow(pos);
        if (!blockHas[r]) raise(err::RecordDeleted);  // deleted by another user
        return r;
    }

    void loadBlock(int p) {
        int n = keyCount();
        int first = 0;
        // While the reader reads, a block stays within the end of the keys it is in.
        if (reader && p < headKeys.size()) n = int(headKeys.size());
        else if (reader) first = int(total - tailKeys.size());
        int start = p;
        if (blockStart >= 0 && p == blockStart - 1) start = qMax(first, p - detail::kBlockRows + 1);  // walking back
        const int end = qMin(n, start + detail::kBlockRows);
        Connection& cn = conn();
        sqlite3_stmt* s = blockStmt.s;
        QHash<qint64, int> at;
        at.reserve(end - start);
        for (int i = 0; i < detail::kBlockRows; ++i) {
            if (start + i < end) {
                const qint64 key = keyAt(start + i);
                sqlite3_bind_int64(s, i + 1, key);
                if (!at.contains(key)) at.insert(key, i);
            } else {
                sqlite3_bind_null(s, i + 1);
            }
        }
        const int count = int(fields.size());
        const int rows = end - start;
        dropBlock();
        dropCache();  // the row it holds may be older than the block
        blockRows = rows;
        blockKeys.resize(rows);
        for (int i = 0; i < rows; ++i) blockKeys[i] = keyAt(start + i);
        blockCells.fill(Cell{}, rows * count);
        blockText.resize(0);  // keeps its room for the next block
        blockOther.resize(0);
        blockHas.fill(false, rows);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            const int i = at.value(sqlite3_column_int64(s, 0), -1);
            if (i < 0) continue;
            Cell* row = blockCells.data() + i * count;
            for (int c = 0; c < count; ++c) {
                sqlite3_value* v = sqlite3_column_value(s, c + 1);
                if (detail::readsAsText(v, std::as_const(fields)[c], std::as_const(declared)[c])) {
                    const QByteArrayView t = detail::textBytes(cn, v);
                    const qsizetype at = blockText.size();
                    row[c] = Cell{at, qint32(t.size())};
                    blockText.resize(at + t.size());
                    memcpy(blockText.data() + at, t.data(), size_t(t.size()));
                } else if (sqlite3_value_type(v) != SQLITE_NULL) {
                    row[c] = Cell{qint32(blockOther.size()), Cell::kOther};
                    blockOther.append(detail::readOther(v, std::as_const(fields)[c], std::as_const(declared)[c]));
                }
            }
            blockHas[i] = true;
        }
        sqlite3_reset(s);
        if (rc != SQLITE_DONE) {
            blockStart = -1;
            cn.fail(rc);
        }
        blockSeen = cn.mark();
        // A row listed more than once (a list joined to a member's payments) repeats its first reading.
        for (int i = 0; i < rows; ++i) {
            const int earlier = at.value(keyAt(start + i), i);
            if (earlier == i) continue;
            std::copy_n(blockCells.constData() + earlier * count, count, blockCells.data() + i * count);
            blockHas[i] = blockHas[earlier];
        }
        blockStart = start;
    }

    const QVariantList& currentRow() {
        const qint64 key = currentKey();
        if (!keyed) return rows[int(key)];
        const int r = currentBlockRow();
        if (cacheValid && cacheKey == key) return cache;
        if (r >= 0) {
            fillFromBlock(cache, r);
            cacheKey = key;
            cacheValid = true;
            cacheSeen = blockSeen;
            return cache;
        }
        return readSingle(key);
    }

    // The row of a key read from the file into the single-row cache.
    const QVariantList& readSingle(qint64 key) {
        keepShown();
        Connection& cn = conn();
        sqlite3_stmt* s = rowStmt.s;
        sqlite3_bind_int64(s, 1, key);
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            const int n = int(fields.size());
            cache.resize(n);
            for (int i = 0; i < n; ++i) cache[i] = detail::readColumn(cn, s, i, fields[i], declared[i]);
            sqlite3_reset(s);
            cacheKey = key;
            cacheValid = true;
            cacheSeen = cn.mark();
            return cache;
        }
        sqlite3_reset(s);
        cacheValid = false;
        if (rc == SQLITE_DONE) raise(err::RecordDeleted);  // deleted by another user
        cn.fail(rc);
    }

    void dropEdit() {
        mode = EditMode::None;
        buf.clear();
        dirty.clear();
        editBase.clear();
    }

    void runCached(const QString& sql) {
        sqlite3_stmt* s = conn().cached(sql);
        CachedStmt g(s);
        detail::stepToEnd(*c, s);
    }

    // The change of an Edit written, unless the stored row changed since the
    // Edit: the check and the write hold the file's write lock together.
    // The row as stored afterwards is what the set has shown.
    void writeChecked(const QVariantList& vals) {
        Connection& cn = conn();
        const bool alone = sqlite3_get_autocommit(cn.db) != 0;
        if (alone) runCached(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            if (!(cn.mark() == editMark) && !sameOwnColumns(editBase, readSingle(editKey))) {
                dropBlock();
                forgetShown();
                raise(err::WriteConflict);
            }
            {
                sqlite3_stmt* s = cn.cached(writeSql);
                CachedStmt g(s);
                detail::bindAll(cn, s, vals);
                detail::bindValue(cn, s, int(vals.size()) + 1, qlonglong(editKey));
                detail::stepToEnd(cn, s);
                if (sqlite3_changes(cn.db) == 0) raise(err::RecordDeleted);
            }
            dropBlock();
            readSingle(editKey);
            if (alone) runCached(QStringLiteral("COMMIT"));
            else noteWritten(editKey, editBase);
        } catch (...) {
            cacheValid = false;
            if (alone && !sqlite3_get_autocommit(cn.db)) {
                sqlite3_exec(cn.db, "ROLLBACK", nullptr, nullptr, nullptr);
                ++cn.rollbacks;
            }
            throw;
        }
        // Nobody else wrote between the reading and the commit.
        cacheSeen = cn.mark();
        lastModified = editKey;
        noteShownKey(editKey);
    }

    void checkField(int i) const {
        if (i < 0 || i >= fields.size()) raise(err::NoSuchItem, QString::number(i));
    }

    // A display asks a long row for the same few names at every move; each is
    // walked for once. A short row is quicker walked than remembered.
    int fieldIndex(const QString& name) const {
        const bool remember = fields.size() > 8;
        if (remember)
            if (const auto it = fieldAt.constFind(name); it != fieldAt.constEnd()) return *it;
        int found = -1;
        for (int i = 0; i < fields.size(); ++i)
            if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) {
                found = i;
                break;
            }
        if (remember && fieldAt.size() < 512) fieldAt.insert(name, found);
        return found;
    }

    void fieldsMade() { fieldAt.clear(); }

    void checkUpdatable() const {
        if (!updatable) raise(err::ReadOnly);
    }

    void openTable(const QString& name) {
        Database db(c);
        const auto def = db.GetTableDef(name);
        db = Database();
        if (!def) raise(err::NoSuchTable, name);
        table = def->name;
        fields = def->fields;
        fieldsMade();
        declared = QVector<bool>(fields.size(), true);
        for (const FieldDef& f : fields) origin << f.name;
        writeSql.clear();
        keyed = true;
        updatable = !c->readOnly;
        keysValid = false;
        keysSql = QStringLiteral("SELECT rowid FROM %1 ORDER BY %2").arg(quoteName(table), orderBy());
        rowStmt.reset(conn().prepare(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quoteName(table))));
        blockStmt.reset(conn().prepare(
            QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid IN (%2)").arg(quoteName(table), detail::blockMarks())));
        toFirst();
    }

    bool openKeyed() {
        const detail::KeysetPlan plan = detail::planKeyset(sql);
        if (!plan.ok) return false;
        Connection& cn = conn();
        sqlite3_stmt* row = nullptr;
        const QByteArray rowText = detail::rewriteJetCalls(plan.rowSql).toUtf8();
        if (sqlite3_prepare_v2(cn.db, rowText.constData(), int(rowText.size()), &row, nullptr) != SQLITE_OK || !row) {
            sqlite3_finalize(row);
            return false;
        }
        rowStmt.reset(row);
        const QByteArray blockText = detail::rewriteJetCalls(plan.blockSql).toUtf8();
        sqlite3_stmt* blk = nullptr;
        if (sqlite3_prepare_v2(cn.db, blockText.constData(), int(blockText.size()), &blk, nullptr) == SQLITE_OK)
            blockStmt.reset(blk);
        else
            sqlite3_finalize(blk);
        table = plan.table;
        keysSql = plan.keysSql;
        runsRise = plan.fallingKeysSql.isEmpty() && !plan.risingKeysSql.isEmpty();
        fallingSql = runsRise ? plan.risingKeysSql : plan.fallingKeysSql;
        fallingColumn = plan.firstColumn;
        fallingFor = plan.keysSql;
        unorderedSql = plan.unorderedKeysSql;
        rankSql = plan.rankSql;
        rankFor = plan.keysSql;
        try {
            if (!startReader(plan)) loadKeys();
        } catch (const AppError&) {
            keysSql = plan.keysSqlFull;  // the order names a column alias of the list
            try {
                loadKeys();
            } catch (const AppError&) {
                rowStmt.reset();
                blockStmt.reset();
                return false;
            }
        }
        const int n = sqlite3_column_count(row);
        bool anyWritable = false;
        for (int i = 0; i < n; ++i) {
            const QString name = QString::fromUtf8(sqlite3_column_name(row, i));
            const char* decl = sqlite3_column_decltype(row, i);
            const char* tab = sqlite3_column_table_name(row, i);
            const char* col = sqlite3_column_origin_name(row, i);
            fields << (decl ? fieldFromDeclared(name, QString::fromUtf8(decl)) : FieldDef{name, FieldType::Memo, 0});
            declared << (decl != nullptr);
            const bool own = tab && col && QString::fromUtf8(tab).compare(table, Qt::CaseInsensitive) == 0;
            origin << (own ? QString::fromUtf8(col) : QString());
            anyWritable = anyWritable || own;
        }
        fieldsMade();
        writeSql.clear();
        keyed = true;
        updatable = anyWritable && !cn.readOnly && type == RecordsetType::Dynaset;
        setAt(0);
        return true;
    }

    void openRows() {
        Connection& cn = conn();
        // The statement is kept for the next list of the same text.
        sqlite3_stmt* stmt = cn.cached(sql);
        CachedStmt s(stmt);
        detail::bindAll(cn, s.s, params);
        // The columns are read after the first step: a changed schema is prepared again there.
        int rc = sqlite3_step(s.s);
        const int n = sqlite3_column_count(s.s);
        Connection::Columns& seen = cn.columns[stmt];
        bool same = seen.names.size() == n;
        for (int i = 0; same && i < n; ++i) {
            const char* decl = sqlite3_column_decltype(s.s, i);
            same = qstrcmp(seen.names[i], sqlite3_column_name(s.s, i)) == 0 && seen.types[i].isNull() == !decl &&
                   (!decl || qstrcmp(seen.types[i], decl) == 0);
        }
        if (!same) {
            seen = {};
            for (int i = 0; i < n; ++i) {
                const char* rawName = sqlite3_column_name(s.s, i);
                const QString name = QString::fromUtf8(rawName);
                const char* decl = sqlite3_column_decltype(s.s, i);
                seen.names << QByteArray(rawName ? rawName : "");
                seen.types << (decl ? QByteArray(decl) : QByteArray());
                seen.fields << (decl ? fieldFromDeclared(name, QString::fromUtf8(decl)) : FieldDef{name, FieldType::Memo, 0});
                seen.declared << (decl != nullptr);
                seen.origin << QString();
            }
        }
        fields = seen.fields;
        fieldsMade();
        declared = seen.declared;
        origin = seen.origin;
        writeSql.clear();
        rows.clear();
        for (; rc == SQLITE_ROW; rc = sqlite3_step(s.s)) {
            QVariantList r;
            r.reserve(n);
            for (int i = 0; i < n; ++i) r << detail::readColumn(cn, s.s, i, fields[i], declared[i]);
            rows.push_back(std::move(r));
        }
        if (rc != SQLITE_DONE) cn.fail(rc, sql);
        // An expression column takes the type its values have.
        for (int i = 0; i < n; ++i) {
            if (declared[i]) continue;
            for (const QVariantList& r : std::as_const(rows)) {
                const QVariant& v = r[i];
                if (v.isNull()) continue;
                fields[i].type = v.typeId() == QMetaType::LongLong ? FieldType::Long
                               : v.typeId() == QMetaType::Double  ? FieldType::Double
                               : v.typeId() == QMetaType::QByteArray ? FieldType::LongBinary
                                                                       : FieldType::Memo;
                break;
            }
        }
        keyed = false;
        updatable = false;
        setAt(0);
    }
};

// ---------------------------------------------------------------- Database

Recordset Database::OpenRecordset(const QString& source, RecordsetType type, const QVariantList& params) {
    if (!c_ || !c_->db) raise(err::ObjectClosed);
    Recordset rs;
    rs.d_ = std::make_unique<RecordsetData>();
    RecordsetData& d = *rs.d_;
    d.c = c_;
    d.type = type;
    d.params = params;
    if (type == RecordsetType::Table) {
        d.openTable(source.trimmed());
        return rs;
    }
    d.sql = detail::queryFor(source);
    if (type == RecordsetType::Snapshot || !d.openKeyed()) d.openRows();
    return rs;
}

// ---------------------------------------------------------------- Field

QString Field::Name() const { return rs_->FieldDefs()[index_].name; }
FieldType Field::Type() const { return rs_->FieldDefs()[index_].type; }
int Field::Size() const { return rs_->FieldDefs()[index_].size; }
QVariant Field::Value() const { return rs_->Value(index_); }
void Field::setValue(const QVariant& v) { rs_->setValue(index_, v); }

// ---------------------------------------------------------------- Recordset

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

namespace {
RecordsetData& data(const std::unique_ptr<RecordsetData>& d) {
    if (!d) raise(err::ObjectClosed);
    return *d;
}
}  // namespace

bool Recordset::isOpen() const { return d_ && d_->c && d_->c->db; }
void Recordset::Close() { d_.reset(); }
RecordsetType Recordset::Type() const { return data(d_).type; }
bool Recordset::Updatable() const { return data(d_).updatable; }

int Recordset::FieldCount() const { return int(data(d_).fields.size()); }
const QVector<FieldDef>& Recordset::FieldDefs() const { return data(d_).fields; }
int Recordset::FieldIndex(const QString& name) const { return data(d_).fieldIndex(name); }

Field Recordset::Fields(int index) {
    data(d_).checkField(index);
    return Field(this, index);
}

Field Recordset::Fields(const QString& name) {
    const int i = data(d_).fieldIndex(name);
    if (i < 0) raise(err::NoSuchItem, name);
    return Field(this, i);
}

QVariant Recordset::Value(int index) const {
    RecordsetData& d = data(d_);
    d.checkField(index);
    if (d.mode != EditMode::None) return d.buf[index];
    if (d.keyed) {
        if (const int r = d.currentBlockRow(); r >= 0) {
            d.noteShown();
            // A row already read whole (Values) is not decoded again field by field.
            if (d.cacheValid && d.cacheKey == d.curKey) return d.cache.at(index);
            return d.blockValue(r, index);
        }
    }
    const QVariant& v = d.currentRow()[index];
    d.noteShown();
    return v;
}

QVariant Recordset::Value(const QString& name) const {
    const int i = data(d_).fieldIndex(name);
    if (i < 0) raise(err::NoSuchItem, name);
    return Value(i);
}

QVariantList Recordset::Values() const {
    RecordsetData& d = data(d_);
    if (d.mode != EditMode::None) return d.buf;
    const QVariantList& row = d.currentRow();
    d.noteShownKey(d.curKey);  // what the caller now shows is the row as held
    return row;
}

void Recordset::setValue(int index, const QVariant& v) {
    RecordsetData& d = data(d_);
    d.checkField(index);
    if (d.mode == EditMode::None) raise(err::UpdateWithoutEdit);
    if (d.origin[index].isEmpty()) raise(err::FieldNotUpdatable, d.fields[index].name);
    d.buf[index] = detail::coerceForField(d.fields[index], v);
    d.dirty[index] = true;
}

void Recordset::setValue(const QString& name, const QVariant& v) {
    const int i = data(d_).fieldIndex(name);
    if (i < 0) raise(err::NoSuchItem, name);
    setValue(i, v);
}

QVariantList Recordset::ColumnValues(int index) const {
    RecordsetData& d = data(d_);
    d.ensureKeys();
    if (index < 0 || index >= d.fields.size()) raise(err::NoSuchItem, QString::number(index));
    const int n = d.count();
    QVariantList out;
    if (!d.keyed || d.origin[index].isEmpty()) {
        out.reserve(n);
        for (int i = 0; i < n; ++i) {
            const QVariantList row = ValuesAt(i);
            out << (index < row.size() ? row[index] : QVariant());
        }
        return out;
    }
    // One pass over the table in its own order, each value put at its row's place.
    QVector<QVariant> at(n);
    Connection& cn = d.conn();
    OwnedStmt s(cn.prepare(QStringLiteral("SELECT rowid, %1 FROM %2").arg(quoteName(d.origin[index]), quoteName(d.table))));
    int rc;
    while ((rc = sqlite3_step(s.s)) == SQLITE_ROW) {
        const int pos = d.keyIndex.find(d.keys, sqlite3_column_int64(s.s, 0));
        if (pos >= 0) at[pos] = detail::readColumn(cn, s.s, 1, d.fields[index], d.declared[index]);
    }
    if (rc != SQLITE_DONE) cn.fail(rc);
    out.reserve(n);
    for (QVariant& v : at) out << std::move(v);
    return out;
}

bool Recordset::heldValue(int position, int index, QVariant* value) const {
    RecordsetData& d = data(d_);
    if (index < 0 || index >= d.fields.size() || position < 0) return false;
    if (!d.keyed) {
        if (position >= d.rows.size()) return false;
        const QVariantList& row = d.rows[position];
        *value = index < row.size() ? row[index] : QVariant();
        return true;
    }
    d.noticeWrites();
    if (!d.inBlock(position) || !d.blockHas[position - d.blockStart]) return false;
    *value = d.blockValue(position - d.blockStart, index);
    return true;
}

QVariantList Recordset::ValuesAt(int position) const {
    RecordsetData& d = data(d_);
    if (!d.knows(position)) d.ensureKeys();
    if (position < 0 || position >= d.count()) raise(err::BadArgument);
    if (!d.keyed) return d.rows[position];
    d.noticeWrites();
    if (d.blockStmt.s) {
        const int r = d.blockRow(position);
        return d.blockHas[r] ? d.blockValues(r) : QVariantList();
    }
    const qint64 key = d.keyAt(position);
    if (d.cacheValid && d.cacheKey == key) return d.cache;
    Connection& cn = d.conn();
    sqlite3_stmt* s = d.rowStmt.s;
    sqlite3_bind_int64(s, 1, key);
    const int rc = sqlite3_step(s);
    QVariantList row;
    if (rc == SQLITE_ROW) {
        const int n = int(d.fields.size());
        row.reserve(n);
        for (int i = 0; i < n; ++i) row << detail::readColumn(cn, s, i, d.fields[i], d.declared[i]);
    }
    sqlite3_reset(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) cn.fail(rc);
    return row;
}

int Recordset::RecordCount() const { return data(d_).count(); }
bool Recordset::isBOF() const { return data(d_).bof; }
bool Recordset::isEOF() const { return data(d_).eof; }

void Recordset::MoveFirst() {
    RecordsetData& d = data(d_);
    d.dropEdit();
    d.toFirst();
}

void Recordset::MoveLast() {
    RecordsetData& d = data(d_);
    d.dropEdit();
    if (!d.reader) d.ensureKeys();
    d.setAt(d.count() - 1);
    if (d.count() == 0) d.bof = d.eof = true;
}

void Recordset::Move(int n) {
    RecordsetData& d = data(d_);
    d.dropEdit();
    if (!d.hasCur) {
        if ((n > 0 && d.eof) || (n < 0 && d.bof) || (d.bof && d.eof)) raise(err::NoCurrentRecord);
        d.setAt(d.eof ? d.count() + n : n - 1);
        return;
    }
    d.ensurePos();
    if (!d.hasCur) raise(err::NoCurrentRecord);
    // After a Delete, pos already names the row that followed the deleted one.
    d.setAt(d.curDeleted && n > 0 ? d.pos + n - 1 : d.pos + n);
}

void Recordset::MoveNext() { Move(1); }
void Recordset::MovePrevious() { Move(-1); }

int Recordset::AbsolutePosition() const {
    RecordsetData& d = data(d_);
    if (!d.hasCur || d.curDeleted) return -1;
    d.ensurePos();
    return d.hasCur ? d.pos : -1;
}

void Recordset::setAbsolutePosition(int p) {
    RecordsetData& d = data(d_);
    d.dropEdit();
    if (!d.reader) d.ensureKeys();
    if (p < 0 || p >= d.count()) raise(err::BadArgument);
    d.setAt(p);
}

Bookmark Recordset::bookmark() const { return data(d_).currentKey(); }

void Recordset::setBookmark(Bookmark b) {
    RecordsetData& d = data(d_);
    d.dropEdit();
    int i;
    if (d.keyed) {
        i = d.reader ? d.knownPosition(b) : -1;
        if (i < 0) {
            d.ensureKeys();
            i = d.keyIndex.find(d.keys, b);
        }
    } else {
        i = b >= 0 && b < d.rows.size() ? int(b) : -1;
    }
    if (i < 0) raise(err::RecordDeleted);
    d.setAt(i);
}

void Recordset::keepShown(const QVariantList& values) {
    RecordsetData& d = data(d_);
    d.noteShownKey(d.currentKey());
    d.shownRow = values;
}

Bookmark Recordset::BookmarkAt(int position) const {
    RecordsetData& d = data(d_);
    if (!d.knows(position)) d.ensureKeys();
    if (position < 0 || position >= d.count()) raise(err::BadArgument);
    return d.keyed ? d.keyAt(position) : position;
}

int Recordset::PositionOf(Bookmark b) const {
    RecordsetData& d = data(d_);
    if (d.reader)
        if (const int i = d.knownPosition(b); i >= 0) return i;
    d.ensureKeys();
    if (d.keyed) return d.keyIndex.find(d.keys, b);
    return b >= 0 && b < d.rows.size() ? int(b) : -1;
}

Bookmark Recordset::LastModified() const {
    const RecordsetData& d = data(d_);
    if (!d.lastModified) raise(err::NoCurrentRecord);
    return *d.lastModified;
}

void Recordset::AddNew() {
    RecordsetData& d = data(d_);
    d.checkUpdatable();
    d.settleWritten();
    // A dynaset's row added goes after every key. A table's keys are read
    // again only when a move needs them (the row takes its place in index
    // order): reading them at every AddNew made a run of adds grow with the
    // square of the table.
    if (d.type != RecordsetType::Table) d.ensureKeys();
    d.dropEdit();
    d.mode = EditMode::Add;
    d.buf = QVariantList(d.fields.size());
    for (int i = 0; i < d.fields.size(); ++i)
        if (!d.fields[i].defaultValue.isNull())
            d.buf[i] = detail::coerceForField(d.fields[i], d.fields[i].defaultValue);
    d.dirty = QVector<bool>(d.fields.size(), false);
}

void Recordset::Edit() {
    RecordsetData& d = data(d_);
    d.checkUpdatable();
    if (d.reader) d.takeReaderKeys();  // its write would wait for the reader's lock
    if (d.keyed) d.checkUnchangedBehind();
    const QVariantList row = d.currentRow();
    d.dropEdit();
    d.mode = EditMode::Edit;
    d.editKey = d.curKey;
    d.editBase = row;
    d.editMark = d.conn().mark();
    d.buf = row;
    d.dirty = QVector<bool>(d.fields.size(), false);
}

void Recordset::Update() {
    RecordsetData& d = data(d_);
    if (d.mode == EditMode::None) raise(err::UpdateWithoutEdit);
    Connection& cn = d.conn();
    QVariantList vals;
    for (int i = 0; i < d.fields.size(); ++i)
        if (d.dirty[i]) vals << d.buf[i];
    const bool again = !d.writeSql.isEmpty() && d.writeMode == d.mode && d.writeDirty == d.dirty;
    if (!again && (d.mode == EditMode::Add || !vals.isEmpty())) {
        QStringList cols;
        for (int i = 0; i < d.fields.size(); ++i)
            if (d.dirty[i]) cols << quoteName(d.origin[i]);
        const QString table = quoteName(d.table);
        if (d.mode == EditMode::Add && cols.isEmpty()) {
            d.writeSql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        } else if (d.mode == EditMode::Add) {
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
            d.writeSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(u','), marks.join(u','));
        } else {
            QStringList sets;
            for (const QString& col : std::as_const(cols)) sets << col + QStringLiteral(" = ?");
            d.writeSql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, sets.join(u','));
        }
        d.writeMode = d.mode;
        d.writeDirty = d.dirty;
    }
    if (d.mode == EditMode::Add) {
        sqlite3_stmt* s = cn.cached(d.writeSql);
        CachedStmt g(s);
        detail::bindAll(cn, s, vals);
        detail::stepToEnd(cn, s);
        const qint64 key = sqlite3_last_insert_rowid(cn.db);
        d.lastModified = key;
        d.noteWritten(key, {});
        if (d.type == RecordsetType::Table) {
            d.keysValid = false;  // the new row takes its place in index order
            d.keys.clear();
            d.keyIndex.reset();
            if (d.hasCur) d.pos = -1;
        } else {
            d.keys.push_back(key);  // stays at the end until Requery
            d.keyIndex.appended(key);
        }
    } else if (!vals.isEmpty()) {
        d.writeChecked(vals);
    } else {
        d.lastModified = d.editKey;
    }
    d.dropEdit();
}

void Recordset::CancelUpdate() {
    RecordsetData& d = data(d_);
    if (d.mode == EditMode::None) raise(err::UpdateWithoutEdit);
    d.dropEdit();
}

namespace {
// Deletes the row of key from the set's table; 3167 when it is gone already.
void deleteStored(RecordsetData& d, qint64 key) {
    Connection& cn = d.conn();
    sqlite3_stmt* s = cn.cached(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteName(d.table)));
    CachedStmt g(s);
    detail::bindValue(cn, s, 1, qlonglong(key));
    detail::stepToEnd(cn, s);
    if (sqlite3_changes(cn.db) == 0) raise(err::RecordDeleted);
}
}  // namespace

void Recordset::Delete() {
    RecordsetData& d = data(d_);
    d.checkUpdatable();
    d.ensureKeys();
    const qint64 key = d.currentKey();
    d.ensurePos();
    deleteStored(d, key);
    d.dropEdit();
    if (d.pos >= 0 && d.pos < d.keys.size()) {
        d.keyIndex.removed(d.keys[d.pos]);
        d.keys.remove(d.pos);
    }
    d.curDeleted = true;
    d.cacheValid = false;
    d.dropBlock();
}

void Recordset::DeleteRow(Bookmark b) {
    RecordsetData& d = data(d_);
    d.checkUpdatable();
    deleteStored(d, b);
    d.dropEdit();
}

void Recordset::RowsDeleted(const QVector<Bookmark>& rows) {
    RecordsetData& d = data(d_);
    if (rows.isEmpty()) return;
    d.dropBlock();
    d.cacheValid = false;
    const QSet<qint64> gone(rows.begin(), rows.end());
    if (d.hasCur && gone.contains(d.curKey)) d.curDeleted = true;
    // Keys not read yet are read from the file as it is now.
    if (!d.keysValid && !d.reader) return;
    d.ensureKeys();
    // One pass: the rows left close up, and the current position follows
    // its row (or the row after it, as after Delete).
    const qsizetype was = d.pos;
    qsizetype kept = 0, at = -1;
    for (qsizetype i = 0; i < d.keys.size(); ++i) {
        if (i == was) at = kept;
        if (!gone.contains(d.keys[i])) d.keys[kept++] = d.keys[i];
    }
    if (was >= d.keys.size()) at = kept;
    d.keys.resize(kept);
    d.keyIndex.reset();
    if (was >= 0) d.pos = int(at);
}

EditMode Recordset::editMode() const { return data(d_).mode; }

void Recordset::setIndex(const QString& name) {
    RecordsetData& d = data(d_);
    if (d.type != RecordsetType::Table) raise(err::NotSupported);
    Database db(d.c);
    const auto def = db.GetTableDef(d.table);
    db = Database();
    if (!def) raise(err::NoSuchTable, d.table);
    for (const IndexDef& ix : def->indexes) {
        if (ix.name.compare(name, Qt::CaseInsensitive) != 0) continue;
        d.dropEdit();
        d.indexName = ix.name;
        d.indexFields = ix.fields;
        d.keysSql = QStringLiteral("SELECT rowid FROM %1 ORDER BY %2").arg(quoteName(d.table), d.orderBy());
        d.keysValid = false;
        d.keys.clear();
        d.keyIndex.reset();
        d.toFirst();
        return;
    }
    raise(err::NotAnIndex, name);
}

QString Recordset::Index() const { return data(d_).indexName; }

void Recordset::Seek(const QString& comparison, const QVariantList& key) {
    RecordsetData& d = data(d_);
    if (d.type != RecordsetType::Table) raise(err::NotSupported);
    if (d.indexFields.isEmpty()) raise(err::NoCurrentIndex);
    const QString op = comparison.trimmed();
    if (!(op == u"=" || op == u">=" || op == u">" || op == u"<=" || op == u"<")) raise(err::BadArgument);
    const int n = int(qMin(key.size(), d.indexFields.size()));
    if (n == 0) raise(err::BadArgument);
    QStringList lhs, marks, order;
    QVariantList vals;
    const bool down = op.startsWith(u'<');
    for (int i = 0; i < n; ++i) {
        lhs << quoteName(d.indexFields[i]);
        marks << QStringLiteral("?");
        const int fi = d.fieldIndex(d.indexFields[i]);
        vals << (fi >= 0 ? detail::coerceForField(d.fields[fi], key[i]) : key[i]);
    }
    for (const QString& f : d.indexFields) order << quoteName(f) + (down ? QStringLiteral(" DESC") : QString());
    order << (down ? QStringLiteral("rowid DESC") : QStringLiteral("rowid"));
    QString where;
    if (op == u"=") {
        QStringList eq;
        for (const QString& l : std::as_const(lhs)) eq << l + QStringLiteral(" = ?");
        where = eq.join(QStringLiteral(" AND "));
    } else {
        where = QStringLiteral("(%1) %2 (%3)").arg(lhs.join(u','), op, marks.join(u','));
    }
    d.dropEdit();
    d.forgetShown();
    Connection& cn = d.conn();
    sqlite3_stmt* s = cn.cached(QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY %3 LIMIT 1")
                                    .arg(quoteName(d.table), where, order.join(u',')));
    CachedStmt g(s);
    detail::bindAll(cn, s, vals);
    const int rc = sqlite3_step(s);
    d.curDeleted = false;
    if (rc == SQLITE_ROW) {
        d.curKey = sqlite3_column_int64(s, 0);
        d.hasCur = true;
        d.pos = -1;
        d.bof = d.eof = false;
        d.noMatch = false;
    } else if (rc == SQLITE_DONE) {
        d.hasCur = false;
        d.pos = -1;
        d.noMatch = true;
        d.bof = false;
        d.eof = true;
    } else {
        cn.fail(rc);
    }
}

bool Recordset::NoMatch() const { return data(d_).noMatch; }

namespace {

// The first position from `from` on whose row satisfies the condition.
int findFrom(RecordsetData& d, int from, const QString& condition, const QVariantList& values) {
    if (!d.keyed) raise(err::NotSupported);
    d.ensureKeys();
    Connection& cn = d.conn();
    OwnedStmt s(cn.prepare(QStringLiteral("SELECT rowid FROM %1 WHERE (%2)").arg(quoteName(d.table), condition)));
    detail::bindAll(cn, s.s, values);
    QSet<qint64> hits;
    int rc;
    while ((rc = sqlite3_step(s.s)) == SQLITE_ROW) hits.insert(sqlite3_column_int64(s.s, 0));
    if (rc != SQLITE_DONE) cn.fail(rc);
    for (int i = std::max(from, 0); i < d.keys.size(); ++i)
        if (hits.contains(d.keys[i])) return i;
    return -1;
}

void findAndMove(Recordset& rs, RecordsetData& d, int from, const QString& condition, const QVariantList& values) {
    const int at = findFrom(d, from, condition, values);
    d.noMatch = at < 0;
    if (at >= 0) rs.setAbsolutePosition(at);
}

}  // namespace

void Recordset::FindFirst(const QString& condition, const QVariantList& values) {
    findAndMove(*this, data(d_), 0, condition, values);
}

void Recordset::FindNext(const QString& condition, const QVariantList& values) {
    findAndMove(*this, data(d_), AbsolutePosition() + 1, condition, values);
}

void Recordset::Requery() {
    RecordsetData& d = data(d_);
    d.dropEdit();
    d.forgetShown();
    d.cacheValid = false;
    d.dropBlock();
    if (d.keyed) {
        if (d.type == RecordsetType::Table) {
            d.keysValid = false;
            d.keys.clear();
            d.keyIndex.reset();
        } else {
            d.loadKeys();
        }
        d.toFirst();
    } else {
        d.openRows();
    }
}

}  // namespace dao
