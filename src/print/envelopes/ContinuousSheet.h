#pragma once
// Kinds 11 and 14: postcards and labels two across on continuous paper, a
// fixed number of rows a sheet, laid out as their settings windows set them.
#include "print/envelopes/LabelServices.h"

#include <array>
#include <functional>

struct RenderContext;

struct ContinuousLayout {
    double top = 0;      // ⓐ: page top to row 1, mm
    double pitch = 0;    // ⓑ: row to row
    double left = 0;     // ⓒ: column 1
    double offset = 0;   // ⓓ: column 2 stands at ⓒ + ⓓ
    long startRow = 1;   // labels only: the first row of page 1
    bool onePerson = false;
    double sheets = 0;   // pages of the one-member fill, as typed
    // The line boxes 0..5 in twips of the position frame, the sample origin
    // at (120, 240).
    std::array<double, 6> boxLeft{}, boxTop{};
};

// The layouts of the postcard and the label window while they are loaded.
inline std::function<ContinuousLayout()> gPostcardLayout;
inline std::function<ContinuousLayout()> gContLabelLayout;

// Page CurPage of the context; itemCount: the selected members.
void drawContinuous(RenderContext& ctx, const ContinuousLayout& layout, const LabelServices& services, long itemCount);

void Print11(RenderContext& ctx);
void Print14(RenderContext& ctx);
void registerPrint11();
void registerPrint14();
