#pragma once
// Writes small Jet database files for the import tests: one file, a few
// tables of text, long, integer, double and date columns, no indexes, laid
// out as the mdbtools project's format notes describe Jet 3 (2 KB pages,
// code page 949 text) and Jet 4 (4 KB pages, UCS-2 text, optionally in its
// compressed form).
#include <QString>
#include <QVariant>
#include <QVector>

namespace jetfixture {

enum class Version { Jet3, Jet4 };
// Ole: a long binary column, always Null here (the catalog's LvProp).
enum class Type { Text, Long, Integer, Double, Date, Ole, Memo };  // Memo: Jet 4 only

struct Column {
    QString name;
    Type type = Type::Text;
    int size = 50;  // text: characters
};

struct Table {
    QString name;
    QVector<Column> columns;
    // Text as QString, numbers as qlonglong/double, dates as QDateTime or
    // QDate; a null QVariant is Null.
    QVector<QVector<QVariant>> rows;
    qint64 flags = 0;  // the catalog's Flags: 8 hidden
};

struct Options {
    Version version = Version::Jet4;
    bool compressText = false;  // Jet 4: the 0xFF 0xFE form
};

void write(const QString& path, const QVector<Table>& tables, const Options& options = {});

// The data pages of the last table a written file holds, in file order, and
// the byte of a page that says its type (a damaged page: set it to 0).
QVector<int> lastTableDataPages(const QByteArray& file, Version version);
qsizetype pageTypeByte(int page, Version version);
// More bytes to spoil: a data page's row count (16 bits), the pointer of
// one of its rows (16 bits), its owner (32 bits), and the byte of the last
// table's usage map that holds the page's bit.
int pageSize(Version version);
qsizetype rowCountByte(int page, Version version);
qsizetype rowPointerByte(int page, int row, Version version);
qsizetype ownerByte(int page, Version version);
qsizetype usageMapByte(const QByteArray& file, int page, Version version);

}  // namespace jetfixture
