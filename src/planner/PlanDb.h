#pragma once
// The schedule database: where it lives, its template, the table plan and
// the texts the planner runs on it.
#include "platform/dao/Dao.h"
#include "shared/SqlCond.h"

#include <QDateTime>
#include <QString>

namespace PlanDb {

// plan: plandate, plancontent, plantime, planremark, planend, datetime.
inline constexpr int kColumns = 6;
inline constexpr int kShownColumns = 5;  // datetime is never shown
dao::TableDef planTable();

// <program folder>/Plan60c.mdb, made from planTable() when it is missing.
QString templatePath();
void ensureTemplate();
// Copies the template to path (its folder must exist); never over a file.
void copyTemplate(const QString& path);

// 옵션/PlanFile.opt: the folder (ending in a separator) and the file name.
QString locationFile();
QString defaultFolder();  // <program folder>/스케쥴/
inline const QString kDefaultName = QStringLiteral("Plan60.mdb");
void PlanDirnameSave(const QString& planPath, const QString& planName);

// Sets planPath and planName, making the folder, the location file and the
// database where they are missing. A failing step is logged, shown, and
// the next one runs.
void DefDbName(QString& planPath, QString& planName);

// The month key of a date text: its first seven characters.
inline QString monthOf(const QString& date) { return date.left(7); }
// The creation stamp "yyyy.MM.dd HH:mm:ss".
QString stamp(const QDateTime& at);

// The month list, newest first, the empty month last; read as "Yearmonth".
QString monthListQuery();
QString allRowsQuery();
// The month of the remembered date, ordered by date and stamp; the month
// picked in the list, ordered by date, time and stamp; and the delete of a
// month. wherePrefix is " Where " or a search's conditions + " and ".
SqlCond monthOfDateQuery(const SqlCond& wherePrefix, const QString& lastDate);
SqlCond monthFromListQuery(const SqlCond& wherePrefix, const QString& month);
SqlCond deleteMonthStatement(const SqlCond& wherePrefix, const QString& month);

}  // namespace PlanDb
