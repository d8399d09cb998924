#include "platform/dao/DaoInternal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <array>
#include <atomic>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <mutex>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace dao {

using detail::CachedStmt;
using detail::Connection;
using detail::OwnedStmt;

namespace detail {

void Connection::close() {
    for (sqlite3_stmt* s : std::as_const(cache)) sqlite3_finalize(s);
    cache.clear();
    columns.clear();
    if (db) {
        if (transDepth > 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);  // waits for the statements record sets still hold
        db = nullptr;
    }
    levelsUndone();
    transDepth = 0;
    aborted.reset();
    lock.reset();
}

void Connection::checkOpen() const {
    if (!db) raise(err::ObjectClosed);
    if (aborted) throw AppError(*aborted);
}

sqlite3_stmt* Connection::prepare(const QString& sql) {
    checkOpen();
    const QByteArray text = rewriteJetCalls(sql).toUtf8();
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &s, nullptr);
    if (rc != SQLITE_OK) fail(rc, sql);
    if (!s) raise(err::SyntaxError, sql);  // only blanks or a comment
    return s;
}

sqlite3_stmt* Connection::cached(const QString& sql) {
    checkOpen();
    if (sqlite3_stmt* s = cache.value(sql)) return s;
    sqlite3_stmt* s = prepare(sql);
    if (cache.size() > 200) {  // generated SQL texts must not grow it without end
        for (sqlite3_stmt* old : std::as_const(cache)) sqlite3_finalize(old);
        cache.clear();
        columns.clear();
    }
    cache.insert(sql, s);
    return s;
}

sqlite3_stmt* Connection::take(const QString& sql) {
    checkOpen();
    if (sqlite3_stmt* s = cache.take(sql)) return s;
    return prepare(sql);
}

void Connection::giveBack(const QString& sql, sqlite3_stmt* s) {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (!db || cache.contains(sql) || cache.size() > 200) {
        columns.remove(s);
        sqlite3_finalize(s);
        return;
    }
    cache.insert(sql, s);
}

}  // namespace detail

// ---------------------------------------------------------------- FileLock

struct FileLock::Impl {
    QString path;
    QLockFile file;
    explicit Impl(const QString& p) : path(p), file(p) {}
};

namespace {

// Several connections are open at once, so between transactions each keeps
// few pages: a page read again comes from the system's file cache.
QString idleCache() { return QStringLiteral("PRAGMA cache_size=-6144"); }

// The memory the system could still give, in MB; 0 when it does not say.
qint64 availableMB() {
    QFile info(QStringLiteral("/proc/meminfo"));
    if (!info.open(QIODevice::ReadOnly)) return 0;
    for (QByteArray line = info.readLine(); !line.isEmpty(); line = info.readLine())
        if (line.startsWith("MemAvailable:")) return line.mid(13).trimmed().split(' ').value(0).toLongLong() / 1024;
    return 0;
}

// A writing transaction keeps the pages it changes until its commit: a page
// written out earlier takes the file's exclusive lock, and every other
// computer's reader waits from then until the commit. So a long job may hold
// up to 384 MB, no more than half of what memory is free, never below 128 MB;
// the pages go back when it ends. Sized in steps, so few statement texts.
QString writingCache() {
    constexpr qint64 kMostMB = 384, kLeastMB = 128, kStepMB = 64;
    // Looked at every ten seconds at most: a run of short transactions asks often.
    static std::mutex m;
    static QElapsedTimer since;
    static qint64 lastFree = 0;
    qint64 free;
    {
        std::lock_guard g(m);
        if (!since.isValid() || since.hasExpired(10000)) {
            lastFree = availableMB();
            since.start();
        }
        free = lastFree;
    }
    const qint64 mb = free <= 0 ? kLeastMB : qBound(kLeastMB, free / 2 / kStepMB * kStepMB, kMostMB);
    return QStringLiteral("PRAGMA cache_size=-%1").arg(mb * 1024);
}

// Back to the idle cache after a transaction; a large one's pages go back to
// the system, not only to the allocator.
void giveBackCache(Database& db, sqlite3* handle) {
    int used = 0, highest = 0;
    sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    db.Execute(idleCache());
    if (used < 32 * 1024 * 1024) return;
    sqlite3_db_release_memory(handle);
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::mutex& lockMutex() {
    static std::mutex m;
    return m;
}
QMap<QString, std::weak_ptr<FileLock>>& heldLocks() {
    static QMap<QString, std::weak_ptr<FileLock>> m;
    return m;
}
QString lockKey(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// A ROLLBACK statement, to a savepoint or of the whole transaction.
bool undoes(const QString& sql) {
    qsizetype i = 0;
    // Blanks and comments before the first word, as SQLite passes over them.
    for (;;) {
        while (i < sql.size() && (sql[i] == u' ' || sql[i] == u'\t' || sql[i] == u'\r' || sql[i] == u'\n' ||
                                  sql[i] == u'\f' || sql[i] == u'\v'))
            ++i;
        if (sql.mid(i, 2) == u"--") {
            const qsizetype end = sql.indexOf(u'\n', i);
            if (end < 0) return false;
            i = end + 1;
        } else if (sql.mid(i, 2) == u"/*") {
            const qsizetype end = sql.indexOf(u"*/", i + 2);
            if (end < 0) return false;
            i = end + 2;
        } else {
            break;
        }
    }
    static constexpr char kWord[] = "ROLLBACK";
    if (sql.size() - i < 8) return false;
    for (int k = 0; k < 8; ++k) {
        const char16_t ch = sql[i + k].unicode();
        if ((ch >= u'a' && ch <= u'z' ? ch - 32 : ch) != char16_t(kWord[k])) return false;
    }
    return true;
}

// A rollback written as SQL text undoes rows read since, as Rollback does: it
// counts in the connection's mark, or held rows would show what the file no
// longer holds.
void countUndo(Connection& c, const QString& sql) {
    if (!undoes(sql)) return;
    ++c.rollbacks;
    // A whole rollback written as text ends every level we opened.
    if (c.db && sqlite3_get_autocommit(c.db)) c.levelsUndone();
}

// A kept statement run to its end, not counted as undoing: Rollback counts itself.
void runKept(Connection& c, const QString& sql) {
    sqlite3_stmt* s = c.cached(sql);
    CachedStmt guard(s);
    detail::stepToEnd(c, s);
}
}  // namespace

FileLock::FileLock(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FileLock::~FileLock() {
    if (impl_) impl_->file.unlock();
}

std::shared_ptr<FileLock> FileLock::acquire(const QString& path) {
    std::lock_guard g(lockMutex());
    const QString key = lockKey(path);
    if (auto held = heldLocks().value(key).lock()) return held;
    auto impl = std::make_unique<Impl>(key);
    // A lock whose program has died is taken over; a live one is never stale.
    impl->file.setStaleLockTime(0);
    if (!impl->file.tryLock(0)) return nullptr;
    auto lock = std::make_shared<FileLock>(std::move(impl));
    heldLocks().insert(key, lock);
    return lock;
}

bool FileLock::isHeld(const QString& path) {
    std::lock_guard g(lockMutex());
    const QString key = lockKey(path);
    if (heldLocks().value(key).lock()) return true;
    if (!QFileInfo::exists(key)) return false;
    QLockFile probe(key);
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- Database

Database::Database() = default;
Database::~Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::Database(std::shared_ptr<Connection> c) : c_(std::move(c)) {}

// Index names are per file in SQLite; ours carry the table's name in front.
QString indexName(const QString& table, const QString& name) { return table + u'.' + name; }

namespace {

// The condition of a partial index from its CREATE INDEX text: what follows
// WHERE after the column list; quoted names may hold brackets.
QString partialCondition(const QString& sql) {
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'' || c == u'`') {
            quote = c;
        } else if (c == u'[') {
            quote = u']';
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth == 0) {
            const QString rest = sql.mid(i + 1).trimmed();
            if (!rest.startsWith(QLatin1String("WHERE"), Qt::CaseInsensitive)) return {};
            return rest.mid(5).trimmed();
        }
    }
    return {};
}

void checkPath(const QString& path) {
    if (path.trimmed().isEmpty() || path.contains(QChar(0))) raise(err::BadFileName);
    const QFileInfo fi(path);
    if (fi.isDir()) raise(err::BadFileName);
    if (!fi.absoluteDir().exists()) raise(err::InvalidPath, path);
}

ForeignSchemaHook& foreignSchemaHook() {
    static ForeignSchemaHook hook;
    return hook;
}

std::atomic<bool> testTriggers{false};

// A statement of our own, made and run once.
void runOnce(Connection& c, const QString& sql) {
    OwnedStmt s(c.prepare(sql));
    detail::stepToEnd(c, s.s);
}

// The program makes no trigger and no view of its own: one found in a file
// written by us came with the file (exchanged between offices, opened from a
// shared folder) and would run on our writes. It is taken out, each one told.
void dropForeignSchema(Connection& c) {
    QList<std::pair<QString, QString>> found;
    {
        OwnedStmt s(c.prepare(QStringLiteral(
            "SELECT type, name FROM sqlite_master WHERE type = 'view' OR (type = 'trigger' AND ?) ORDER BY rowid")));
        detail::bindAll(c, s.s, {!testTriggers.load()});
        while (sqlite3_step(s.s) == SQLITE_ROW)
            found.append({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.s, 0))),
                          QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.s, 1)))});
    }
    if (found.isEmpty()) return;
    runOnce(c, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        for (const auto& [type, name] : found)
            runOnce(c, QStringLiteral("DROP %1 IF EXISTS %2").arg(type.toUpper(), quoteName(name)));
        runOnce(c, QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (foreignSchemaHook())
        for (const auto& [type, name] : found) foreignSchemaHook()(c.path, type, name);
}

std::shared_ptr<Connection> connect(const QString& path, int flags, bool readOnly, int busyMs) {
    // Allocation statistics cost on every row and nothing here reads them.
    // The statement journal keeps the engine's own spill size: with 3.40 a
    // larger one made a statement journal past it fail as "disk full".
    static const bool configured = (sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0), true);
    (void)configured;
    auto c = std::make_shared<Connection>();
    c->path = path;
    c->readOnly = readOnly;
    const QByteArray p = QFileInfo(path).absoluteFilePath().toUtf8();
    // One connection is used from one thread: no locking inside SQLite.
    const int rc = sqlite3_open_v2(p.constData(), &c->db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const int n = detail::jetNumberFor(rc, rc, {});
        sqlite3_close_v2(c->db);
        c->db = nullptr;
        raise(n, path);
    }
    sqlite3_extended_result_codes(c->db, 1);
    detail::harden(c->db);
    sqlite3_busy_timeout(c->db, busyMs);
    c->busyMs = busyMs;
    detail::registerJetFunctions(c->db);
    // Reading the schema tells a foreign file (a real .mdb) from ours at once.
    runOnce(*c, QStringLiteral("SELECT count(*) FROM sqlite_master"));
    {
        OwnedStmt e(c->prepare(QStringLiteral("PRAGMA encoding")));
        if (sqlite3_step(e.s) == SQLITE_ROW)
            c->utf8 = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(e.s, 0)), "UTF-8") == 0;
    }
    if (!readOnly) runOnce(*c, QStringLiteral("PRAGMA journal_mode=DELETE"));
    if (!readOnly) dropForeignSchema(*c);
    runOnce(*c, idleCache());
    return c;
}

}  // namespace

void detail::harden(sqlite3* db) {
    // Ordinary SQL cannot corrupt the file, the schema is not trusted to call
    // our functions, and a trigger or view that is still there runs nowhere.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, testTriggers.load() ? 1 : 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    detail::closePointerFunctions(db);
}

void setForeignSchemaHook(ForeignSchemaHook hook) { foreignSchemaHook() = std::move(hook); }

void setTestTriggers(bool allowed) { testTriggers = allowed; }

std::shared_ptr<Connection> detail::openReader(const QString& path, int busyMs) {
    return connect(path, SQLITE_OPEN_READONLY, true, busyMs);
}

Database Database::Open(const QString& path, const OpenOptions& options) {
    checkPath(path);
    const QFileInfo fi(path);
    if (!fi.exists()) raise(err::FileNotFound, path);
    if (!options.readOnly && (!fi.isWritable() || !QFileInfo(fi.absolutePath()).isWritable()))
        raise(err::NotWritable, path);
    const int flags = options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    auto c = connect(path, flags, options.readOnly, options.busyTimeoutMs);
    if (!options.lockFile.isEmpty()) c->lock = FileLock::acquire(options.lockFile);
    return Database(std::move(c));
}

Database Database::Create(const QString& path) {
    checkPath(path);
    if (QFileInfo::exists(path)) raise(err::DatabaseExists, path);
    if (!QFileInfo(QFileInfo(path).absolutePath()).isWritable()) raise(err::NotWritable, path);
    Database db(connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, false, OpenOptions{}.busyTimeoutMs));
    // Writes the file header now, so that the new file is a database on disk.
    db.Execute(QStringLiteral("PRAGMA user_version = 1"));
    return db;
}

bool Database::isOpen() const { return c_ && c_->db; }

void Database::Close() {
    if (c_) c_->close();
    c_.reset();
}

QString Database::Name() const { return c_ ? c_->path : QString(); }

int Database::Execute(const QString& sql, const QVariantList& params) {
    if (!c_) raise(err::ObjectClosed);
    sqlite3_stmt* s = c_->cached(sql);
    detail::TextBuffer texts;
    CachedStmt guard(s);
    detail::bindAllOnce(*c_, s, params, texts);
    countUndo(*c_, sql);
    detail::stepToEnd(*c_, s);
    return sqlite3_stmt_readonly(s) ? 0 : sqlite3_changes(c_->db);
}

int Database::Execute(const QString& sql, const PackedValues& params) {
    if (!c_) raise(err::ObjectClosed);
    sqlite3_stmt* s = c_->cached(sql);
    CachedStmt guard(s);
    if (params.size() > sqlite3_bind_parameter_count(s))
        raise(err::Other, QStringLiteral("bound values: %1, parameters: %2").arg(params.size()).arg(sqlite3_bind_parameter_count(s)));
    // The texts stay in params, which outlives the statement's reset.
    const char* texts = params.texts_.constData();
    for (int i = 0; i < params.size(); ++i) {
        if (params.at_[i] < 0) {
            detail::bindValue(*c_, s, i + 1, params.values_[i]);
            continue;
        }
        const int rc = sqlite3_bind_text(s, i + 1, texts + params.at_[i], params.bytes_[i], SQLITE_STATIC);
        if (rc != SQLITE_OK) c_->fail(rc);
    }
    countUndo(*c_, sql);
    detail::stepToEnd(*c_, s);
    return sqlite3_stmt_readonly(s) ? 0 : sqlite3_changes(c_->db);
}

qint64 Database::LastInsertRowId() const {
    if (!c_) raise(err::ObjectClosed);
    c_->checkOpen();
    return sqlite3_last_insert_rowid(c_->db);
}

QVariant Database::Scalar(const QString& sql, const QVariantList& params) {
    if (!c_) raise(err::ObjectClosed);
    sqlite3_stmt* s = c_->cached(sql);
    CachedStmt guard(s);
    detail::bindAll(*c_, s, params);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        if (sqlite3_column_count(s) == 0) return {};
        return detail::readColumn(*c_, s, 0, FieldDef{}, false);
    }
    if (rc != SQLITE_DONE) c_->fail(rc, sql);
    return {};
}

namespace {

// read(connection) on a thread and a reading connection of its own; inside a
// transaction (whose writes another connection cannot see) or on a file of no
// name, on own at once.
template <class Read>
auto readBeside(const std::shared_ptr<Connection>& own, Read read) -> KeptFuture<decltype(read(*own))> {
    using Result = decltype(read(*own));
    if (!own || !own->db) raise(err::ObjectClosed);
    own->checkOpen();
    const char* file = sqlite3_db_filename(own->db, "main");
    if (!sqlite3_get_autocommit(own->db) || !file || !*file) {
        std::promise<Result> now;
        try {
            if constexpr (std::is_void_v<Result>) {
                read(*own);
                now.set_value();
            } else {
                now.set_value(read(*own));
            }
        } catch (...) {
            now.set_exception(std::current_exception());
        }
        return KeptFuture<Result>(now.get_future());
    }
    return KeptThreads::shared().async([path = QString::fromUtf8(file), busyMs = own->busyMs, read = std::move(read)] {
        return read(*detail::openReader(path, busyMs));
    });
}

}  // namespace

KeptFuture<QVector<QVariantList>> Database::ReadBehind(const QString& sql, const QVariantList& params) {
    return readBeside(c_, [sql, params](Connection& c) {
        QVector<QVariantList> rows;
        detail::forEachRow(c, sql, params, [&](const QVariantList& row) { rows.push_back(row); });
        return rows;
    });
}

KeptFuture<void> Database::ReadBehindStored(const QString& sql, const QVariantList& params,
                                            std::function<void(const FunctionArgs& row)> each) {
    return readBeside(c_, [sql, params, each = std::move(each)](Connection& c) {
        detail::forEachStoredRow(c, sql, params, each);
    });
}

QStringList Database::TableNames() const {
    if (!c_) raise(err::ObjectClosed);
    QStringList out;
    sqlite3_stmt* s = c_->cached(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    CachedStmt guard(s);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    if (rc != SQLITE_DONE) c_->fail(rc);
    return out;
}

bool Database::HasTable(const QString& name) const {
    const QString want = name.trimmed();
    for (const QString& t : TableNames())
        if (t.trimmed().compare(want, Qt::CaseInsensitive) == 0) return true;
    return false;
}

std::optional<TableDef> Database::GetTableDef(const QString& name) const {
    if (!c_) raise(err::ObjectClosed);
    QString real;
    for (const QString& t : TableNames())
        if (t.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) { real = t; break; }
    if (real.isEmpty()) return std::nullopt;
    TableDef def;
    def.name = real;
    {
        OwnedStmt s(c_->prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(real))));
        while (sqlite3_step(s.s) == SQLITE_ROW) {
            const auto col = [&](int i) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.s, i)));
            };
            FieldDef f = fieldFromDeclared(col(1), col(2));
            f.required = sqlite3_column_int(s.s, 3) != 0;
            if (sqlite3_column_type(s.s, 4) != SQLITE_NULL) f.defaultValue = col(4);
            def.fields << f;
        }
    }
    OwnedStmt list(c_->prepare(QStringLiteral("PRAGMA index_list(%1)").arg(quoteName(real))));
    while (sqlite3_step(list.s) == SQLITE_ROW) {
        IndexDef ix;
        const QString internal = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list.s, 1)));
        ix.unique = sqlite3_column_int(list.s, 2) != 0;
        ix.primary = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list.s, 3))) == u"pk";
        const QString prefix = indexName(real, QString());
        ix.name = internal.startsWith(prefix) ? internal.mid(prefix.size()) : internal;
        if (sqlite3_column_int(list.s, 4) != 0) {
            OwnedStmt sql(c_->prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?")));
            detail::bindAll(*c_, sql.s, {internal});
            if (sqlite3_step(sql.s) == SQLITE_ROW)
                ix.where = partialCondition(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(sql.s, 0))));
        }
        OwnedStmt info(c_->prepare(QStringLiteral("PRAGMA index_info(%1)").arg(quoteName(internal))));
        while (sqlite3_step(info.s) == SQLITE_ROW)
            ix.fields << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info.s, 2)));
        def.indexes.prepend(ix);  // index_list lists the newest first
    }
    return def;
}

namespace {

QString columnSql(const FieldDef& f) {
    QString s = quoteName(f.name) + u' ' + declaredType(f);
    if (f.isText()) s += QStringLiteral(" COLLATE NOCASE");
    if (f.required) s += QStringLiteral(" NOT NULL");
    if (!f.defaultValue.isNull()) {
        if (f.isText()) s += QStringLiteral(" DEFAULT '%1'").arg(f.defaultValue.toString().replace(u'\'', QLatin1String("''")));
        else s += QStringLiteral(" DEFAULT %1").arg(f.defaultValue.toDouble());
    }
    if (f.type == FieldType::Text)
        s += QStringLiteral(" CHECK (length(%1) <= %2)").arg(quoteName(f.name)).arg(f.size > 0 ? f.size : 255);
    return s;
}

QString indexSql(const QString& table, const IndexDef& ix) {
    QStringList cols;
    for (const QString& f : ix.fields) cols << quoteName(f);
    QString sql = QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                      .arg(ix.unique || ix.primary ? QStringLiteral("UNIQUE ") : QString(),
                           quoteName(indexName(table, ix.name)), quoteName(table), cols.join(u','));
    if (!ix.where.isEmpty()) sql += QStringLiteral(" WHERE ") + ix.where;
    return sql;
}

}  // namespace

void Database::Append(const TableDef& def) {
    if (!c_) raise(err::ObjectClosed);
    if (HasTable(def.name)) raise(err::TableExists, def.name);
    QStringList cols;
    for (const FieldDef& f : def.fields) cols << columnSql(f);
    const bool own = !inTransaction();
    if (own) BeginTrans();
    try {
        OwnedStmt s(c_->prepare(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteName(def.name), cols.join(QStringLiteral(", ")))));
        detail::stepToEnd(*c_, s.s);
        for (const IndexDef& ix : def.indexes) {
            OwnedStmt i(c_->prepare(indexSql(def.name, ix)));
            detail::stepToEnd(*c_, i.s);
        }
        if (own) CommitTrans();
    } catch (...) {
        if (own) Rollback();
        throw;
    }
}

void Database::CreateIndex(const QString& table, const IndexDef& index) {
    if (!c_) raise(err::ObjectClosed);
    OwnedStmt s(c_->prepare(indexSql(table, index)));
    detail::stepToEnd(*c_, s.s);
}

void Database::DropIndex(const QString& table, const QString& name) {
    if (!c_) raise(err::ObjectClosed);
    OwnedStmt s(c_->prepare(QStringLiteral("DROP INDEX %1").arg(quoteName(indexName(table, name)))));
    detail::stepToEnd(*c_, s.s);
}

void Database::RebuildTable(const TableDef& def) {
    if (!c_) raise(err::ObjectClosed);
    const std::optional<TableDef> old = GetTableDef(def.name);
    if (!old) raise(err::NoSuchTable, def.name);
    const QString aside = old->name + QStringLiteral("~rebuild");
    Transaction t(*this);
    Execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteName(old->name), quoteName(aside)));
    // The indexes went along under their old names, which the new table takes.
    QStringList indexes;
    {
        OwnedStmt s(c_->prepare(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND tbl_name = ?")));
        detail::bindAll(*c_, s.s, {aside});
        while (sqlite3_step(s.s) == SQLITE_ROW)
            indexes << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.s, 0)));
    }
    for (const QString& ix : indexes) Execute(QStringLiteral("DROP INDEX %1").arg(quoteName(ix)));
    Append(def);
    QStringList cols;
    for (const FieldDef& f : def.fields)
        if (old->fieldIndex(f.name) >= 0) cols << quoteName(f.name);
    const QString list = cols.join(u',');
    Execute(QStringLiteral("INSERT INTO %1 (rowid%2%3) SELECT rowid%2%3 FROM %4")
                .arg(quoteName(def.name), cols.isEmpty() ? QString() : QStringLiteral(","), list, quoteName(aside)));
    Execute(QStringLiteral("DROP TABLE %1").arg(quoteName(aside)));
    t.commit();
}

namespace {
// The savepoint statements of the usual depths, made once: a run may nest one per row.
QString savepointSql(bool release, int depth) {
    constexpr int kKept = 16;
    const auto make = [](bool r, int d) { return QLatin1String(r ? "RELEASE" : "SAVEPOINT") + QStringLiteral(" t%1").arg(d); };
    if (depth < 0 || depth >= kKept) return make(release, depth);
    static const std::array<std::array<QString, kKept>, 2> kept = [&] {
        std::array<std::array<QString, kKept>, 2> k;
        for (int r = 0; r < 2; ++r)
            for (int d = 0; d < kKept; ++d) k[r][d] = make(r == 1, d);
        return k;
    }();
    return kept[release][depth];
}
}  // namespace

void Database::BeginTrans(Locking locking) {
    if (!c_) raise(err::ObjectClosed);
    c_->checkOpen();
    // Our count follows the engine's: a transaction it ended is not ours to nest in.
    if (sqlite3_get_autocommit(c_->db)) {
        c_->transDepth = 0;
        c_->levelsUndone();
    }
    if (c_->transDepth == 0) {
        Execute(writingCache());
        Execute(locking == Locking::Immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    } else {
        Execute(savepointSql(false, c_->transDepth));
    }
    ++c_->transDepth;
    c_->levelOpened();
}

void Database::CommitTrans() {
    if (!c_) raise(err::ObjectClosed);
    if (c_->transDepth == 0) raise(err::Other, QStringLiteral("CommitTrans without BeginTrans"));
    c_->checkOpen();
    if (sqlite3_get_autocommit(c_->db)) {
        c_->transDepth = 0;
        c_->levelsUndone();
        raise(err::Other, QStringLiteral("the transaction was ended by the engine"));
    }
    if (c_->transDepth == 1) {
        Execute(QStringLiteral("COMMIT"));
        giveBackCache(*this, c_->db);
    } else {
        Execute(savepointSql(true, c_->transDepth - 1));
    }
    --c_->transDepth;
    c_->levelClosed(false);
}

void Database::Rollback() {
    if (!c_) raise(err::ObjectClosed);
    if (c_->transDepth == 0) raise(err::Other, QStringLiteral("Rollback without BeginTrans"));
    ++c_->rollbacks;
    if (c_->aborted || (c_->db && sqlite3_get_autocommit(c_->db))) {
        // Already rolled back by the engine: only our count is left to unwind.
        c_->levelClosed(true);
        if (--c_->transDepth == 0) {
            c_->aborted.reset();
            if (c_->db) giveBackCache(*this, c_->db);
        }
        return;
    }
    // Undone before the statement runs: its failure leaves the level's rows no more kept than its success.
    c_->levelClosed(true);
    if (c_->transDepth == 1) {
        runKept(*c_, QStringLiteral("ROLLBACK"));
        giveBackCache(*this, c_->db);
    } else {
        runKept(*c_, QStringLiteral("ROLLBACK TO t%1").arg(c_->transDepth - 1));
        Execute(QStringLiteral("RELEASE t%1").arg(c_->transDepth - 1));
    }
    --c_->transDepth;
}

bool Database::inTransaction() const { return c_ && c_->transDepth > 0; }

Database::Mark Database::changeMark() const {
    if (!c_ || !c_->db) return {};
    const Connection::Mark m = c_->mark();
    return {c_->serial, m.data, m.own, m.undone};
}

ReadTransaction::ReadTransaction(Database& db) : db_(db) {
    Connection* c = db_.c_.get();
    if (!c || !c->db || c->aborted) return;
    if (sqlite3_get_autocommit(c->db)) {
        c->transDepth = 0;
        c->levelsUndone();
    }
    if (c->transDepth > 0) return;
    db_.Execute(QStringLiteral("BEGIN"));
    c->transDepth = 1;
    c->levelOpened();
    began_ = true;
    // The file is looked at now, not at the first statement: record sets
    // read under the transaction then know at once what others changed.
    try {
        db_.Execute(QStringLiteral("PRAGMA data_version"));
    } catch (const AppError& e) {
        if (e.number != err::InUse) return;
        // The whole wait for another writer is spent already: the reads
        // would only wait it once more before the same answer.
        sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
        c->transDepth = 0;
        began_ = false;
        throw;
    }
}

ReadTransaction::~ReadTransaction() {
    Connection* c = db_.c_.get();
    if (!began_ || !c || !c->db) return;
    c->transDepth = 0;
    if (sqlite3_get_autocommit(c->db)) {
        c->levelsUndone();
        return;
    }
    // A record move ends one of these each time: the prepared COMMIT is kept.
    int rc = SQLITE_ERROR;
    try {
        sqlite3_stmt* commit = c->cached(QStringLiteral("COMMIT"));
        rc = sqlite3_step(commit);
        sqlite3_reset(commit);
    } catch (...) {
        rc = sqlite3_exec(c->db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? SQLITE_DONE : SQLITE_ERROR;
    }
    if (rc != SQLITE_DONE) {
        sqlite3_exec(c->db, "ROLLBACK", nullptr, nullptr, nullptr);
        ++c->rollbacks;
    }
    c->levelClosed(rc != SQLITE_DONE);
    c->aborted.reset();
}

WaitLimit::WaitLimit(Database& db, int ms) : c_(db.c_) {
    Connection* c = c_.get();
    if (!c || !c->db) return;
    before_ = c->busyMs;
    sqlite3_busy_timeout(c->db, ms);
    c->busyMs = ms;
}

WaitLimit::~WaitLimit() {
    Connection* c = c_.get();
    if (!c || !c->db) return;
    sqlite3_busy_timeout(c->db, before_);
    c->busyMs = before_;
}

int WaitLimit::of(const Database& db) {
    const Connection* c = db.c_.get();
    return c && c->db ? c->busyMs : 0;
}

}  // namespace dao
