/*
 * Writes the ticked items of the selected members into a report workbook. The ticked rows are
 * gathered first, then the report frame runs the writing callback, which reaches the screen
 * through a small adapter around the print host. The callback puts the title in row 1, the
 * headings in rows 3 and 4 and the members from row 5 down, moving the host's own list recordset
 * to each member before reading its items.
 */
#include "print/lists/ColumnExcel.h"

#include "print/engine/PrintHost.h"
#include "print/lists/ItemText.h"
#include "shared/MemberState.h"
#include "shared/PassOver.h"
#include "shared/ReportWorkbook.h"

#include <QVector>

namespace {

// The print road's screen as the report frame sees it. The print hand-over
// keeps its own list position in the print tag, so the frame leaves it.
class PrintRoad : public ReportHost {
public:
    explicit PrintRoad(PrintHost& host) : host_(host) {}
    dao::Recordset& listRecordset() override { return host_.listRecordset(); }
    void setBusy(bool on) override { gBusy = on; }
    void showListViews(bool shown) override { host_.showListViews(shown); }
    QString workYear() const override { return {}; }
    QString fieldCaption(int n) const override { return host_.fieldCaption(n); }
    void setPrintTag(const QString&) override {}

private:
    PrintHost& host_;
};

// Unticked rows are dropped and the rest close up in window order, so unlike on the printed page
// they leave no gap.
QVector<ColumnRow> ticked(const ColumnChoiceWindow& choice, int line) {
    QVector<ColumnRow> rows;
    for (int i = 0; i < 20; ++i) {
        ColumnRow r = choice.row(line, i);
        if (r.printed) rows << r;
    }
    return rows;
}

}  // namespace

namespace ColumnExcel {

// Seven ticked give half 3, which is odd, so the title goes to 4; five give half 2, which stays.
// One ticked row gives 0, no valid column, and the caller then writes no title.
int titleColumn(int ticked) {
    const int half = ticked / 2;
    return (ticked % 2 == 1 && half % 2 == 1) ? half + 1 : half;
}

void xCmdExcel_Click(const ColumnChoiceWindow& choice, PrintHost& host) {
    const QVector<ColumnRow> upper = ticked(choice, 0);
    const QVector<ColumnRow> lower = ticked(choice, 1);
    if (upper.isEmpty()) return;
    PrintRoad road(host);
    ReportOptions o;
    o.source = "PrnOpt";
    o.procedure = "xCmdExcel_Click";
    o.fileWord = true;
    // Rows are written strictly downwards below. Keep that order, since a writer in constant
    // memory does not hold finished rows for later cells.
    o.mode = xl::XlWriter::Mode::ConstantMemory;
    const CaptionOf caption = [&host](int k) { return host.fieldCaption(k); };
    runReport(road, o, [&](xl::XlWriter& book) {
        // Every cell stands alone: one that fails stays empty and the sheet goes on.
        passOver([&] {
            if (const int c = titleColumn(upper.size()); c > 0) book.text(1, c, QStringLiteral("주소록"));
        });
        book.text(3, 1, QStringLiteral("순번"));
        for (int n = 0; n < upper.size(); ++n)
            passOver([&] { book.text(3, n + 2, gfItemHeading(upper[n].itemText, caption)); });
        for (int n = 0; n < lower.size(); ++n)
            passOver([&] { book.text(4, n + 2, gfItemHeading(lower[n].itemText, caption)); });

        dao::Recordset& list = host.listRecordset();
        // Set before the first gfItemText call, which is handed only an item number and no
        // recordset.
        gRsWork = &list;
        const QVector<dao::Bookmark> selection = host.selection();
        // Row 4 stays reserved for lower headings even when there are none, so the first member is
        // always in row 5. With lower items the second member takes rows 7 and 8, without them row
        // 6.
        int row = 4;
        for (int k = 1; k <= selection.size(); ++k) {
            ++row;
            const int upperRow = row;
            if (!lower.isEmpty()) ++row;
            bool moved = false;
            passOver([&] {
                const int pos = list.PositionOf(selection[k - 1]);
                if (pos < 0) return;
                list.setAbsolutePosition(pos);
                moved = true;
            });
            // Written even when the bookmark is not found, so the numbers run on without a gap.
            book.number(upperRow, 1, k);
            // A member who left the list gets no texts rather than its neighbour's.
            if (!moved) continue;
            for (int n = 0; n < upper.size(); ++n)
                passOver([&] { book.text(upperRow, n + 2, gfItemText(upper[n].item)); });
            for (int n = 0; n < lower.size(); ++n)
                passOver([&] { book.text(upperRow + 1, n + 2, gfItemText(lower[n].item)); });
        }
    });
}

}  // namespace ColumnExcel
