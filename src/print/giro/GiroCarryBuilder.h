#pragma once
// The carry-over print's rows: for every selected member one row a month
// from the chosen month on, while the member owes dues, each row holding
// one value a layout row, the OCR key and the largest amount.
#include "print/giro/GiroCarryValues.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace GiroCarryBuilder {

struct Row {
    QStringList values;   // one a layout row
    QString key;          // the OCR line's customer code
    QString largest;      // the OCR line's amount
    qint64 codeman = 0;
};

// members(k): the k-th selected member (0-based), none when it can no
// longer be read (it is skipped). Rows go to write in order; progress, when
// given, hears how many members are done every few hundred.
void BuildMultiMonthGiroRecords(dao::Database& memberDb, int memberCount,
                                const std::function<std::optional<GiroMember>(int)>& members,
                                const QStringList& contents, const GiroCarryValues::Settings& s,
                                const std::function<void(const Row&)>& write,
                                const std::function<void(int done, int total)>& progress = {});

// Empties 임시 of the work database and writes the rows into it, the key and
// the largest amount in the last two 필드 columns and the record number in
// codeman. AppError when the table lacks the columns for layoutRows.
class TableWriter {
public:
    TableWriter(dao::Database& work, int layoutRows);
    void operator()(const Row& row);
    void commit();

private:
    dao::Database& work_;
    QString insert_;
    int fields_ = 0;
    std::optional<dao::Transaction> transaction_;
};

// Adds codeman to 임시 unless it has it.
void addRecordColumn(dao::Database& work);

}  // namespace GiroCarryBuilder
