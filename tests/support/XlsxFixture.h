#pragma once
// A one-sheet .xlsx written for a test through libxlsxwriter. Rows and
// columns count from 1, as the workbook reader counts them. A test target
// that includes this links PkgConfig::XLSXWRITER.
#include <QFile>
#include <QString>
#include <stdexcept>
#include <xlsxwriter.h>

class XlsxFixture {
public:
    explicit XlsxFixture(const QString& path)
        : book_(workbook_new(QFile::encodeName(path).constData())),
          sheet_(book_ ? workbook_add_worksheet(book_, nullptr) : nullptr) {
        if (!sheet_) throw std::runtime_error("cannot create workbook");
    }
    ~XlsxFixture() { save(); }
    XlsxFixture(const XlsxFixture&) = delete;
    XlsxFixture& operator=(const XlsxFixture&) = delete;

    XlsxFixture& text(int row, int col, const QString& value) {
        worksheet_write_string(sheet_, row - 1, col - 1, value.toUtf8().constData(), nullptr);
        return *this;
    }
    XlsxFixture& number(int row, int col, double value) {
        worksheet_write_number(sheet_, row - 1, col - 1, value, nullptr);
        return *this;
    }
    // A number shown with a number format ("yyyy-mm-dd", "0.00").
    XlsxFixture& formatted(int row, int col, double value, const char* numFormat) {
        lxw_format* f = workbook_add_format(book_);
        format_set_num_format(f, numFormat);
        worksheet_write_number(sheet_, row - 1, col - 1, value, f);
        return *this;
    }
    XlsxFixture& boolean(int row, int col, bool value) {
        worksheet_write_boolean(sheet_, row - 1, col - 1, value, nullptr);
        return *this;
    }
    // Writes the file; the fixture is done.
    void save() {
        if (book_) workbook_close(book_);
        book_ = nullptr;
    }

private:
    lxw_workbook* book_;
    lxw_worksheet* sheet_;
};
