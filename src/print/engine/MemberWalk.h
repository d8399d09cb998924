#pragma once
// The walk of the list kinds over the grid's selection: selection position
// i becomes the member list's current record and gRsWork stands at the
// list's absolute position. The print hand-over holds gBusy, so the record
// screen is not refilled on each move.
#include "platform/dao/Dao.h"

#include <QString>
#include <QVector>

class PrintHost;

class MemberWalk {
public:
    explicit MemberWalk(PrintHost* host);
    long count() const { return selection_.size(); }
    // Makes selection position index (0-based) current; throws when it cannot.
    void moveTo(long index);
    // The current member's column as text; "" when missing or without a value.
    static QString text(const QString& column);
    // The same by the column's position.
    static QString text(int position);

private:
    PrintHost* host_;
    QVector<dao::Bookmark> selection_;
};
