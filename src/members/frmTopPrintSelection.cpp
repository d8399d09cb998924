// The print selection: the members chosen in the grid copied into the
// per-user print work table, which the print road and the list export read.
#include "members/frmTop.h"

#include "members/MemberList.h"
#include "members/PrintFlags.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/AppTitle.h"
#include "shared/ListPositions.h"
#include "shared/PassOver.h"
#include "shared/Workspace.h"

#include <QAction>

void frmTop::BuildPrintSelection() {
    const QString idx = gWorkIdxTable.trimmed();
    const QString work = gWorkTable.trimmed();
    dao::Recordset& list = Data1->Recordset;
    // Every step runs on when one before it failed.
    passOver([&] {
        // The record numbers of the list's current condition, sid set on the chosen ones below.
        dao::Transaction t(gDbWork);
        gDbWork.Execute(QStringLiteral("DELETE FROM ") + idx);
        SqlCond q = memberListQuery(gFindCond, QString());
        q.text.replace(0, QStringLiteral("Select * ").size(), QStringLiteral("Select codeman "));
        const QString insert = QStringLiteral("INSERT OR IGNORE INTO %1 (sid, codeman) VALUES ('', ?)").arg(idx);
        gDbMember.ForEachRow(q.text, q.values, [&](const QVariantList& row) {
            if (!row.value(0).isNull()) gDbWork.Execute(insert, {row.value(0)});
        });
        t.commit();
    });
    passOver([&] {
        dao::Transaction t(gDbWork);
        gDbWork.Execute(QStringLiteral("DELETE FROM ") + work);
        const std::optional<dao::TableDef> into = gDbWork.GetTableDef(Gm::workTableName(gUserId));
        if (!into) dao::raise(dao::err::NoSuchTable, work);
        const int columns = int(std::min(list.FieldDefs().size(), into->fields.size()));
        QStringList cols, marks;
        for (int i = 0; i < columns; ++i) {
            cols << dao::quoteName(into->fields[i].name);
            marks << QStringLiteral("?");
        }
        const QString insert =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(work, cols.join(u','), marks.join(u','));
        const QString mark = QStringLiteral("UPDATE %1 SET sid = ? WHERE codeman = ?").arg(idx);
        const int codemanAt = list.FieldIndex(QStringLiteral("codeman"));
        const int exclusionAt = list.FieldIndex(QStringLiteral("입력일시"));
        const bool everyone = mnuSelectAllPrint->isChecked();
        dao::Bookmark last = -1;
        const QVector<dao::Bookmark>& chosen = DBGrid1->SelBookmarks;
        const QVector<int> positions = positionsOf(list, chosen);
        for (int k = 0; k < chosen.size(); ++k) {
            const dao::Bookmark b = chosen[k];
            const int pos = positions[k];
            if (pos < 0) continue;  // the row has left the list
            const QVariantList values = list.ValuesAt(pos);
            if (values.isEmpty()) continue;
            last = b;
            gDbWork.Execute(mark, {gUserId, values.value(codemanAt)});
            if (!PrintFlags::joinsSelection(values.value(exclusionAt), everyone)) continue;
            QVariantList row = values.mid(0, columns);
            // The work table's columns are text: numbers go in as their text.
            for (QVariant& v : row)
                if (!v.isNull() && v.typeId() != QMetaType::QString) v = v.toString();
            gDbWork.Execute(insert, row);
        }
        t.commit();
        if (last >= 0) list.setBookmark(last);
    });
    passOver([&] { gRsSelect = gDbWork.OpenRecordset(work); });
    if (!gRsSelect.isOpen() || gRsSelect.RecordCount() == 0)
        ui::message(QStringLiteral("자료가 없습니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
}
