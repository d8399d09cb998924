#pragma once
// The data control over the main list: holds the list's record set and
// raises Reposition after every move made through it, also a move to the row
// that is already current, as the record form expects.
#include "platform/dao/Dao.h"

#include <QObject>
#include <QString>

class DataControl : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QString DatabaseName;  // the member file the list is read from
    dao::Recordset Recordset;

    // Binds a new record set, positioned on its first row.
    void setRecordset(dao::Recordset rs);

    int RecordCount() const { return Recordset.isOpen() ? Recordset.RecordCount() : 0; }
    int AbsolutePosition() const { return Recordset.isOpen() ? Recordset.AbsolutePosition() : -1; }
    void setAbsolutePosition(int pos);
    void setBookmark(dao::Bookmark b);
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

signals:
    void Reposition();
};
