/*
 * Works out which list entry each output column shows, by default or from saved lines, and the
 * scroll figures for the strip of combos.
 */
#include "transfer/reports/ListColumnOrder.h"

#include <QStringList>
#include <cmath>

namespace ListColumnOrder {

QVector<int> defaultOrder(int a, int b) {
    QVector<int> out;
    int v = 0;
    for (int k = 2; k < kColumns; ++k) {
        // The second test handles neighbours: with a = 3 and b = 4, v goes from 3 to 5, giving 0,
        // 1, 2, 5 and so on up to 33.
        if (v == a || v == b) {
            ++v;
            if (v == a || v == b) ++v;
        }
        out << v++;
    }
    return out;
}

QVector<int> savedOrder(const QStringList& lines) {
    QVector<int> out(kColumns - 2, -1);
    int last = -1;
    bool any = false;
    for (int j = 0; j < kColumns - 2; ++j) {
        if (j < lines.size()) {
            bool ok = false;
            const int v = lines[j].trimmed().toInt(&ok);
            last = ok && v >= 0 && v < kEntries ? v : -1;
            any = true;
        }
        // Past the end the last value read stays, as a read at the file's end left it.
        out[j] = any ? last : -1;
    }
    return out;
}

QStringList orderLines(const QVector<int>& columns2to33) {
    QStringList out;
    for (int v : columns2to33) out << QString::number(v);
    return out;
}

// Adding 0.5 before rounding rounds up: a strip of 54135 gives 45.11, so the step is 46.
int scrollStep() { return int(std::nearbyint(stripWidth() / 120.0 / 10.0 + 0.5)); }
int scrollMaximum() { return int(std::nearbyint(stripWidth() / 11.0)); }

}  // namespace ListColumnOrder
