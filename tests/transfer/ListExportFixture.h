#pragma once
// A main screen for the list export: the report fixture's member file and
// list, the grid selection, the main list's two columns and its entries, the
// workspace with the print work table, and the member template.
#include "ReportFixture.h"
#include "members/MemberDb.h"
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "shared/MemberState.h"
#include "print/engine/PrintSelection.h"
#include "shared/Workspace.h"
#include "transfer/reports/ListExportHost.h"

#include <QDir>

namespace reportfx {

class ListHost : public FakeHost, public ListExportHost {
public:
    ListHost() {
        gUserId = u("tester");
        gDbPath = home.file(u("데이타/"));
        Gm::setWorkTableNames(gUserId);
        for (int i = 0; i < 34; ++i) entries << u("항목%1").arg(i);
        entries << u("고객코드순") << u("고유번호순");
    }
    ~ListHost() override {
        gRsSelect.Close();
        gDbWork.Close();
        gUserId.clear();
    }
    // The list over the file, the workspace made from it.
    void open() {
        openList();
        Gm::gsTableDefX_Select(list);
        QDir().mkpath(home.file(u("Excel")));  // the buttons make it
    }
    // Selects the list rows at these positions, in this order.
    void select(const QVector<int>& positions) {
        selection.clear();
        for (int p : positions) selection << list.BookmarkAt(p);
    }
    void selectAll() {
        QVector<int> all;
        for (int i = 0; i < list.RecordCount(); ++i) all << i;
        select(all);
    }

    QStringList listColumnEntries() const override { return entries; }
    int listColumnChoice(int column) const override { return shown[column]; }
    QString listOrder() const override { return order; }
    QVector<dao::Bookmark> selectedRows() const override { return selection; }
    // The print selection as the main screen builds it: the chosen rows, whole.
    void buildPrintSelection() override {
        ++built;
        const QString work = gWorkTable.trimmed();
        gDbWork.Execute(u("DELETE FROM ") + work);
        QStringList marks;
        for (int i = 0; i <= list.FieldCount(); ++i) marks << u("?");
        for (dao::Bookmark b : selection) {
            QVariantList v = list.ValuesAt(list.PositionOf(b));
            for (QVariant& x : v)
                if (!x.isNull()) x = x.toString();
            v << b;  // the list's bookmark is the member's row
            gDbWork.Execute(u("INSERT INTO %1 VALUES (%2)").arg(work, marks.join(u',')), v);
        }
        gRsSelect = gDbWork.OpenRecordset(work);
    }
    void setHangSetTag(const QString& tag) override { hangSetTag = tag; }
    void copyMemberTemplate(const QString& path) override {
        ++templateCopies;
        MemberDb::copyTemplateTo(path);
    }

    QStringList entries;
    int shown[2] = {1, 10};
    QString order = u("order by 회원명부.codeman");
    QVector<dao::Bookmark> selection;
    QString hangSetTag;
    int built = 0;
    int templateCopies = 0;
};

}  // namespace reportfx
