/*
 * Finds, creates and queries the planner's database. DefDbName settles the folder and file name
 * from defaults or from the location file, and copies the template into place when no database is
 * there. The query builders at the end return SQL text whose bound values travel beside it in a
 * SqlCond; they open nothing themselves. Errors thrown by the helpers are caught step by step in
 * DefDbName, so one failure does not stop the rest.
 */
#include "planner/PlanDb.h"

#include "shared/DbTemplate.h"
#include "shared/ErrLog.h"
#include "shared/SettingsFile.h"
#include "platform/sys/Sys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PlanDb {
namespace {

const SettingsLayout& locationLayout() {
    static const SettingsLayout layout = {{"PlanPath", "", WholeLine}, {"PlanName", "", WholeLine}};
    return layout;
}

// Plain concatenation: folder must already end in a separator, as defaultFolder() makes sure for
// the default one.
QString joined(const QString& folder, const QString& name) { return folder + name; }

// One step of DefDbName: a failure is logged and shown, and the next step runs.
template <class F>
void step(F&& body) {
    trap("frmPlan", "DefDbName", std::forward<F>(body));
}

// The month is appended after the prefix's values because "?" marks are filled in order. A period
// search gives the values from, to, month for its three marks.
SqlCond withPrefix(const QString& head, const SqlCond& wherePrefix, const QString& tail, const QString& month) {
    SqlCond q{head + wherePrefix.text + tail, wherePrefix.values};
    q.values << month;
    return q;
}

}  // namespace

// Field order matters: the planner form reads and writes by number, 0 to 3 for the text boxes, 4
// for planend, 5 for the stamp.
dao::TableDef planTable() {
    dao::TableDef t;
    t.name = QStringLiteral("plan");
    for (const char* name : {"plandate", "plancontent", "plantime", "planremark", "planend", "datetime"})
        t.fields << dao::FieldDef::text(QString::fromUtf8(name), 255);
    return t;
}

QString templatePath() { return QDir(sys::programFolder()).filePath(QStringLiteral("Plan60c.mdb")); }

void ensureTemplate() {
    ensureTemplateFile(templatePath(), [](dao::Database& db) { db.Append(planTable()); });
}

// An existing file is left alone and counts as success. A missing target folder raises 76 and a
// failed copy 75, both with the path in native form.
void copyTemplate(const QString& path) {
    if (QFileInfo::exists(path)) return;
    ensureTemplate();
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) throw vbError(76, QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    if (!QFile::copy(templatePath(), path)) throw vbError(75, QDir::toNativeSeparators(path));
}

QString locationFile() { return QDir(sys::programFolder()).filePath(QStringLiteral("옵션/PlanFile.opt")); }

QString defaultFolder() { return QDir(sys::programFolder()).filePath(QStringLiteral("스케쥴")) + u'/'; }

void PlanDirnameSave(const QString& planPath, const QString& planName) {
    logAndRethrow("frmPlan", "PlanDirnameSave", [&] {
        SettingsValues v(locationLayout());
        v.set("PlanPath", planPath);
        v.set("PlanName", planName);
        QDir().mkpath(QFileInfo(locationFile()).absolutePath());
        SettingsFile::save(locationFile(), locationLayout(), v);
    });
}

void DefDbName(QString& planPath, QString& planName) {
    planPath = defaultFolder();
    planName = kDefaultName;

    // A missing folder gets a fresh database; a location file that names
    // another place (a share, say) is kept and read below, so its entries
    // are not forgotten.
    if (!QFileInfo(planPath).isDir()) {
        step([&] {
            if (!QDir().mkpath(planPath)) throw vbError(75, QDir::toNativeSeparators(planPath));
        });
        step([&] { copyTemplate(joined(planPath, planName)); });
    }

    if (!SettingsFile::exists(locationFile())) {
        step([&] { PlanDirnameSave(planPath, planName); });
        step([&] { copyTemplate(joined(planPath, planName)); });
        return;
    }

    SettingsValues v(locationLayout());
    // Stays 0 unless the read reports lines. One line gives a folder but no name: planPath is
    // taken from the file, error 62 is shown, and planName keeps its default.
    int lines = 0;
    step([&] { SettingsFile::read(locationFile(), locationLayout(), v, &lines); });
    if (lines >= 1) planPath = v.text("PlanPath");
    step([&] {
        if (lines < 2) throw vbError(62, QDir::toNativeSeparators(locationFile()));
        planName = v.text("PlanName");
    });
    if (QFileInfo(joined(planPath, planName)).isFile()) return;

    // The place named in the location file holds no database, so this run uses the default one.
    // The location file itself is not rewritten.
    planPath = defaultFolder();
    planName = kDefaultName;
    if (QFileInfo(joined(planPath, planName)).isFile()) return;
    step([&] { copyTemplate(joined(planPath, planName)); });
}

// Fixed-width parts from year down to second, so that sorting the stamps as text sorts them by
// time.
QString stamp(const QDateTime& at) { return at.toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")); }

QString monthListQuery() {
    return QStringLiteral(
        "select distinct left(plandate, 7) as YearMonth from [plan] order by left(plandate, 7) desc");
}

QString allRowsQuery() { return QStringLiteral("Select * from [plan]"); }

SqlCond monthOfDateQuery(const SqlCond& wherePrefix, const QString& lastDate) {
    return withPrefix(QStringLiteral("Select * from [plan] "), wherePrefix,
                      QStringLiteral(" left([plandate], 7) = ? order by planDate Asc, datetime Asc"),
                      monthOf(lastDate));
}

SqlCond monthFromListQuery(const SqlCond& wherePrefix, const QString& month) {
    return withPrefix(QStringLiteral("Select * from [plan] "), wherePrefix,
                      QStringLiteral(" left([plandate], 7) = ? order by planDate Asc, plantime, datetime Asc"),
                      month);
}

// With a search in force the prefix carries its conditions, so just the matching rows of that
// month are deleted.
SqlCond deleteMonthStatement(const SqlCond& wherePrefix, const QString& month) {
    return withPrefix(QStringLiteral("DELETE FROM [plan] "), wherePrefix,
                      QStringLiteral(" left(plandate, 7) = ? "), month);
}

}  // namespace PlanDb
