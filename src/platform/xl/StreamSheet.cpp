/*
 * Turns cells arriving row by row into a one-sheet xlsx package. The cell calls pass through
 * place(), which writes out the finished row once a higher row number comes, and add(), which
 * gathers the cells of the current row. flushRow() turns that row into XML, deflateOut() passes
 * filled pieces to a packing thread, and pack() compresses them there into a temporary file.
 * close() ends that stream, builds and compresses the sheet's head, and joins the two in one zip
 * entry beside the small fixed parts. Rows must come in ascending order, and the looks of columns
 * and rows before the cells that inherit them.
 */
#include "platform/xl/StreamSheet.h"

#include "platform/AppError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <minizip/zip.h>
#include <xlsxwriter.h>

namespace xl::detail {

namespace {

constexpr int kMaxRows = 1048576;
constexpr int kMaxCols = 16384;
// Compared with QString::size(), so it counts UTF-16 units: a character outside the basic plane
// uses up two.
constexpr int kMaxText = 32767;
// Speed over size: long lists are mostly the same few words, which the
// fastest level already packs to a tenth.
constexpr int kLevel = 1;
// Both the size at which gathered row XML is handed over for compression and the size of pack()'s
// output buffer.
constexpr size_t kChunk = size_t(1) << 16;

void appendInt(std::string& out, long long v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// to_chars gives the shortest digits that read back as the same double and ignores the locale, so
// 0.1 stays 0.1 and never gets a decimal comma. The longest result is 24 characters, so the buffer
// cannot run out.
void appendDouble(std::string& out, double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// Base 26 without a zero digit, hence the col - 1 at each step; letters come out last first and
// are then reversed. Column 28 gives B (27 % 26 = 1), then A from the remaining 1, so AB. Three
// letters reach past kMaxCols, so buf is large enough for each column place() lets through.
void appendColumnName(std::string& out, int col) {
    char buf[4];
    int n = 0;
    for (; col > 0; col = (col - 1) / 26) buf[n++] = char('A' + (col - 1) % 26);
    while (n > 0) out += buf[--n];
}

bool isHex(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); }

// Writes exactly four hex digits, high one first: 0x1B becomes _x001B_.
void appendEscape(std::string& out, unsigned u) {
    static const char hex[] = "0123456789ABCDEF";
    out += "_x";
    for (int s = 12; s >= 0; s -= 4) out += hex[(u >> s) & 0xF];
    out += '_';
}

// Text as XML character data in UTF-8. Control characters XML cannot carry
// and a literal "_xHHHH_" take the format's own escape, so they read back.
void appendText(std::string& out, const QString& s) {
    const QChar* p = s.constData();
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c < 0x80) {
            // Double quotes pass unchanged, which is fine in element text only; stylesXml()
            // replaces them itself where it needs an attribute value.
            switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\t':
            case '\n': out += char(c); break;
            case '_':
                // Only the underscore is escaped and the rest follows as it is: _x0041_ goes out
                // as _x005F_x0041_, which a reader turns back into the literal text. The test i +
                // 6 < n comes first so that the look-ahead stays inside the string.
                if (i + 6 < n && p[i + 1] == u'x' && p[i + 6] == u'_' && isHex(p[i + 2]) && isHex(p[i + 3]) &&
                    isHex(p[i + 4]) && isHex(p[i + 5]))
                    appendEscape(out, '_');
                else
                    out += '_';
                break;
            default:
                // Carriage return lands here too and becomes _x000D_; written raw, an XML reader
                // would turn it into a newline.
                if (c < 0x20) appendEscape(out, c);
                else out += char(c);
            }
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && p[i + 1].isLowSurrogate()) {
            // The ++i consumes the low half as well, so the loop does not meet it again as a lone
            // surrogate. The pair D83D DE00 is U+1F600 and gives the bytes F0 9F 98 80.
            const char32_t u = QChar::surrogateToUcs4(c, p[++i].unicode());
            out += char(0xF0 | (u >> 18));
            out += char(0x80 | ((u >> 12) & 0x3F));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        } else {
            // A lone surrogate is no character: the replacement character stands in.
            const char16_t w = QChar::isSurrogate(c) ? char16_t(0xFFFD) : c;
            // Three bytes for the rest of the basic plane: U+AC00 gives EA B0 80.
            out += char(0xE0 | (w >> 12));
            out += char(0x80 | ((w >> 6) & 0x3F));
            out += char(0x80 | (w & 0x3F));
        }
    }
}

// Spaces at either end of a text may be dropped by a reader unless the element asks to keep them;
// text() picks the cell kind by this answer.
bool needsPreserve(const QString& s) {
    if (s.isEmpty()) return false;
    auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    return blank(s.front()) || blank(s.back());
}

// A width in characters as the file stores it (whole pixels of Calibri 11).
double storedWidth(double width) {
    constexpr double digit = 7, padding = 5;
    if (width < 0) width = LXW_DEF_COL_WIDTH;
    // Below one character the padding shrinks along with the width instead of being added whole:
    // 0.5 gives 6 pixels and is stored as 0.5.
    if (width < 1) {
        const int pixels = int(width * (digit + padding) + 0.5);
        return double(int(pixels / (digit + padding) * 256)) / 256;
    }
    // Rounded to whole pixels, then cut to 1/256 of a character: 10 gives 70 + 5 = 75 pixels, 75 /
    // 7 * 256 is cut to 2742, and 2742 / 256 is 10.7109375.
    const int pixels = int(width * digit + 0.5) + int(padding);
    return double(int(pixels / digit * 256)) / 256;
}

// The file wants alpha first, so FF for opaque precedes the colour: 0xFF0000 becomes FFFF0000. The
// mask keeps the number to six digits, which is what buf has room for.
void appendRgb(std::string& out, int rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06X", rgb & 0xFFFFFF);
    out += "FF";
    out += buf;
}

const char kXmlHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char kMain[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char kRel[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Any name other than the three tested yields the workbook's relationships; close() asks for those
// as "bookrels".
std::string packageParts(const char* which) {
    std::string s = kXmlHead;
    if (std::strcmp(which, "types") == 0) {
        s += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/xl/workbook.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
             "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
             "<Override PartName=\"/xl/styles.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/></Types>";
    } else if (std::strcmp(which, "rels") == 0) {
        s += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId1\" Type=\"";
        s += kRel;
        s += "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    } else if (std::strcmp(which, "workbook") == 0) {
        s += "<workbook xmlns=\"";
        s += kMain;
        s += "\" xmlns:r=\"";
        s += kRel;
        // The rId1 here must match the worksheet relationship in the last branch, which is how a
        // reader gets from the sheet's name to its part.
        s += "\"><bookViews><workbookView/></bookViews><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/>"
             "</sheets></workbook>";
    } else {
        s += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId1\" Type=\"";
        s += kRel;
        s += "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"";
        s += kRel;
        s += "/styles\" Target=\"styles.xml\"/></Relationships>";
    }
    return s;
}

// Compresses bytes as raw deflate; flush Z_FULL_FLUSH leaves the stream open
// on a byte boundary, so another stream may follow it in the same entry.
std::string deflateAll(const std::string& in, int flush) {
    z_stream zs{};
    // Window bits of -15 mean deflate without the zlib header and trailer, the form a zip entry
    // holds.
    if (deflateInit2(&zs, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
    // A single deflate call has to take the whole input, so the buffer is sized for the full
    // result beforehand, with spare bytes beyond the bound for the flush marker.
    std::string out(deflateBound(&zs, uLong(in.size())) + 64, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = uInt(in.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    deflate(&zs, flush);
    out.resize(out.size() - zs.avail_out);
    // After a full flush the stream has no final block; ending it here just releases its memory,
    // and the bytes in out remain usable as the front of a longer stream.
    deflateEnd(&zs);
    return out;
}

}  // namespace

// A field added to CellStyle must join this key, or two looks that differ only in it would share
// one entry.
QString styleKey(const CellStyle& s) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(s.numFormat)
        .arg(s.fontSize)
        .arg(s.fontColor)
        .arg(s.fillColor)
        .arg(int(s.bold))
        .arg(int(s.align))
        .arg(int(s.border));
}

StreamSheet::StreamSheet() {
    // Index 0 is the plain look. style() answers 0 for it, and the row code reads 0 as no look
    // given.
    styles_.push_back({});
    // The same raw format as in deflateAll(), since the two results end up back to back in one
    // entry.
    if (deflateInit2(&zs_, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
    zsOpen_ = true;
    xml_.reserve(kChunk * 2);
}

StreamSheet::~StreamSheet() {
    // The packing job works on zs_ and data_, so it has to be gone before the stream is freed.
    // Left to the members' own destruction, data_ would go before packer_, as it is declared
    // later.
    packer_.reset();
    if (zsOpen_) deflateEnd(&zs_);
}

int StreamSheet::style(const CellStyle& s) {
    if (s.isPlain()) return 0;
    // A run of cells in one look is answered here without building the text key.
    if (lastStyleId_ > 0 && s == styles_[size_t(lastStyleId_)]) return lastStyleId_;
    const QString key = styleKey(s);
    // 0 is never stored in the table, so it can stand for not found.
    int id = styleIds_.value(key, 0);
    if (id == 0) {
        // The id is the position in styles_. stylesXml() writes one format record per entry in the
        // same order, so this number can go straight into a cell's s attribute; entries must not
        // be moved or removed.
        id = int(styles_.size());
        styles_.push_back(s);
        styleIds_.insert(key, id);
    }
    return lastStyleId_ = id;
}

// A row below the current one is refused because its successors may already be compressed. The
// current row itself can be returned to as often as wanted.
int StreamSheet::place(int row, int col) {
    if (row < 1 || row > kMaxRows || col < 1 || col > kMaxCols || row < row_)
        return LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
    if (row > row_) {
        // Must run before the three assignments below, as it writes the old row with its own
        // number, height and look.
        flushRow();
        row_ = row;
        rowHeight_ = -1;
        rowStyle_ = 0;
    }
    return LXW_NO_ERROR;
}

// Expects place() to have accepted the position. The reference it returns holds only until the
// next add(), which may grow cells_.
StreamSheet::Cell& StreamSheet::add(int col, int style, char kind) {
    // An unstyled cell takes the row's look, or else the column's, at the moment it is added. A
    // look set by rowHeight() or columns() afterwards does not reach cells already gathered.
    if (style == 0) style = rowStyle_ ? rowStyle_ : (size_t(col) < columns_.size() ? columns_[size_t(col)].style : 0);
    // An equal column counts as out of order too, so that flushRow() also removes duplicates.
    if (used_ > 0 && col <= cells_[used_ - 1].col) ordered_ = false;
    // Slots beyond used_ are left over from earlier rows and are taken again with their string
    // buffers, which spares an allocation for each cell.
    if (used_ == cells_.size()) cells_.emplace_back();
    Cell& c = cells_[used_++];
    c.col = col;
    c.style = style;
    c.kind = kind;
    c.value.clear();
    // Rows only ascend, so the first cell fixes firstRow_ and the latest one gives lastRow_;
    // columns can come in any order and need a real minimum and maximum.
    if (firstRow_ == 0) firstRow_ = row_;
    lastRow_ = row_;
    if (firstCol_ == 0 || col < firstCol_) firstCol_ = col;
    lastCol_ = std::max(lastCol_, col);
    return c;
}

int StreamSheet::text(int row, int col, const QString& value, int style) {
    if (const int rc = place(row, col)) return rc;
    // place() has already moved on by now, so even a refused text can close the previous row for
    // good.
    if (value.size() > kMaxText) return LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED;
    Cell& c = add(col, style, needsPreserve(value) ? 'S' : 's');
    appendText(c.value, value);
    return LXW_NO_ERROR;
}

int StreamSheet::number(int row, int col, double value, int style) {
    if (const int rc = place(row, col)) return rc;
    // The file has no spelling for these.
    if (!std::isfinite(value)) return LXW_ERROR_PARAMETER_VALIDATION;
    appendDouble(add(col, style, 'n').value, value);
    return LXW_NO_ERROR;
}

// A blank without a look is still gathered: it replaces an earlier value in the same column, and
// flushRow() then leaves it out.
int StreamSheet::blank(int row, int col, int style) {
    if (const int rc = place(row, col)) return rc;
    add(col, style, 'b');
    return LXW_NO_ERROR;
}

int StreamSheet::columns(int firstCol, int lastCol, double width, int style) {
    if (firstCol < 1 || lastCol > kMaxCols || firstCol > lastCol) return LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
    // Indexed by the column number counted from 1, so slot 0 stays unused and one more slot than
    // lastCol is needed.
    if (columns_.size() <= size_t(lastCol)) columns_.resize(size_t(lastCol) + 1);
    // The set flag tells these columns from gaps that resize() filled in; close() writes nothing
    // for a gap.
    for (int c = firstCol; c <= lastCol; ++c) columns_[size_t(c)] = {width, style, true};
    return LXW_NO_ERROR;
}

int StreamSheet::rowHeight(int row, double points, int style) {
    // Column 1 merely satisfies the range check. The call opens the row, so it belongs before the
    // row's cells if they are to inherit the look.
    if (const int rc = place(row, 1)) return rc;
    rowHeight_ = points;
    rowStyle_ = style;
    return LXW_NO_ERROR;
}

void StreamSheet::flushRow() {
    const bool height = rowHeight_ >= 0 && rowHeight_ != defaultHeight_;
    // A row with no cells, no look and no height of its own leaves no trace; row_ is 0 when
    // nothing was ever placed.
    if (row_ == 0 || (used_ == 0 && !height && rowStyle_ == 0)) {
        used_ = 0;
        return;
    }
    if (!ordered_) {
        // Written out of order: in column order, the last write of a cell kept.
        std::stable_sort(cells_.begin(), cells_.begin() + qsizetype(used_),
                         [](const Cell& a, const Cell& b) { return a.col < b.col; });
        // Cells written in columns 3, 1, 3 are sorted to 1, 3, 3 with the later 3 last, since the
        // sort is stable. The loop then swaps that later one over the earlier, and used_ becomes
        // 2. Swapping keeps the dropped cell's buffer in cells_ for reuse.
        size_t out = 0;
        for (size_t i = 0; i < used_; ++i) {
            if (out > 0 && cells_[out - 1].col == cells_[i].col) std::swap(cells_[out - 1], cells_[i]);
            else std::swap(cells_[out++], cells_[i]);
        }
        used_ = out;
        ordered_ = true;
    }
    xml_ += "<row r=\"";
    appendInt(xml_, row_);
    xml_ += '"';
    if (height) {
        xml_ += " ht=\"";
        appendDouble(xml_, rowHeight_);
        xml_ += "\" customHeight=\"1\"";
    }
    if (rowStyle_) {
        xml_ += " s=\"";
        appendInt(xml_, rowStyle_);
        xml_ += "\" customFormat=\"1\"";
    }
    xml_ += '>';
    // The row number is the same in each cell reference, so its digits are made once.
    char rowDigits[16];
    const auto rowEnd = std::to_chars(rowDigits, rowDigits + sizeof rowDigits, row_).ptr;
    for (size_t i = 0; i < used_; ++i) {
        const Cell& c = cells_[i];
        if (c.kind == 'b' && c.style == 0) continue;  // nothing to show
        xml_ += "<c r=\"";
        appendColumnName(xml_, c.col);
        xml_.append(rowDigits, rowEnd);
        xml_ += '"';
        if (c.style) {
            xml_ += " s=\"";
            appendInt(xml_, c.style);
            xml_ += '"';
        }
        switch (c.kind) {
        case 'b': xml_ += "/>"; break;
        case 'n':
            xml_ += "><v>";
            xml_ += c.value;
            xml_ += "</v></c>";
            break;
        default:
            // The text sits inside the cell instead of in a shared string table, which would have
            // to be kept until the end.
            xml_ += c.kind == 'S' ? " t=\"inlineStr\"><is><t xml:space=\"preserve\">" : " t=\"inlineStr\"><is><t>";
            xml_ += c.value;
            xml_ += "</t></is></c>";
        }
    }
    xml_ += "</row>";
    used_ = 0;
    // Tested only after a complete row, so a piece can exceed kChunk by most of a row; the doubled
    // reserve allows for that.
    if (xml_.size() >= kChunk) deflateOut(false);
}

void StreamSheet::deflateOut(bool finish) {
    if (!packer_) {
        // The queue and its thread start with the first piece, so the queue exists before the job
        // that reads from it.
        pieces_ = std::make_unique<Handoff<Piece>>(4);
        packer_ = std::make_unique<HandoffJob>(
            [this] {
                // One consumer takes the pieces in the order they were pushed, which the running
                // checksum and the compressed stream both depend on.
                for (Piece p; pieces_->pop(p);) pack(p.xml, p.finish);
            },
            [this] { pieces_->stop(); });
    }
    Piece p{std::move(xml_), finish};
    // A moved-from string has no promised content, so a fresh one takes its place before the next
    // row is appended.
    xml_ = std::string();
    xml_.reserve(kChunk * 2);
    pieces_->push(std::move(p));
    // close() reads crc_, plainSize_, data_ and dataFailed_ right after the last piece, so the
    // thread has to be done with them first.
    if (finish) {
        pieces_->close();
        packer_->finish();
        packer_.reset();
    }
}

// Runs on the packing thread. A failed open or write is only noted in dataFailed_, and later
// pieces are still compressed but no longer written; close() turns the note into an error.
void StreamSheet::pack(const std::string& xml, bool finish) {
    if (!data_.isOpen() && !dataFailed_ && !data_.open()) dataFailed_ = true;
    // Checksum and size are those of the plain XML, because that is what the zip entry has to
    // state.
    crc_ = crc32(crc_, reinterpret_cast<const Bytef*>(xml.data()), uInt(xml.size()));
    plainSize_ += qint64(xml.size());
    zs_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(xml.data()));
    zs_.avail_in = uInt(xml.size());
    char out[kChunk];
    int rc;
    // A completely filled buffer may mean that more output is waiting, so deflate is called again.
    // On the last piece the loop goes on until the end of the stream is reported.
    do {
        zs_.next_out = reinterpret_cast<Bytef*>(out);
        zs_.avail_out = sizeof out;
        rc = deflate(&zs_, finish ? Z_FINISH : Z_NO_FLUSH);
        const qint64 n = qint64(sizeof out - zs_.avail_out);
        if (n > 0 && !dataFailed_ && data_.write(out, n) != n) dataFailed_ = true;
    } while (zs_.avail_out == 0 || (finish && rc != Z_STREAM_END));
}

void StreamSheet::close(const QString& path) {
    // No later row will come to push out the last one.
    flushRow();
    xml_ += "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
            "footer=\"0.3\"/>";
    if (landscape_) xml_ += "<pageSetup orientation=\"landscape\"/>";
    xml_ += "</worksheet>";
    deflateOut(true);
    // The flush brings out a write error still hidden in the file's buffer before the data is
    // relied on.
    if (dataFailed_ || !data_.flush()) {
        const sys::FileFault fault = data_.isOpen() ? faultAt(data_.fileName()) : sys::FileFault::Other;
        throwUnsaved(path, fault, true, data_.errorString());
    }

    // What goes before the cells is known only now: the extent, the columns.
    std::string head = kXmlHead;
    head += "<worksheet xmlns=\"";
    head += kMain;
    head += "\" xmlns:r=\"";
    head += kRel;
    head += "\"><dimension ref=\"";
    // Without any cell the extent is given as A1. Otherwise it is a single reference such as B2,
    // or a range such as B2:D9.
    if (firstRow_ == 0) {
        head += "A1";
    } else {
        appendColumnName(head, firstCol_);
        appendInt(head, firstRow_);
        if (lastRow_ != firstRow_ || lastCol_ != firstCol_) {
            head += ':';
            appendColumnName(head, lastCol_);
            appendInt(head, lastRow_);
        }
    }
    head += "\"/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
            "<sheetFormatPr defaultRowHeight=\"";
    appendDouble(head, defaultHeight_);
    head += defaultHeight_ != 15 ? "\" customHeight=\"1\"/>" : "\"/>";
    std::string cols;
    // Neighbouring columns with equal settings share one element: with 2 to 4 set alike and 6 set,
    // the runs are 2 to 4 and 6 to 6, while the unset 1 and 5 produce nothing.
    for (size_t c = 1; c < columns_.size();) {
        const Column col = columns_[c];
        size_t last = c;
        while (last + 1 < columns_.size() && columns_[last + 1] == col) ++last;
        if (col.set) {
            cols += "<col min=\"";
            appendInt(cols, qint64(c));
            cols += "\" max=\"";
            appendInt(cols, qint64(last));
            cols += "\" width=\"";
            appendDouble(cols, storedWidth(col.width));
            cols += '"';
            if (col.style) {
                cols += " style=\"";
                appendInt(cols, col.style);
                cols += '"';
            }
            // A negative width asks for the default one, so the element then serves its look alone
            // and is not marked as customized.
            if (col.width >= 0) cols += " customWidth=\"1\"";
            cols += "/>";
        }
        c = last + 1;
    }
    if (!cols.empty()) head += "<cols>" + cols + "</cols>";
    head += "<sheetData>";
    // The cells were compressed earlier, starting from an empty window, so their stream refers to
    // nothing in the head and can be decoded straight after it.
    const std::string headPacked = deflateAll(head, Z_FULL_FLUSH);
    const uLong headCrc = crc32(0, reinterpret_cast<const Bytef*>(head.data()), uInt(head.size()));
    // Gives the checksum of head and cells together without reading the cells again; it needs the
    // length of the second part for that.
    const uLong crc = crc32_combine(headCrc, crc_, z_off_t(plainSize_));
    const qint64 plain = qint64(head.size()) + plainSize_;

    // minizip opens its file by name: a part file of our own, put in place once whole.
    sys::PartFile partFile(path);
    if (partFile.path().isEmpty()) throwUnsaved(path, partFile.fault(), true);
    // Cleared so that an old value is not taken for the reason zipOpen64 failed.
    errno = 0;
    zipFile zf = zipOpen64(QFile::encodeName(partFile.path()).constData(), APPEND_STATUS_CREATE);
    if (!zf) {
        // Taken before drop(), whose own file calls could change errno.
        const sys::FileFault fault = sys::faultOf(errno);
        partFile.drop();
        throwUnsaved(path, fault, true);
    }
    zip_fileinfo info{};
    const QDateTime now = QDateTime::currentDateTime();
    // minizip counts months from 0, so January goes in as 0.
    info.tmz_date = {uInt(now.time().second()), uInt(now.time().minute()), uInt(now.time().hour()),
                     uInt(now.date().day()),    uInt(now.date().month() - 1), uInt(now.date().year())};
    bool ok = true;
    // After the first failure ok stays false and each further zip call is skipped, so one test at
    // the end covers the whole package.
    auto part = [&](const char* name, const std::string& bytes) {
        ok = ok && zipOpenNewFileInZip64(zf, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, kLevel, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zf, bytes.data(), unsigned(bytes.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zf) == ZIP_OK;
    };
    part("[Content_Types].xml", packageParts("types"));
    part("_rels/.rels", packageParts("rels"));
    part("xl/workbook.xml", packageParts("workbook"));
    part("xl/_rels/workbook.xml.rels", packageParts("bookrels"));
    // Built only now, when no cell can add another look.
    part("xl/styles.xml", stylesXml());
    // The sheet goes in as it was compressed: the head's stream, then the cells'.
    const int zip64 = plain >= 0xFFFFFFFFLL ? 1 : 0;
    // The 1 before zip64 selects raw mode: minizip stores the bytes as they come instead of
    // compressing them a second time. Whether the entry needs the 64-bit form has to be settled
    // here, before its size is seen.
    ok = ok && zipOpenNewFileInZip2_64(zf, "xl/worksheets/sheet1.xml", &info, nullptr, 0, nullptr, 0, nullptr,
                                       Z_DEFLATED, kLevel, 1, zip64) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zf, headPacked.data(), unsigned(headPacked.size())) == ZIP_OK;
    // Writing left the position at the end of the file.
    data_.seek(0);
    QByteArray chunk;
    while (ok && !(chunk = data_.read(qint64(1) << 20)).isEmpty())
        ok = zipWriteInFileInZip(zf, chunk.constData(), unsigned(chunk.size())) == ZIP_OK;
    // In raw mode minizip never sees the plain text, so its size and checksum must be supplied.
    ok = ok && zipCloseFileInZipRaw64(zf, ZPOS64_T(plain), crc) == ZIP_OK;
    // Kept before zipClose, which may overwrite errno.
    const int writeErrno = ok ? 0 : errno;
    // zipClose stands first in the condition so that it runs even after a failure and releases the
    // handle.
    ok = zipClose(zf, nullptr) == ZIP_OK && ok;
    data_.close();
    if (!ok) {
        const sys::FileFault fault = faultAt(partFile.path(), writeErrno ? writeErrno : errno);
        partFile.drop();
        // The file could be made here and only filling it failed, hence false for cannotMake.
        throwUnsaved(path, fault, false);
    }
    if (const sys::FileFault fault = partFile.commit(); fault != sys::FileFault::None)
        throwUnsaved(path, fault, true);
}

std::string StreamSheet::stylesXml() const {
    // Fonts, fills and number formats each once, in the order first used.
    struct Font {
        double size;
        int colour;
        bool bold;
        bool operator==(const Font&) const = default;
    };
    // Font 0 is the default one; size 0 and colour -1 mean not given.
    std::vector<Font> fonts{{0, -1, false}};
    std::vector<int> fills;
    std::vector<QString> formats;
    struct Xf {
        int numFmt = 0, font = 0, fill = 0;
        bool border = false;
        CellStyle::Align align = CellStyle::Align::General;
    };
    std::vector<Xf> xfs;
    for (const CellStyle& s : styles_) {
        Xf x;
        // 49 is the built-in number of the text format, so it needs no entry among the custom
        // ones.
        if (s.numFormat == u"@") {
            x.numFmt = 49;
        } else if (!s.numFormat.isEmpty()) {
            auto at = std::find(formats.begin(), formats.end(), s.numFormat);
            if (at == formats.end()) at = formats.insert(formats.end(), s.numFormat);
            // Numbers below 164 belong to built-in formats; the second custom format gets 165.
            x.numFmt = 164 + int(at - formats.begin());
        }
        if (s.fontSize > 0 || s.fontColor >= 0 || s.bold) {
            const Font f{s.fontSize, s.fontColor, s.bold};
            auto at = std::find(fonts.begin(), fonts.end(), f);
            if (at == fonts.end()) at = fonts.insert(fonts.end(), f);
            x.font = int(at - fonts.begin());
        }
        if (s.fillColor >= 0) {
            auto at = std::find(fills.begin(), fills.end(), s.fillColor);
            if (at == fills.end()) at = fills.insert(fills.end(), s.fillColor);
            // Fills 0 and 1 are the two fixed patterns written below, so the first colour used
            // becomes fill 2.
            x.fill = 2 + int(at - fills.begin());
        }
        x.border = s.border;
        x.align = s.align;
        xfs.push_back(x);
    }
    std::string s = kXmlHead;
    s += "<styleSheet xmlns=\"";
    s += kMain;
    s += "\">";
    if (!formats.empty()) {
        s += "<numFmts count=\"";
        appendInt(s, qint64(formats.size()));
        s += "\">";
        for (size_t i = 0; i < formats.size(); ++i) {
            s += "<numFmt numFmtId=\"";
            appendInt(s, 164 + qint64(i));
            s += "\" formatCode=\"";
            std::string code;
            appendText(code, formats[i]);
            // The code stands inside a quoted attribute, where a bare double quote would end the
            // value early.
            for (char ch : code) s += ch == '"' ? std::string("&quot;") : std::string(1, ch);
            s += "\"/>";
        }
        s += "</numFmts>";
    }
    s += "<fonts count=\"";
    appendInt(s, qint64(fonts.size()));
    s += "\">";
    for (const auto& [size, colour, bold] : fonts) {
        s += bold ? "<font><b/><sz val=\"" : "<font><sz val=\"";
        // A look may set only bold or colour; its font then still needs a size and gets 11.
        appendDouble(s, size > 0 ? size : 11);
        s += "\"/>";
        if (colour >= 0) {
            s += "<color rgb=\"";
            appendRgb(s, colour);
            s += "\"/>";
        }
        s += "<name val=\"Calibri\"/><family val=\"2\"/></font>";
    }
    s += "</fonts><fills count=\"";
    appendInt(s, 2 + qint64(fills.size()));
    s += "\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>";
    for (int rgb : fills) {
        // In a solid pattern the visible colour is the foreground one, so the cell's fill goes
        // there.
        s += "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"";
        appendRgb(s, rgb);
        s += "\"/><bgColor indexed=\"64\"/></patternFill></fill>";
    }
    // Border 1: a thin line on every edge.
    s += "</fills><borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border><border>"
         "<left style=\"thin\"><color auto=\"1\"/></left><right style=\"thin\"><color auto=\"1\"/></right>"
         "<top style=\"thin\"><color auto=\"1\"/></top><bottom style=\"thin\"><color auto=\"1\"/></bottom>"
         "<diagonal/></border></borders>"
         "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
         "<cellXfs count=\"";
    appendInt(s, qint64(xfs.size()));
    s += "\">";
    // Order matters: the position of each record is the index the cells, rows and columns already
    // carry.
    for (const Xf& x : xfs) {
        s += "<xf numFmtId=\"";
        appendInt(s, x.numFmt);
        s += "\" fontId=\"";
        appendInt(s, x.font);
        s += "\" fillId=\"";
        appendInt(s, x.fill);
        s += x.border ? "\" borderId=\"1\" xfId=\"0\"" : "\" borderId=\"0\" xfId=\"0\"";
        // The flags mark what differs from the default record; index 0 needs none.
        if (x.numFmt) s += " applyNumberFormat=\"1\"";
        if (x.font) s += " applyFont=\"1\"";
        if (x.fill) s += " applyFill=\"1\"";
        if (x.border) s += " applyBorder=\"1\"";
        if (x.align == CellStyle::Align::General) {
            s += "/>";
        } else {
            s += x.align == CellStyle::Align::Left ? " applyAlignment=\"1\"><alignment horizontal=\"left\"/></xf>"
                                                   : " applyAlignment=\"1\"><alignment horizontal=\"center\"/></xf>";
        }
    }
    s += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
         "<dxfs count=\"0\"/><tableStyles count=\"0\"/></styleSheet>";
    return s;
}

}  // namespace xl::detail
