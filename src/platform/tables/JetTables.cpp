// Jet databases (.mdb, .accdb) through mdbtools' libmdb. Jet 4 text is
// UCS-2, which libmdb gives as UTF-8; Jet 3 text is code page 949, which we
// have libmdb hand over byte for byte (as Latin-1) and decode ourselves.
#include "platform/tables/Tables.h"
#include "platform/text/Cp949.h"
#include "platform/xl/SheetReader.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdlib>
#include <mdbtools.h>
#include <memory>
#include <vector>

namespace tables {
namespace {

ColumnType typeOf(int t) {
    switch (t) {
    case MDB_BOOL: return ColumnType::Boolean;
    case MDB_BYTE:
    case MDB_INT: return ColumnType::Integer;
    case MDB_LONGINT: return ColumnType::Long;
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC: return ColumnType::Double;
    case MDB_DATETIME: return ColumnType::Date;
    case MDB_TEXT: return ColumnType::Text;
    case MDB_MEMO: return ColumnType::Memo;
    case MDB_BINARY:
    case MDB_OLE: return ColumnType::Binary;
    default: return ColumnType::Other;
    }
}

// Tables the user never sees in Access: marked hidden, temporary ("~"), or
// the attached tables behind an .accdb's complex columns ("f_<GUID>_…").
bool hiddenTable(const QString& name, int flags) {
    static const QRegularExpression attached(QStringLiteral("^f_[0-9A-F]{32}_"),
                                             QRegularExpression::CaseInsensitiveOption);
    constexpr int kHidden = 0x8;
    return (flags & kHidden) || name.startsWith(u'~') || attached.match(name).hasMatch();
}

// What libmdb hands over of one value. A memo may hold far more than the
// 64 KB the other columns can never reach: its buffer is this large, left
// untouched beyond what a value fills.
constexpr size_t kBindSize = 65536;
constexpr size_t kMemoBindSize = size_t(16) << 20;

class JetTables : public TableFile {
public:
    explicit JetTables(const QString& path) : path_(path) {
        // Read at open time by libmdb; only the Jet 3 conversion uses it.
        ::setenv("MDB_JET3_CHARSET", "ISO-8859-1", 1);
        mdb_ = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
        if (!mdb_) raiseUnreadable(path);
        jet3_ = IS_JET3(mdb_);
        // A file cut short reads as fewer tables, not as an error, in libmdb.
        if (QFileInfo(path).size() % mdb_->fmt->pg_size != 0) {
            mdb_close(mdb_);
            mdb_ = nullptr;
            raiseUnreadable(path);
        }
        mdb_set_bind_size(mdb_, kMemoBindSize);
        mdb_set_date_fmt(mdb_, "%Y-%m-%d %H:%M:%S");
        if (!mdb_read_catalog(mdb_, MDB_TABLE)) {
            mdb_close(mdb_);
            mdb_ = nullptr;
            raiseUnreadable(path);
        }
        for (unsigned i = 0; i < mdb_->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
            if (entry->object_type != MDB_TABLE) continue;
            entries_.push_back(entry);
            const QString name = text(entry->object_name);
            tables_.push_back({name, mdb_is_system_table(entry) != 0 || hiddenTable(name, entry->flags)});
        }
    }
    ~JetTables() override {
        if (mdb_) mdb_close(mdb_);
    }

    QVector<Table> tables() const override { return tables_; }

    QVector<Column> columns(const QString& table) override {
        Def def = read(table);
        QVector<Column> out;
        for (unsigned i = 0; i < def.t->num_cols; ++i) {
            auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def.t->columns, i));
            const ColumnType type = typeOf(col->col_type);
            // Jet 4 keeps text sizes in bytes of UCS-2.
            int size = type == ColumnType::Text ? col->col_size : 0;
            if (type == ColumnType::Text && !jet3_) size /= 2;
            out.push_back({text(col->name), type, size});
        }
        return out;
    }

    // A page passed over (its owner, its row count or a row pointer
    // spoiled, a map bit cleared, the file cut at a page boundary) loses
    // rows without any error from libmdb: only the count shows it.
    void readRows(const QString& table, const RowSink& sink) override {
        qint64 read = 0;
        const qint64 stored = storedRows(table);
        if (!scan(table, 0, 1, [&](const Row& r) { return ++read, sink(r); }, {})) return;
        if (read < stored) raiseFewerRows(path_, table, read, stored);
    }

    qint64 storedRows(const QString& table) override { return read(table).t->num_rows; }

    void readPageRows(const QString& table, int part, int parts, const RowSink& sink,
                      const std::function<void()>& pageEnd) override {
        scan(table, part, parts, sink, pageEnd);
    }

private:
    // The rows of the table's data pages part, part + parts, ... in stored
    // order, each page closed by pageEnd: the table scan libmdb's own
    // mdb_fetch_row makes, page by page.
    // False when the sink stopped it.
    bool scan(const QString& table, int part, int parts, const RowSink& sink, const std::function<void()>& pageEnd) {
        Def def = read(table);
        const unsigned n = def.t->num_cols;
        std::vector<std::unique_ptr<char[]>> buffers(n);
        std::vector<size_t> sizes(n);
        std::vector<int> lengths(n);
        std::vector<ColumnType> types(n);
        for (unsigned i = 0; i < n; ++i) {
            auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def.t->columns, i));
            types[i] = typeOf(col->col_type);
            if (types[i] == ColumnType::Binary) continue;  // never read: left unbound
            sizes[i] = types[i] == ColumnType::Memo ? kMemoBindSize : kBindSize;
            buffers[i].reset(new char[sizes[i] + 1]);
            mdb_bind_column(def.t, static_cast<int>(i) + 1, buffers[i].get(), &lengths[i]);
        }
        mdb_rewind_table(def.t);
        if (def.t->num_rows == 0) return true;
        def.t->cur_pg_num = 1;
        Row row(static_cast<int>(n));
        for (int page = 0; nextDataPage(def.t, table); ++page) {
            if (page % parts != part) continue;
            for (unsigned r = 0; r < unsigned(mdb_get_int16(mdb_->pg_buf, mdb_->fmt->row_count_offset)); ++r) {
                def.t->cur_row = r + 1;
                if (!mdb_read_row(def.t, r)) continue;
                for (unsigned i = 0; i < n; ++i) {
                    if (lengths[i] <= 0 || types[i] == ColumnType::Binary) {
                        row[i] = QVariant();
                        continue;
                    }
                    // Read in place: the buffer holds the value until the next row.
                    const QByteArray raw = QByteArray::fromRawData(
                        buffers[i].get(), qsizetype(std::min<size_t>(size_t(lengths[i]), sizes[i])));
                    row[i] = value(types[i], raw);
                }
                if (!sink(row)) return false;
            }
            if (pageEnd) pageEnd();
        }
        return true;
    }

    // The table's next data page, as libmdb's mdb_read_next_dpg walks its
    // usage map, except that a page the map lists which cannot be read or is
    // no data page at all is damage: libmdb passes over it with a line on
    // stderr, and its rows would be missing without a word. A data page of
    // another table is passed over as libmdb does: its map may name one in a
    // large file, and none of this table's rows are on it.
    bool nextDataPage(MdbTableDef* t, const QString& table) {
        for (;;) {
            const gint32 next = mdb_map_find_next(mdb_, t->usage_map, unsigned(t->map_sz), t->cur_phys_pg);
            // A map of a kind libmdb does not know: its own walk over every page.
            if (next < 0) return mdb_read_next_dpg(t) != 0;
            if (next == 0) return false;
            if (mdb_read_pg(mdb_, next) <= 0 || mdb_->pg_buf[0] != MDB_PAGE_DATA)
                raiseUnreadable(path_, QStringLiteral("%1: 읽을 수 없는 페이지 %2").arg(table).arg(next));
            t->cur_phys_pg = guint32(next);
            if (static_cast<unsigned long>(mdb_get_int32(mdb_->pg_buf, 4)) == t->entry->table_pg) return true;
        }
    }

    struct Def {
        MdbTableDef* t = nullptr;
        Def() = default;
        Def(const Def&) = delete;
        Def(Def&& o) noexcept : t(o.t) { o.t = nullptr; }
        ~Def() {
            if (t) mdb_free_tabledef(t);
        }
    };

    Def read(const QString& table) {
        for (int i = 0; i < tables_.size(); ++i) {
            if (tables_[i].name != table) continue;
            Def d;
            d.t = mdb_read_table(entries_[i]);
            if (!d.t || !mdb_read_columns(d.t)) raiseUnreadable(path_, table);
            return d;
        }
        raiseUnreadable(path_, table);
    }

    QString text(const char* utf8) const { return text(QByteArray(utf8)); }
    QString text(const QByteArray& utf8) const {
        const QString s = QString::fromUtf8(utf8);
        return jet3_ ? Cp949::decode(s.toLatin1()) : s;
    }

    QVariant value(ColumnType type, const QByteArray& raw) const {
        switch (type) {
        case ColumnType::Double: {
            bool ok = false;
            const double d = raw.toDouble(&ok);
            return ok ? xl::numberText(d) : QString::fromLatin1(raw);
        }
        case ColumnType::Date: return dateText(QString::fromLatin1(raw));
        case ColumnType::Boolean: return raw == "1" ? QStringLiteral("True") : QStringLiteral("False");
        default: return text(raw);
        }
    }

    QString path_;
    MdbHandle* mdb_ = nullptr;
    bool jet3_ = false;
    std::vector<MdbCatalogEntry*> entries_;
    QVector<Table> tables_;
};

}  // namespace

std::unique_ptr<TableFile> openJet(const QString& path) { return std::make_unique<JetTables>(path); }

}  // namespace tables
