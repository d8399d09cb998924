#pragma once
// The items of a giro layout row: an ordered list of (test, drawing). The
// page renderer hands every row to run(); the first item whose test holds
// draws it, else the default item draws the row's text. Each item group
// adds its entries in chain() in the order the groups stand.
#include "print/giro/GiroItemEnv.h"
#include "print/giro/GiroOcrLine.h"
#include "print/giro/GiroSettings.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class DrawPrimitives;
struct RenderContext;

// What an item gets for its row, as the page renderer left it.
struct GiroRow {
    RenderContext& render;
    DrawPrimitives& draw;
    const GiroSettings& settings;        // the giro window as it stands
    const GiroOcrLine::Context& ocr;     // giro number, month, work year, organisation, account
    const GiroLayoutRow& row;            // 내용 is compared untrimmed
    float x = 0;                         // mm, margin included
    float y = 0;                         // mm, slot, margin and shift included
    short size = 10;                     // the font size already set
    QString text;                        // the item text buffer, empty on entry
    QString slipAmount;                  // the slip's amount, for the OCR line too
    qint32 running = 0;                  // items may replace it for later rows
    long slip = 0;                       // 1-based position in the selection
    int slot = 0;                        // 1..slips per page
    GiroPageTotals* totals = nullptr;    // the preview's dues totals, once worked out
    // The slip's environment, made at its first item and kept for the rest
    // of its rows; none to make it at every item.
    std::optional<GiroSlipEnv>* slipEnv = nullptr;
};

struct GiroItem {
    std::function<bool(const GiroRow&)> test;
    std::function<void(GiroRow&)> draw;
};

namespace GiroItemChain {

// The items in the order they are tried.
const std::vector<GiroItem>& chain();
// The item text without its outer blanks, at (y, x).
void defaultItem(GiroRow& r);
// The first item whose test holds draws the row, else the default item.
void run(GiroRow& r);

}  // namespace GiroItemChain
