#include "platform/xl/XlWriter.h"

#include "platform/AppError.h"
#include "platform/sys/Sys.h"
#include "platform/xl/StreamSheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <xlsxwriter.h>

namespace xl {

namespace {
constexpr int kPermissionDenied = 70;
constexpr int kOther = 3000;

// 0 means "no colour" to the library; black has its own value.
lxw_color_t colour(int rgb) { return rgb == 0 ? LXW_COLOR_BLACK : lxw_color_t(rgb & 0xFFFFFF); }

}  // namespace

struct XlWriter::Book {
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    QHash<QString, lxw_format*> formats;
    RefusalHandler refused;
    // Long lists go out row by row through our own sheet writer.
    std::unique_ptr<detail::StreamSheet> stream;

    // Long lists write cell after cell in the same look: that one is kept at hand.
    CellStyle lastStyle;
    lxw_format* lastFormat = nullptr;

    lxw_format* format(const CellStyle& s) {
        if (s.isPlain()) return nullptr;
        if (lastFormat && s == lastStyle) return lastFormat;
        lastStyle = s;
        const QString key = detail::styleKey(s);
        if (lxw_format* f = formats.value(key)) return lastFormat = f;
        lxw_format* f = workbook_add_format(book);
        // "@" is Excel's own text format, which readers know by its number.
        if (s.numFormat == u"@") format_set_num_format_index(f, 49);
        else if (!s.numFormat.isEmpty()) format_set_num_format(f, s.numFormat.toUtf8().constData());
        if (s.fontSize > 0) format_set_font_size(f, s.fontSize);
        if (s.fontColor >= 0) format_set_font_color(f, colour(s.fontColor));
        if (s.fillColor >= 0) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, colour(s.fillColor));
        }
        if (s.bold) format_set_bold(f);
        if (s.align == CellStyle::Align::Left) format_set_align(f, LXW_ALIGN_LEFT);
        if (s.align == CellStyle::Align::Center) format_set_align(f, LXW_ALIGN_CENTER);
        if (s.border) format_set_border(f, LXW_BORDER_THIN);
        formats.insert(key, f);
        return lastFormat = f;
    }
};

XlWriter::XlWriter(const QString& path, Mode mode) : book_(std::make_unique<Book>()), path_(path) {
    if (mode == Mode::ConstantMemory) {
        book_->stream = std::make_unique<detail::StreamSheet>();
        return;
    }
    book_->book = workbook_new_opt(QFile::encodeName(path).constData(), nullptr);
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

void XlWriter::onRefused(RefusalHandler handler) { book_->refused = std::move(handler); }

bool XlWriter::check(int rc, int row, int col) {
    if (rc == LXW_NO_ERROR) return true;
    if (book_->refused) book_->refused(row, col, QString::fromUtf8(lxw_strerror(lxw_error(rc))));
    return false;
}

bool XlWriter::text(int row, int col, const QString& value, const CellStyle& style) {
    if (auto* s = book_->stream.get()) return check(s->text(row, col, value, s->style(style)), row, col);
    return check(worksheet_write_string(book_->sheet, lxw_row_t(row - 1), lxw_col_t(col - 1),
                                        value.toUtf8().constData(), book_->format(style)),
                 row, col);
}

bool XlWriter::number(int row, int col, double value, const CellStyle& style) {
    if (auto* s = book_->stream.get()) return check(s->number(row, col, value, s->style(style)), row, col);
    return check(worksheet_write_number(book_->sheet, lxw_row_t(row - 1), lxw_col_t(col - 1), value,
                                        book_->format(style)),
                 row, col);
}

bool XlWriter::blank(int row, int col, const CellStyle& style) {
    if (auto* s = book_->stream.get()) return check(s->blank(row, col, s->style(style)), row, col);
    return check(worksheet_write_blank(book_->sheet, lxw_row_t(row - 1), lxw_col_t(col - 1), book_->format(style)),
                 row, col);
}

bool XlWriter::merge(int firstRow, int firstCol, int lastRow, int lastCol) {
    // The library keeps no merges of rows it has already let go.
    if (book_->stream) return check(LXW_ERROR_FEATURE_NOT_SUPPORTED, firstRow, firstCol);
    // Merged with an empty text and no look: the library then writes no cell,
    // so what the range's cells hold stays.
    return check(worksheet_merge_range(book_->sheet, lxw_row_t(firstRow - 1), lxw_col_t(firstCol - 1),
                                       lxw_row_t(lastRow - 1), lxw_col_t(lastCol - 1), "", nullptr),
                 firstRow, firstCol);
}

bool XlWriter::columns(int firstCol, int lastCol, double width, const CellStyle& style) {
    if (auto* s = book_->stream.get()) return check(s->columns(firstCol, lastCol, width, s->style(style)), 0, firstCol);
    return check(worksheet_set_column(book_->sheet, lxw_col_t(firstCol - 1), lxw_col_t(lastCol - 1),
                                      width < 0 ? LXW_DEF_COL_WIDTH : width, book_->format(style)),
                 0, firstCol);
}

bool XlWriter::rowHeight(int row, double points, const CellStyle& style) {
    if (auto* s = book_->stream.get()) return check(s->rowHeight(row, points, s->style(style)), row, 0);
    return check(worksheet_set_row(book_->sheet, lxw_row_t(row - 1), points, book_->format(style)), row, 0);
}

void XlWriter::defaultRowHeight(double points) {
    if (book_->stream) book_->stream->defaultRowHeight(points);
    else worksheet_set_default_row(book_->sheet, points, LXW_FALSE);
}

void XlWriter::landscape() {
    if (book_->stream) book_->stream->landscape();
    else worksheet_set_landscape(book_->sheet);
}

void XlWriter::close() {
    if (book_->stream) {
        // Once tried, the book is spent, as the library's is.
        const std::unique_ptr<detail::StreamSheet> stream = std::move(book_->stream);
        stream->close(path_);
        return;
    }
    const lxw_error rc = workbook_close(book_->book);
    book_->book = nullptr;
    if (rc == LXW_ERROR_CREATING_XLSX_FILE || rc == LXW_ERROR_CREATING_TMPFILE)
        throw AppError(kPermissionDenied, QStringLiteral("Permission denied"));
    if (rc != LXW_NO_ERROR) throw AppError(kOther, QString::fromUtf8(lxw_strerror(rc)));
}

QString newWorkbookPath() {
    QDir folder(sys::programFolder());
    if (!folder.mkpath(QStringLiteral("Excel")))
        throw AppError(75, QStringLiteral("Path/File access error"));
    const QString stem = QStringLiteral("Excel/") + sys::now().toString(QStringLiteral("yyyyMMddHHmmss"));
    QString path = folder.filePath(stem + QStringLiteral(".xlsx"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(stem + QStringLiteral("_%1.xlsx").arg(n));
    return path;
}

}  // namespace xl
