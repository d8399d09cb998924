#pragma once
// What the payer and non-payer searches and their workbooks need of the
// main screen: its member database and list, the list's stored conditions
// and order, the work year, and a few of its controls; the list, the busy
// flag and the list views as every report sees them.
#include "dues/DuesSearch.h"
#include "platform/dao/Dao.h"
#include "shared/ReportWorkbook.h"

#include <QString>
#include <QVector>

class PayStatusHost : public virtual ReportHost {
public:
    virtual dao::Database& memberDb() = 0;                        // gDbMember
    virtual QVector<DuesSearch::Sql> listConditions() const = 0;  // gFindCond(0..9)
    virtual QString listOrder() const = 0;                        // sSort
    virtual QString findAllTag() const = 0;                       // tag of xCmdAll
    virtual void setFindAllTag(const QString& tag) = 0;
    virtual void setCurrentSql(const DuesSearch::Sql& sql) = 0;   // gSql
    // Data1 takes a new record set and the record screen shows its current row.
    virtual void setListRecordset(dao::Recordset rs) = 0;
    virtual void clearDateSearchMark() = 0;                       // tag of xCmdSave
    virtual void selectAllForPrinting() = 0;                      // cmdAllSelect pressed
    virtual void refreshGrid() = 0;                               // DBGrid1.Refresh
};
