/*
 * Builds the two inputs of an import inside a temporary home: a fresh database file filled through
 * short SQL helpers, and workbooks described as rows of column-to-text maps. A test fills DuesDb
 * first, turns heading and row helpers into a file with writeSheet, hands both to the code under
 * test and then reads the result back through DuesDb. Months count from 0 throughout, so January
 * is 0 and December is 11.
 */
#pragma once
// A member database with members and dues rows, and result sheets written
// as .xlsx, for the deposit import tests.
#include "TestSupport.h"
#include "XlsxFixture.h"
#include "members/MemberDb.h"
#include "platform/dao/Dao.h"

#include <QDir>
#include <QString>
#include <map>
#include <utility>

class DuesDb {
public:
    explicit DuesDb(const TempHome& home)
        : path_(home.file(QStringLiteral("데이타/Member.mdb"))) {
        // The folder has to exist before the file is created in it. The TempHome must outlive this
        // object, as the file lies inside it.
        QDir().mkpath(QFileInfo(path_).path());
        db = dao::Database::Create(path_);
        MemberDb::createTables(db);
    }

    // A member with its customer code; returns its codeman.
    qint64 member(qint64 codeman, const QString& code, const QString& note = {}) {
        db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, 참고14, 참고11, codeman) VALUES (?, ?, ?, ?)"),
                   {QStringLiteral("회원"), code, note, codeman});
        return codeman;
    }
    // Dues rows from (y, m) on, count months, unpaid unless paid.
    void months(qint64 c, int y, int m, int count, qint64 amount = 10000, bool paid = false) {
        for (int i = 0; i < count; ++i) {
            // Carries past December: y 2023, m 11 and i 1 give 12 / 12 = 1 and 12 % 12 = 0, so
            // January 2024.
            const int yy = y + (m + i) / 12, mm = (m + i) % 12;
            db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {c, yy, mm, amount, paid ? 1 : 0, paid ? QStringLiteral("2000.01.01") : QString()});
        }
    }
    // The paid months of a member as "yyyy/m=date".
    QStringList paid(qint64 c) {
        // Payments seeded by months() carry 2000.01.01 and are left out, so the list holds what an
        // import has marked. A paid row with a null date drops out too.
        QStringList out;
        for (dao::Recordset rs = db.OpenRecordset(
                 QStringLiteral("SELECT 년도, 월, 납입날짜 FROM 금액 WHERE 회원번호 = ? AND 납입여부 = 1 "
                                "AND 납입날짜 <> '2000.01.01' ORDER BY 년도, 월"),
                 dao::RecordsetType::Snapshot, {c});
             !rs.isEOF(); rs.MoveNext())
            out << QStringLiteral("%1/%2=%3").arg(rs.Value(0).toInt()).arg(rs.Value(1).toInt()).arg(rs.Value(2).toString());
        return out;
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return db.Scalar(sql, params); }

    dao::Database db;

private:
    QString path_;
};

// Column letters of the sheets.
enum Col { A = 1, B = 2, C = 3, D = 4, F = 6, G = 7, I = 9, O = 15, Q = 17, R = 18, AA = 27 };

// Sheets with their heading and rows of (column, text) cells.
using Cells = std::map<int, QString>;

inline QString writeSheet(const TempHome& home, const QString& name, const std::vector<Cells>& rows) {
    const QString path = home.file(name);
    QDir().mkpath(QFileInfo(path).path());
    XlsxFixture x(path);
    // Index 0 becomes sheet row 1, the heading; an empty map writes no cell but keeps its row
    // number.
    for (size_t r = 0; r < rows.size(); ++r)
        for (const auto& [col, text] : rows[r]) x.text(int(r) + 1, col, text);
    return path;
}

inline Cells cmsHeading() { return {{B, "구분"}, {C, "출금일"}, {O, "금액"}, {Q, "결과"}, {R, "고객번호"}}; }
inline Cells bankHeading() { return {{A, "거래일시"}, {B, "입금액"}, {D, "적요"}}; }
inline Cells autoHeading() { return {{A, "번호"}, {B, "상호"}, {G, "금액"}, {I, "결과"}, {O, "일자"}, {AA, "고객"}}; }

inline Cells cmsRow(const QString& code, const QString& date, const QString& amount,
                    const QString& result = QStringLiteral("출금성공"), const QString& note = {}) {
    Cells c{{B, "CMS"}, {C, date}, {O, amount}, {Q, result}, {R, code}};
    // Without a note the F cell is absent, not empty.
    if (!note.isEmpty()) c[F] = note;
    return c;
}
inline Cells bankRow(const QString& code, const QString& dateTime, const QString& amount) {
    return {{A, dateTime}, {B, amount}, {D, code}};
}
inline Cells autoRow(const QString& code, const QString& date, const QString& amount,
                     const QString& result = QStringLiteral("Y-출금완료")) {
    return {{A, "1"}, {B, "회원"}, {G, amount}, {I, result}, {O, date}, {AA, code}};
}
