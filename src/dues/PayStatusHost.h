#pragma once
// What the payer and non-payer searches and their workbooks need of the
// main screen: its member database and list, the list's stored conditions
// and order, the work year, and a few of its controls.
#include "dues/DuesSearch.h"
#include "platform/dao/Dao.h"

#include <QString>
#include <QVector>

class PayStatusHost {
public:
    virtual ~PayStatusHost() = default;
    virtual dao::Database& memberDb() = 0;                        // gDbMember
    virtual QVector<DuesSearch::Sql> listConditions() const = 0;  // gFindCond(0..9)
    virtual QString listOrder() const = 0;                        // sSort
    virtual QString workYear() const = 0;                         // tag of xDtJobYear
    virtual QString findAllTag() const = 0;                       // tag of xCmdAll
    virtual void setFindAllTag(const QString& tag) = 0;
    virtual void setCurrentSql(const DuesSearch::Sql& sql) = 0;   // gSql
    virtual dao::Recordset& listRecordset() = 0;                  // Data1's record set
    // Data1 takes a new record set and the record screen shows its current row.
    virtual void setListRecordset(dao::Recordset rs) = 0;
    virtual void clearDateSearchMark() = 0;                       // tag of xCmdSave
    virtual void selectAllForPrinting() = 0;                      // cmdAllSelect pressed
    virtual void refreshGrid() = 0;                               // DBGrid1.Refresh
    virtual void setBusy(bool on) = 0;                            // gBusy
    virtual void showListViews(bool shown) = 0;                   // DBGrid1 and xFrame
};
