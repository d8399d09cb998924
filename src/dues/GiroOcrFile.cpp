/*
 * Cuts the raw bytes of a result file into fixed records and reads numbers, dates and the giro
 * account out of them by byte position. parse accepts any content, so isResultFile has to be asked
 * before the header's values are relied on.
 */
#include "dues/GiroOcrFile.h"

#include "platform/text/Cp949.h"

#include <QDate>
#include <algorithm>
#include <limits>

namespace GiroOcrFile {

QByteArray textItem(const QByteArray& content) {
    qsizetype end = content.size();
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (content[i] == '\r' || content[i] == ',') {
            end = i;
            break;
        }
    }
    return content.left(end);
}

QVector<QByteArray> records(const QByteArray& text) {
    // The added 1 stands for the separator that the last record lacks: 362 bytes give 363 / 121 =
    // 3 records, while 361 give 2 and the incomplete third is dropped.
    const qsizetype count = (text.size() + 1) / kStride;
    QVector<QByteArray> out;
    out.reserve(count);
    for (qsizetype r = 0; r < count; ++r) out << text.mid(r * kStride, kRecordLength);
    return out;
}

QByteArray field(const QByteArray& record, int from, int to) {
    return record.mid(from - 1, to - from + 1);
}

// Blanks are skipped between digits too: "1 2" gives 12, and "12a3" stops at 12.
qint64 number(const QByteArray& bytes) {
    qint64 n = 0;
    for (const char c : bytes) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') break;
        // Checked before multiplying, so n cannot overflow; the digits read so far are returned.
        if (n > (std::numeric_limits<qint64>::max() - 9) / 10) break;  // no field is that wide
        n = n * 10 + (c - '0');
    }
    return n;
}

QString dottedDate(const QByteArray& d) {
    // Only a real date: "20241345" would be booked as a paid date no one can range.
    const QDate date = QDate::fromString(QString::fromLatin1(d), QStringLiteral("yyyyMMdd"));
    return d.size() == 8 && date.isValid() ? date.toString(QStringLiteral("yyyy.MM.dd")) : QString();
}

QString File::account() const { return Cp949::decode(field(header(), 5, 11)); }

QString File::headerDate() const { return dottedDate(field(header(), 18, 25)); }

bool File::isResultFile() const {
    if (records.size() < 2) return false;
    const QByteArray giro = field(header(), 5, 11);
    // all_of is true for an empty field, so the length is tested as well.
    const bool digits = giro.size() == 7 && std::all_of(giro.begin(), giro.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && !headerDate().isEmpty();
}

File parse(const QByteArray& content) { return File{records(textItem(content))}; }

}  // namespace GiroOcrFile
