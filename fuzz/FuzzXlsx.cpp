// Workbooks the user picks: the .xlsx reader.
#include "FuzzInput.h"
#include "platform/xl/SheetReader.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApp();
    const fuzz::InputFile in(data, size, "book.xlsx");
    try {
        const xl::SheetReader sheet = xl::readXlsx(in.path());
        // The bound is read again on each turn and capped at 50, so one input reads at most 50 x
        // 30 = 1500 cells, however large its lastRow is.
        for (int r = 1; r <= std::min(sheet.lastRow(), 50); ++r)
            for (int c = 1; c <= 30; ++c) (void)sheet.text(r, c);
    } catch (const AppError& e) {
        fuzz::refused(e.description.toUtf8().constData());
    }
    return 0;
}
