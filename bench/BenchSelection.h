#pragma once
// The main screen's grid selection for the print benchmarks: every member
// of a list selected, and one scratch world per member count, made once.
#include "PlainPrintWindows.h"
#include "platform/dao/Dao.h"

#include <memory>

struct SelectedMembers : CountHost {
    dao::Recordset* list = nullptr;
    QVector<dao::Bookmark> rows;
    long selectedCount() const override { return rows.size(); }
    QVector<dao::Bookmark> selection() const override { return rows; }
    dao::Recordset& listRecordset() override { return *list; }
    void selectAll(dao::Recordset& rs) {
        list = &rs;
        rows.clear();
        rows.reserve(rs.RecordCount());
        for (int i = 0; i < rs.RecordCount(); ++i) rows << rs.BookmarkAt(i);
    }
};

// The runs go by member count, so each world is built once.
template <class World>
World& worldFor(int members) {
    static std::unique_ptr<World> w;
    static int built = 0;
    if (!w || built != members) {
        w.reset();
        w = std::make_unique<World>(members);
        built = members;
    }
    return *w;
}
