#include "shared/GridRows.h"

#include "shared/Twips.h"

#include <QPainter>
#include <QPixmap>
#include <QTableWidget>

#include <algorithm>
#include <vector>

// The two check-box pictures, 225 twips square.
QIcon checkPicture(bool ticked) {
    const int side = twipsToPx(225);
    QPixmap p(side, side);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    g.drawRect(0, 0, side - 1, side - 1);
    if (ticked) {
        g.setPen(QPen(Qt::black, 2));
        g.drawLine(QPointF(side * 0.2, side * 0.5), QPointF(side * 0.42, side * 0.75));
        g.drawLine(QPointF(side * 0.42, side * 0.75), QPointF(side * 0.8, side * 0.25));
    }
    return QIcon(p);
}

// A cell reads as a number when its text, thousands separators aside, is one.
std::optional<double> gridNumber(const QString& text) {
    QString t = text.trimmed();
    t.remove(u',');
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

void sortGridRows(QTableWidget& grid, int column, bool descending) {
    const int n = grid.rowCount(), cols = grid.columnCount();
    if (n < 3) return;
    struct Row {
        std::optional<double> number;
        QString text;
        std::vector<QTableWidgetItem*> items;
        int height;
    };
    std::vector<Row> list;
    list.reserve(n - 1);
    grid.setUpdatesEnabled(false);
    for (int r = 1; r < n; ++r) {
        const QTableWidgetItem* key = grid.item(r, column);
        const QString text = key ? key->text() : QString();
        Row row{gridNumber(text), text, {}, grid.rowHeight(r)};
        row.items.reserve(cols);
        for (int c = 0; c < cols; ++c) row.items.push_back(grid.takeItem(r, c));
        list.push_back(std::move(row));
    }
    // Numbers before texts; numbers by value, texts by character; equal keys keep their order.
    auto less = [](const Row& a, const Row& b) {
        if (a.number && b.number) return *a.number < *b.number;
        if (a.number != b.number) return a.number.has_value();
        return QString::compare(a.text, b.text) < 0;
    };
    if (descending)
        std::stable_sort(list.begin(), list.end(), [&](const Row& a, const Row& b) { return less(b, a); });
    else
        std::stable_sort(list.begin(), list.end(), less);
    for (int r = 1; r < n; ++r) {
        Row& row = list[r - 1];
        for (int c = 0; c < cols; ++c) grid.setItem(r, c, row.items[c]);
        grid.setRowHeight(r, row.height);
    }
    grid.setUpdatesEnabled(true);
}
