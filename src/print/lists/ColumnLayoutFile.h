#pragma once
// The column choice of the chosen-column address book as a file: 옵션/optprn.opt
// and the named layouts, 120 lines (six a row: upper item, mark, width, lower
// item, mark, width), code page 949, CR LF.
#include <QString>
#include <QStringList>
#include <array>

struct LayoutRow {
    int item = -1;  // list position, -1 none
    bool printed = false;
    QString width;
};
using ColumnLayout = std::array<std::array<LayoutRow, 20>, 2>;  // [line][row]

// The layout written when 옵션/optprn.opt is missing.
ColumnLayout defaultColumnLayout();
QStringList columnLayoutLines(const ColumnLayout& layout);
// The settings file: read whole. Fewer than 120 lines fail before any value
// is taken; an item outside -1..39 fails at its row, the rows before it taken.
void readWholeLayout(const QStringList& lines, ColumnLayout& into);
// A named layout: every value that reads is taken, any other keeps what
// into holds (a short file, an item outside -1..39). The rows whose item
// reads as a number outside -1..39 are marked in outOfRange: their item box
// is left as the user has it.
using RowMarks = std::array<std::array<bool, 20>, 2>;  // [line][row]
void readNamedLayout(const QStringList& lines, ColumnLayout& into, RowMarks* outOfRange = nullptr);
