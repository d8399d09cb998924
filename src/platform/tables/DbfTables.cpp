// dBASE tables through shapelib. The file is its one table, named after the
// file without its extension.
#include "platform/tables/Tables.h"
#include "platform/text/Cp949.h"
#include "platform/xl/SheetReader.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <shapefil.h>

namespace tables {
namespace {

// Serves a dBASE file as a single table whose values come out as text or null. The constructor
// opens the handle, settles the encoding and builds the column list; readRows then walks the
// records and has value() convert each field by the type stored there. Column i is always field i
// of the file, so the list must keep the file's order. Requests name the table, and a name that
// does not match raises before a record is read.
class DbfTables : public TableFile {
public:
    explicit DbfTables(const QString& path) : path_(path) {
        handle_ = DBFOpen(QFile::encodeName(path).constData(), "rb");
        if (!handle_) raiseUnreadable(path);
        const char* cp = DBFGetCodePage(handle_);
        const QByteArray page = cp ? QByteArray(cp).trimmed().toUpper() : QByteArray();
        // Settled before the field loop, because decode() already needs it for the column names.
        // Every other code page, or none at all, is read as code page 949.
        utf8_ = page == "UTF-8" || page == "UTF8" || page == "65001";
        // Only the last extension goes: "a.b.dbf" gives the table "a.b".
        name_ = QFileInfo(path).completeBaseName();
        const int n = DBFGetFieldCount(handle_);
        for (int i = 0; i < n; ++i) {
            char name[XBASE_FLDNAME_LEN_READ + 1] = {};
            int width = 0, decimals = 0;
            const DBFFieldType t = DBFGetFieldInfo(handle_, i, name, &width, &decimals);
            const char native = DBFGetNativeFieldType(handle_, i);
            Column c{decode(QByteArray(name)), ColumnType::Text, width};
            if (t == FTInteger) c.type = ColumnType::Long;
            else if (t == FTDouble) c.type = ColumnType::Double;
            else if (t == FTLogical) c.type = ColumnType::Boolean;
            else if (t == FTDate || native == 'D') c.type = ColumnType::Date;
            else if (native == 'M') c.type = ColumnType::Memo;
            columns_.push_back(c);
        }
    }
    ~DbfTables() override {
        if (handle_) DBFClose(handle_);
    }

    QVector<Table> tables() const override { return {{name_, false}}; }

    QVector<Column> columns(const QString& table) override {
        check(table);
        return columns_;
    }

    void readRows(const QString& table, const RowSink& sink) override {
        check(table);
        const int records = DBFGetRecordCount(handle_);
        // One row is refilled for all records, so a sink that keeps values must copy them.
        Row row(columns_.size());
        for (int r = 0; r < records; ++r) {
            // A deleted record is hidden, as the dBASE driver hid it.
            if (DBFIsRecordDeleted(handle_, r)) continue;
            for (int i = 0; i < columns_.size(); ++i) row[i] = value(r, i);
            if (!sink(row)) break;
        }
    }

private:
    void check(const QString& table) const {
        if (table.compare(name_, Qt::CaseInsensitive) != 0) raiseUnreadable(path_, table);
    }

    QString decode(const QByteArray& bytes) const {
        return utf8_ ? QString::fromUtf8(bytes) : Cp949::decode(bytes);
    }

    QVariant value(int record, int field) const {
        if (DBFIsAttributeNULL(handle_, record, field)) return {};
        const char* raw = DBFReadStringAttribute(handle_, record, field);
        if (!raw) raiseUnreadable(path_);
        // Copied at once, since shapelib may reuse its buffer on the next read.
        const QByteArray bytes(raw);
        switch (columns_[field].type) {
        case ColumnType::Long:
        case ColumnType::Double: {
            bool ok = false;
            // Blanks, or the asterisks of an overflowed number, do not parse and become null
            // rather than 0.
            const double d = bytes.trimmed().toDouble(&ok);
            return ok ? QVariant(xl::numberText(d)) : QVariant();
        }
        case ColumnType::Date: {
            const QByteArray t = bytes.trimmed();
            // A blank date trims to nothing and becomes null. "20240131" gives "2024-01-31", while
            // "20240231" has the length but is no day, so it stays as text.
            if (t.size() != 8) return {};
            // Eight characters that make no date come as they are, never as another date.
            const QDate d = QDate::fromString(QString::fromLatin1(t), QStringLiteral("yyyyMMdd"));
            if (!d.isValid()) return decode(t);
            return d.toString(QStringLiteral("yyyy-MM-dd"));
        }
        case ColumnType::Boolean: {
            // Only the first byte counts. An empty field takes '?', the dBASE mark for not set,
            // and so ends as null.
            const char c = bytes.isEmpty() ? '?' : bytes[0];
            if (c == 'T' || c == 't' || c == 'Y' || c == 'y') return QStringLiteral("True");
            if (c == 'F' || c == 'f' || c == 'N' || c == 'n') return QStringLiteral("False");
            return {};
        }
        default: {
            // Character fields are padded with blanks on the right.
            QByteArray t = bytes;
            while (t.endsWith(' ')) t.chop(1);
            return decode(t);
        }
        }
    }

    QString path_;
    QString name_;
    DBFHandle handle_ = nullptr;
    bool utf8_ = false;
    QVector<Column> columns_;
};

}  // namespace

std::unique_ptr<TableFile> openDbf(const QString& path) { return std::make_unique<DbfTables>(path); }

}  // namespace tables
