// .xls (BIFF8 and older) through freexl, which gives dates already as text.
#include "platform/xl/SheetReader.h"

#include <QFile>
#include <freexl.h>

namespace xl {

namespace {
[[noreturn]] void fail(const char* what) {
    throw AppError(kNotAWorkbook, QString::fromUtf8(what), QStringLiteral("xl"));
}

struct Handle {
    const void* h = nullptr;
    ~Handle() {
        if (h) freexl_close(h);
    }
};
}  // namespace

SheetReader readXls(const QString& path) {
    Handle x;
    if (freexl_open(QFile::encodeName(path).constData(), &x.h) != FREEXL_OK) fail("freexl_open");
    if (freexl_select_active_worksheet(x.h, 0) != FREEXL_OK) fail("no worksheet");
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_worksheet_dimensions(x.h, &rows, &cols) != FREEXL_OK) fail("no worksheet");
    SheetReader sheet;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(x.h, r, c, &v) != FREEXL_OK) fail("bad cell");
            QString text;
            switch (v.type) {
            case FREEXL_CELL_INT: text = QString::number(v.value.int_value); break;
            case FREEXL_CELL_DOUBLE: text = numberText(v.value.double_value); break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_TIME: text = QString::fromUtf8(v.value.text_value); break;
            case FREEXL_CELL_DATETIME:
                text = QString::fromUtf8(v.value.text_value);
                // A date-time format on a whole day reads as the date alone.
                if (text.endsWith(QLatin1String(" 00:00:00"))) text.chop(9);
                break;
            default: break;
            }
            sheet.set(static_cast<int>(r) + 1, c + 1, std::move(text));
        }
    }
    return sheet;
}

}  // namespace xl
