#pragma once
// The main screen's Excel button and the workbooks it writes itself: the
// address-choice panel of the 늘봄 organisations with the address list and
// the full list, and the yearly payment histories after a payment-date
// search. The list road opens the column order window (xFrmHangSet.h).
#include "transfer/reports/ListExportHost.h"

class ExcelButtonHost : public virtual ReportHost {
public:
    virtual QVector<dao::Bookmark> selectedRows() const = 0;  // DBGrid1's SelBookmarks
    virtual bool panelShown() const = 0;         // xFrameJK
    virtual void showPanel(bool shown) = 0;
    virtual bool panelOption(int index) const = 0;  // xOptJK(index) is set
    virtual bool dateSearchMode() const = 0;     // the tag of xCmdSave is not empty
};

namespace ExcelButton {

// listRoad is the same screen as the column order window sees it.
void xCmdExcel_Click(ExcelButtonHost& host, ListExportHost& listRoad);

// The address list of the grid selection; option 0 by 배달장소, 1 the
// company address, anything else the home address.
void psExcelOutJK(ExcelButtonHost& host, int option);
// The full list, or in the payment-date search mode the history per listed row.
void psExcelOut(ExcelButtonHost& host);
// The history per paid month that the search kept in rsDateFind.
void psExcelOut2(ExcelButtonHost& host);

}  // namespace ExcelButton
