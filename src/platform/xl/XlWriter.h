#pragma once
// Writes a one-sheet .xlsx workbook cell by cell. Rows and columns count
// from 1. Nothing reaches the file before close(), which writes it beside
// under a part name and puts it in place only when whole, so a failure
// leaves an older file of the name as it was. A full disk throws AppError 61
// that names the cause and the file, a file that cannot be created 70
// ("Permission denied"), any other failure 3000.
//
// A cell, range or setting the writer refuses (a text over the cell limit,
// a place outside the sheet, a row written after a later one in constant-
// memory mode) is left out: the call answers false and the refusal handler,
// when one is set, hears where and why.
#include <QString>
#include <functional>
#include <memory>

namespace xl {

// How a cell, a column or a row looks. Colours are 0xRRGGBB.
struct CellStyle {
    QString numFormat;    // an Excel number format ("###,###,##0", "@"); empty = General
    double fontSize = 0;  // points; 0 = the workbook's default
    int fontColor = -1;   // -1 = automatic
    int fillColor = -1;   // a solid fill; -1 = none
    bool bold = false;
    enum class Align { General, Left, Center } align = Align::General;  // horizontal
    bool border = false;  // a thin continuous line on every edge
    bool isPlain() const {
        return numFormat.isEmpty() && fontSize == 0 && fontColor < 0 && fillColor < 0 && !bold &&
               align == Align::General && !border;
    }
    bool operator==(const CellStyle&) const = default;
};

class XlWriter {
public:
    // ConstantMemory keeps only the current row in memory, for long lists:
    // rows must then be written top down, and ranges cannot be merged.
    enum class Mode { Normal, ConstantMemory };

    explicit XlWriter(const QString& path, Mode mode = Mode::Normal);
    ~XlWriter();
    XlWriter(const XlWriter&) = delete;
    XlWriter& operator=(const XlWriter&) = delete;

    bool text(int row, int col, const QString& value, const CellStyle& style = {});
    bool number(int row, int col, double value, const CellStyle& style = {});
    bool number(int row, int col, double value, const QString& numFormat) {
        return number(row, col, value, CellStyle{numFormat});
    }
    // An empty cell that still carries its look (a fill, a format).
    bool blank(int row, int col, const CellStyle& style);
    // Shows the range as one cell; the cells keep what was written into them.
    bool merge(int firstRow, int firstCol, int lastRow, int lastCol);
    // Width in characters (< 0 leaves it) and look of the columns first..last.
    bool columns(int firstCol, int lastCol, double width, const CellStyle& style = {});
    // Height of one row in points; in constant-memory mode before its cells.
    bool rowHeight(int row, double points, const CellStyle& style = {});
    void defaultRowHeight(double points);
    void landscape();

    using RefusalHandler = std::function<void(int row, int col, const QString& why)>;
    void onRefused(RefusalHandler handler);

    void close();

    QString path() const { return path_; }

private:
    struct Book;
    bool check(int rc, int row, int col);
    std::unique_ptr<Book> book_;
    QString path_;
};

// A new workbook's path: Excel/<yyyyMMdd><hhmmss>.xlsx in the program folder
// (24-hour clock), the folder made when missing. A name already taken gets
// "_2", "_3", ... before the extension, so no workbook replaces another.
QString newWorkbookPath();

}  // namespace xl
