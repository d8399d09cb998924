#pragma once
// The diary pages (kind 5): three diary pages of six entries on a landscape
// sheet, single- or double-sided.
#include <array>

struct RenderContext;

// The running numbers (first, last) of the three columns, left to right.
struct DiaryColumns {
    std::array<long, 3> from{}, to{};
};
DiaryColumns diaryColumns(long page, bool single, bool odd, long perPage);

void Print5(RenderContext& context);
