#pragma once
// Kind 12: newspaper wrappers two or three across, up to three rows a page,
// each row drawn element by element for the columns it holds.
#include "print/envelopes/LabelServices.h"

#include <QString>
#include <array>

struct RenderContext;

// What the wrapper renderers read of frmNews while it is loaded.
struct WrapperLayout {
    double t5 = 0, t6 = 0, t7 = 0, t8 = 0, t9 = 0;  // Text1(5..9): mm
    bool sender = false, caption = false, mark = false;  // ChkSendMan(0..2)
    std::array<QString, 7> senderLines;
    std::array<double, 7> senderSizes{};
    QString postOffice, markText;                 // Text2(0), Text2(1)
    std::array<double, 8> boxLeft{}, boxTop{};    // PicJul(0..7), twips
    std::array<bool, 2> phrase{};                 // xChkMun(0..1)
    std::array<QString, 2> phraseText, phraseSize;  // xTxtMun, xTxtMunSize
};

// The left edge of column c (0-based) of a wrapper row.
double wrapperColumn(const WrapperLayout& layout, int c);

// Page CurPage across columns (2 or 3); selected: the members of the selection.
void drawWrappers(RenderContext& ctx, int columns, const WrapperLayout& layout, const LabelServices& services,
                  long selected);

void Print12Two(RenderContext& ctx);
void Print12Three(RenderContext& ctx);
void registerPrint12();
