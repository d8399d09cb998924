/*
 * Recognises a table file by its content and gives the reader for its kind. kindOf reads the first
 * 32 bytes, and openInProcess switches on its answer; an unknown kind ends in raiseUnreadable,
 * which also words the error for a table that came up short of rows. The TableFile members here
 * are defaults built on readRows.
 */
#include "platform/tables/Tables.h"

#include <QFile>
#include <QFileInfo>

namespace tables {

void raiseUnreadable(const QString& path, const QString& detail) {
    QString text = QStringLiteral("파일을 읽을 수 없습니다: ") + QFileInfo(path).fileName();
    if (!detail.isEmpty()) text += QStringLiteral(" (") + detail + QLatin1Char(')');
    throw AppError(kUnreadable, text);
}

namespace {

// A dBASE header: a known version byte, a plausible date, and header and
// record lengths that agree with the file's size.
bool looksLikeDbf(const QByteArray& head, qint64 fileSize) {
    if (head.size() < 32) return false;
    const auto b = [&](int i) { return static_cast<unsigned char>(head[i]); };
    static const unsigned char versions[] = {0x02, 0x03, 0x04, 0x05, 0x30, 0x31, 0x32, 0x43,
                                             0x63, 0x83, 0x8B, 0x8E, 0xCB, 0xF5, 0xFB};
    if (std::find(std::begin(versions), std::end(versions), b(0)) == std::end(versions)) return false;
    if (b(2) < 1 || b(2) > 12 || b(3) < 1 || b(3) > 31) return false;
    // Little-endian count. The top byte is widened before its shift, so a count of 2^31 or more
    // stays positive.
    const qint64 records = b(4) | b(5) << 8 | b(6) << 16 | qint64(b(7)) << 24;
    const int headerLength = b(8) | b(9) << 8;
    const int recordLength = b(10) | b(11) << 8;
    if (headerLength < 33 || recordLength < 1) return false;
    // One byte short is let through: a header of 97 and 10 records of 50 make 597, which passes
    // from a file size of 596 up.
    return headerLength + records * recordLength <= fileSize + 1;
}

}  // namespace

Kind kindOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return Kind::Unknown;
    const QByteArray head = f.read(32);
    // The literal's written \0 counts, so 16 bytes must match, the zero byte included.
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0"))) return Kind::Sqlite;
    if (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB") return Kind::Jet;
    if (looksLikeDbf(head, f.size())) return Kind::Dbf;
    return Kind::Unknown;
}

std::unique_ptr<TableFile> openInProcess(const QString& path) {
    switch (kindOf(path)) {
    case Kind::Jet: return openJet(path);
    case Kind::Dbf: return openDbf(path);
    case Kind::Sqlite: return openSqlite(path);
    case Kind::Unknown: break;
    }
    // Does not return, so the function needs no value here.
    raiseUnreadable(path);
}

qint64 TableFile::storedRows(const QString&) { return -1; }

void raiseFewerRows(const QString& path, const QString& table, qint64 read, qint64 stored) {
    // The text gives stored before read, the reverse of the parameter order.
    raiseUnreadable(path, QStringLiteral("%1: %2건 중 %3건만 읽힘").arg(table).arg(stored).arg(read));
}

QVector<Row> TableFile::allRows(const QString& table) {
    QVector<Row> rows;
    readRows(table, [&](const Row& r) {
        rows.push_back(r);
        return true;
    });
    return rows;
}

QString dateText(const QString& dateTime) {
    // 9 is the length of " 00:00:00" with its blank.
    if (dateTime.endsWith(QLatin1String(" 00:00:00"))) return dateTime.left(dateTime.size() - 9);
    return dateTime;
}

}  // namespace tables
