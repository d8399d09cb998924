#pragma once
// GR15 files built from the record layout, and member databases to book them into.
#include "members/MemberDb.h"
#include "platform/dao/Dao.h"
#include "platform/text/Cp949.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QVector>

namespace giro {

// One 120-byte record of blanks with fields put at 1-based byte positions.
class Record {
public:
    Record() : bytes_(120, ' ') {}
    Record& put(int pos, const QByteArray& text) {
        bytes_.replace(pos - 1, text.size(), text);
        bytes_.truncate(120);
        return *this;
    }
    Record& put(int pos, const QString& text) { return put(pos, Cp949::encode(text)); }
    Record& put(int pos, const char* text) { return put(pos, QByteArray(text)); }
    QByteArray bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

inline QByteArray digits(qint64 n, int width) { return QByteArray::number(n).rightJustified(width, '0'); }

inline Record header(const char* account = "1234567", const char* date = "20240110") {
    return Record().put(1, "GR15").put(5, account).put(18, date);
}

struct Pay {
    qint64 customer;
    int year;
    int month;  // 1..12 as written; 0 for "00"
    qint64 amount;
    const char* date = "20240105";
};

inline Record data(const Pay& p) {
    return Record().put(10, p.date).put(52, digits(p.customer, 13)).put(65, digits(p.year, 4))
        .put(69, digits(p.month, 2)).put(74, digits(p.amount, 11));
}

// Records joined at a stride of 121: one LF after each.
inline QByteArray file(const QVector<Record>& records) {
    QByteArray out;
    for (const Record& r : records) out += r.bytes() + '\n';
    return out;
}

inline QByteArray file(const QVector<Pay>& pays, const char* account = "1234567") {
    QVector<Record> rs{header(account)};
    for (const Pay& p : pays) rs << data(p);
    rs << Record().put(1, "T");
    return file(rs);
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// A member database copied from the template, its giro number stored.
inline dao::Database memberDb(const QString& path, const QVariant& giroNo = QStringLiteral("1234567")) {
    MemberDb::copyTemplateTo(path);
    dao::Database db = dao::Database::Open(path);
    if (giroNo.isValid()) db.Execute(QStringLiteral("INSERT INTO viriAdd (ViriNo) VALUES (?)"), {giroNo});
    return db;
}

inline void member(dao::Database& db, qint64 codeman, const QVariant& code) {
    db.Execute(QStringLiteral("INSERT INTO 회원명부 (참고14, codeman) VALUES (?, ?)"), {code, codeman});
}

inline void due(dao::Database& db, qint64 codeman, int year, int month0, qint64 amount, int paid = 0) {
    db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (?, ?, ?, ?, ?, '')"),
               {codeman, year, month0, amount, paid});
}

// "y/m" of each paid month of a member (month 0-based), in year and month order.
inline QStringList paidMonths(dao::Database& db, qint64 codeman) {
    QStringList out;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT 년도, 월 FROM 금액 WHERE 회원번호 = ? AND 납입여부 = 1 ORDER BY 년도, 월"),
        dao::RecordsetType::Snapshot, {codeman});
    for (; !rs.isEOF(); rs.MoveNext()) out << rs.Value(0).toString() + u'/' + rs.Value(1).toString();
    return out;
}

}  // namespace giro
