#pragma once
// The giro electronic-payment file: a header, one data record per member who
// owes the month and a trailer, each 320 bytes of code page 949 with nothing
// between them. Amounts are worked out in exact decimals and rounded half to
// even only where a field is written.
#include "platform/dao/Dao.h"
#include "print/giro/GiroPrintCommand.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace GiroPayFile {

inline constexpr int kRecord = 320;

// What the file is made from besides the members.
struct Context {
    QString giroNo;         // txtOcr(0)
    QString institution;    // xTxtCompany
    QDate issueDate;        // xDtBalH
    QString dueDigits;      // the 8 digits of the due-date box
    int workYear = 0;
    int month = 0;          // 0..11
    QString rate;           // txtPersent, late fee in percent
    QString overRate;       // xTxtOver, after the due date in percent
    QStringList contents;   // the layout rows' 내용
    QString userId;         // gUserId
    QString dbName;         // gDbName
};

// The print button's four checks, then the due date's: 8 digits, after the issue date.
std::optional<GiroPrintCommand::Stop> checks(const GiroSettings& s, int layoutRows, const QDate& issueDate);

// The due date one month on (a day past the month's end carries on); for
// digits that are no date, the last day of the month after the written one.
QString laterDueDate(const QString& digits);

// Amount A and the surcharge S of one member, exact, rounded to whole won.
struct Amounts {
    qint64 amount = 0;      // A
    qint64 afterDue = 0;    // A + S
};
Amounts resolve(dao::Database& db, qint64 codeman, const Context& ctx);

QByteArray header(const Context& ctx);

// One member's data record. code: 참고14 (Null: error); name 성명, company 회사명.
QByteArray dataRecord(int sequence, const QVariant& code, const QString& name, const QString& company,
                      const Amounts& a, const Context& ctx);

QByteArray trailer(int count, qint64 total, qint64 totalAfterDue);

// The data records of the members (bookmarks of list, in that order) and the trailer.
QByteArray records(dao::Recordset& list, const QVector<dao::Bookmark>& members, dao::Database& db,
                   const Context& ctx);

}  // namespace GiroPayFile
