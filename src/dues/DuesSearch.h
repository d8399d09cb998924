#pragma once
// The queries of the payer and non-payer searches: the members whose dues
// row for a month of the work year has a non-zero amount and a given paid
// state, narrowed by the list's stored conditions. The list is of member
// rows alone, so it can be edited like any other. Window-free: the text and
// its bound values are built here, the handlers run them.
#include <QString>
#include <QVariantList>
#include <QVector>

namespace DuesSearch {

// A piece of SQL with the values of its "?" marks, in order.
struct Sql {
    QString text;
    QVariantList values;
};

// The three search buttons of the dues tab.
enum class Command {
    Nap,  // "검색": payers or non-payers, as chosen
    Mi,   // "미납자": non-payers, optionally with every unpaid month up to the one chosen
    Na,   // "납입자": payers
};

// The tag of xCmdAll that tells the month dialog what to offer.
QString modeTag(Command c);

// The list's stored conditions joined in slot order up to the first empty
// slot: the first begins " where ", the others " and ".
Sql joinConditions(const QVector<Sql>& stored);

// What the month dialog handed back.
struct Choice {
    QString findFrom;  // the month "1".."12" ("0" when none was chosen)
    QString findTo;    // "1": unpaid months up to it count too
    QString findMode;  // "0" unpaid, "1" paid
};

struct Queries {
    Sql test;  // run first: no row means nobody was found
    Sql list;  // the list's new record set
    Sql joined;  // the stored conditions joined (what the list keeps as its current SQL)
};

// Both queries of one command. workYear is the year text "yyyy"; sort the
// list's ORDER BY text (may be empty).
Queries build(Command c, const Choice& choice, const QString& workYear, const QVector<Sql>& conditions,
              const QString& sort);

// The year-month key the unpaid-months workbook compares with: the year
// followed by the 0-based month in two digits ("202400" for January 2024).
QString yearMonthKey(const QString& year, int month0);

}  // namespace DuesSearch
