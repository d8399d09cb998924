#pragma once
// The clearing house's CMS files: 160-byte records in code page 949, one
// header ("11"), the data records ("22") and one trailer ("33"), each
// beginning with "GW" and the file kind. Plain functions on bytes; the
// screens read and write every file through them.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace cms {

inline constexpr int kRecordBytes = 160;

// The file cut into its records. Each record is 160 bytes; a record that
// breaks a rule of the form gives one line in errors and is left out.
struct Records {
    QByteArray header;            // empty when the file has no good header
    QByteArray trailer;           // empty when the file has no good trailer
    QList<QByteArray> data;       // the good data records, in file order
    QStringList errors;           // "<n>번째 레코드: 형식이 올바르지 않습니다 (<rule>)"
    bool clean() const { return errors.isEmpty(); }
};

// kind: the file kind, "81", "82", "83" or "84".
Records splitRecords(const QByteArray& file, const char* kind);

// A field of a record by its 1-based byte positions; a character split at an
// edge is one blank. trimmed: blanks (byte 32 only) removed at both ends.
QString field(const QByteArray& record, int from, int width);
QString trimmedField(const QByteArray& record, int from, int width);

// --- application ("GW81") and answer ("GW82") files ----------------------

// The sixteen data fields in the order of the list's columns 1..16.
enum Gw81Col {
    kRecKind, kSerial, kAppDate, kAppKind, kPayerBefore, kPayerAfter, kPayDay, kChargeKind,
    kBankBranch, kAccount, kRegNo, kTel, kRecvBranch, kResultCode, kStartDate, kHolder,
    kGw81Cols
};
struct Gw81Row {
    QByteArray raw;                              // the whole 160-byte record
    std::array<QString, kGw81Cols> cols;         // each trimmed
};
struct Gw81File {
    QByteArray header, trailer;                  // raw records, empty when missing
    QString code, giro, institution, date;       // header fields; institution trimmed
    QList<Gw81Row> rows;
    QStringList errors;
};
Gw81File readGw81(const QByteArray& file, const char* kind = "81");

// One answer data record from an application record: bytes 1-64, the day
// (the last two of napH), 67-123, the work year and napH, 132-160. napH must
// be four digits and workYear four digits (AppError 5 otherwise).
QByteArray answerRecord(const QByteArray& application, const QString& napH, const QString& workYear);
// Header: bytes 1-23, count, 32-65, the date of writing, 74-160.
QByteArray answerHeader(const QByteArray& header, int count, const QDate& written);
// Trailer: bytes 1-23, count, 32-103, 57 blanks.
QByteArray answerTrailer(const QByteArray& trailer, int count);
// Header, records and trailer; "GW81" becomes "GW82" in bytes 1-4 of each.
QByteArray answerFile(const QByteArray& header, const QList<QByteArray>& records,
                      const QByteArray& trailer);
// The application file's name with "GW81" as "GW82" and its last four
// characters the month and day of writing.
QString answerFileName(const QString& applicationName, const QDate& written);

// --- withdrawal request ("GW83") ----------------------------------------

struct Gw83Institution {
    QString name;         // at most 34 bytes
    QString bankBranch;   // exactly 7
    QString account;      // at most 15 bytes
    QString holder;       // at most 16 bytes
};
// One data row as the list holds it.
struct Gw83Item {
    QString payer;        // column 6, untrimmed
    QString bank;         // column 9; trimmed and cut to 3 characters
    QString account;      // column 10, untrimmed
    QString regNo;        // column 11; trimmed
    QString amount;       // column 17: whole won, digits
    QString tel;          // column 12; digits taken
};
struct Gw83Built {
    QByteArray bytes;     // header, data, trailer of 158 bytes, CR LF
    qint64 total = 0;
};
// A value that does not fit gives AppError 5 naming the field, and nothing
// is built.
Gw83Built buildGw83(const QString& giro, const Gw83Institution& inst, const QDate& processing,
                    const QString& memo, const QList<Gw83Item>& items);

struct Gw83Record {
    int seq = 0;
    QString payer, bank, account;   // trimmed
    QString regNo;                  // 13 bytes as cut
    QString memo;                   // trimmed
    QString amount;                 // 11 digits as cut
    qint64 amountValue = 0;
    QString tel1, tel2;             // 11 digits as cut
};
struct Gw83File {
    QString giro, institution, bankBranch, account, holder, processing;
    int count = 0;
    QString trailerGiro;
    int trailerCount1 = 0, trailerCount2 = 0;
    qint64 total = 0;
    bool hasHeader = false, hasTrailer = false;
    QList<Gw83Record> rows;
    QStringList errors;
};
Gw83File readGw83(const QByteArray& file);

// The desired payment date "MMdd" in the work year, minus two days; months and
// days out of range roll over. AppError 13 when a part is not a number.
QDate processingDate(const QString& workYear, const QString& napH);
// "GW8390" + giro + MMdd of the processing date.
QString requestFileName(const QString& giro, const QDate& processing);

// --- withdrawal result ("GW84", with "GW86" beside it) ---------------------

struct Gw84Record {
    QString payer;        // bytes 15-34 without the blank fill
    qint64 amount = 0;    // bytes 86-96
    QString billingDay;   // bytes 98-99 as they stand
};
struct Gw84File {
    QList<Gw84Record> rows;
    QStringList errors;
};
// A file with no header (an empty one) has that for its error.
Gw84File readGw84(const QByteArray& file);
// "GW8490"/"GW8690" + giro + month + day as typed.
QString resultFileName(const QString& giro, const QString& month, const QString& day);
QString secondResultFileName(const QString& giro, const QString& month, const QString& day);

// --- files ------------------------------------------------------------------

// The bytes of a file; AppError 75 naming it when it cannot be read.
QByteArray readFile(const QString& path);
// Writes through a temporary file beside path, renamed over it only when
// whole; AppError 75 when refused, and an existing file stays as it was.
void writeWhole(const QString& path, const QByteArray& bytes);
// The record errors for one box: the first ten lines and the count.
QString errorSummary(const QStringList& errors);

}  // namespace cms
