#pragma once
// The chosen-column address book (kind 4): one page of the columns the
// print-item choice window holds.
#include "print/engine/PrintWindows.h"

#include <QString>

struct RenderContext;

// One row of the choice window: its item box (list position, -1 none, and
// the shown text), its tick and its width box.
struct ColumnRow {
    int item = -1;
    QString itemText;
    bool printed = false;
    QString width;
};

// The choice window as the renderer reads it while it stays loaded.
class ColumnChoiceWindow : public PrnOptWindow {
public:
    // line 0 the upper line (cboHang, chkPrint, txtCol), 1 the lower; i 0..19.
    virtual ColumnRow row(int line, int i) const = 0;
};

// The loaded choice window; null when none is.
inline ColumnChoiceWindow* gColumnChoice = nullptr;

void Print4(RenderContext& context);
