#pragma once
// Writes a one-sheet .xlsx workbook cell by cell. Rows and columns count
// from 1. Nothing reaches the disk before close(); a file that cannot be
// created throws AppError 70 ("Permission denied"), any other failure 3000.
#include <QString>
#include <memory>

namespace xl {

class XlWriter {
public:
    explicit XlWriter(const QString& path);
    ~XlWriter();
    XlWriter(const XlWriter&) = delete;
    XlWriter& operator=(const XlWriter&) = delete;

    void text(int row, int col, const QString& value);
    // numFormat: an Excel number format ("###,###,##0"); empty = General.
    void number(int row, int col, double value, const QString& numFormat = {});
    void close();

    QString path() const { return path_; }

private:
    struct Book;
    std::unique_ptr<Book> book_;
    QString path_;
};

// The path of a new report workbook: Excel/<yyyyMMdd><hhmmss>.xlsx (24-hour
// clock) under the program folder, the folder made.
QString newWorkbookPath();

}  // namespace xl
