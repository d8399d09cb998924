#include "platform/printing/PdfJoin.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSet>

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

// The text with every reference "n 0 R" renumbered through map (by the
// part's number, 0 for none); false in ok when one refers to an object not
// in it.
QByteArray renumbered(QByteArrayView text, const QList<int>& map, bool& ok) {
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
        const qsizetype number = text.sliced(start, r - start).toLongLong();
        if (number <= 0 || number >= map.size() || map[number] <= 0) {
            ok = false;
            return {};
        }
        out += text.sliced(copied, start - copied);
        out += QByteArray::number(map[number]);
        copied = r;
    }
    out += text.sliced(copied);
    return out;
}

// Where the value of key begins in text: past the key, which must end
// there ("/Length" is not "/Length1"); -1 when it is missing.
qsizetype valueOf(QByteArrayView text, QByteArrayView key) {
    for (qsizetype p = text.indexOf(key); p >= 0; p = text.indexOf(key, p + 1))
        if (p + key.size() == text.size() || delimiter(text[p + key.size()])) return p + key.size();
    return -1;
}

// The object that key refers to ("/FontFile2 12 0 R", "/DescendantFonts [9 0 R]"); -1 when none.
qint64 referenceAfter(QByteArrayView text, QByteArrayView key) {
    qsizetype p = valueOf(text, key);
    if (p < 0) return -1;
    while (p < text.size() && (blank(text[p]) || text[p] == '[')) ++p;
    const qint64 n = numberAt(text, p);
    return n > 0 && text.sliced(p).startsWith(" 0 R") ? n : -1;
}

// The name that key gives, without the slash ("/BaseFont /NanumGothic").
QByteArrayView nameAfter(QByteArrayView text, QByteArrayView key) {
    qsizetype p = valueOf(text, key);
    if (p < 0) return {};
    while (p < text.size() && blank(text[p])) ++p;
    if (p >= text.size() || text[p] != '/') return {};
    qsizetype end = ++p;
    while (end < text.size() && !delimiter(text[end])) ++end;
    return text.sliced(p, end - p);
}

// A font name begins with a subset tag: six capitals and "+".
bool taggedName(QByteArrayView name) {
    return name.size() > 7 && name[6] == '+' &&
           std::all_of(name.begin(), name.begin() + 6, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The name that key gives, tagged with tag in place of any tag it had.
void setTag(QByteArray& text, QByteArrayView key, const QByteArray& tag) {
    const QByteArrayView name = nameAfter(text, key);
    if (name.isEmpty()) return;
    const qsizetype at = name.data() - text.constData();
    if (taggedName(name)) text.replace(at, 6, tag);
    else text.insert(at, tag + '+');
}

// The text without the entry "key n 0 R" and the line break after it.
void removeReference(QByteArray& text, QByteArrayView key) {
    const qsizetype p = valueOf(text, key);
    if (p < 0) return;
    qsizetype end = text.indexOf(" 0 R", p);
    if (end < 0) return;
    end += 4;
    if (end < text.size() && text[end] == '\n') ++end;
    text.remove(p - key.size(), end - (p - key.size()));
}

// The text is a stream: its dictionary is behind it.
bool stream(QByteArrayView tail) { return tail.startsWith("\nstream\n"); }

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

void PdfJoin::write(QByteArrayView bytes) {
    if (!ok_) return;
    if (out_.write(bytes.data(), bytes.size()) != bytes.size()) ok_ = false;
    at_ += bytes.size();
}

void PdfJoin::writeStream(QByteArrayView data, const QByteArray& entries) { writeCompressed(deflated(data), entries); }

void PdfJoin::writeCompressed(const QByteArray& z, const QByteArray& entries) {
    write("\n<<\n" + entries + "/Length " + QByteArray::number(z.size()) + "\n/Filter /FlateDecode\n>>\nstream\n");
    write(z);
    write("\nendstream\nendobj\n");
}

void PdfJoin::startObject(int number) {
    if (offsets_.size() <= number) offsets_.resize(number + 1, -1);
    offsets_[number] = at_;
    write(QByteArray::number(number) + " 0 obj");
}

QByteArray PdfJoin::nextTag() { return subsetTag(tags_++); }

// A part as read: views into its own bytes.
struct PdfJoin::Part {
    QByteArray pdf;
    qint64 count = 0, tree = -1;
    QByteArrayView header, info, kids;  // the file's header, the information's body, the page tree's kid list
    // The objects to copy: each one's dictionary (edited as it is joined)
    // and what follows it; a stream's data. The holders of streams' lengths
    // are left out, each length written into its stream's dictionary.
    QList<QByteArray> heads;
    QList<QByteArrayView> tails, data;
    QList<bool> copied;
    QHash<qint64, FontUnion::Subset> subsets;  // a font descriptor whose subset can be gathered: the subset
    QHash<qint64, QByteArray> squeezed;         // a plain ToUnicode map: its data compressed
};

std::shared_ptr<PdfJoin::Part> PdfJoin::read(const QByteArray& pdf, const TextMends& mends) {
    auto read = std::make_shared<Part>();
    Part& part = *read;
    part.pdf = pdf;
    const QByteArrayView all(part.pdf);
    qsizetype p = all.lastIndexOf(QByteArrayView("startxref"));
    if (p < 0) return nullptr;
    p += 9;
    const qint64 xref = numberAt(all, p);
    if (xref < 0 || xref >= all.size() || !all.sliced(xref).startsWith("xref")) return nullptr;
    p = qsizetype(xref) + 4;
    const qint64 first = numberAt(all, p);
    const qint64 count = numberAt(all, p);
    if (first != 0 || count < 2 || count > 0x7FFFFFFF) return nullptr;
    while (p < all.size() && blank(all[p])) ++p;
    QList<qint64> offsets(count, -1);
    for (qint64 i = 0; i < count; ++i, p += 20) {
        if (p + 20 > all.size()) return nullptr;
        qsizetype q = p;
        const qint64 offset = numberAt(all, q);
        if (all[p + 17] == 'n') {
            if (offset <= 0 || offset >= xref) return nullptr;
            offsets[i] = offset;
        }
    }
    const QByteArrayView trailer = all.sliced(p);
    if (!trailer.trimmed().startsWith("trailer")) return nullptr;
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
    if (catalog.isEmpty() || pages.isEmpty() || catalog.contains(QByteArrayView("/Metadata"))) return nullptr;
    const qsizetype kids = pages.indexOf(QByteArrayView("/Kids"));
    const qsizetype open = kids < 0 ? -1 : pages.indexOf('[', kids);
    const qsizetype close = open < 0 ? -1 : pages.indexOf(']', open);
    if (close < 0) return nullptr;
    part.count = count;
    part.tree = tree;
    part.header = all.first(starts.first());
    part.info = body(info);
    part.kids = pages.sliced(open + 1, close - open - 1);

    QList<QByteArray>& heads = part.heads;
    QList<QByteArrayView>&tails = part.tails, &data = part.data;
    QList<bool>& copied = part.copied;
    heads.resize(count);
    tails.resize(count);
    data.resize(count);
    copied.resize(count, false);
    for (qint64 n = 1; n < count; ++n) {
        if (offsets[n] <= 0 || n == root || n == tree || n == info) continue;
        const QByteArrayView text = body(n);
        if (text.isEmpty()) return nullptr;
        // A stream's data is copied as it is; only its dictionary is read.
        const qsizetype stream = text.indexOf(QByteArrayView(">>\nstream\n"));
        const qsizetype split = stream < 0 ? text.size() : stream + 2;
        heads[n] = text.first(split).toByteArray();
        tails[n] = text.sliced(split);
        copied[n] = true;
    }
    for (qint64 n = 1; n < count; ++n) {
        QByteArray& head = heads[n];
        const qsizetype key = stream(tails[n]) ? valueOf(head, "/Length") : -1;
        if (key < 0) continue;
        qsizetype at = key;
        qint64 length = numberAt(head, at);
        if (QByteArrayView(head).sliced(at).startsWith(" 0 R")) {
            const qint64 holder = length;
            qsizetype q = 0;
            length = numberAt(body(holder), q);
            if (length < 0) return nullptr;
            copied[holder] = false;
            head.replace(key, at + 4 - key, ' ' + QByteArray::number(length));
        }
        if (length < 0 || 8 + length > tails[n].size()) return nullptr;
        data[n] = tails[n].sliced(8, length);
    }

    // A font descriptor's subset can be gathered into its face's one program
    // where the fonts that use it number their glyphs as the subset does.
    QSet<qint64> ownNumbering;
    for (qint64 n = 1; n < count; ++n) {
        const qint64 d = copied[n] ? referenceAfter(heads[n], "/FontDescriptor") : -1;
        if (d > 0 && !(heads[n].contains("/CIDFontType2") && heads[n].contains("/CIDToGIDMap /Identity")))
            ownNumbering << d;
    }
    for (qint64 n = 1; n < count; ++n) {
        if (!copied[n]) continue;
        const QByteArray& head = heads[n];
        if (head.contains("/Type /FontDescriptor") && !ownNumbering.contains(n)) {
            const qint64 program = referenceAfter(head, "/FontFile2");
            if (program <= 0 || program >= count || data[program].isNull() ||
                nameAfter(heads[program], "/Filter") != "FlateDecode")
                continue;
            if (const auto font = inflated(data[program], numberAfter(heads[program], "/Length1")))
                if (auto subset = FontUnion::read(*font)) part.subsets.insert(n, std::move(*subset));
        } else if (head.contains("/Subtype /Type0")) {
            const qint64 cmap = referenceAfter(head, "/ToUnicode");
            if (cmap > 0 && cmap < count && !data[cmap].isNull() && heads[cmap].count('/') == 1) {  // "/Length" alone
                QByteArrayView face = nameAfter(head, "/BaseFont");
                if (taggedName(face)) face = face.sliced(7);
                const auto mend = mends.constFind(face.toByteArray());
                part.squeezed.insert(cmap, deflated(mend == mends.constEnd() ? data[cmap].toByteArray()
                                                                              : mendedToUnicode(data[cmap], *mend)));
            }
        }
    }
    return read;
}

bool PdfJoin::add(const QByteArray& part) {
    const std::shared_ptr<Part> read = PdfJoin::read(part);
    return read ? add(*read) : (ok_ = false);
}

bool PdfJoin::add(Part& part) {
    const qint64 count = part.count;
    QList<QByteArray>& heads = part.heads;
    QList<bool>& copied = part.copied;

    // New numbers by the part's; those given in this part are written here.
    QList<int> map(count, 0);
    QList<bool> fresh(count, false);
    map[part.tree] = 3;

    QHash<qint64, QByteArray> tagOf;          // descriptor: its subset's tag
    QHash<qint64, QList<quint16>> numbersOf;  // descriptor gathered: its glyphs' numbers in the face's program
    for (qint64 n = 1; n < count; ++n) {
        if (!copied[n] || !heads[n].contains("/Type /FontDescriptor")) continue;
        QByteArray& head = heads[n];
        std::optional<QList<quint16>> numbers;
        std::size_t f = 0;
        if (const auto subset = part.subsets.constFind(n); subset != part.subsets.constEnd()) {
            // The face: its PostScript name and its measures.
            QByteArrayView name = nameAfter(head, "/FontName");
            if (taggedName(name)) name = name.sliced(7);
            QByteArray key = name.toByteArray();
            for (const QByteArray& line : head.split('\n'))
                if (!line.startsWith("/FontName") && !line.startsWith("/FontFile2") && !line.startsWith("/CIDSet"))
                    key += '\n' + line;
            while (f < faces_.size() && faces_[f].key != key) ++f;
            if (f == faces_.size()) faces_.push_back({key, {}, 0, 0, {}});
            numbers = faces_[f].glyphs.add(*subset);
            if (!numbers && !faces_[f].program) faces_.pop_back();
        }
        if (!numbers) {
            tagOf.insert(n, nextTag());
            setTag(head, "/FontName", tagOf[n]);
            continue;
        }
        Face& face = faces_[f];
        if (!face.program) {
            face.program = next_++;
            face.tag = nextTag();
        }
        tagOf.insert(n, face.tag);
        numbersOf.insert(n, *numbers);
        const qint64 program = referenceAfter(head, "/FontFile2");
        copied[program] = false;
        map[program] = face.program;
        // One descriptor for the face; which glyphs a part's fonts use is
        // theirs to say, so it keeps no list of them.
        const qint64 set = referenceAfter(head, "/CIDSet");
        if (set > 0 && set < count) copied[set] = false;
        if (!face.descriptor) {
            face.descriptor = next_++;
            fresh[n] = true;
            removeReference(head, "/CIDSet");
            setTag(head, "/FontName", face.tag);
        }
        map[n] = face.descriptor;
    }
    // The fonts take their subset's tag; a gathered one gets its glyphs'
    // numbers in the program.
    QHash<qint64, QList<quint16>> glyphMaps;
    for (qint64 n = 1; n < count; ++n) {
        if (!copied[n]) continue;
        QByteArray& head = heads[n];
        if (head.contains("/CIDFontType2")) {
            const qint64 d = referenceAfter(head, "/FontDescriptor");
            if (tagOf.contains(d)) setTag(head, "/BaseFont", tagOf[d]);
            if (numbersOf.contains(d)) glyphMaps.insert(n, numbersOf[d]);
        } else if (head.contains("/Subtype /Type0")) {
            const qint64 cid = referenceAfter(head, "/DescendantFonts");
            const qint64 d = cid > 0 && cid < count ? referenceAfter(heads[cid], "/FontDescriptor") : -1;
            if (tagOf.contains(d)) setTag(head, "/BaseFont", tagOf[d]);
        }
    }

    // The rest are numbered in order; a picture another part drew already is that part's.
    for (qint64 n = 1; n < count; ++n) {
        if (!copied[n] || map[n]) continue;
        QByteArray digest;
        if (heads[n].contains("/Subtype /Image")) {
            bool numbered = true;  // it refers to earlier objects only
            const QByteArray head = renumbered(heads[n], map, numbered);
            if (numbered) {
                QCryptographicHash hash(QCryptographicHash::Sha256);
                hash.addData(head);
                hash.addData(part.tails[n]);
                digest = hash.result();
                if (const auto it = pictures_.constFind(digest); it != pictures_.constEnd()) {
                    map[n] = *it;
                    continue;
                }
            }
        }
        map[n] = next_++;
        fresh[n] = true;
        if (!digest.isEmpty()) pictures_.insert(digest, map[n]);
    }

    if (at_ == 0) write(part.header);
    if (!info_ && !part.info.isEmpty()) {
        startObject(1);
        write(part.info);
        info_ = true;
    }

    bool ok = true;
    const QByteArray kidList = renumbered(part.kids, map, ok);
    for (qsizetype k = 0; ok;) {
        const qint64 number = numberAt(QByteArrayView(kidList), k);
        if (number < 0) break;
        kids_ << int(number);
        k += 4;  // " 0 R"
    }

    for (qint64 n = 1; n < count && ok; ++n) {
        if (!fresh[n]) continue;
        QByteArray head = renumbered(heads[n], map, ok);
        startObject(map[n]);
        if (const auto z = part.squeezed.constFind(n); z != part.squeezed.constEnd()) {
            writeCompressed(*z);
            continue;
        }
        const auto glyphs = glyphMaps.constFind(n);
        const int numbers = glyphs == glyphMaps.constEnd() ? 0 : next_++;
        if (numbers) head.replace("/CIDToGIDMap /Identity", "/CIDToGIDMap " + QByteArray::number(numbers) + " 0 R");
        write(head);
        write(part.tails[n]);
        if (numbers) {
            QByteArray table;
            table.reserve(2 * glyphs->size());
            for (const quint16 g : *glyphs) table += char(g >> 8), table += char(g & 0xFF);
            startObject(numbers);
            writeStream(table);
        }
    }
    if (!ok) ok_ = false;
    return ok_;
}

bool PdfJoin::finish() {
    if (kids_.isEmpty()) ok_ = false;
    for (const Face& face : faces_) {
        const QByteArray font = face.glyphs.font();
        startObject(face.program);
        writeStream(font, "/Length1 " + QByteArray::number(font.size()) + '\n');
    }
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
