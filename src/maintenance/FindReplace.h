#pragma once
// Find and replace over the member file: one field set to a new text, or a
// word in it replaced by another, in every row or in the selected rows; a
// change in the first line of an address re-joins and re-splits the address
// by byte width.
#include "platform/dao/Dao.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace FindReplace {

// The 39 items: captions 0..33 without blanks, then the special items.
QStringList items(const QStringList& captions);
// The member column an item changes.
QString columnOf(dao::Database& db, int item, const QString& itemText);

struct Request {
    int item = 0;
    QString itemText;
    bool partial = false;
    bool wholeTable = false;
    QString oldWord, newWord;
};

struct Result {
    int found = 0;    // rows the whole-table search found
    int changed = 0;
    int failed = 0;
};

// The run, in one transaction, each row written on its own; a row that cannot
// be saved is logged (Change, Command1_Click) and counted.
// selection: the chosen members' rows (rowids); each row is written by its
// own row, never by the record number that another member may share.
Result run(dao::Database& db, const Request& r, const QVector<qint64>& selection);

// The address of a partial change: line 1 and line 2 joined and trimmed,
// pairs of blanks made one, the word replaced, and split again.
struct Address {
    QString line1, line2, overflow;
};
Address changeAddress(const Address& current, const QString& oldWord, const QString& newWord);

// The result message.
QString message(const Request& r, int changed);

}  // namespace FindReplace
