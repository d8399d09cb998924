#pragma once
// Read-only access to a file of tables brought in for import: a Jet database
// (.mdb, .accdb), a dBASE table (.dbf) or one of our own member files. The
// kind is taken from the file's first bytes, never from its name.
//
// Values come as text or Null (a null QVariant): text as stored, a number in
// plain decimal ("6234", "0.5"), a date as "yyyy-mm-dd" with " hh:mm:ss"
// after it only when it has a time of day, a yes/no column as "True"/"False".
//
// A file that cannot be read (missing, truncated, damaged, no such kind)
// raises AppError kUnreadable "파일을 읽을 수 없습니다" naming the file; so
// does a Jet table whose pages give fewer rows than its definition counts.
//
// Jet and dBASE files are read by the reader process of .xls files
// (hoewon-xlsread --tables; a Jet table's rows by several at once), under a
// memory limit and a time limit: whatever the file does to the reader, the
// program only sees kUnreadable. Our own member files are read here.
#include "platform/AppError.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

namespace tables {

inline constexpr int kUnreadable = 1004;
[[noreturn]] void raiseUnreadable(const QString& path, const QString& detail = {});
// kUnreadable for a table whose whole read gave read of its stored rows.
[[noreturn]] void raiseFewerRows(const QString& path, const QString& table, qint64 read, qint64 stored);

enum class Kind { Unknown, Jet, Dbf, Sqlite };
Kind kindOf(const QString& path);

enum class ColumnType { Text, Memo, Boolean, Integer, Long, Double, Date, Binary, Other };

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
    int size = 0;  // text: characters (bytes for dBASE); 0 when none
};

struct Table {
    QString name;
    bool system = false;  // the engine's own tables
};

using Row = QVector<QVariant>;
// Called for each row in stored order; return false to stop.
using RowSink = std::function<bool(const Row&)>;
// The same with each row packed (packRow), valid during the call only.
using PackedRowSink = std::function<bool(QByteArrayView packed)>;

class TableFile {
public:
    virtual ~TableFile() = default;
    // In the order the file lists them.
    virtual QVector<Table> tables() const = 0;
    // kUnreadable for a name the file does not hold.
    virtual QVector<Column> columns(const QString& table) = 0;
    virtual void readRows(const QString& table, const RowSink& sink) = 0;
    // For a caller that keeps many rows before it uses them: packed, they
    // take a fraction of the memory, and the reader process's rows come as
    // they are, without their values being made.
    virtual void readPackedRows(const QString& table, const PackedRowSink& sink);
    // The rows of one part of parts, so that several readers can share a
    // table: a Jet file's data pages part, part + parts, ..., each closed by
    // pageEnd; the pages of all parts in turn are the rows in stored order.
    // A kind with no pages gives all its rows as part 0, none in the others.
    virtual void readPageRows(const QString& table, int part, int parts, const RowSink& sink,
                              const std::function<void()>& pageEnd);
    // The row count the table's own definition keeps, -1 for a kind that
    // keeps none. A whole read that gives fewer rows is kUnreadable.
    virtual qint64 storedRows(const QString& table);
    // Reads every row (small files and tests).
    QVector<Row> allRows(const QString& table);
};

std::unique_ptr<TableFile> open(const QString& path);

// A row as the reader process sends it, appended to out.
void packRow(QByteArray& out, const Row& r);
// A packed row's values; false when the bytes are not one whole row.
bool unpackRow(QByteArrayView packed, Row& row);
// Value i of a packed row alone (Null when it has none).
QVariant packedValue(QByteArrayView packed, qsizetype i);

// The child's side: the same readers in this process, and the reply it
// writes for a table ("" for the list alone; withRows adds the rows).
std::unique_ptr<TableFile> openInProcess(const QString& path);
// With parts > 1, the rows are those of part (readPageRows).
void writeReply(QIODevice& out, TableFile& file, const QString& table, bool withRows, int part = 0, int parts = 1);
inline constexpr int kChildMemoryMb = 1024;
// How long the child may go without a word before it is ended.
void setChildTimeoutMs(int ms);
// The reader program: the one of .xls files (xl::xlsReaderProgram).
QString readerProgram();

// Parts of open(), one per kind.
std::unique_ptr<TableFile> openJet(const QString& path);
std::unique_ptr<TableFile> openDbf(const QString& path);
std::unique_ptr<TableFile> openSqlite(const QString& path);

// "yyyy-mm-dd hh:mm:ss" without a midnight time.
QString dateText(const QString& dateTime);

}  // namespace tables
