#pragma once
// One merge run into a member file: every record in one transaction, each
// under its own savepoint, so that a record that cannot be stored is left
// out alone and an error that ends the run leaves nothing half-merged.
#include "platform/dao/Dao.h"
#include "transfer/MergeRules.h"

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

// The target's member columns, in table order.
QVector<dao::FieldDef> memberFields(dao::Database& target);

}  // namespace MergeRun
