#pragma once
// Kind 13: one member a label on A4 label sheets, laid out as the label
// settings window set them.
#include "print/envelopes/A4LabelSheet.h"
#include "print/envelopes/LabelServices.h"

struct RenderContext;

// Page CurPage of the context with the given layout.
void drawA4Labels(RenderContext& ctx, const A4LabelLayout& layout, const LabelServices& services);

// The renderer as the kinds table names it: the layout of the loaded window,
// nothing when none is loaded.
void Print13(RenderContext& ctx);
void registerPrint13();
