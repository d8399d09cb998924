#include "platform/xl/XlWriter.h"

#include "platform/AppError.h"
#include "platform/sys/Sys.h"
#include "platform/xl/StreamSheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>
#include <cerrno>
#include <minizip/unzip.h>
#include <string>
#include <vector>
#include <xlsxwriter.h>

namespace xl {

namespace {
constexpr int kPermissionDenied = 70;
constexpr int kOther = 3000;

// 0 means "no colour" to the library; black has its own value.
lxw_color_t colour(int rgb) { return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(rgb & 0xFFFFFF); }

bool isBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

// True when an XML part, of which head is the start and tail the end, ends
// with the closing tag of its root element (or is that element alone).
bool closesItsRoot(const std::string& head, std::string tail, bool whole) {
    size_t p = 0;
    for (;;) {
        while (p < head.size() && isBlank(head[p])) ++p;
        if (head.compare(p, 2, "<?") == 0 || head.compare(p, 4, "<!--") == 0) {
            p = head.find('>', p);
            if (p == std::string::npos) return false;
            ++p;
        } else {
            break;
        }
    }
    if (p >= head.size() || head[p] != '<') return false;
    size_t end = p + 1;
    while (end < head.size() && !isBlank(head[end]) && head[end] != '>' && head[end] != '/') ++end;
    const std::string root = head.substr(p + 1, end - p - 1);
    while (!tail.empty() && isBlank(tail.back())) tail.pop_back();
    const std::string closing = "</" + root + ">";
    if (tail.size() >= closing.size() && tail.compare(tail.size() - closing.size(), closing.size(), closing) == 0)
        return true;
    return whole && tail.size() >= 2 && tail.compare(tail.size() - 2, 2, "/>") == 0;
}

// True when the package at path reads back whole: every part inflates to its
// stated size with its checksum, and every XML part ends as it began. The
// library fills its parts through temporary files whose writes it does not
// check, so a full disk can leave a sound zip of cut-off parts.
bool isWholePackage(const QString& path) {
    unzFile zf = unzOpen64(QFile::encodeName(path).constData());
    if (!zf) return false;
    bool ok = unzGoToFirstFile(zf) == UNZ_OK;
    std::vector<char> buf(size_t(1) << 16);
    while (ok) {
        char name[256] = {};
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zf, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(zf) != UNZ_OK) {
            ok = false;
            break;
        }
        std::string head, tail;
        ZPOS64_T total = 0;
        int n;
        while ((n = unzReadCurrentFile(zf, buf.data(), unsigned(buf.size()))) > 0) {
            if (head.size() < 512) head.append(buf.data(), std::min<size_t>(size_t(n), 512 - head.size()));
            tail.append(buf.data(), size_t(n));
            if (tail.size() > 1024) tail.erase(0, tail.size() - 512);
            total += ZPOS64_T(n);
        }
        ok = unzCloseCurrentFile(zf) == UNZ_OK && n == 0 && total == info.uncompressed_size;
        const std::string entry(name);
        const bool xml = entry.size() > 4 && (entry.ends_with(".xml") || entry.ends_with(".rels"));
        if (ok && xml) ok = closesItsRoot(head, tail, total <= 512);
        if (!ok) break;
        const int next = unzGoToNextFile(zf);
        if (next == UNZ_END_OF_LIST_OF_FILE) break;
        ok = next == UNZ_OK;
    }
    unzClose(zf);
    return ok;
}

}  // namespace

namespace detail {

void throwUnsaved(const QString& path, sys::FileFault fault, bool cannotMake, const QString& detail) {
    const QString file = QStringLiteral("\r\n") + QDir::toNativeSeparators(path);
    if (fault == sys::FileFault::DiskFull)
        throw AppError(61, sys::causeText(fault) + QStringLiteral("통합 문서를 저장하지 못했습니다.") + file, {}, detail);
    if (cannotMake && fault != sys::FileFault::Replaced) throw AppError(kPermissionDenied, QStringLiteral("Permission denied"), {}, detail);
    throw AppError(kOther, QStringLiteral("통합 문서를 저장하지 못했습니다.") + file, {}, detail);
}

sys::FileFault faultAt(const QString& part, int errnum) {
    const sys::FileFault said = sys::faultOf(errnum);
    if (said == sys::FileFault::DiskFull) return said;
    sys::FileFault now = sys::probeWrite(part);
    if (now == sys::FileFault::None) {
        // The writers keep their scratch data in the temporary folder.
        QTemporaryFile scratch;
        if (scratch.open()) now = sys::probeWrite(scratch.fileName());
    }
    return now == sys::FileFault::None ? said : now;
}

}  // namespace detail

struct XlWriter::Book {
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    std::unique_ptr<sys::PartFile> part;  // the unfinished file the library fills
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
    // The library opens its file by name when the book is closed: a part
    // file of our own, put in place once whole.
    book_->part = std::make_unique<sys::PartFile>(path);
    if (book_->part->path().isEmpty()) detail::throwUnsaved(path, book_->part->fault(), true);
    book_->book = workbook_new_opt(QFile::encodeName(book_->part->path()).constData(), nullptr);
    if (book_->book) book_->sheet = workbook_add_worksheet(book_->book, nullptr);
    if (!book_->sheet) {
        book_->part->drop();
        throw AppError(kOther, QStringLiteral("통합 문서를 만들 수 없습니다"));
    }
}

XlWriter::~XlWriter() {
    // An unclosed book is dropped without writing a half-made file.
    if (book_ && book_->book) {
        workbook_close(book_->book);
        book_->part->drop();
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
    const QString part = book_->part->path();
    errno = 0;
    const lxw_error rc = workbook_close(book_->book);
    const int closeErrno = errno;
    book_->book = nullptr;
    if (rc != LXW_NO_ERROR || !isWholePackage(part)) {
        const sys::FileFault fault = detail::faultAt(part, closeErrno);
        book_->part->drop();
        detail::throwUnsaved(path_, fault, rc == LXW_ERROR_CREATING_XLSX_FILE || rc == LXW_ERROR_CREATING_TMPFILE,
                             QString::fromUtf8(rc != LXW_NO_ERROR ? lxw_strerror(rc) : "a part of the package is cut off"));
    }
    if (const sys::FileFault fault = book_->part->commit(); fault != sys::FileFault::None)
        detail::throwUnsaved(path_, fault, true);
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
