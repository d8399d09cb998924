// The parent's side of the child reader: each question is one run of
// the reader process (hoewon-xlsread --tables); its answer comes as a
// QDataStream on its standard output.
#include "platform/tables/Tables.h"
#include "platform/xl/SheetReader.h"

#include <QDataStream>
#include <QProcess>
#include <cstring>

namespace tables {

// Found by the container operators through the types' own namespace.
QDataStream& operator<<(QDataStream& s, const Column& c) { return s << c.name << int(c.type) << c.size; }
QDataStream& operator>>(QDataStream& s, Column& c) {
    int type = 0;
    s >> c.name >> type >> c.size;
    c.type = static_cast<ColumnType>(type);
    return s;
}
QDataStream& operator<<(QDataStream& s, const Table& t) { return s << t.name << t.system; }
QDataStream& operator>>(QDataStream& s, Table& t) { return s >> t.name >> t.system; }

namespace {

constexpr quint32 kMagic = 0x484f5431;  // "HOT1"
int timeoutMs = 60000;

// A row on the wire: 1, the value count, then per value a tag (0 null, 1 a
// text as its UTF-16 length and units, -1 length for a null text, 2 any
// other value as its stream bytes after their length); 0 ends the rows.
// Both ends are this program on one machine, so native byte order.
enum Tag : char { kNull = 0, kText = 1, kOther = 2 };

void packCount(QByteArray& out, quint32 n) { out.append(reinterpret_cast<const char*>(&n), sizeof n); }

// One row from data: the bytes it took, 0 when data holds no whole row yet,
// -1 when the bytes make no sense. more is false at the end mark. Without a
// row, the row is only measured; with only, its other values stay Null.
qsizetype unpackRow(const char* data, qsizetype size, Row* row, bool& more, qsizetype only = -1) {
    qsizetype at = 0;
    const auto count = [&](quint32& n) {
        if (size - at < qsizetype(sizeof n)) return false;
        std::memcpy(&n, data + at, sizeof n);
        at += sizeof n;
        return true;
    };
    if (size < 1) return 0;
    if (data[0] == 0) {
        more = false;
        return 1;
    }
    if (data[0] != 1) return -1;
    at = 1;
    quint32 n = 0;
    if (!count(n)) return 0;
    if (n > (1u << 20)) return -1;
    if (row) row->resize(qsizetype(n));
    for (quint32 i = 0; i < n; ++i) {
        if (size - at < 1) return 0;
        const char tag = data[at++];
        Row* const to = only < 0 || only == qsizetype(i) ? row : nullptr;
        if (tag == kNull) {
            if (to) (*to)[i] = QVariant();
            continue;
        }
        quint32 len = 0;
        if (!count(len)) return 0;
        if (tag == kText) {
            if (len == ~quint32(0)) {
                if (to) (*to)[i] = QString();
                continue;
            }
            const qsizetype bytes = qsizetype(len) * qsizetype(sizeof(QChar));
            if (size - at < bytes) return 0;
            if (to) {
                QString t(qsizetype(len), Qt::Uninitialized);
                std::memcpy(t.data(), data + at, size_t(bytes));
                (*to)[i] = std::move(t);
            }
            at += bytes;
        } else if (tag == kOther) {
            if (size - at < qsizetype(len)) return 0;
            // Made even when only measured: bytes that make no value fail here.
            QDataStream in(QByteArray::fromRawData(data + at, qsizetype(len)));
            QVariant v;
            in >> v;
            if (in.status() != QDataStream::Ok) return -1;
            if (to) (*to)[i] = std::move(v);
            at += len;
        } else {
            return -1;
        }
    }
    more = true;
    return at;
}

class ChildTables : public TableFile {
public:
    explicit ChildTables(const QString& path) : path_(path) {
        QByteArray reply = ask({});
        QDataStream in(reply);
        in >> tables_;
        if (in.status() != QDataStream::Ok) raiseUnreadable(path_);
    }

    QVector<Table> tables() const override { return tables_; }

    QVector<Column> columns(const QString& table) override {
        QByteArray reply = ask({table});
        QDataStream in(reply);
        QVector<Table> list;
        QVector<Column> cols;
        in >> list >> cols;
        if (in.status() != QDataStream::Ok) raiseUnreadable(path_);
        return cols;
    }

    void readRows(const QString& table, const RowSink& sink) override {
        Row row;
        readWire(table, [&](const char* data, qsizetype size) {
            bool more = false;
            if (unpackRow(data, size, &row, more) != size) fail();
            return sink(row);
        });
    }

    // The rows as they came: no value is made of them here.
    void readPackedRows(const QString& table, const PackedRowSink& sink) override {
        readWire(table, [&](const char* data, qsizetype size) { return sink(QByteArrayView(data, size)); });
    }

private:
    // Each row's bytes to take, in stored order, until it returns false.
    void readWire(const QString& table, const std::function<bool(const char*, qsizetype)>& take) {
        QProcess p;
        current_ = &p;
        start(p, {table, QStringLiteral("rows")});
        {
            QDataStream in(&p);
            for (;;) {
                in.startTransaction();
                QVector<Table> list;
                QVector<Column> cols;
                in >> list >> cols;
                if (in.commitTransaction()) break;
                if (!p.waitForReadyRead(timeoutMs) && p.bytesAvailable() == 0) fail(p);
            }
        }
        // The rows follow in their own packed form (see writeReply), read from
        // one buffer: a stream transaction per row cost more than the rows.
        QByteArray buf;
        qsizetype at = 0;
        for (;;) {
            bool more = false;
            const qsizetype used = unpackRow(buf.constData() + at, buf.size() - at, nullptr, more);
            if (used < 0) fail(p);
            if (used > 0) {
                if (!more) break;
                const char* const row = buf.constData() + at;
                at += used;
                if (!take(row, used)) {
                    p.kill();
                    p.waitForFinished();
                    current_ = nullptr;
                    return;
                }
                continue;
            }
            // Not enough yet: wait for more, or for the child's end.
            if (p.bytesAvailable() == 0 && !p.waitForReadyRead(timeoutMs) && p.bytesAvailable() == 0) fail(p);
            buf.remove(0, at);
            at = 0;
            buf += p.readAll();
        }
        finish(p);
        current_ = nullptr;
    }
    [[noreturn]] void fail() { fail(*current_); }

    QByteArray ask(const QStringList& more) {
        QProcess p;
        start(p, more);
        QByteArray reply;
        while (p.state() != QProcess::NotRunning || p.bytesAvailable() > 0) {
            if (p.bytesAvailable() == 0 && !p.waitForReadyRead(timeoutMs)) {
                if (p.state() != QProcess::NotRunning) fail(p);
                break;
            }
            reply += p.readAll();
        }
        finish(p);
        reply += p.readAll();
        QDataStream in(reply);
        quint32 magic = 0;
        in >> magic;
        if (magic != kMagic) raiseUnreadable(path_);
        return reply.mid(4);
    }

    void start(QProcess& p, const QStringList& more) {
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(readerProgram(), QStringList{QStringLiteral("--tables"), path_} + more);
        if (!p.waitForStarted(timeoutMs)) raiseUnreadable(path_);
        if (!more.isEmpty() && more.last() == u"rows") {
            // The header word comes first; the stream reader below starts after it.
            quint32 magic = 0;
            while (p.bytesAvailable() < 4)
                if (!p.waitForReadyRead(timeoutMs)) fail(p);
            QDataStream(p.read(4)) >> magic;
            if (magic != kMagic) fail(p);
        }
    }

    [[noreturn]] void fail(QProcess& p) {
        p.kill();
        p.waitForFinished();
        raiseUnreadable(path_);
    }

    void finish(QProcess& p) {
        if (p.state() != QProcess::NotRunning && !p.waitForFinished(timeoutMs)) fail(p);
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) raiseUnreadable(path_);
    }

    QString path_;
    QVector<Table> tables_;
    QProcess* current_ = nullptr;  // of the rows being read
};

}  // namespace

void packRow(QByteArray& out, const Row& r) {
    out.append('\1');
    packCount(out, quint32(r.size()));
    for (const QVariant& v : r) {
        if (v.isNull() && v.typeId() != QMetaType::QString) {
            out.append(char(kNull));
        } else if (v.typeId() == QMetaType::QString) {
            const QString& t = *static_cast<const QString*>(v.constData());
            out.append(char(kText));
            packCount(out, t.isNull() ? ~quint32(0) : quint32(t.size()));
            out.append(reinterpret_cast<const char*>(t.constData()), t.size() * qsizetype(sizeof(QChar)));
        } else {
            QByteArray bytes;
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream << v;
            out.append(char(kOther));
            packCount(out, quint32(bytes.size()));
            out.append(bytes);
        }
    }
}

bool unpackRow(QByteArrayView packed, Row& row) {
    bool more = false;
    return unpackRow(packed.data(), packed.size(), &row, more) == packed.size() && more;
}

QVariant packedValue(QByteArrayView packed, qsizetype i) {
    Row row;
    bool more = false;
    unpackRow(packed.data(), packed.size(), &row, more, i);
    return row.value(i);
}

void TableFile::readPackedRows(const QString& table, const PackedRowSink& sink) {
    QByteArray packed;
    readRows(table, [&](const Row& r) {
        packed.clear();
        packRow(packed, r);
        return sink(packed);
    });
}

void setChildTimeoutMs(int ms) { timeoutMs = ms; }

QString readerProgram() { return xl::xlsReaderProgram(); }

void writeReply(QIODevice& out, TableFile& file, const QString& table, bool withRows) {
    QDataStream s(&out);
    s << kMagic << file.tables();
    if (table.isEmpty()) return;
    s << file.columns(table);
    if (!withRows) return;
    QByteArray chunk;
    bool ok = true;
    file.readRows(table, [&](const Row& r) {
        packRow(chunk, r);
        if (chunk.size() >= 64 * 1024) {
            ok = out.write(chunk) == chunk.size();
            chunk.clear();
        }
        return ok;
    });
    chunk.append('\0');
    if (ok) out.write(chunk);
}

std::unique_ptr<TableFile> open(const QString& path) {
    switch (kindOf(path)) {
    case Kind::Jet:
    case Kind::Dbf: return std::make_unique<ChildTables>(path);
    case Kind::Sqlite: return openSqlite(path);
    case Kind::Unknown: break;
    }
    raiseUnreadable(path);
}

}  // namespace tables
