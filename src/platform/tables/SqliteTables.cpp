// Our own member files, read through the database layer.
#include "platform/dao/Dao.h"
#include "platform/tables/Tables.h"
#include "platform/xl/SheetReader.h"

namespace tables {
namespace {

// Reads a database through dao and hands its rows on as text, with nulls kept as nulls. The table
// names are taken once at open, while each request for columns or rows looks up the table's
// definition afresh through def(). Column types are mapped from the dao field types, but a value
// is converted by the type it actually arrives with. An AppError from the database layer is turned
// into the unreadable-file error that carries the path.
ColumnType typeOf(dao::FieldType t) {
    switch (t) {
    case dao::FieldType::Text: return ColumnType::Text;
    case dao::FieldType::Memo: return ColumnType::Memo;
    case dao::FieldType::Boolean: return ColumnType::Boolean;
    case dao::FieldType::Byte:
    case dao::FieldType::Integer: return ColumnType::Integer;
    case dao::FieldType::Long: return ColumnType::Long;
    case dao::FieldType::Currency:
    case dao::FieldType::Single:
    case dao::FieldType::Double: return ColumnType::Double;
    case dao::FieldType::Date: return ColumnType::Date;
    case dao::FieldType::Binary:
    case dao::FieldType::LongBinary: return ColumnType::Binary;
    }
    // The switch has no default, so a compiler can point out a field type added later; until it is
    // mapped, it ends here.
    return ColumnType::Other;
}

// Doubles go through the same numberText as the dBASE and Jet values, so numbers are written
// alike. Bytes become lower-case hex: 0x01 0xFF gives "01ff".
QVariant textOf(const QVariant& v) {
    if (v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Double: return xl::numberText(v.toDouble());
    case QMetaType::QByteArray: return QString::fromLatin1(v.toByteArray().toHex());
    default: return v.toString();
    }
}

class SqliteTables : public TableFile {
public:
    explicit SqliteTables(const QString& path) : path_(path) {
        try {
            dao::OpenOptions options;
            options.readOnly = true;
            db_ = dao::Database::Open(path, options);
            // Read once front to back: the large cache of an open member file would only hold it twice.
            db_.Execute(QStringLiteral("PRAGMA cache_size=-8192"));
            names_ = db_.TableNames();
        } catch (const AppError& e) {
            raiseUnreadable(path, e.description);
        }
    }

    QVector<Table> tables() const override {
        QVector<Table> out;
        for (const QString& n : names_) out.push_back({n, false});
        return out;
    }

    QVector<Column> columns(const QString& table) override {
        QVector<Column> out;
        // The loop keeps the returned definition alive to its end, so its fields can be walked
        // without a copy.
        for (const dao::FieldDef& f : def(table).fields) out.push_back({f.name, typeOf(f.type), f.size});
        return out;
    }

    void readRows(const QString& table, const RowSink& sink) override {
        // Outside the try because def() already raises the unreadable error itself. The query then
        // uses the name from the definition, quoted, not the caller's spelling.
        const dao::TableDef d = def(table);
        try {
            dao::Recordset rs = db_.OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(dao::quoteName(d.name)),
                                                  dao::RecordsetType::Dynaset);
            Row row(rs.FieldCount());
            for (; !rs.isEOF(); rs.MoveNext()) {
                for (int i = 0; i < row.size(); ++i) row[i] = textOf(rs.Value(i));
                // Stopping early is no error: the read just returns. The sink runs inside the try,
                // so an AppError it throws is also reported as an unreadable file.
                if (!sink(row)) break;
            }
        } catch (const AppError& e) {
            raiseUnreadable(path_, e.description);
        }
    }

private:
    dao::TableDef def(const QString& table) const {
        std::optional<dao::TableDef> d;
        try {
            d = db_.GetTableDef(table);
        } catch (const AppError& e) {
            raiseUnreadable(path_, e.description);
        }
        // An unknown table brings no exception, only an empty result, so the error names the table
        // instead of a database message.
        if (!d) raiseUnreadable(path_, table);
        return *d;
    }

    QString path_;
    dao::Database db_;
    QStringList names_;
};

}  // namespace

std::unique_ptr<TableFile> openSqlite(const QString& path) { return std::make_unique<SqliteTables>(path); }

}  // namespace tables
