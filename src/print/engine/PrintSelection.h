#pragma once
// The print button's hand-over: the members selected in the grid are copied
// into the per-user print work table, and the print-kind dialog opens on them.
#include "platform/dao/Dao.h"
#include "shared/Workspace.h"  // gRsSelect

#include <QString>
#include <functional>

class PrintHost;
class QWidget;

inline QString gWorkColumnsA;          // "a." before every member column

// Fills the selection index table and the print work table from the grid's
// selection; the list ends on the last selected member.
void BuildPrintSelection(PrintHost& host);

// The print button.
void xCmdPrint_Click(PrintHost& host, QWidget* parent);

// Tests watch the selection walk yield to the message loop (the row number).
inline std::function<void(int)> selectionYieldHook;
