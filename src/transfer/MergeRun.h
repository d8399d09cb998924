#pragma once
// One merge run into a member file: every record in one transaction, each
// under its own savepoint, so that a record that cannot be stored is left
// out alone and an error that ends the run leaves nothing half-merged.
#include "platform/dao/Dao.h"
#include "shared/ErrLog.h"
#include "transfer/MergeRules.h"

#include <QHash>
#include <QStringList>
#include <functional>

class ImportHost;

namespace MergeRun {

struct Outcome {
    int stored = 0;
    int failed = 0;
    int errorRows = 0;  // passed over: their chosen cells held only error values
};

// Rows come from source, which calls its sink once per source row and
// returns false when the sink wants no more. source throws when it can no
// longer read: the run is rolled back and the error passed on. A row whose
// store fails is logged under (window, procedure) and counted.
using RowSink = std::function<void(const QVector<QVariant>& values, const QVector<bool>& errors)>;
Outcome run(dao::Database& target, const MergeRules::RecordBuilder& builder, ImportHost& host,
            const std::function<void(const RowSink&)>& source, bool skipEmpty, const char* window);

// Rows stored by one statement. A statement costs the engine about as much to
// start and end as a row costs to insert, and the savepoint around it copies
// the pages it touches once per batch instead of once per row.
inline constexpr int kBatchRows = 64;

// Where a row's values sit among a batch's bound values.
// Most columns of a merge stay empty or Null in every row; a batch binds
// them once, as one value that all of them name, instead of once per row and
// column.
inline constexpr int kSharedEmpty = -1, kSharedNull = -2;
struct Layout {
    QString sql;          // the batch's statement; empty for rows stored one by one
    QVector<int> place;   // per column: its place in a row's values, or a shared value
    int width = 0;        // values per row
};
Layout plainLayout(int columns);
// The value a shared place stands for.
QVariant sharedValue(int place);

// The layouts of full batches into 회원명부, by the columns they share.
class BatchLayouts {
public:
    // names: the quoted columns; numbered: those whose values are set after
    // packing, never shared.
    BatchLayouts(const QStringList& names, const QVector<int>& numbered);
    // The values of kBatchRows rows of names.size() columns, by row and
    // column, moved into values in the order of the batch's layout, which is
    // given.
    const Layout& pack(const std::function<QVariant&(int row, int column)>& value, QVariantList& values);

private:
    QStringList names_;
    QVector<int> numbered_;
    QHash<QByteArray, Layout> layouts_;
};

// The log's line for a date column's value that reads as no date, kept as
// it came, and for a row that could not be stored: both name the source's row.
ErrInfo notADate(int sourceRow, const QString& value);
ErrInfo rowFailure(int sourceRow, const std::exception& e);

// The target's member columns, in table order.
QVector<dao::FieldDef> memberFields(dao::Database& target);

}  // namespace MergeRun
