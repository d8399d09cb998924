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
// other value as its stream bytes after their length); 0 ends the rows, 2
// ends a page.
// Both ends are this program on one machine, so native byte order.
enum Tag : char { kNull = 0, kText = 1, kOther = 2 };
// Between rows, where readers share a table: the end of a page.
constexpr char kPageEnd = 2;

void packCount(QByteArray& out, quint32 n) { out.append(reinterpret_cast<const char*>(&n), sizeof n); }

// One row from data: the bytes it took, 0 when data holds no whole row yet,
// -1 when the bytes make no sense. more is false at the end mark. Without a
// row, the row is only measured.
qsizetype unpackRow(const char* data, qsizetype size, Row* row, bool& more) {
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
        if (tag == kNull) {
            if (row) (*row)[i] = QVariant();
            continue;
        }
        quint32 len = 0;
        if (!count(len)) return 0;
        if (tag == kText) {
            if (len == ~quint32(0)) {
                if (row) (*row)[i] = QString();
                continue;
            }
            const qsizetype bytes = qsizetype(len) * qsizetype(sizeof(QChar));
            if (size - at < bytes) return 0;
            if (row) {
                QString t(qsizetype(len), Qt::Uninitialized);
                std::memcpy(t.data(), data + at, size_t(bytes));
                (*row)[i] = std::move(t);
            }
            at += bytes;
        } else if (tag == kOther) {
            if (size - at < qsizetype(len)) return 0;
            // Made even when only measured: bytes that make no value fail here.
            QDataStream in(QByteArray::fromRawData(data + at, qsizetype(len)));
            QVariant v;
            in >> v;
            if (in.status() != QDataStream::Ok) return -1;
            if (row) (*row)[i] = std::move(v);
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
            if (unpackRow(data, size, &row, more) != size) raiseUnreadable(path_);
            return sink(row);
        });
    }

    // The rows as they came: no value is made of them here.
    void readPackedRows(const QString& table, const PackedRowSink& sink) override {
        readWire(table, [&](const char* data, qsizetype size) { return sink(QByteArrayView(data, size)); });
    }

private:
    // One reader's answer with rows, read as it comes into one buffer: a
    // stream transaction per row cost more than the rows.
    struct Rows {
        QProcess p;
        QByteArray buf;
        qsizetype at = 0;
        bool ended = false;
    };
    enum class Item { Row, PageEnd, End };

    // The next item of r; a row's bytes stay valid until r is read again.
    Item next(Rows& r, const char*& data, qsizetype& size) {
        for (;;) {
            if (r.at < r.buf.size() && r.buf[r.at] == kPageEnd) {
                ++r.at;
                return Item::PageEnd;
            }
            bool more = false;
            const qsizetype used = unpackRow(r.buf.constData() + r.at, r.buf.size() - r.at, nullptr, more);
            if (used < 0) raiseUnreadable(path_);
            if (used > 0) {
                data = r.buf.constData() + r.at;
                size = used;
                r.at += used;
                return more ? Item::Row : Item::End;
            }
            // Not enough yet: wait for more, or for the reader's end.
            if (r.p.bytesAvailable() == 0 && !r.p.waitForReadyRead(timeoutMs) && r.p.bytesAvailable() == 0)
                raiseUnreadable(path_);
            r.buf.remove(0, r.at);
            r.at = 0;
            r.buf += r.p.readAll();
        }
    }

    // Each row's bytes to take, in stored order, until it returns false. A
    // Jet table is read by several readers at once, each a share of its
    // pages, taken here page by page in turn: the reading costs the readers
    // far more than this side.
    void readWire(const QString& table, const std::function<bool(const char*, qsizetype)>& take) {
        constexpr int kJetReaders = 4;
        const int parts = kind_ == Kind::Jet ? kJetReaders : 1;
        std::vector<std::unique_ptr<Rows>> readers;
        // Whatever way this is left, no reader is left running.
        struct Stop {
            std::vector<std::unique_ptr<Rows>>& readers;
            ~Stop() {
                for (auto& r : readers)
                    if (r->p.state() != QProcess::NotRunning) {
                        r->p.kill();
                        r->p.waitForFinished();
                    }
            }
        } stop{readers};
        for (int k = 0; k < parts; ++k) {
            readers.push_back(std::make_unique<Rows>());
            QStringList args{table, QStringLiteral("rows")};
            if (parts > 1) args << QStringLiteral("%1/%2").arg(k).arg(parts);
            start(readers.back()->p, args);
        }
        qint64 stored = -1;
        for (auto& r : readers) {
            QDataStream in(&r->p);
            for (;;) {
                in.startTransaction();
                QVector<Table> list;
                QVector<Column> cols;
                in >> list >> cols >> stored;
                if (in.commitTransaction()) break;
                // What came is not all of it: without more, it never will be.
                if (!r->p.waitForReadyRead(timeoutMs)) fail(r->p);
            }
        }
        qint64 taken = 0;
        for (int left = parts, k = 0; left > 0; k = (k + 1) % parts) {
            Rows& r = *readers[k];
            if (r.ended) continue;
            // One page of this reader (all of its rows when it is the only one).
            for (;;) {
                const char* data = nullptr;
                qsizetype size = 0;
                const Item item = next(r, data, size);
                if (item == Item::PageEnd) break;
                if (item == Item::End) {
                    finish(r.p);
                    r.ended = true;
                    --left;
                    break;
                }
                ++taken;
                if (!take(data, size)) return;
            }
        }
        if (taken < stored) raiseFewerRows(path_, table, taken, stored);
    }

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
        if (more.size() >= 2 && more[1] == u"rows") {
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
    Kind kind_ = kindOf(path_);
    QVector<Table> tables_;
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
    // The values before it are stepped over by their lengths.
    const char* const data = packed.data();
    const qsizetype size = packed.size();
    qsizetype at = 1;
    quint32 n = 0;
    if (size < 5 || data[0] != 1) return {};
    std::memcpy(&n, data + at, sizeof n);
    at += sizeof n;
    if (i < 0 || i >= qsizetype(n)) return {};
    for (qsizetype k = 0; k < i; ++k) {
        if (size - at < 1) return {};
        const char tag = data[at++];
        if (tag == kNull) continue;
        quint32 len = 0;
        if (size - at < qsizetype(sizeof len)) return {};
        std::memcpy(&len, data + at, sizeof len);
        at += sizeof len;
        if (tag == kText && len != ~quint32(0)) at += qsizetype(len) * qsizetype(sizeof(QChar));
        else if (tag == kOther) at += len;
    }
    // The value itself as a row of one.
    QByteArray one("\1", 1);
    packCount(one, 1);
    if (at > size) return {};
    one.append(data + at, size - at);
    Row row;
    bool more = false;
    if (unpackRow(one.constData(), one.size(), &row, more) <= 0 || row.isEmpty()) return {};
    return row[0];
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

void TableFile::readPageRows(const QString& table, int part, int, const RowSink& sink, const std::function<void()>&) {
    if (part == 0) readRows(table, sink);
}

void writeReply(QIODevice& out, TableFile& file, const QString& table, bool withRows, int part, int parts) {
    QDataStream s(&out);
    s << kMagic << file.tables();
    if (table.isEmpty()) return;
    s << file.columns(table);
    if (!withRows) return;
    // The parent checks the rows of all readers together against it.
    s << file.storedRows(table);
    QByteArray chunk;
    bool ok = true;
    const auto send = [&] {
        if (chunk.size() < 64 * 1024) return;
        ok = out.write(chunk) == chunk.size();
        chunk.clear();
    };
    const RowSink sink = [&](const Row& r) {
        packRow(chunk, r);
        send();
        return ok;
    };
    if (parts > 1) {
        file.readPageRows(table, part, parts, sink, [&] {
            chunk.append(kPageEnd);
            send();
        });
    } else {
        file.readRows(table, sink);
    }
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
