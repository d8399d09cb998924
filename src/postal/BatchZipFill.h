#pragma once
// The batch fill of missing postal codes: every member address group whose
// postal code is empty gets the code of the address search's first answer.
#include "platform/dao/Dao.h"

#include <QString>
#include <functional>

namespace BatchZipFill {

// The query text of a group's address: trimmed, blanks collapsed twice,
// cut into six words on blanks, the breakdown's rules without rule 2.
QString queryOf(const QString& first, const QString& second);

// The postal code of a reply: the first field of its first line, trimmed,
// only when it is five digits; "" otherwise.
QString codeOf(const QString& reply);

// The walk's view of its window: what it shows and asks while it runs.
struct Progress {
    std::function<bool()> countOnly;                 // read anew for every group
    std::function<void(int position, int total)> started;
    // A group at hand: its address text and words; then the progress text.
    std::function<void(const QString& text, const QStringList& words)> group;
    std::function<void(const QString& progress)> worked;
    std::function<void()> yield;                    // every 100 records
    std::function<bool()> stopAsked;                // after each group
};

struct Outcome {
    int members = 0;     // members with an address
    int converted = 0;   // codes written (count-only: company groups recognised)
    int homeCount = 0;   // count-only: home groups recognised
    int failed = 0;      // rows that could not be updated
    bool serviceDown = false;  // the walk stopped at a failed request
};

// The members with an address, walked once; each code its own update.
Outcome run(dao::Database& db, const Progress& progress);

}  // namespace BatchZipFill
