#include "platform/printing/PdfJoin.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace printing {

namespace {

bool blank(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// Where a token ends: PDF's white space and delimiters.
bool delimiter(char c) {
    return blank(c) || c == '\t' || c == '\f' || c == '\0' || c == '[' || c == ']' || c == '<' || c == '>' ||
           c == '(' || c == ')' || c == '/' || c == '{' || c == '}' || c == '%';
}

// Reads a whole number at p, after blanks; -1 when none is there.
qint64 numberAt(QByteArrayView all, qsizetype& p) {
    while (p < all.size() && blank(all[p])) ++p;
    qint64 n = -1;
    for (; p < all.size() && all[p] >= '0' && all[p] <= '9' && n < (qint64(1) << 40); ++p)
        n = (n < 0 ? 0 : n * 10) + (all[p] - '0');
    return n;
}

// The number after key in text ("/Root 2 0 R" gives 2); -1 when missing.
qint64 numberAfter(QByteArrayView text, QByteArrayView key) {
    qsizetype p = text.indexOf(key);
    if (p < 0) return -1;
    p += key.size();
    return numberAt(text, p);
}

// The text with every reference "n 0 R" renumbered through map; false in
// ok when one refers to an object not in it.
QByteArray renumbered(QByteArrayView text, const QHash<int, int>& map, bool& ok) {
    QByteArray out;
    out.reserve(text.size() + 16);
    qsizetype copied = 0;
    for (qsizetype r = text.indexOf(QByteArrayView(" 0 R")); r >= 0; r = text.indexOf(QByteArrayView(" 0 R"), r + 4)) {
        const qsizetype after = r + 4;
        if (after < text.size() && !delimiter(text[after])) continue;
        qsizetype start = r;
        while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
        if (start == r || (start > 0 && !delimiter(text[start - 1]))) continue;
        if (start > 0 && text[start - 1] == '/') continue;  // a name
        const int number = text.sliced(start, r - start).toInt();
        const auto it = map.constFind(number);
        if (it == map.constEnd()) {
            ok = false;
            return {};
        }
        out += text.sliced(copied, start - copied);
        out += QByteArray::number(*it);
        copied = r;
    }
    out += text.sliced(copied);
    return out;
}

// A subset tag of six capitals for the nth font.
QByteArray subsetTag(int n) {
    QByteArray tag(6, 'A');
    for (int i = 5; i >= 0 && n > 0; --i, n /= 26) tag[i] = char('A' + n % 26);
    return tag;
}

}  // namespace

// True when the PDF at path is whole: it ends as a PDF ends, its cross-
// reference table stands where its trailer says, and every object the table
// lists begins at its own offset. A file some of whose writes were lost (a
// full disk) fails here, however far it got.
bool isWholePdf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 32) return false;
    const uchar* map = f.map(0, f.size());
    if (!map) return false;
    const QByteArrayView all(reinterpret_cast<const char*>(map), f.size());
    if (!all.startsWith("%PDF-") || !all.trimmed().endsWith("%%EOF")) return false;
    qsizetype p = all.lastIndexOf(QByteArrayView("startxref"));
    if (p < 0) return false;
    p += 9;
    const qint64 xref = numberAt(all, p);
    if (xref < 0 || xref >= all.size() || !all.sliced(xref).startsWith("xref")) return false;
    p = qsizetype(xref) + 4;
    bool any = false;
    for (;;) {
        const qsizetype section = p;
        const qint64 first = numberAt(all, p);
        const qint64 count = numberAt(all, p);
        if (first < 0 || count < 0) {
            p = section;
            break;
        }
        while (p < all.size() && (all[p] == ' ' || all[p] == '\r' || all[p] == '\n')) ++p;
        // Entries of 20 bytes: offset, generation, "n" in use or "f" free.
        for (qint64 i = 0; i < count; ++i, p += 20) {
            if (p + 20 > all.size()) return false;
            qsizetype q = p;
            const qint64 offset = numberAt(all, q);
            if (all[p + 17] != 'n') continue;
            const QByteArray head = QByteArray::number(first + i) + ' ';
            if (offset < 0 || offset >= xref || !all.sliced(offset).startsWith(head)) return false;
            any = true;
        }
    }
    while (p < all.size() && (all[p] == ' ' || all[p] == '\r' || all[p] == '\n')) ++p;
    return any && all.sliced(p).startsWith("trailer");
}

PdfJoin::PdfJoin(QIODevice& out) : out_(out) { offsets_ = {-1, -1, -1, -1}; }

void PdfJoin::write(const QByteArray& bytes) {
    if (!ok_) return;
    if (out_.write(bytes) != bytes.size()) ok_ = false;
    at_ += bytes.size();
}

void PdfJoin::startObject(int number) {
    if (offsets_.size() <= number) offsets_.resize(number + 1, -1);
    offsets_[number] = at_;
    write(QByteArray::number(number) + " 0 obj");
}

bool PdfJoin::add(const QByteArray& part) {
    const QByteArrayView all(part);
    qsizetype p = all.lastIndexOf(QByteArrayView("startxref"));
    if (p < 0) return ok_ = false;
    p += 9;
    const qint64 xref = numberAt(all, p);
    if (xref < 0 || xref >= all.size() || !all.sliced(xref).startsWith("xref")) return ok_ = false;
    p = qsizetype(xref) + 4;
    const qint64 first = numberAt(all, p);
    const qint64 count = numberAt(all, p);
    if (first != 0 || count < 2) return ok_ = false;
    while (p < all.size() && blank(all[p])) ++p;
    QList<qint64> offsets(count, -1);
    for (qint64 i = 0; i < count; ++i, p += 20) {
        if (p + 20 > all.size()) return ok_ = false;
        qsizetype q = p;
        const qint64 offset = numberAt(all, q);
        if (all[p + 17] == 'n') {
            if (offset <= 0 || offset >= xref) return ok_ = false;
            offsets[i] = offset;
        }
    }
    const QByteArrayView trailer = all.sliced(p);
    if (!trailer.trimmed().startsWith("trailer")) return ok_ = false;
    const qint64 root = numberAfter(trailer, "/Root");
    const qint64 info = numberAfter(trailer, "/Info");

    // Each object runs from its offset to the next one's, the last to the table.
    QList<qint64> starts;
    for (const qint64 o : offsets)
        if (o > 0) starts << o;
    std::sort(starts.begin(), starts.end());
    starts << xref;
    const auto body = [&](qint64 number) -> QByteArrayView {
        if (number <= 0 || number >= count || offsets[number] < 0) return {};
        const qint64 o = offsets[number];
        const qint64 end = *std::upper_bound(starts.begin(), starts.end(), o);
        const QByteArrayView whole = all.sliced(o, end - o);
        const QByteArray head = QByteArray::number(number) + " 0 obj";
        if (!whole.startsWith(head)) return {};
        return whole.sliced(head.size());
    };
    const QByteArrayView catalog = body(root);
    const qint64 tree = numberAfter(catalog, "/Pages");
    const QByteArrayView pages = body(tree);
    if (catalog.isEmpty() || pages.isEmpty() || catalog.contains(QByteArrayView("/Metadata"))) return ok_ = false;

    if (at_ == 0) write(part.left(starts.first()));  // the first part's header
    if (!info_ && !body(info).isEmpty()) {
        startObject(1);
        write(body(info).toByteArray());
        info_ = true;
    }

    QHash<int, int> map;
    map.insert(int(tree), 3);
    for (qint64 n = 1; n < count; ++n)
        if (offsets[n] > 0 && n != root && n != tree && n != info) map.insert(int(n), next_++);

    bool ok = true;
    qsizetype kids = pages.indexOf(QByteArrayView("/Kids"));
    const qsizetype open = kids < 0 ? -1 : pages.indexOf('[', kids);
    const qsizetype close = open < 0 ? -1 : pages.indexOf(']', open);
    if (close < 0) return ok_ = false;
    const QByteArray kidList = renumbered(pages.sliced(open + 1, close - open - 1), map, ok);
    for (qsizetype k = 0; ok;) {
        const qint64 number = numberAt(QByteArrayView(kidList), k);
        if (number < 0) break;
        kids_ << int(number);
        k += 4;  // " 0 R"
    }

    for (qint64 n = 1; n < count && ok; ++n) {
        const auto it = map.constFind(int(n));
        if (it == map.constEnd() || *it == 3) continue;
        const QByteArrayView text = body(n);
        if (text.isEmpty()) return ok_ = false;
        // A stream's data is copied as it is; only its dictionary is read.
        const qsizetype stream = text.indexOf(QByteArrayView(">>\nstream\n"));
        const qsizetype split = stream < 0 ? text.size() : stream + 2;
        QByteArray head = renumbered(text.first(split), map, ok);
        if (head.contains("/FontDescriptor")) {
            // Each part names its subsets alike: give every one its own tag.
            const qsizetype name = head.indexOf("/FontName /");
            if (name >= 0 && name + 18 <= head.size() && head[name + 17] == '+')
                head.replace(name + 11, 6, subsetTag(fonts_++));
        }
        startObject(*it);
        write(head);
        write(text.sliced(split).toByteArray());
    }
    if (!ok) ok_ = false;
    return ok_;
}

bool PdfJoin::finish() {
    if (kids_.isEmpty()) ok_ = false;
    if (!info_) {
        startObject(1);
        write("\n<<\n>>\nendobj\n");
    }
    startObject(2);
    write("\n<<\n/Type /Catalog\n/Pages 3 0 R\n>>\nendobj\n");
    startObject(3);
    QByteArray tree = "\n<<\n/Type /Pages\n/Kids \n[\n";
    for (const int kid : kids_) tree += QByteArray::number(kid) + " 0 R\n";
    tree += "]\n/Count " + QByteArray::number(kids_.size()) + "\n/ProcSet [/PDF /Text /ImageB /ImageC]\n>>\nendobj\n";
    write(tree);
    const qint64 xref = at_;
    offsets_.resize(next_, -1);
    QByteArray table = "xref\n0 " + QByteArray::number(offsets_.size()) + "\n0000000000 65535 f \n";
    for (qsizetype n = 1; n < offsets_.size(); ++n) {
        if (offsets_[n] < 0) return ok_ = false;
        table += QByteArray::number(offsets_[n]).rightJustified(10, '0') + " 00000 n \n";
    }
    table += "trailer\n<<\n/Size " + QByteArray::number(offsets_.size()) + "\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" +
             QByteArray::number(xref) + "\n%%EOF\n";
    write(table);
    return ok_;
}

}  // namespace printing
