#pragma once
// Reads the first worksheet of a workbook (.xlsx or .xls) into memory and
// gives each cell as the text a spreadsheet application gives for its value:
// a string as stored, a number in plain decimal ("30000", "0.5"), a
// date-formatted number as "yyyy-mm-dd", with " hh:mm:ss" after it when it
// has a time of day, a boolean as "True" or "False"; a formula cell as its
// last result. A missing cell is "".
//
// The kind of file is taken from its first bytes, not its name.
#include "platform/AppError.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QSet>
#include <vector>

namespace xl {

// The number of the error a file that is no readable workbook raises.
inline constexpr int kNotAWorkbook = 1004;

// An .xls formula cell whose last result the file does not hold: the file
// is refused, naming the cell ("B3") for the user to find.
struct CellRefusal : AppError {
    CellRefusal(const QString& path, QString cellName);
    QString cell;
};
// How the reader process ends for it, with the cell's name on its error output.
inline constexpr int kCellRefusalExit = 2;

// The largest sheet a spreadsheet application makes; a cell beyond it marks a
// damaged or hostile file.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

class SheetReader {
public:
    // Reads the first worksheet; AppError kNotAWorkbook when the file is
    // missing, unreadable or no workbook, CellRefusal for a formula without
    // its result.
    static SheetReader openFirstSheet(const QString& path);

    // Rows and columns count from 1 (A = 1).
    QString text(int row, int column) const;
    // The last row that holds a cell, 0 for an empty sheet.
    int lastRow() const { return lastRow_; }

    // A cell holding an error value (a failed formula): its text is "".
    bool isError(int row, int column) const;

    // Used by the two file readers; a cell outside the sheet's limits raises
    // kNotAWorkbook.
    void set(int row, int column, QString value);
    void setError(int row, int column);

    // The cells as bytes and back, for a sheet read in another process;
    // malformed bytes raise kNotAWorkbook.
    QByteArray toBytes() const;
    static SheetReader fromBytes(const QByteArray& bytes);

private:
    // Only the cells that hold something, in the order read (an empty text
    // takes an earlier one away); sorted and indexed by row at the first look.
    struct Cell {
        qint64 key;
        QString text;
    };
    void index() const;
    mutable std::vector<Cell> cells_;
    mutable std::vector<quint32> rowStart_;  // first cell of each row; empty = not made yet
    mutable bool ordered_ = true;
    int lastRow_ = 0;
    QSet<qint64> errors_;
};

// Cell texts of numbers, shared by both file kinds.
// A number as its plain decimal text, up to 15 significant digits.
QString numberText(double value);
// A date serial of the workbook's date system as "yyyy-mm-dd[ hh:mm:ss]",
// only "hh:mm:ss" for a time without a day.
QString serialDateText(double serial, bool date1904 = false);
// Whether a number format shows a date or a time: the built-in date formats
// and every format code that holds d, m, y, h or s outside quotes and brackets.
bool isDateFormat(int numFmtId, const QString& formatCode);
// A boolean's text: "True" or "False".
QString booleanText(bool value);
// How a number shows in a cell format: plain, as a date, or as a boolean
// (LibreOffice keeps a boolean as 1 or 0 in a format of its own).
enum class Shown : quint8 { Number, Date, Boolean };
Shown shownAs(int numFmtId, const QString& formatCode);
// A number's text as its format shows it.
QString shownText(double value, Shown shown, bool date1904);

// Parts of SheetReader::openFirstSheet.
SheetReader readXlsx(const QString& path);
// An .xls file read in the reader process, so that a crafted file can end
// only that process: a crash, a time-out or a memory limit there is
// kNotAWorkbook.
SheetReader readXls(const QString& path);
// The same read in this process; only the reader process calls it.
SheetReader readXlsHere(const QString& path);
// The reader process's program: $HOEWON_XLSREAD when set, else
// "hoewon-xlsread" beside this program.
QString xlsReaderProgram();

}  // namespace xl
