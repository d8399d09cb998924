#pragma once
// A member database of a few members with dues rows, for the payer and
// non-payer searches.
#include "members/MemberDb.h"
#include "platform/dao/Dao.h"

#include <QString>
#include <QVector>

namespace duesfx {

inline QString u(const char* s) { return QString::fromUtf8(s); }

struct Member {
    qint64 codeman;
    const char* name;
    const char* group = "1";
    const char* excluded = "0";  // 입력일시
};

struct Due {
    qint64 codeman;
    int year;
    int month0;
    qint64 amount;
    int paid;
    const char* date = "";
};

inline void add(dao::Database& db, const Member& m) {
    db.Execute(u("INSERT INTO 회원명부 (성명, 그룹, 입력일시, 회사명, 전화5, 참고14, codeman) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {u(m.name), u(m.group), u(m.excluded), u(m.name) + u("상사"), u("010-") + QString::number(m.codeman),
                QString::number(m.codeman - 999000), m.codeman});
}

inline void add(dao::Database& db, const Due& d) {
    db.Execute(u("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (?, ?, ?, ?, ?, ?)"),
               {d.codeman, d.year, d.month0, d.amount, d.paid, u(d.date)});
}

// Work year 2024. Members and their rows:
//   1000 가: Jan 2024 unpaid 10000, Apr 2024 unpaid 5000          (group 1)
//   1001 나: Jan 2024 paid 10000 on 2024.01.05                    (group 2)
//   1002 다: Jan 2024 unpaid but amount 0                          (group 1)
//   1003 라: no row at all                                          (group 1)
//   1004 마: Dec 2023 unpaid 7000, Jan 2024 paid 3000 on 2024.01.20 (group 2, excluded from printing)
//   1005 바: Mar 2024 unpaid 2000                                   (group 1)
inline dao::Database make(const QString& path) {
    MemberDb::copyTemplateTo(path);
    dao::Database db = dao::Database::Open(path);
    const Member members[] = {{1000, "가"}, {1001, "나", "2"}, {1002, "다"}, {1003, "라"},
                              {1004, "마", "2", "1"}, {1005, "바"}};
    for (const Member& m : members) add(db, Member{m.codeman + 999000, m.name, m.group, m.excluded});
    const Due dues[] = {{1000, 2024, 0, 10000, 0}, {1000, 2024, 3, 5000, 0}, {1001, 2024, 0, 10000, 1, "2024.01.05"},
                        {1002, 2024, 0, 0, 0},     {1004, 2023, 11, 7000, 0}, {1004, 2024, 0, 3000, 1, "2024.01.20"},
                        {1005, 2024, 2, 2000, 0}};
    for (const Due& d : dues) add(db, Due{d.codeman + 999000, d.year, d.month0, d.amount, d.paid, d.date});
    return db;
}

// The names of a record set's rows, in its order, from its first row.
inline QStringList names(dao::Recordset& rs) {
    QStringList out;
    if (rs.RecordCount() == 0) return out;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) out << rs.Value(u("성명")).toString();
    return out;
}

}  // namespace duesfx
