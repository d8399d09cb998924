/*
 * Takes subsets of one TrueType face apart, merges them and writes them out as a single font.
 * read() checks a subset's table directory and cuts it into one byte string per glyph; add()
 * numbers those strings in the union, giving identical strings the same number; font() lays them
 * out again with fresh glyf, loca and hmtx tables. read() touches no union state, while add()
 * changes union_ and numbers_, which must stay in step because a glyph's number is its index in
 * the union's list. The helpers at the end convert between bare zlib data and the length-prefixed
 * form of qCompress.
 */
#include "platform/printing/PdfJoinFonts.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace printing {

namespace {

// These read and write big-endian values at a byte offset without checking bounds, so callers
// check the table's size first.
quint16 u16(QByteArrayView b, qsizetype at) { return qFromBigEndian<quint16>(b.data() + at); }
qint16 s16(QByteArrayView b, qsizetype at) { return qFromBigEndian<qint16>(b.data() + at); }
quint32 u32(QByteArrayView b, qsizetype at) { return qFromBigEndian<quint32>(b.data() + at); }
void put16(QByteArray& b, qsizetype at, quint16 v) { qToBigEndian(v, b.data() + at); }
void put32(QByteArray& b, qsizetype at, quint32 v) { qToBigEndian(v, b.data() + at); }
void append16(QByteArray& b, quint16 v) {
    b += char(v >> 8);
    b += char(v & 0xFF);
}
void append32(QByteArray& b, quint32 v) {
    append16(b, quint16(v >> 16));
    append16(b, quint16(v & 0xFFFF));
}

// Tables that say nothing of single glyphs, kept as the first subset has
// them; and the ones the union makes anew.
constexpr std::array<const char*, 6> kKeptTables = {"OS/2", "name", "cvt ", "fpgm", "prep", "gasp"};
// read() demands all of these and refuses a table found in neither list, because it might refer to
// glyphs by their old numbers.
constexpr std::array<const char*, 6> kGlyphTables = {"glyf", "loca", "hmtx", "head", "hhea", "maxp"};

bool oneOf(QByteArrayView tag, const auto& tags) {
    return std::any_of(tags.begin(), tags.end(), [&](const char* t) { return tag == QByteArrayView(t, 4); });
}

// The font's tables by tag; none when its directory does not fit the font.
std::optional<QHash<QByteArray, QByteArrayView>> tablesOf(QByteArrayView font) {
    if (font.size() < 12) return std::nullopt;
    const quint32 version = u32(font, 0);
    if (version != 0x00010000 && version != 0x74727565) return std::nullopt;  // 1.0 or "true"
    const int count = u16(font, 4);
    if (12 + 16 * qsizetype(count) > font.size()) return std::nullopt;
    QHash<QByteArray, QByteArrayView> tables;
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 12 + 16 * i;
        const qint64 offset = u32(font, record + 8), length = u32(font, record + 12);
        // Both values are held in 64 bits, so their sum cannot wrap around and slip past this
        // test.
        if (offset + length > font.size()) return std::nullopt;
        tables.insert(font.sliced(record, 4).toByteArray(), font.sliced(offset, length));
    }
    return tables;
}

quint32 checksum(QByteArrayView data) {
    quint32 sum = 0;
    qsizetype i = 0;
    for (; i + 4 <= data.size(); i += 4) sum += u32(data, i);
    // A tail of one to three bytes counts as if filled up with zeros: 12 34 adds 0x12340000. The
    // sum itself wraps at 32 bits, as TrueType checksums do.
    if (i < data.size()) {
        std::array<char, 4> last{};
        std::copy(data.begin() + i, data.end(), last.begin());
        sum += qFromBigEndian<quint32>(last.data());
    }
    return sum;
}

void padded(QByteArray& b) {
    while (b.size() % 4) b += '\0';
}

}  // namespace

std::optional<FontUnion::Subset> FontUnion::read(QByteArrayView subset) {
    const auto tables = tablesOf(subset);
    if (!tables) return std::nullopt;
    for (auto it = tables->cbegin(); it != tables->cend(); ++it)
        if (!oneOf(it.key(), kKeptTables) && !oneOf(it.key(), kGlyphTables)) return std::nullopt;
    for (const char* tag : kGlyphTables)
        if (!tables->contains(QByteArray(tag, 4))) return std::nullopt;
    const QByteArrayView head = tables->value("head"), hhea = tables->value("hhea"), maxp = tables->value("maxp"),
                         glyf = tables->value("glyf"), loca = tables->value("loca"), hmtx = tables->value("hmtx");
    if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6) return std::nullopt;
    const int glyphs = u16(maxp, 4), metrics = u16(hhea, 34);
    const bool longOffsets = s16(head, 50) == 1;
    if (glyphs == 0 || metrics == 0 || metrics > glyphs) return std::nullopt;
    // There is one offset more than there are glyphs, since a glyph's outline ends where the next
    // one's begins.
    if (loca.size() < qsizetype(glyphs + 1) * (longOffsets ? 4 : 2)) return std::nullopt;
    // The first glyphs have an advance and a side bearing, four bytes; those from metrics on have
    // only a side bearing, two bytes, and share the last advance.
    if (hmtx.size() < 4 * qsizetype(metrics) + 2 * qsizetype(glyphs - metrics)) return std::nullopt;

    Subset read{{}, head.toByteArray(), hhea.toByteArray(), maxp.toByteArray(), {}};
    for (const char* tag : kKeptTables)
        if (tables->contains(QByteArray(tag, 4))) read.kept.append({QByteArray(tag, 4), tables->value(tag).toByteArray()});
    read.glyphs.reserve(glyphs);
    // Short offsets are stored halved, so an entry of 50 means byte 100.
    const auto offset = [&](int g) -> qint64 { return longOffsets ? u32(loca, 4 * g) : 2 * qint64(u16(loca, 2 * g)); };
    for (int g = 0; g < glyphs; ++g) {
        const qint64 from = offset(g), to = offset(g + 1);
        if (from > to || to > glyf.size()) return std::nullopt;
        QByteArray glyph = glyf.sliced(from, to - from).toByteArray();
        if (glyph.size() >= 2 && s16(glyph, 0) < 0) return std::nullopt;  // composite: its parts are numbered
        // With 3 metrics and 5 glyphs, glyph 4 takes its advance from record 2 at byte 8 and its
        // side bearing from byte 12 + 2 * 1 = 14.
        const int m = std::min(g, metrics - 1);
        append16(glyph, u16(hmtx, 4 * m));
        append16(glyph, quint16(g < metrics ? s16(hmtx, 4 * g + 2) : s16(hmtx, 4 * metrics + 2 * (g - metrics))));
        // The four metric bytes are part of the string, so glyphs with equal outlines but
        // different advances stay apart. A blank glyph is just those four bytes.
        read.glyphs << std::move(glyph);
    }
    return read;
}

std::optional<QList<quint16>> FontUnion::add(const Subset& subset) {
    Subset& u = union_;
    // Counts the subset's glyphs as if all were new, so that the refusal comes before anything is
    // changed; numbers then fit a quint16.
    if (u.glyphs.size() + subset.glyphs.size() > 0xFFFF) return std::nullopt;
    if (u.glyphs.isEmpty()) {
        u.kept = subset.kept;
        u.head = subset.head;
        u.hhea = subset.hhea;
        u.maxp = subset.maxp;
    } else {
        // Kept tables must match byte for byte, as one copy serves all glyphs, and units per em
        // (head, byte 18) must agree or outlines would come out at different scales.
        if (subset.kept != u.kept || u16(subset.head, 18) != u16(u.head, 18) || subset.maxp.size() != u.maxp.size())
            return std::nullopt;
        // The union's bounds and most points, contours and the like are the widest any subset had.
        const QByteArray &head = subset.head, &hhea = subset.hhea, &maxp = subset.maxp;
        for (const qsizetype at : {36, 38}) put16(u.head, at, quint16(std::min(s16(u.head, at), s16(head, at))));
        for (const qsizetype at : {40, 42}) put16(u.head, at, quint16(std::max(s16(u.head, at), s16(head, at))));
        put16(u.hhea, 10, std::max(u16(u.hhea, 10), u16(hhea, 10)));
        for (const qsizetype at : {12, 14}) put16(u.hhea, at, quint16(std::min(s16(u.hhea, at), s16(hhea, at))));
        put16(u.hhea, 16, quint16(std::max(s16(u.hhea, 16), s16(hhea, 16))));
        for (qsizetype at = 6; at + 2 <= u.maxp.size(); at += 2) put16(u.maxp, at, std::max(u16(u.maxp, at), u16(maxp, at)));
    }
    QList<quint16> numbers;
    numbers.reserve(subset.glyphs.size());
    // If the union holds A, B, C and the subset is A, D, B, then D is appended as 3 and the answer
    // is 0, 3, 1.
    for (const QByteArray& glyph : subset.glyphs) {
        auto it = numbers_.constFind(glyph);
        if (it == numbers_.constEnd()) {
            it = numbers_.insert(glyph, quint16(u.glyphs.size()));
            u.glyphs << glyph;
        }
        numbers << *it;
    }
    return numbers;
}

// Needs at least one subset taken in, since the stored head, hhea and maxp are patched in place.
QByteArray FontUnion::font() const {
    QByteArray glyf, loca, hmtx;
    const Subset& u = union_;
    for (const QByteArray& g : u.glyphs) {
        append32(loca, quint32(glyf.size()));
        // The last four bytes are the metrics that read() appended; the rest is the outline.
        // Padding keeps each glyph's start on a four-byte boundary.
        glyf += QByteArrayView(g).first(g.size() - 4);
        padded(glyf);
        hmtx += QByteArrayView(g).last(4);
    }
    append32(loca, quint32(glyf.size()));
    QByteArray head = u.head, hhea = u.hhea, maxp = u.maxp;
    put32(head, 8, 0);    // the whole font's checksum adjustment, set below
    put16(head, 50, 1);   // long glyph offsets
    // Every glyph gets a full advance and side bearing record in hmtx, so the metric count equals
    // the glyph count.
    put16(hhea, 34, quint16(u.glyphs.size()));
    put16(maxp, 4, quint16(u.glyphs.size()));

    QList<std::pair<QByteArray, QByteArray>> tables = u.kept;
    tables << std::pair{QByteArray("glyf"), glyf} << std::pair{QByteArray("head"), head}
           << std::pair{QByteArray("hhea"), hhea} << std::pair{QByteArray("hmtx"), hmtx}
           << std::pair{QByteArray("loca"), loca} << std::pair{QByteArray("maxp"), maxp};
    // The table directory must be in ascending order of tag; tags are unique here, so bodies never
    // decide the order.
    std::sort(tables.begin(), tables.end());
    const int count = int(tables.size());
    // The directory's search fields come from the largest power of two within the count: 12 tables
    // give power 8, selector 3, and the values 128, 3 and 64.
    int power = 1, selector = 0;
    while (power * 2 <= count) power *= 2, ++selector;
    QByteArray font;
    append32(font, 0x00010000);
    append16(font, quint16(count));
    append16(font, quint16(16 * power));
    append16(font, quint16(selector));
    append16(font, quint16(16 * (count - power)));
    qsizetype at = 12 + 16 * count, headAt = 0;
    for (const auto& [tag, body] : tables) {
        font += tag;
        append32(font, checksum(body));
        append32(font, quint32(at));
        append32(font, quint32(body.size()));
        if (tag == "head") headAt = at;
        // Offsets step by the padded size while the directory records the true one, matching the
        // padding written after each body below.
        at += (body.size() + 3) / 4 * 4;
    }
    for (const auto& [tag, body] : tables) {
        font += body;
        padded(font);
    }
    // Must come last: the sum covers the whole font with this field still zero, and the adjustment
    // brings the total to 0xB1B0AFBA.
    put32(font, headAt + 8, 0xB1B0AFBA - checksum(font));
    return font;
}

// qCompress puts a four-byte length before the zlib data, which a PDF stream does not have.
QByteArray deflated(QByteArrayView data) {
    return qCompress(reinterpret_cast<const uchar*>(data.data()), data.size()).sliced(4);
}

std::optional<QByteArray> inflated(QByteArrayView stream, qint64 size) {
    // The size must fit the four-byte length qUncompress expects in front; zero is refused, so an
    // empty result below can only mean failure.
    if (size <= 0 || size > 0x7FFFFFFF) return std::nullopt;
    QByteArray framed;
    framed.reserve(stream.size() + 4);
    append32(framed, quint32(size));
    framed += stream;
    QByteArray data = qUncompress(framed);
    if (data.size() != size) return std::nullopt;
    return data;
}

}  // namespace printing
