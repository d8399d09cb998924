#pragma once
// What the list export needs of the main screen beyond a report: its list
// columns, the grid selection, the print selection, the sort clause and the
// member template.
#include "shared/ReportWorkbook.h"

#include <QStringList>
#include <QVector>

class ListExportHost : public virtual ReportHost {
public:
    virtual QStringList listColumnEntries() const = 0;    // the entries of xCboItem(0)
    virtual int listColumnChoice(int column) const = 0;   // the index chosen in xCboItem(0) or (1)
    virtual QString listOrder() const = 0;                // sSort
    virtual QVector<dao::Bookmark> selectedRows() const = 0;  // DBGrid1's SelBookmarks
    virtual void buildPrintSelection() = 0;               // BuildPrintSelection
    virtual void setHangSetTag(const QString& tag) = 0;   // tag of xCmdHangSet
    virtual void copyMemberTemplate(const QString& path) = 0;  // a new file from MemberC.mdb
};
