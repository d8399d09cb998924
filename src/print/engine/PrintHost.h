#pragma once
// What the print engine and its renderers need of the main screen, which
// sits above them and implements this.
#include "platform/dao/Dao.h"
#include "shared/MemberState.h"

#include <QString>
#include <QVector>
#include <array>

// The record screen's current record as the settings windows' samples show it.
struct RecordSample {
    std::array<QString, 35> txtData;
    bool companyAddress = true;  // OptWhere(0) "회사"
    bool companyName = false;    // ChkAdd "상호인쇄"
};

class PrintHost {
public:
    virtual ~PrintHost() = default;
    // The rows selected in the member grid (DBGrid1's SelBookmarks).
    virtual long selectedCount() const = 0;
    // The grid's selected rows in selection order, and the list they mark.
    virtual QVector<dao::Bookmark> selection() const = 0;
    // Replaces the grid's selection (a print narrowing it to its targets).
    virtual void setSelection(const QVector<dao::Bookmark>& rows) = 0;
    virtual dao::Recordset& listRecordset() = 0;  // Data1's recordset
    // The list's absolute position, and a move there (the record shows).
    virtual int listPosition() const = 0;
    virtual void moveList(int position) = 0;
    // The list query as the refresh builds it, with its values.
    virtual SqlCond listQuery() const = 0;
    // "인쇄 여부에 관계없이 모두 선택" is ticked.
    virtual bool selectAllForPrint() const = 0;
    // The print button's Tag: the kept list position.
    virtual QString printTag() const = 0;
    virtual void setPrintTag(const QString& tag) = 0;
    // Hides or shows the grid and the content frame; hides the group list.
    virtual void showListViews(bool shown) = 0;
    virtual void hideGroupList() = 0;
    // Entry box i (0..19) is marked a telephone field (mnuTelField).
    virtual bool isTelField(int box) const = 0;
    // Member column k (0..33) is marked numeric (mnuSuField).
    virtual bool isNumberField(int k) const {
        (void)k;
        return false;
    }
    // Caption of member column k (Label1(k)), as the record screen shows it.
    virtual QString fieldCaption(int k) const = 0;
    // The record screen shows the company address group (txtData(3)).
    virtual bool companyGroupShown() const = 0;
    // The entry boxes and address choice of the record on screen.
    virtual RecordSample currentRecord() const { return {}; }
};
