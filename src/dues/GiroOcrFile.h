#pragma once
// The clearing house's giro OCR result file ("GR15…", "NGR15…"): fixed
// records of 120 bytes at a stride of 121, a header first and a trailer last.
//
// Positions count bytes of code page 949 from 1 within a record: the files
// are fixed-width in bytes, so a double-byte character in a name field must
// not shift the fields after it.
#include <QByteArray>
#include <QString>
#include <QVector>

namespace GiroOcrFile {

inline constexpr int kRecordLength = 120;
inline constexpr int kStride = 121;

// The file's one text item: its bytes up to the first CR or comma. (Neither
// byte can be half of a double-byte character in code page 949.)
QByteArray textItem(const QByteArray& content);

// The records of a text item: (length + 1) div 121 of them, record r from
// byte 121 r; the byte after each record is not read.
QVector<QByteArray> records(const QByteArray& text);

// Bytes from..to (1-based, inclusive) of a record; shorter near its end.
QByteArray field(const QByteArray& record, int from, int to);
// The number its digits form: blanks skipped, reading stops at any other
// byte; an empty or non-numeric field is 0.
qint64 number(const QByteArray& bytes);
// "yyyyMMdd" as "yyyy.MM.dd"; "" when the eight bytes make no date.
QString dottedDate(const QByteArray& yyyymmdd);

// The file as the booking reads it.
struct File {
    QVector<QByteArray> records;  // header, data records, trailer

    int dataCount() const { return records.size() > 2 ? int(records.size()) - 2 : 0; }
    const QByteArray& data(int i) const { return records[i + 1]; }
    QByteArray header() const { return records.isEmpty() ? QByteArray() : records.first(); }
    // Header 5-11: the giro account the payments were made to.
    QString account() const;
    // Header 18-25 as "yyyy.MM.dd".
    QString headerDate() const;
    // A header and a trailer at least, the header's giro account seven
    // digits and its date a date: an empty or a plain text file is none.
    bool isResultFile() const;
};

File parse(const QByteArray& content);

}  // namespace GiroOcrFile
