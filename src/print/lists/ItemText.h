#pragma once
// The items of the chosen-column address book: the 40-entry item list, a
// member's text for an item and a column's heading. The Excel export of the
// same choice uses them as they are.
#include <QString>
#include <QStringList>
#include <functional>

// Caption of member column k (Label1(k)) as the record screen shows it.
using CaptionOf = std::function<QString(int k)>;

// The entries of every item box: the 34 captions without blanks (an empty
// one after X reads "X #2"), then the six fixed items.
QStringList prnOptItems(const CaptionOf& caption);
// The current member's text (gRsWork, columns by position) for the item at
// a list position; "" for none.
QString gfItemText(int position);
// The heading of a column whose item box shows itemText.
QString gfItemHeading(const QString& itemText, const CaptionOf& caption);
