#pragma once
// Database files over SQLite with the shape the rest of the program expects
// of a desktop database engine: databases, record sets of three kinds, fields,
// table definitions, transactions, and the engine's error numbers.
//
// Every failure throws AppError with the number the callers react to
// (dao::err). Values travel as QVariant: a null QVariant is Null, text is
// QString, whole numbers are qlonglong, other numbers double, binary QByteArray.
//
// SQL text is SQLite's dialect. Besides SQLite's own functions every
// connection knows:
//   val(x)            the leading number of a text ("" and "abc" give 0,
//                     " 1 2" gives 12, "&H1F" gives 31); numbers pass through
//   left(s,n), right(s,n), mid(s,start[,n]), instr([start,]s,t), instrb(s,t),
//   cstr(x), format(x,'00')-style numeric patterns ('0', '#', ',', '.'),
//   jet_like(value, pattern)  1 when value matches a pattern with the wildcards
//                     * ? # [list] [!list], without regard to letter case;
//                     "value like pattern" is the same matcher (only LIKE
//                     with ESCAPE keeps SQLite's own meaning)
// (left( and right( are rewritten to jet_left( / jet_right( before a statement
// is prepared: both are keywords in SQLite.) Null in gives Null out, except
// val(''), which is 0. Jet's "&" concatenation is written "||".
// The engine's functions that take or hand out an address (fts3_tokenizer,
// fts5) and load_extension fail on every connection. A file whose indexes,
// computed columns or checks call a function the schema is not trusted with
// (instr, LIKE and format among them: ours give Jet's answers, not those the
// engine wrote the file with) is not opened: NotSupported, naming the function;
// a check alone binds no read-only connection.
//
// Text columns made through TableDef compare, sort and de-duplicate without
// regard to letter case (COLLATE NOCASE), and refuse a text longer than their
// size with 3163. Files use the rollback journal (never WAL: files may be
// shared over a network) and wait up to OpenOptions::busyTimeoutMs for
// another writer before 3008.
#include "platform/AppError.h"
#include "platform/Handoff.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace dao {

// The engine's error numbers that callers handle.
namespace err {
constexpr int BadFileName = 52;          // empty name, a folder, a malformed path
constexpr int InUse = 3008;              // file or table locked by another user
constexpr int UnknownFunction = 3085;
constexpr int InvalidArgument = 5;     // a Jet function called with a bad argument
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int UpdateWithoutEdit = 3020;
constexpr int ReadOnly = 3027;           // record set or field cannot be changed
constexpr int TableExists = 3010;
constexpr int InvalidPath = 3044;        // the folder does not exist
constexpr int NotWritable = 3051;        // file or its folder cannot be written
constexpr int TooFewParameters = 3061;   // unknown column in a query
constexpr int SyntaxError = 3075;
constexpr int NoSuchTable = 3078;
constexpr int TooLong = 3163;            // text longer than its field
constexpr int RecordDeleted = 3167;
constexpr int WriteConflict = 3197;     // the row changed behind the one who edits it
constexpr int DatabaseExists = 3204;
constexpr int NotSupported = 3251;       // e.g. Seek on a dynaset
constexpr int NoSuchItem = 3265;         // unknown field, table or index name
constexpr int NullNotAllowed = 3314;
constexpr int ObjectClosed = 3420;
constexpr int ConversionError = 3421;    // "abc" into a number field
constexpr int NotADatabase = 3343;
constexpr int Corrupt = 3049;
constexpr int NoCurrentIndex = 3019;
constexpr int BadArgument = 3001;       // a position outside the record set
constexpr int NotAnIndex = 3015;
constexpr int FieldNotUpdatable = 3164;
constexpr int DiskFull = 3026;          // the file's disk (or its size limit) is full
constexpr int Other = 3000;            // anything else; SQLite's message is kept
}  // namespace err

// The engine's description for a number, with "|" parts filled from args.
QString errorText(int number, const QString& arg = {});
[[noreturn]] void raise(int number, const QString& arg = {});

// Field types, numbered as the engine numbered them.
enum class FieldType {
    Boolean = 1, Byte = 2, Integer = 3, Long = 4, Currency = 5, Single = 6,
    Double = 7, Date = 8, Binary = 9, Text = 10, LongBinary = 11, Memo = 12,
};

// One column: its name, type and, for text, its size in characters (0 = none).
struct FieldDef {
    FieldDef() = default;
    FieldDef(QString n, FieldType t, int s = 0) : name(std::move(n)), type(t), size(s) {}

    QString name;
    FieldType type = FieldType::Text;
    int size = 0;
    QVariant defaultValue;  // SQL default of a new row; null = none
    bool required = false;  // NOT NULL

    static FieldDef text(const QString& name, int size) { return {name, FieldType::Text, size}; }
    static FieldDef memo(const QString& name) { return {name, FieldType::Memo, 0}; }
    static FieldDef longInt(const QString& name) { return {name, FieldType::Long, 0}; }
    static FieldDef doubleNum(const QString& name) { return {name, FieldType::Double, 0}; }
    bool isText() const { return type == FieldType::Text || type == FieldType::Memo; }
};

struct IndexDef {
    QString name;
    QStringList fields;
    bool unique = false;
    bool primary = false;  // also unique
    // A partial index's condition (SQL written by the program, never input);
    // empty for an index of every row.
    QString where = {};
};

struct TableDef {
    QString name;
    QVector<FieldDef> fields;  // in column order
    QVector<IndexDef> indexes;

    int fieldIndex(const QString& name) const;  // -1 when missing; letter case ignored
};

// The column type text a field is declared with ("TEXT(50)", "MEMO", "LONG", ...),
// and back: what a declared type reads as.
QString declaredType(const FieldDef& f);
FieldDef fieldFromDeclared(const QString& name, const QString& declared);

enum class RecordsetType { Table, Dynaset, Snapshot };
enum class EditMode { None, Edit, Add };

// A row's bookmark within one record set: valid until that record set is
// closed or reloaded. In a record set that can be edited (Updatable) it is
// the row's rowid in its table.
using Bookmark = qint64;

class Database;
class Recordset;
struct RecordsetData;
namespace detail {
struct Connection;
struct FunctionCall;
}

// One field of the current row of a record set.
class Field {
public:
    Field(Recordset* rs, int index) : rs_(rs), index_(index) {}
    QString Name() const;
    FieldType Type() const;
    int Size() const;
    QVariant Value() const;
    void setValue(const QVariant& v);
    int OrdinalPosition() const { return index_; }

private:
    Recordset* rs_;
    int index_;
};

// A record set. Table: every row of one table in the order of its current
// index (Seek finds rows by that index). Dynaset: the rows of a query, kept
// as row ids and read when used; it can be edited (single-table queries) and
// positioned by bookmark and absolute position; a row added through it stays
// at its end until Requery, a row deleted through it leaves it. Snapshot: the
// rows of a query read once into memory, read-only; meant for counts, sums and
// short lists.
//
// As in the engine, moving off a row that is being edited drops the edit, the
// current row after Update of an AddNew is the one current before AddNew
// (LastModified gives the new row), and after Delete there is no current row
// until the next move, which goes on from where the row was.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    bool isOpen() const;
    void Close();
    RecordsetType Type() const;
    bool Updatable() const;

    // Fields of the rows, in column order.
    int FieldCount() const;
    const QVector<FieldDef>& FieldDefs() const;
    int FieldIndex(const QString& name) const;  // -1 when missing; letter case ignored
    Field Fields(int index);
    Field Fields(const QString& name);  // 3265 when missing
    QVariant Value(int index) const;
    QVariant Value(const QString& name) const;
    void setValue(int index, const QVariant& v);
    void setValue(const QString& name, const QVariant& v);
    // The whole current row, in column order.
    QVariantList Values() const;
    // The row at a 0-based position as stored, without moving the current
    // row or touching an edit (a list view reads rows this way); read in
    // blocks as the current row is; a row found gone reads as an empty
    // list; 3001 outside 0..RecordCount-1.
    QVariantList ValuesAt(int position) const;
    // One field of every row, in the set's order, read in one pass (a whole
    // list asked for one column: the marks of a selection); a row found gone
    // reads as Null.
    QVariantList ColumnValues(int index) const;
    // One field of the row at a position when the set holds that row without
    // reading the file (the rows read ahead for a walk), else false: what a
    // display may read ahead for the rows it shows next.
    bool heldValue(int position, int index, QVariant* value) const;

    int RecordCount() const;
    bool isBOF() const;
    bool isEOF() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(int rows);
    // 0-based position of the current row, -1 when there is none; setting it
    // outside 0..RecordCount-1 raises 3001.
    int AbsolutePosition() const;
    void setAbsolutePosition(int pos);
    Bookmark bookmark() const;          // 3021 without a current row
    void setBookmark(Bookmark b);       // 3167 when the row has left the set
    // The caller still shows these values of the current row, read before the
    // set was moved away and back: an edit is refused when the stored row differs.
    void keepShown(const QVariantList& values);
    Bookmark LastModified() const;      // 3021 when nothing was added or changed
    // The bookmark of the row at a 0-based position, and the position of a
    // bookmark (-1 when the row has left the set), without moving.
    Bookmark BookmarkAt(int position) const;  // 3001 outside 0..RecordCount-1
    int PositionOf(Bookmark b) const;

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    // A run of deletes: each row of a bookmark leaves the table without a
    // move to it (3167 when it is gone already), and once the run is
    // committed RowsDeleted takes the rows it deleted out of the list in one
    // pass. Until then the list still names them.
    void DeleteRow(Bookmark b);
    void RowsDeleted(const QVector<Bookmark>& rows);
    EditMode editMode() const;

    // Table record sets: the current index and Seek on it with the comparison
    // "=", ">=", ">", "<=" or "<" and key values for its first fields. A found
    // row becomes current; otherwise NoMatch is true and there is no current row.
    void setIndex(const QString& name);
    QString Index() const;
    void Seek(const QString& comparison, const QVariantList& key);
    bool NoMatch() const;

    // Keyed sets (tables, single-table dynasets): the first row in the set's
    // order, or the next after the current one, for which the condition
    // (SQL over the base table's columns, marks bound to values) holds. A
    // found row becomes current; otherwise NoMatch is true and the current
    // row stays where it was.
    void FindFirst(const QString& condition, const QVariantList& values = {});
    void FindNext(const QString& condition, const QVariantList& values = {});

    // Runs the query again (a table: re-reads its rows); position to the first row.
    void Requery();

private:
    friend class Database;
    friend class Field;
    std::unique_ptr<RecordsetData> d_;
};

struct OpenOptions {
    bool readOnly = false;
    // When set, a lock file at this path is held while the database is open
    // (see FileLock); another program that holds it does not stop the open.
    QString lockFile;
    int busyTimeoutMs = 5000;  // how long to wait for another writer before 3008
};

// Told of each trigger and view that opening a file for writing took out of
// it (the file's path, "trigger" or "view", the name): the program makes none.
using ForeignSchemaHook = std::function<void(const QString& path, const QString& type, const QString& name)>;
void setForeignSchemaHook(ForeignSchemaHook hook);

// Tests make a row fail where they want it through triggers of their own:
// while this is set, connections opened after it run triggers and keep the
// ones a file holds (views stay refused).
void setTestTriggers(bool allowed);

// Values made ready for binding ahead of their statement, on any thread: a
// bulk store converts the next rows' texts while the engine writes the ones
// before. Texts are kept converted; every other value as it is.
class PackedValues {
public:
    PackedValues() = default;
    explicit PackedValues(QVariantList values);
    qsizetype size() const { return values_.size(); }
    const QVariantList& values() const { return values_; }
    // Replaces value i; it is converted when bound.
    void set(qsizetype i, QVariant v) {
        values_[i] = std::move(v);
        at_[i] = -1;
    }

private:
    friend class Database;
    QVariantList values_;
    QByteArray texts_;     // each converted text ends in a NUL
    QVector<qint64> at_;   // per value: offset of its text, -1 bound as a value
    QVector<int> bytes_;   // per text: its length, -1 when it holds no NUL
};

// The arguments of one call of a function of the caller's own
// (Database::DefineFunction), or the columns of one row of
// Database::ForEachStoredRow, valid during that call only.
class FunctionArgs {
public:
    int size() const { return count_; }
    bool isNull(int i) const;
    // Stored as a whole number (not as text, a fraction or bytes).
    bool isWhole(int i) const;
    // The value as text, UTF-8 as stored ("" for Null): cheap to compare.
    QByteArrayView utf8(int i) const;
    QString text(int i) const;
    qint64 number(int i) const;
    double real(int i) const;

private:
    friend struct detail::FunctionCall;
    FunctionArgs(int count, void* const* values) : count_(count), values_(values) {}
    int count_;
    void* const* values_;
};
using SqlFunction = std::function<QVariant(const FunctionArgs&)>;

// Keeps a function of the caller's own known to its connection; the function
// is dropped when this ends.
class FunctionScope {
public:
    FunctionScope() = default;
    ~FunctionScope();
    FunctionScope(FunctionScope&& o) noexcept;
    FunctionScope& operator=(FunctionScope&&) = delete;
    FunctionScope(const FunctionScope&) = delete;

private:
    friend class Database;
    std::shared_ptr<detail::Connection> c_;
    QByteArray name_;
    int args_ = 0;
};

class Database {
public:
    Database();
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;

    // An existing file (3024 missing, 52 bad name, 3044 no folder, 3051 not
    // writable, 3343 not a database).
    static Database Open(const QString& path, const OpenOptions& options = {});
    // A new, empty file (3204 when it exists).
    static Database Create(const QString& path);
    // A consistent copy of the file at source, taken through the engine's
    // online backup even while another connection writes to it; a writer that
    // holds it longer than busyWaitMs gives 3008. The copy is made beside
    // target and takes its place only when whole and checked, so a failure
    // leaves an older target as it was. The copy keeps a rollback journal.
    static void Backup(const QString& source, const QString& target, int busyWaitMs);

    bool isOpen() const;
    void Close();
    QString Name() const;  // the file's path

    // Runs one statement with bound values; returns the number of rows changed.
    int Execute(const QString& sql, const QVariantList& params = {});
    int Execute(const QString& sql, const PackedValues& params);
    // The rowid of the row the last INSERT of this connection added (of a
    // statement that added several, the last of them).
    qint64 LastInsertRowId() const;
    // The first column of the first row, null when there is none.
    QVariant Scalar(const QString& sql, const QVariantList& params = {});
    // Reads a query's rows once, in its order, without keeping them: each is
    // handed to each (the list is reused from row to row). For reports over
    // long lists, where a record set would hold every row.
    void ForEachRow(const QString& sql, const QVariantList& params,
                    const std::function<void(const QVariantList& row)>& each);
    // The same walk with each row's columns as the file holds them, read only
    // as they are asked for: a few numbers of many rows without a value made
    // for every column.
    void ForEachStoredRow(const QString& sql, const QVariantList& params,
                          const std::function<void(const FunctionArgs& row)>& each);

    // The rows of a query read on a thread and a connection of their own
    // while the caller goes on; get() gives them, or throws what the reading
    // met. Inside a transaction (whose writes another connection cannot see)
    // or on a file of no name they are read at once.
    KeptFuture<QVector<QVariantList>> ReadBehind(const QString& sql, const QVariantList& params = {});
    // The same read beside, each row handed to each on the reading thread as
    // the file holds it (as ForEachStoredRow); get() waits for the last row.
    KeptFuture<void> ReadBehindStored(const QString& sql, const QVariantList& params,
                                      std::function<void(const FunctionArgs& row)> each);

    // A Table record set over a table name, or a Dynaset/Snapshot over a query
    // (a bare table name is taken as "SELECT * FROM name").
    Recordset OpenRecordset(const QString& source, RecordsetType type = RecordsetType::Dynaset,
                            const QVariantList& params = {});

    // name(...) with `args` arguments calls fn in this connection's SQL text
    // until the scope ends: a row's change that SQL alone cannot write, run
    // inside one statement instead of a statement a row. fn's value goes back
    // as a bound value would (null QVariant: Null); an exception from fn fails
    // the statement. fn may outlive the scope (the engine may keep it while a
    // statement runs), so it holds what it needs by value.
    [[nodiscard]] FunctionScope DefineFunction(const QString& name, int args, SqlFunction fn);

    // Table definitions: names in creation order, lookup by name without
    // regard to letter case; Append creates a table with its indexes.
    QStringList TableNames() const;
    bool HasTable(const QString& name) const;
    std::optional<TableDef> GetTableDef(const QString& name) const;
    void Append(const TableDef& def);
    void CreateIndex(const QString& table, const IndexDef& index);
    void DropIndex(const QString& table, const QString& name);
    // Makes def.name again with def's columns and indexes (a column's type or
    // size changed), every row kept with its bookmark; columns are copied by
    // name. One transaction: a failure leaves the table as it was.
    void RebuildTable(const TableDef& def);

    // Transactions nest (the inner ones are savepoints). When the engine ends
    // the whole transaction by itself (a full disk), every statement until the
    // outermost Rollback raises that error again, and CommitTrans never
    // reports the lost work as done. An outermost transaction holds every
    // open file for writing from its start; a deferred one takes each lock
    // when a statement needs it, so an attached file it only reads is only
    // held for reading.
    enum class Locking { Immediate, Deferred };
    void BeginTrans(Locking locking = Locking::Immediate);
    void CommitTrans();
    void Rollback();
    bool inTransaction() const;

    // What this connection has seen of its file. Equal marks say that nothing
    // was written between them: not by this connection (its writes and
    // rollbacks count), nor by another, as far as this connection's reads
    // have seen (a read looks when it begins). A mark of another connection
    // never equals.
    struct Mark {
        quint64 connection = 0;
        unsigned data = 0;
        qint64 own = 0;
        int undone = 0;
        bool operator==(const Mark&) const = default;
    };
    Mark changeMark() const;

private:
    friend class Recordset;
    friend struct RecordsetData;
    friend class ReadTransaction;
    friend class WaitLimit;
    explicit Database(std::shared_ptr<detail::Connection> c);
    std::shared_ptr<detail::Connection> c_;
};

// For as long as it lives, the database waits at most ms for another
// writer's lock before 3008; the wait it had before comes back after.
class WaitLimit {
public:
    WaitLimit(Database& db, int ms);
    ~WaitLimit();
    WaitLimit(const WaitLimit&) = delete;
    WaitLimit& operator=(const WaitLimit&) = delete;
    static int of(const Database& db);  // the wait now

private:
    std::shared_ptr<detail::Connection> c_;  // the connection of then, though the handle be opened anew
    int before_ = 0;
};

// Commits at commit(), rolls back when left without it.
class Transaction {
public:
    explicit Transaction(Database& db, Database::Locking locking = Database::Locking::Immediate) : db_(db) {
        db_.BeginTrans(locking);
    }
    ~Transaction() {
        if (!done_) try { db_.Rollback(); } catch (...) {}
    }
    void commit() { db_.CommitTrans(); done_ = true; }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& db_;
    bool done_ = false;
};

// One read transaction over a run of reads, so that the file is locked and
// checked once and not at every statement. Inside a transaction already it
// does nothing. What is written meanwhile is committed when it ends.
class ReadTransaction {
public:
    explicit ReadTransaction(Database& db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    Database& db_;
    bool began_ = false;
};

// A lock file held while a database is open. An idle SQLite connection holds
// no lock, so "is this file still open somewhere" is asked of this file.
// Within this program one lock is shared by every handle on the same path.
class FileLock {
public:
    // Holds the lock at path, or returns null when another program holds it.
    static std::shared_ptr<FileLock> acquire(const QString& path);
    // True while this program or another live one holds the lock at path.
    static bool isHeld(const QString& path);
    ~FileLock();

    struct Impl;
    explicit FileLock(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

// Quotes a name as an SQL identifier: "name" with inner quotes doubled.
QString quoteName(const QString& name);
// The name the file knows a table's index by, for a statement that names it.
QString indexName(const QString& table, const QString& name);

}  // namespace dao
