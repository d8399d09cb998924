#include "platform/ui/WholeRows.h"

#include <QApplication>
#include <QListWidget>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

// A list given a height between whole entries shows whole entries only,
// however many it holds and whatever height it is given later.
TEST(WholeRows, AListShowsWholeEntriesOnly) {
    QWidget w;
    auto* list = new QListWidget(&w);
    list->setGeometry(0, 0, 193, 124);
    ui::showWholeRows(list);
    for (int i = 0; i < 17; ++i) list->addItem(QStringLiteral("그룹%1").arg(i));
    w.show();
    QApplication::processEvents();
    for (int given : {124, 300, 31}) {
        list->resize(193, given);
        QApplication::processEvents();
        const int row = list->sizeHintForRow(0);
        const int inside = list->height() - 2 * list->frameWidth();
        EXPECT_EQ(inside % row, 0) << given;
        EXPECT_LE(list->height(), std::max(given, 2 * list->frameWidth() + row)) << given;
        EXPECT_GT(list->height() + row, given) << given;
        // The last entry in view is shown whole.
        const QRect last = list->visualItemRect(list->item(inside / row - 1));
        EXPECT_LE(last.bottom(), list->viewport()->rect().bottom()) << given;
    }
}

}  // namespace
