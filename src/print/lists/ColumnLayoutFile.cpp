/*
 * Converts the column choice between its two-line, twenty-row layout and a flat list of text
 * lines, and supplies the default layout. Both readers share one row routine and differ in a flag:
 * the strict one throws at a bad value, the lenient one skips it.
 */
#include "print/lists/ColumnLayoutFile.h"

#include "platform/AppError.h"

#include <optional>

namespace {

constexpr int kLines = 120;

std::optional<int> number(const QStringList& lines, int at) {
    if (at >= lines.size()) return std::nullopt;
    bool ok = false;
    const int n = lines[at].trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

bool validItem(int item) { return item >= -1 && item <= 39; }

// Row r of line l from its three lines; fails (whole) or keeps (named).
void readRow(const QStringList& lines, int first, LayoutRow& row, bool whole) {
    // In strict mode the check comes before any assignment, so a failing row keeps its old item,
    // mark and width. In lenient mode the three values stand alone: a bad item does not stop the
    // mark or width from being taken. Any mark other than 0 counts as ticked.
    const std::optional<int> item = number(lines, first), mark = number(lines, first + 1);
    if (whole && (!item || !mark || !validItem(*item)))
        throw AppError(380, QStringLiteral("Invalid property value"));
    if (item && validItem(*item)) row.item = *item;
    if (mark) row.printed = *mark != 0;
    if (first + 2 < lines.size()) row.width = lines[first + 2];
}

void readLayout(const QStringList& lines, ColumnLayout& into, bool whole) {
    for (int r = 0; r < 20; ++r)
        for (int l = 0; l < 2; ++l) readRow(lines, r * 6 + l * 3, into[l][r], whole);
}

}  // namespace

ColumnLayout defaultColumnLayout() {
    ColumnLayout d;
    for (int r = 0; r < 20; ++r) {
        d[0][r] = {r, r <= 3, QStringLiteral("15")};
        d[1][r] = {r, false, QStringLiteral("15")};
    }
    // These changes must follow the loop, which would otherwise overwrite them.
    d[0][3].width = QStringLiteral("45");
    d[0][4].width = QStringLiteral("0");
    d[1][3] = {39, true, QStringLiteral("45")};
    d[1][4] = {4, true, QStringLiteral("45")};
    return d;
}

QStringList columnLayoutLines(const ColumnLayout& layout) {
    QStringList out;
    for (int r = 0; r < 20; ++r)
        for (int l = 0; l < 2; ++l) {
            const LayoutRow& row = layout[l][r];
            out << QString::number(row.item) << QString::number(row.printed ? 1 : 0) << row.width;
        }
    return out;
}

void readWholeLayout(const QStringList& lines, ColumnLayout& into) {
    if (lines.size() < kLines) throw AppError(62, QStringLiteral("Input past end of file"));
    readLayout(lines, into, true);
}

void readNamedLayout(const QStringList& lines, ColumnLayout& into, RowMarks* outOfRange) {
    readLayout(lines, into, false);
    if (!outOfRange) return;
    for (int r = 0; r < 20; ++r)
        for (int l = 0; l < 2; ++l) {
            // A missing or unreadable item is not marked; 40 is marked, -1 is not.
            const std::optional<int> item = number(lines, r * 6 + l * 3);
            (*outOfRange)[l][r] = item && !validItem(*item);
        }
}
