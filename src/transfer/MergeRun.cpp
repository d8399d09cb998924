#include "transfer/MergeRun.h"

#include "shared/ErrLog.h"
#include "transfer/ImportHost.h"

#include <QStringList>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace MergeRun {

QVector<dao::FieldDef> memberFields(dao::Database& target) {
    const std::optional<dao::TableDef> def = target.GetTableDef(QStringLiteral("회원명부"));
    if (!def) dao::raise(dao::err::NoSuchTable, QStringLiteral("회원명부"));
    return def->fields;
}

namespace {

// Rows stored by one statement. A statement costs the engine about as much to
// start and end as a row costs to insert, and the savepoint around it copies
// the pages it touches once per batch instead of once per row.
constexpr int kBatchRows = 64;
// Batches built ahead of the store: enough to keep it busy, little memory.
constexpr size_t kAhead = 8;

QString insertSql(const QStringList& names, int rows) {
    const QString marks = u'(' + QStringList(names.size(), QStringLiteral("?")).join(u',') + u')';
    return QStringLiteral("INSERT INTO 회원명부 (%1) VALUES %2").arg(names.join(u','), QStringList(rows, marks).join(u','));
}

// Built rows, or a row that could not be built, logged in its turn.
struct Chunk {
    dao::PackedValues values;  // rows × columns, numbered by the store
    int rows = 0;
    std::exception_ptr failure;
};

// The built rows on their way from the source's thread to the store's.
class Pipe {
public:
    // False once the store has stopped.
    bool push(Chunk&& c) {
        std::unique_lock l(m_);
        room_.wait(l, [&] { return q_.size() < kAhead || stopped_; });
        if (stopped_) return false;
        q_.push_back(std::move(c));
        ready_.notify_one();
        return true;
    }
    // False at the end or when stopped.
    bool pop(Chunk& c) {
        std::unique_lock l(m_);
        ready_.wait(l, [&] { return !q_.empty() || closed_ || stopped_; });
        if (stopped_ || q_.empty()) return false;
        c = std::move(q_.front());
        q_.pop_front();
        room_.notify_one();
        return true;
    }
    void close() { set(closed_); }
    void stop() { set(stopped_); }

private:
    void set(bool& flag) {
        std::lock_guard l(m_);
        flag = true;
        ready_.notify_all();
        room_.notify_all();
    }
    std::mutex m_;
    std::condition_variable ready_, room_;
    std::deque<Chunk> q_;
    bool closed_ = false, stopped_ = false;
};

// Stores what comes through the pipe, on its own thread: the record number
// and the generated customer code are given here, by what was stored before.
class Store {
public:
    Store(dao::Database& target, const MergeRules::RecordBuilder& builder, ImportHost& host, const char* window)
        : target_(target), host_(host), window_(window), columns_(int(builder.fields().size())),
          codeColumn_(builder.generatedCodeColumn()) {
        QStringList names;
        for (int i = 0; i < columns_; ++i) {
            const QString& name = builder.fields()[i].name;
            names << dao::quoteName(name);
            if (name.compare(QLatin1String("codeman"), Qt::CaseInsensitive) == 0) codemanColumn_ = i;
        }
        insertOne_ = insertSql(names, 1);
        insertBatch_ = insertSql(names, kBatchRows);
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
                failed(e);
            }
            return;
        }
        if (c.rows == kBatchRows) {
            try {
                for (int i = 0; i < c.rows; ++i) {
                    const qsizetype at = qsizetype(i) * columns_;
                    if (codemanColumn_ >= 0) c.values.set(at + codemanColumn_, codeman_ + i);
                    if (codeColumn_ >= 0) c.values.set(at + codeColumn_, code(i));
                }
                dao::Transaction some(target_);
                target_.Execute(insertBatch_, c.values);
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
                QVariantList row = c.values.values().mid(qsizetype(i) * columns_, columns_);
                if (codemanColumn_ >= 0) row[codemanColumn_] = codeman_;
                if (codeColumn_ >= 0) row[codeColumn_] = code(0);
                dao::Transaction one(target_);
                target_.Execute(insertOne_, row);
                one.commit();
                stored(1);
            } catch (const std::exception& e) {
                failed(e);
            }
        }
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
    void failed(const std::exception& e) {
        ErrLog(QString::fromUtf8(window_), QStringLiteral("cmdGet_Click"), e);
        ++out.failed;
    }

    dao::Database& target_;
    ImportHost& host_;
    const char* window_;
    const int columns_;
    const int codeColumn_;
    int codemanColumn_ = -1;
    QString insertOne_, insertBatch_;
    qint64 codeman_ = 0;
    std::optional<qint64> counter_;
    QString prefix_, width_;
};

}  // namespace

Outcome run(dao::Database& target, const MergeRules::RecordBuilder& builder, ImportHost& host,
            const std::function<void(const RowSink&)>& source, bool skipEmpty, const char* window) {
    dao::Transaction all(target);
    Store store(target, builder, host, window);
    // The rows are read and built here while the store writes the ones
    // before them: the two take about as long each. The target is touched
    // only by the store's thread until it has ended.
    Pipe pipe;
    std::exception_ptr storeError;
    std::thread storing([&] {
        try {
            Chunk c;
            while (pipe.pop(c)) store.take(c);
        } catch (...) {
            storeError = std::current_exception();
            pipe.stop();
        }
    });
    struct Join {
        Pipe& pipe;
        std::thread& t;
        ~Join() {
            pipe.stop();
            if (t.joinable()) t.join();
        }
    } join{pipe, storing};

    QVariantList next;
    int rows = 0;
    bool open = true;
    const auto send = [&](Chunk&& c) { open = open && pipe.push(std::move(c)); };
    // Packed here: converting the texts is this thread's share of the work.
    const auto sendRows = [&] {
        if (rows == 0) return;
        send(Chunk{dao::PackedValues(std::move(next)), rows, {}});
        next = QVariantList();
        rows = 0;
    };
    const auto noCode = [] { return QString(); };  // given by the store
    source([&](const QVector<QVariant>& values, const QVector<bool>& errors) {
        if (!open || (skipEmpty && !builder.hasValue(values, errors))) return;
        QVector<QVariant> row;
        try {
            row = builder.build(values, noCode);
        } catch (const std::exception&) {
            sendRows();  // the rows before it first, as they came
            send(Chunk{{}, 0, std::current_exception()});
            return;
        }
        if (next.isEmpty()) next.reserve(qsizetype(kBatchRows) * row.size());
        next.append(std::move(row));
        if (++rows == kBatchRows) sendRows();
    });
    sendRows();
    pipe.close();
    storing.join();
    if (storeError) std::rethrow_exception(storeError);
    all.commit();
    return store.out;
}

}  // namespace MergeRun
