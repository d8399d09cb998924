/*
 * Passes each move to the record set and emits Reposition only afterwards, so listeners find the
 * new row; a move that throws emits nothing.
 */
#include "shared/DataControl.h"

void DataControl::setRecordset(dao::Recordset rs) {
    Recordset = std::move(rs);
    // An empty set is not moved, but its listeners are still told.
    if (Recordset.RecordCount() > 0) Recordset.MoveFirst();
    emit Reposition();
}

void DataControl::setAbsolutePosition(int pos) {
    Recordset.setAbsolutePosition(pos);
    emit Reposition();
}

void DataControl::setBookmark(dao::Bookmark b) {
    Recordset.setBookmark(b);
    emit Reposition();
}

void DataControl::MoveFirst() {
    Recordset.MoveFirst();
    emit Reposition();
}

void DataControl::MoveLast() {
    Recordset.MoveLast();
    emit Reposition();
}

void DataControl::MoveNext() {
    Recordset.MoveNext();
    emit Reposition();
}

void DataControl::MovePrevious() {
    Recordset.MovePrevious();
    emit Reposition();
}
