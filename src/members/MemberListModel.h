#pragma once
// The member grid's model: the columns the grid was given, over the list's
// record set, read on demand.
#include "shared/RecordsetModel.h"

class MemberListModel : public RecordsetModel {
    Q_OBJECT
public:
    using RecordsetModel::RecordsetModel;

    // Binds the column at position to another field under another caption.
    void setGridColumn(int position, int field, const QString& caption);
};
