#pragma once
// A member database file with the member table (43 columns, codeman last)
// and the dues table, for tests of the record form and the dues rows.
#include "platform/dao/Dao.h"

#include <QString>
#include <QVariantList>

namespace fixture {

inline QVector<dao::FieldDef> memberFields() {
    using dao::FieldDef;
    QVector<FieldDef> f;
    const auto text = [&](const QString& name, int size) { f << FieldDef::text(name, size); };
    text(QStringLiteral("일자"), 10);
    text(QStringLiteral("성명"), 50);
    text(QStringLiteral("직책"), 50);
    text(QStringLiteral("주소11"), 100);
    text(QStringLiteral("주소12"), 100);
    text(QStringLiteral("우편번호1"), 7);
    text(QStringLiteral("주소21"), 100);
    text(QStringLiteral("주소22"), 100);
    text(QStringLiteral("우편번호2"), 7);
    text(QStringLiteral("회사명"), 50);
    for (int i = 1; i <= 5; ++i) text(QStringLiteral("전화%1").arg(i), 20);
    text(QStringLiteral("홈페이지"), 100);
    text(QStringLiteral("이메일"), 100);
    text(QStringLiteral("비고1"), 50);
    text(QStringLiteral("비고2"), 50);
    text(QStringLiteral("그룹"), 50);
    for (int i = 1; i <= 11; ++i) text(QStringLiteral("참고%1").arg(i), 50);
    text(QStringLiteral("참고12"), 100);
    text(QStringLiteral("참고13"), 50);
    text(QStringLiteral("참고14"), 10);
    text(QStringLiteral("입력일시"), 10);
    text(QStringLiteral("인쇄추가"), 10);
    text(QStringLiteral("배달장소"), 10);
    f << FieldDef::memo(QStringLiteral("메모1")) << FieldDef::memo(QStringLiteral("메모2"));
    text(QStringLiteral("납입유무"), 10);
    text(QStringLiteral("분기구분"), 10);
    text(QStringLiteral("가입년월일"), 10);
    f << FieldDef::longInt(QStringLiteral("codeman"));
    return f;
}

// 회원명부 (index codeman) and 금액 (unique index PrimaryKey); withDeposit adds
// the optional deposit column 입금액.
inline void createMemberTables(dao::Database& db, bool withDeposit = false) {
    dao::TableDef members;
    members.name = QStringLiteral("회원명부");
    members.fields = memberFields();
    members.indexes = {{QStringLiteral("codeman"), {QStringLiteral("codeman")}, false, false}};
    db.Append(members);
    dao::TableDef dues;
    dues.name = QStringLiteral("금액");
    dues.fields = {dao::FieldDef::longInt(QStringLiteral("회원번호")), dao::FieldDef::longInt(QStringLiteral("년도")),
                   dao::FieldDef::longInt(QStringLiteral("월")), dao::FieldDef::longInt(QStringLiteral("금액")),
                   dao::FieldDef::longInt(QStringLiteral("납입여부")), dao::FieldDef::text(QStringLiteral("납입날짜"), 10)};
    if (withDeposit) dues.fields << dao::FieldDef::longInt(QStringLiteral("입금액"));
    dues.indexes = {{QStringLiteral("PrimaryKey"),
                     {QStringLiteral("회원번호"), QStringLiteral("년도"), QStringLiteral("월")}, true, true}};
    db.Append(dues);
}

inline void addDues(dao::Database& db, qint64 member, int year, int month, qint64 amount, int paid,
                    const QString& date = {}) {
    db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (?,?,?,?,?,?)"),
               {member, year, month, amount, paid, date});
}

inline qint64 dueRowCount(dao::Database& db, qint64 member) {
    return db.Scalar(QStringLiteral("SELECT count(*) FROM 금액 WHERE 회원번호 = ?"), {member}).toLongLong();
}

}  // namespace fixture
