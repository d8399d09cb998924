#include "transfer/MergeRun.h"

#include "shared/ErrLog.h"
#include "transfer/ImportHost.h"

#include "platform/Handoff.h"
#include "platform/text/Chars.h"

#include <QHash>
#include <QStringList>
#include <exception>
#include <vector>

namespace MergeRun {

// A date column's value that reads as no date is logged as a type mismatch.
constexpr int kNotADate = 13;

ErrInfo notADate(int sourceRow, const QString& value) {
    return ErrInfo{kNotADate, QStringLiteral("Type mismatch: row %1, date '%2'").arg(sourceRow).arg(text::escapeControls(value))};
}

ErrInfo rowFailure(int sourceRow, const std::exception& e) {
    ErrInfo info = errInfoOf(e);
    info.description = QStringLiteral("행 %1: ").arg(sourceRow) + info.description;
    return info;
}

QVector<dao::FieldDef> memberFields(dao::Database& target) {
    const std::optional<dao::TableDef> def = target.GetTableDef(QStringLiteral("회원명부"));
    if (!def) dao::raise(dao::err::NoSuchTable, QStringLiteral("회원명부"));
    return def->fields;
}

namespace {

// Batches built ahead of the store: enough to keep it busy, little memory.
constexpr size_t kAhead = 8;

QString insertSql(const QStringList& names, int rows) {
    const QString marks = u'(' + QStringList(names.size(), QStringLiteral("?")).join(u',') + u')';
    return QStringLiteral("INSERT INTO 회원명부 (%1) VALUES %2").arg(names.join(u','), QStringList(rows, marks).join(u','));
}

// Built rows, or a row that could not be built, logged in its turn.
struct Chunk {
    dao::PackedValues values;  // rows × layout.width, numbered by the store
    int rows = 0;
    Layout layout;
    std::exception_ptr failure;
    QVector<int> sourceRows;  // each row's number in the source, for the log
};

// Stores the built rows, on a thread of its own: the record number
// and the generated customer code are given here, by what was stored before.
class Store {
public:
    Store(dao::Database& target, const MergeRules::RecordBuilder& builder, ImportHost& host, const char* window)
        : target_(target), host_(host), window_(window), columns_(int(builder.fields().size())),
          codeColumn_(builder.generatedCodeColumn()) {
        for (int i = 0; i < columns_; ++i) {
            const QString& name = builder.fields()[i].name;
            names_ << dao::quoteName(name);
            if (name.compare(QLatin1String("codeman"), Qt::CaseInsensitive) == 0) codemanColumn_ = i;
        }
        insertOne_ = insertSql(names_, 1);
        // Read once: nothing else writes the file inside the run's
        // transaction, so counting on in memory gives what a lookup per row would.
        codeman_ = host.nextCodeman(target);
        if (codeColumn_ >= 0) {
            prefix_ = host.codePrefix().trimmed();
            width_ = host.codeWidth();
        }
    }

    void take(Chunk& c) {
        if (c.failure) {
            try {
                std::rethrow_exception(c.failure);
            } catch (const std::exception& e) {
                failed(e, c.sourceRows.value(0));
            }
            return;
        }
        const Layout& l = c.layout;
        if (!l.sql.isEmpty()) {
            try {
                for (int i = 0; i < c.rows; ++i) {
                    const qsizetype at = qsizetype(i) * l.width;
                    if (codemanColumn_ >= 0) c.values.set(at + l.place[codemanColumn_], codeman_ + i);
                    if (codeColumn_ >= 0) c.values.set(at + l.place[codeColumn_], code(i));
                }
                dao::Transaction some(target_);
                target_.Execute(l.sql, c.values);
                some.commit();
                stored(c.rows);
                return;
            } catch (const std::exception&) {
                // Rolled back whole: each row again under its own savepoint,
                // so that only the one that fails is left out and logged.
            }
        }
        for (int i = 0; i < c.rows; ++i) {
            try {
                QVariantList row(columns_);
                for (int k = 0; k < columns_; ++k)
                    row[k] = l.place[k] < 0 ? sharedValue(l.place[k]) : c.values.values()[qsizetype(i) * l.width + l.place[k]];
                if (codemanColumn_ >= 0) row[codemanColumn_] = codeman_;
                if (codeColumn_ >= 0) row[codeColumn_] = code(0);
                dao::Transaction one(target_);
                target_.Execute(insertOne_, row);
                one.commit();
                stored(1);
            } catch (const std::exception& e) {
                failed(e, c.sourceRows.value(i));
            }
        }
    }

    const QStringList& names() const { return names_; }
    // The columns whose values the store gives; never shared.
    QVector<int> numbered() const {
        QVector<int> out;
        for (int c : {codemanColumn_, codeColumn_})
            if (c >= 0) out << c;
        return out;
    }

    Outcome out;

private:
    // The code of the row `ahead` places after the last one stored.
    QString code(int ahead) {
        if (!counter_) {
            const QString first = host_.nextCustomerCode(target_, prefix_, width_);
            counter_ = first.mid(prefix_.size()).toLongLong();
        }
        return prefix_ + host_.padCounter(*counter_ + ahead, width_);
    }
    void stored(int rows) {
        codeman_ += rows;
        out.stored += rows;
        if (counter_) *counter_ += rows;
    }
    // The log names the source's row, so that the office can find it.
    void failed(const std::exception& e, int sourceRow) {
        ErrLog(QString::fromUtf8(window_), QStringLiteral("cmdGet_Click"), rowFailure(sourceRow, e));
        ++out.failed;
    }

    dao::Database& target_;
    ImportHost& host_;
    const char* window_;
    const int columns_;
    const int codeColumn_;
    int codemanColumn_ = -1;
    QStringList names_;
    QString insertOne_;
    qint64 codeman_ = 0;
    std::optional<qint64> counter_;
    QString prefix_, width_;
};

}  // namespace

Layout plainLayout(int columns) {
    Layout l;
    for (int c = 0; c < columns; ++c) l.place << c;
    l.width = columns;
    return l;
}

BatchLayouts::BatchLayouts(const QStringList& names, const QVector<int>& numbered) : names_(names), numbered_(numbered) {}

namespace {

bool emptyText(const QVariant& v) {
    return v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->isEmpty() && !v.isNull();
}

// What a column holds in every row of a batch, when it is shared.
enum Shared : char { kNotShared = 0, kEmptyText = 1, kNull = 2 };

Layout batchLayout(const QStringList& names, const QByteArray& shared) {
    Layout l;
    for (int c = 0; c < names.size(); ++c)
        l.place << (shared[c] == kEmptyText ? kSharedEmpty : shared[c] == kNull ? kSharedNull : l.width++);
    // The shared values follow the rows': the empty text, then Null.
    const QString empty = QStringLiteral("?%1").arg(kBatchRows * l.width + 1);
    const QString null = QStringLiteral("?%1").arg(kBatchRows * l.width + 2);
    QStringList rows;
    for (int r = 0; r < kBatchRows; ++r) {
        QStringList marks;
        for (int c = 0; c < names.size(); ++c)
            marks << (l.place[c] == kSharedEmpty ? empty
                      : l.place[c] == kSharedNull ? null
                                                  : QStringLiteral("?%1").arg(r * l.width + l.place[c] + 1));
        rows << u'(' + marks.join(u',') + u')';
    }
    l.sql = QStringLiteral("INSERT INTO 회원명부 (%1) VALUES %2").arg(names.join(u','), rows.join(u','));
    return l;
}

}  // namespace

QVariant sharedValue(int place) { return place == kSharedEmpty ? QVariant(QString()) : QVariant(); }

const Layout& BatchLayouts::pack(const std::function<QVariant&(int row, int column)>& value, QVariantList& values) {
    const int columns = int(names_.size());
    QByteArray shared(columns, kEmptyText | kNull);
    for (int c : numbered_) shared[c] = kNotShared;
    for (int r = 0; r < kBatchRows; ++r) {
        for (int c = 0; c < columns; ++c) {
            char& s = shared[c];
            if (s == kNotShared) continue;
            const QVariant& v = value(r, c);
            if (!emptyText(v)) s &= ~kEmptyText;
            if (v.isValid() && !v.isNull()) s &= ~kNull;  // bound as Null, as the engine layer takes it
        }
    }
    // Rows that differ from batch to batch would make a statement for each;
    // past a few the batches bind every value.
    constexpr int kLayouts = 16;
    if (!layouts_.contains(shared) && layouts_.size() >= kLayouts) shared.fill(kNotShared);
    auto at = layouts_.find(shared);
    if (at == layouts_.end()) at = layouts_.insert(shared, batchLayout(names_, shared));
    const Layout& l = *at;
    values.reserve(qsizetype(kBatchRows) * l.width + 2);
    for (int r = 0; r < kBatchRows; ++r)
        for (int c = 0; c < columns; ++c)
            if (l.place[c] >= 0) values.append(std::move(value(r, c)));
    // The shared values the statement names, up to the last it uses.
    const bool nulls = l.place.contains(kSharedNull);
    if (nulls || l.place.contains(kSharedEmpty)) values.append(QString());
    if (nulls) values.append(QVariant());
    return l;
}

Outcome run(dao::Database& target, const MergeRules::RecordBuilder& builder, ImportHost& host,
            const std::function<void(const RowSink&)>& source, bool skipEmpty, const char* window) {
    dao::Transaction all(target);
    Store store(target, builder, host, window);
    // The rows are read and built here while the store writes the ones
    // before them: the two take about as long each. The target is touched
    // only by the store's thread until it has ended.
    Handoff<Chunk> pipe(kAhead);
    HandoffJob storing([&] {
        Chunk c;
        while (pipe.pop(c)) store.take(c);
    }, [&] { pipe.stop(); });

    QVariantList next;
    QVector<int> nextRows;
    int rows = 0;
    bool open = true;
    const auto send = [&](Chunk&& c) { open = open && pipe.push(std::move(c)); };
    const int columns = int(builder.fields().size());
    const Layout plain = plainLayout(columns);
    BatchLayouts layouts(store.names(), store.numbered());
    // Packed here: converting the texts is this thread's share of the work.
    const auto sendRows = [&] {
        if (rows == 0) return;
        if (rows < kBatchRows) {
            send(Chunk{dao::PackedValues(std::move(next)), rows, plain, {}, std::move(nextRows)});
        } else {
            QVariantList values;
            const Layout& l = layouts.pack([&](int r, int c) -> QVariant& { return next[qsizetype(r) * columns + c]; }, values);
            send(Chunk{dao::PackedValues(std::move(values)), rows, l, {}, std::move(nextRows)});
        }
        next = QVariantList();
        nextRows = QVector<int>();
        rows = 0;
    };
    const auto noCode = [] { return QString(); };  // given by the store
    int errorRows = 0;
    int sourceRow = 0;
    std::vector<ErrInfo> notDates;
    QStringList rowNotDates;
    source([&](const QVector<QVariant>& values, const QVector<bool>& errors) {
        if (!open) return;
        ++sourceRow;
        if (skipEmpty && !builder.hasValue(values)) {
            if (builder.hasError(errors)) ++errorRows;
            return;
        }
        QVector<QVariant> row;
        rowNotDates.clear();
        try {
            row = builder.build(values, noCode, &rowNotDates, &errors);
        } catch (const std::exception&) {
            sendRows();  // the rows before it first, as they came
            send(Chunk{{}, 0, plain, std::current_exception(), {sourceRow}});
            return;
        }
        for (const QString& v : rowNotDates)
            notDates.push_back(notADate(sourceRow, v));
        if (next.isEmpty()) next.reserve(qsizetype(kBatchRows) * row.size());
        next.append(std::move(row));
        nextRows.append(sourceRow);
        if (++rows == kBatchRows) sendRows();
    });
    sendRows();
    pipe.close();
    storing.finish();
    all.commit();
    // Kept as they stood; the log says which ones to look at.
    if (!notDates.empty()) ErrLog(QString::fromUtf8(window), QStringLiteral("cmdGet_Click"), notDates);
    store.out.errorRows = errorRows;
    return store.out;
}

}  // namespace MergeRun
