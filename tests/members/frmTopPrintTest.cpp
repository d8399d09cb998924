#include "members/frmTop.h"

#include "RecordScreen.h"
#include "print/engine/PrintHost.h"

#include <gtest/gtest.h>

TEST(frmTopPrint, TheHostCountsTheGridsSelectedRows) {
    fixture::RecordScreen s;
    for (int i = 0; i < 4; ++i) s.add(1000000 + i);
    s.showGrid();
    PrintHost& host = s.top->printHost();
    s.clickRow(0, Qt::NoModifier);
    s.clickRow(2, Qt::ControlModifier);
    s.clickRow(3, Qt::ControlModifier);
    EXPECT_EQ(host.selectedCount(), s.top->DBGrid1->SelBookmarks.size());
    EXPECT_EQ(host.selectedCount(), 3);
}
