// The parent's side of the child reader: each question is one run of
// the reader process (hoewon-xlsread --tables); its answer comes as a
// QDataStream on its standard output.
#include "platform/tables/Tables.h"
#include "platform/xl/SheetReader.h"

#include <QDataStream>
#include <QProcess>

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
        QProcess p;
        start(p, {table, QStringLiteral("rows")});
        QDataStream in(&p);
        bool header = false;
        for (;;) {
            in.startTransaction();
            if (!header) {
                QVector<Table> list;
                QVector<Column> cols;
                in >> list >> cols;
                if (in.commitTransaction()) {
                    header = true;
                    continue;
                }
            } else {
                qint8 more = 0;
                Row row;
                in >> more;
                if (more) in >> row;
                if (in.commitTransaction()) {
                    if (!more) break;
                    if (!sink(row)) {
                        p.kill();
                        p.waitForFinished();
                        return;
                    }
                    continue;
                }
            }
            // Not enough yet: wait for more, or for the child's end.
            if (!p.waitForReadyRead(timeoutMs) && p.bytesAvailable() == 0) fail(p);
        }
        finish(p);
    }

private:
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
};

}  // namespace

void setChildTimeoutMs(int ms) { timeoutMs = ms; }

QString readerProgram() { return xl::xlsReaderProgram(); }

void writeReply(QIODevice& out, TableFile& file, const QString& table, bool withRows) {
    QDataStream s(&out);
    s << kMagic << file.tables();
    if (table.isEmpty()) return;
    s << file.columns(table);
    if (!withRows) return;
    file.readRows(table, [&](const Row& r) {
        s << qint8(1) << r;
        return s.status() == QDataStream::Ok;
    });
    s << qint8(0);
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
