#pragma once
// What the list grids with a check column share: the two check-box pictures
// and the sort of the data rows (row 0 is the heading row) by one column.
#include <QIcon>
#include <QString>
#include <optional>

class QTableWidget;

// The ticked or unticked box, 225 twips square.
QIcon checkPicture(bool ticked);

// A cell's text as a number, thousands separators aside; none when it is not one.
std::optional<double> gridNumber(const QString& text);

// Rows 1 .. the last, by the column's text: numbers before texts, numbers by
// value, texts by character; rows of equal keys keep their order. Each row
// moves whole, its items and height with it.
void sortGridRows(QTableWidget& grid, int column, bool descending);
