#pragma once
// The long-list side of XlWriter: a one-sheet workbook whose cells go out row
// by row as compressed XML, so neither the cells nor the sheet's text are
// held in memory. Only XlWriter uses it; calls answer an lxw_error code so
// that both sides report refusals alike.
#include "platform/Handoff.h"
#include "platform/sys/FileFault.h"
#include "platform/xl/XlWriter.h"

#include <QHash>
#include <QString>
#include <QTemporaryFile>
#include <QVector>
#include <memory>
#include <string>
#include <vector>
#include <zlib.h>

namespace xl::detail {

// One text for each look, the key of both sides' tables of looks.
QString styleKey(const CellStyle& s);

// The error of a workbook that could not be saved at path: 61 with the cause
// and the file for a full disk, 70 "Permission denied" when the file could
// not be made (cannotMake), else 3000 naming the file; detail goes to the log.
[[noreturn]] void throwUnsaved(const QString& path, sys::FileFault fault, bool cannotMake,
                               const QString& detail = {});

// Why the unfinished file at part stopped, when the writer did not say.
sys::FileFault faultAt(const QString& part, int errnum = 0);

class StreamSheet {
public:
    StreamSheet();
    ~StreamSheet();
    StreamSheet(const StreamSheet&) = delete;
    StreamSheet& operator=(const StreamSheet&) = delete;

    // 0 is the workbook's default look.
    int style(const CellStyle& s);

    int text(int row, int col, const QString& value, int style);
    int number(int row, int col, double value, int style);
    int blank(int row, int col, int style);
    int columns(int firstCol, int lastCol, double width, int style);
    int rowHeight(int row, double points, int style);
    void defaultRowHeight(double points) { defaultHeight_ = points; }
    void landscape() { landscape_ = true; }

    // Writes the package; AppError 70 when the file cannot be made.
    void close(const QString& path);

private:
    struct Cell {
        int col = 0;
        int style = 0;
        char kind = 0;  // 's' text, 'n' number, 'b' blank
        std::string value;
    };
    struct Column {
        double width = -1;
        int style = 0;
        bool set = false;
        bool operator==(const Column&) const = default;
    };

    int place(int row, int col);
    Cell& add(int col, int style, char kind);
    void flushRow();
    void deflateOut(bool finish);
    void pack(const std::string& xml, bool finish);
    std::string stylesXml() const;

    std::vector<CellStyle> styles_;
    QHash<QString, int> styleIds_;
    int lastStyleId_ = 0;

    int row_ = 0;  // the row being gathered, 0 before the first
    double rowHeight_ = -1;
    int rowStyle_ = 0;
    std::vector<Cell> cells_;
    size_t used_ = 0;
    bool ordered_ = true;  // cells came in column order
    int firstRow_ = 0, lastRow_ = 0, firstCol_ = 0, lastCol_ = 0;

    std::vector<Column> columns_;  // by column number
    double defaultHeight_ = 15;
    bool landscape_ = false;

    std::string xml_;  // sheet data not yet compressed
    // The sheet data is compressed and written on a thread of its own while
    // the next rows are made; what follows is that thread's until it ends.
    struct Piece {
        std::string xml;
        bool finish = false;
    };
    std::unique_ptr<Handoff<Piece>> pieces_;
    std::unique_ptr<HandoffJob> packer_;
    z_stream zs_{};
    bool zsOpen_ = false;
    uLong crc_ = 0;
    qint64 plainSize_ = 0;
    QTemporaryFile data_;
    bool dataFailed_ = false;
};

}  // namespace xl::detail
