/*
 * Keeps the measures of the A4 label sheets in one table and finds an entry by its position in the
 * kind list, counted from 1.
 */
#include "print/envelopes/A4LabelSheet.h"

namespace {

// The order is the list's, so moving a row changes the sheet a position names. Position 1 gives
// (297 − 4 × 67.7) / 2 = 13.1 as top.
constexpr std::array<A4SheetKind, kA4SheetKinds> kKinds = {{
    {" 4줄 2칸  99.1mm * 67.7mm", 4, 2, 67.7, 13.1, 6, 102, 12, 99.1},
    {" 5줄 2칸  88.9mm * 52mm", 5, 2, 52, 18.5, 6, 102, 12, 88.9},
    {" 4줄 3칸  63.5mm * 70mm", 4, 3, 70, 8.5, 6, 66.7, 10, 63.5},
    {" 7줄 2칸  99.1mm * 38.1mm", 7, 2, 38.1, 15.15, 6, 102, 12, 99.1},
    {" 8줄 2칸  99.1mm * 33.9mm", 8, 2, 33.9, 12.9, 6, 102, 12, 99.1},
    {" 6줄 3칸  63.5mm * 42.8mm", 6, 3, 42.8, 20.1, 6, 66.7, 10, 63.5},
    {" 7줄 3칸  63.5mm * 38.1mm", 7, 3, 38.1, 15.15, 6, 66.7, 10, 63.5},
    {" 8줄 3칸  64mm * 34mm", 8, 3, 34, 12.5, 6, 66.7, 10, 64},
    {" 9줄 2칸  63.5mm * 30mm", 9, 2, 30, 13.5, 6, 102, 9, 63.5},
    {" 9줄 3칸  63.5mm * 30mm", 9, 3, 30, 13.5, 6, 66.7, 10, 63.5},
    {"10줄 4칸  47mm * 26.9mm", 10, 4, 26.9, 14, 6, 50, 8, 47},
}};

}  // namespace

const A4SheetKind* a4SheetKind(int index) {
    if (index < 1 || index > kA4SheetKinds) return nullptr;
    return &kKinds[index - 1];
}
