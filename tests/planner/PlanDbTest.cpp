#include "planner/PlanDb.h"

#include "PlanFixture.h"
#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray locationBytes(const QString& folder, const QString& name) {
    return Cp949::encode(folder + QStringLiteral("\r\n") + name + QStringLiteral("\r\n"));
}

QString defaultFolder(const TempHome& home) { return home.file(QStringLiteral("스케쥴")) + u'/'; }

TEST(PlanDb, FirstUseMakesTheFolderTheDatabaseAndTheLocationFile) {
    TempHome home;
    QString path, name;
    PlanDb::DefDbName(path, name);
    EXPECT_EQ(path, defaultFolder(home));
    EXPECT_EQ(name, QStringLiteral("Plan60.mdb"));
    ASSERT_TRUE(QFile::exists(plan::defaultDb(home)));
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("Plan60c.mdb"))));
    EXPECT_EQ(home.read(QStringLiteral("옵션/PlanFile.opt")), locationBytes(defaultFolder(home), name));
    dao::Database db = dao::Database::Open(path + name);
    const auto def = db.GetTableDef(QStringLiteral("plan"));
    ASSERT_TRUE(def);
    QStringList names;
    for (const auto& f : def->fields) names << f.name;
    EXPECT_EQ(names.join(u','), QStringLiteral("plandate,plancontent,plantime,planremark,planend,datetime"));
    db.Execute(QStringLiteral("INSERT INTO plan VALUES ('', '', '', '', '', '')"));
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM plan WHERE plancontent = ''")).toInt(), 1);
}

TEST(PlanDb, AMissingLocationFileIsWrittenAndTheDatabaseKept) {
    TempHome home;
    plan::seed(home, {plan::row("2024.03.05", "회의")});
    QFile::remove(home.file(QStringLiteral("옵션/PlanFile.opt")));
    QString path, name;
    PlanDb::DefDbName(path, name);
    EXPECT_EQ(path + name, plan::defaultDb(home));
    EXPECT_EQ(home.read(QStringLiteral("옵션/PlanFile.opt")), locationBytes(defaultFolder(home), name));
    EXPECT_EQ(plan::stored(home), QStringList{QStringLiteral("2024.03.05|회의|||")});
}

TEST(PlanDb, ALocationNamingAMissingFileFallsBackAndIsLeftAlone) {
    TempHome home;
    plan::seed(home, {});
    const QByteArray elsewhere = locationBytes(home.file(QStringLiteral("gone")) + u'/', QStringLiteral("Old.mdb"));
    home.write(QStringLiteral("옵션/PlanFile.opt"), elsewhere);
    QFile::remove(plan::defaultDb(home));
    QString path, name;
    PlanDb::DefDbName(path, name);
    EXPECT_EQ(path + name, plan::defaultDb(home));
    EXPECT_TRUE(QFile::exists(plan::defaultDb(home))) << "made again from the template";
    EXPECT_EQ(home.read(QStringLiteral("옵션/PlanFile.opt")), elsewhere);
}

TEST(PlanDb, ADatabaseKeptElsewhereIsNotForgottenWhenTheDefaultFolderIsMissing) {
    TempHome home;
    QDir().mkpath(home.file(QStringLiteral("공유")));
    PlanDb::copyTemplate(home.file(QStringLiteral("공유/Mine.mdb")));
    const QByteArray location = locationBytes(home.file(QStringLiteral("공유")) + u'/', QStringLiteral("Mine.mdb"));
    home.write(QStringLiteral("옵션/PlanFile.opt"), location);
    QString path, name;
    PlanDb::DefDbName(path, name);
    EXPECT_EQ(path + name, home.file(QStringLiteral("공유/Mine.mdb")));
    EXPECT_TRUE(QFile::exists(plan::defaultDb(home))) << "the default folder still gets its database";
    EXPECT_EQ(home.read(QStringLiteral("옵션/PlanFile.opt")), location);
}

TEST(PlanDb, AShortLocationFileIsReportedAndTheDefaultsServe) {
    TempHome home;
    plan::seed(home, {});
    home.write(QStringLiteral("옵션/PlanFile.opt"), Cp949::encode(home.file(QStringLiteral("x")) + QStringLiteral("/\r\n")));
    ScriptedUi ui;
    QString path, name;
    PlanDb::DefDbName(path, name);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("파일의 끝을 지나서 읽으려고 했습니다: ") +
                                      QDir::toNativeSeparators(home.file(QStringLiteral("옵션/PlanFile.opt")))});
    EXPECT_EQ(path + name, plan::defaultDb(home));
    const QByteArray log = home.read(QStringLiteral("Log/") + sys::today().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"));
    EXPECT_TRUE(log.contains("frmPlan\tDefDbName\t62")) << log.constData();
}

TEST(PlanDb, TheMonthListIsNewestFirstWithTheEmptyMonthLast) {
    TempHome home;
    plan::seed(home, {plan::row("2024.03.05", "a"), plan::row("", "b"), plan::row("2024.11.01", "c"),
                      plan::row("2024.03.09", "d"), plan::row("2023.12.31", "e")});
    dao::Database db = dao::Database::Open(plan::defaultDb(home));
    dao::Recordset rs = db.OpenRecordset(PlanDb::monthListQuery());
    QStringList months;
    for (; !rs.isEOF(); rs.MoveNext()) months << rs.Value(QStringLiteral("Yearmonth")).toString();
    EXPECT_EQ(months, (QStringList{"2024.11", "2024.03", "2023.12", ""}));
}

TEST(PlanDb, MonthViewsOrderAsTheirOriginAndASearchNarrowsThemAndTheDelete) {
    TempHome home;
    plan::seed(home, {plan::row("2024.03.05", "회의 B", "15:00", "2024.03.01 10:00:02"),
                      plan::row("2024.03.05", "회의 A", "09:00", "2024.03.01 10:00:03"),
                      plan::row("2024.03.01", "점심", "12:00", "2024.03.01 10:00:01"),
                      plan::row("2024.04.01", "회의 C")});
    dao::Database db = dao::Database::Open(plan::defaultDb(home));
    auto contents = [&](const SqlCond& q) {
        dao::Recordset rs = db.OpenRecordset(q.text, dao::RecordsetType::Dynaset, q.values);
        QStringList out;
        for (; !rs.isEOF(); rs.MoveNext()) out << rs.Value(1).toString();
        return out.join(u',');
    };
    const SqlCond all{QStringLiteral(" Where "), {}};
    EXPECT_EQ(contents(PlanDb::monthOfDateQuery(all, QStringLiteral("2024.03.20"))), QStringLiteral("점심,회의 B,회의 A"));
    EXPECT_EQ(contents(PlanDb::monthFromListQuery(all, QStringLiteral("2024.03"))), QStringLiteral("점심,회의 A,회의 B"));
    EXPECT_EQ(contents(PlanDb::monthFromListQuery(all, QStringLiteral("2024.0'3"))), QString()) << "a quote is a value";
    const SqlCond search{QStringLiteral(" where (plancontent = ?)  and "), {QStringLiteral("점심")}};
    EXPECT_EQ(contents(PlanDb::monthOfDateQuery(search, QStringLiteral("2024.03.01"))), QStringLiteral("점심"));
    const SqlCond del = PlanDb::deleteMonthStatement(search, QStringLiteral("2024.03"));
    EXPECT_EQ(db.Execute(del.text, del.values), 1);
    EXPECT_EQ(contents(PlanDb::monthFromListQuery(all, QStringLiteral("2024.03"))), QStringLiteral("회의 A,회의 B"));
}

TEST(PlanDb, TheStampHasItsFixedForm) {
    EXPECT_EQ(PlanDb::stamp(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), QStringLiteral("2024.03.05 14:07:09"));
}

}  // namespace
