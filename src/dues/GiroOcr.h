#pragma once
// Booking the payments of a giro OCR result file into the member databases
// of the data folder that belong to the file's giro account: the paid month
// of each matched member, and with the arrears item on, the older unpaid
// months that an excess covers. No window: the handler of the dues tab
// chooses the file and shows what comes back.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace GiroOcr {

// How the fixed accounts and organisations read their files.
struct Rules {
    bool headerDate = false;     // the payment date is the header's, not the record's
    bool formattedCode = false;  // customer codes are written "00-00000-000"
    bool oldestFirst = false;    // arrears settle the oldest month of a year first
    bool otherLayout = false;    // year, month, customer number at 59-62, 63-64, 65-70

    static Rules of(const QString& userId, const QString& organisation);
};

struct Job {
    QString filePath;    // the chosen file
    QString dataFolder;  // the folder of the open member database
    QDate today;
    QString userId;
    QString organisation;
    bool arrears = false;  // the arrears item
};

struct Result {
    // The file is recorded as booked in every database of its giro account:
    // nothing was done.
    bool alreadyBooked = false;
    // The file is no giro result file (empty, plain text, no header):
    // nothing was read, booked or written.
    bool notResultFile = false;
    // Databases that hold the file as booked already and were left out.
    QStringList skipped;
    int databasesProcessed = 0;  // databases of the file's giro account
    int examined = 0;            // data records, once per database processed
    int booked = 0;
    int failed = 0;              // records whose bookings were undone after an error
    QVector<qint64> notFound;    // customer numbers that matched no member, first appearance first
    QVector<qint64> completed;   // one entry per record and database booked or matched
    QStringList reportLines;     // the booked records and totals, per database
    QString lastDate;            // "yyyy.MM.dd" of the header once a member matched, else ""
};

// The name check: the file's name (not its folder) holds "GR15" in any letter case.
bool isGiroFileName(const QString& fileName);

// The whole booking; errors of one database or one record are logged and
// leave the rest going.
Result book(const Job& job);

// "<n>건 중 <m>건 입금체크 하였습니다(<path>)", and the failed count on a line of its own.
QString summaryText(const Result& r, const QString& path);
// The databases passed over as already booked, "" when none was.
QString skippedMessage(const Result& r);
// "오류알림 1 2 ,(해당코드없음)" + CR LF, or "" when nothing is due (empty or "0" alone).
QString notFoundMessage(const QVector<qint64>& notFound);
// <folder><date>입금결과파일.txt; folder ends with its separator. A date
// that is not eight digits ("yyyy.MM.dd") is left out.
QString reportPath(const QString& folder, const QString& lastDate);
// The report's lines, each written with CR LF.
QStringList reportText(const Result& r);
// Writes the report in code page 949; AppError 76 when the folder is not
// an existing absolute folder, 75 when the file cannot be written.
void writeReport(const QString& path, const Result& r);

// The table a member database keeps the files booked into it in.
inline const char* const kBookedTable = "지로입금파일";

}  // namespace GiroOcr
