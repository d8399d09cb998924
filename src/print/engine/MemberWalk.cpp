/*
 * Steps through the members selected in the host and reads the working row's columns as text. The
 * selection is taken once, at construction; moveTo must come before text, which reads whatever row
 * gRsWork stands on.
 */
#include "print/engine/MemberWalk.h"

#include "print/engine/PrintHost.h"
#include "shared/MemberState.h"
#include "platform/AppError.h"

MemberWalk::MemberWalk(PrintHost* host) : host_(host) {
    if (host_) selection_ = host_->selection();
}

void MemberWalk::moveTo(long index) {
    if (!host_ || index < 0 || index >= selection_.size())
        throw AppError(3021, QStringLiteral("No current record."));
    dao::Recordset& list = host_->listRecordset();
    list.setBookmark(selection_.at(index));  // at(): the walk shares the host's list, which [] would copy
    // The working rows are matched by position, not by key, so both recordsets must hold the
    // members in the same order.
    if (gRsWork && gRsWork != &list) gRsWork->setAbsolutePosition(list.AbsolutePosition());
}

QString MemberWalk::text(const QString& column) { return gRsWork ? text(gRsWork->FieldIndex(column)) : QString(); }

QString MemberWalk::text(int position) {
    // A missing recordset, an unknown column and a null value all read as empty text.
    if (!gRsWork || position < 0 || position >= gRsWork->FieldCount()) return {};
    const QVariant v = gRsWork->Value(position);
    return v.isNull() ? QString() : v.toString();
}
