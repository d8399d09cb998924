#include "platform/xl/XlWriter.h"

#include "platform/AppError.h"
#include "platform/sys/Sys.h"

#include <QDir>

#include <QFile>
#include <QHash>
#include <xlsxwriter.h>

namespace xl {

namespace {
constexpr int kPermissionDenied = 70;
constexpr int kOther = 3000;
}  // namespace

struct XlWriter::Book {
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    QHash<QString, lxw_format*> formats;
};

XlWriter::XlWriter(const QString& path) : book_(std::make_unique<Book>()), path_(path) {
    book_->book = workbook_new(QFile::encodeName(path).constData());
    if (book_->book) book_->sheet = workbook_add_worksheet(book_->book, nullptr);
    if (!book_->sheet) throw AppError(kOther, QStringLiteral("통합 문서를 만들 수 없습니다"));
}

XlWriter::~XlWriter() {
    // An unclosed book is dropped without writing a half-made file.
    if (book_ && book_->book) {
        workbook_close(book_->book);
        QFile::remove(path_);
    }
}

void XlWriter::text(int row, int col, const QString& value) {
    worksheet_write_string(book_->sheet, lxw_row_t(row - 1), lxw_col_t(col - 1), value.toUtf8().constData(),
                           nullptr);
}

void XlWriter::number(int row, int col, double value, const QString& numFormat) {
    lxw_format* f = nullptr;
    if (!numFormat.isEmpty()) {
        f = book_->formats.value(numFormat);
        if (!f) {
            f = workbook_add_format(book_->book);
            format_set_num_format(f, numFormat.toUtf8().constData());
            book_->formats.insert(numFormat, f);
        }
    }
    worksheet_write_number(book_->sheet, lxw_row_t(row - 1), lxw_col_t(col - 1), value, f);
}

void XlWriter::close() {
    const lxw_error rc = workbook_close(book_->book);
    book_->book = nullptr;
    if (rc == LXW_ERROR_CREATING_XLSX_FILE || rc == LXW_ERROR_CREATING_TMPFILE)
        throw AppError(kPermissionDenied, QStringLiteral("Permission denied"));
    if (rc != LXW_NO_ERROR) throw AppError(kOther, QString::fromUtf8(lxw_strerror(rc)));
}

QString newWorkbookPath() {
    QDir folder(sys::programFolder());
    folder.mkpath(QStringLiteral("Excel"));
    return folder.filePath(QStringLiteral("Excel/") + sys::now().toString(QStringLiteral("yyyyMMddHHmmss")) +
                           QStringLiteral(".xlsx"));
}

}  // namespace xl
