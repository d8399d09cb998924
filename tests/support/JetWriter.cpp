/*
 * Builds a small Jet 3 or Jet 4 database in memory, page by page, and saves it as a file. Page 0
 * is the header, page 1 holds the usage map rows and page 2 defines the catalog; the tables'
 * definition pages follow, then the rows, long values and bitmap pages. write() drives this: for
 * each table it encodes the rows, places them in pages, records those pages in a map and only then
 * writes the definition that points at the map. finishMaps() and save() come after the last table.
 * The functions at the end find single bytes in a finished file by the same layout, so a change of
 * page order has to be made in both places.
 */
#include "JetWriter.h"

#include "platform/text/Cp949.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <functional>
#include <stdexcept>

namespace jetfixture {
namespace {

struct Format {
    bool jet4;
    int pageSize;
    int rowCountOffset;  // in a data page
    int mapSize;         // bytes of a usage map row
};

Format formatOf(Version v) {
    if (v == Version::Jet4) return {true, 4096, 12, 64};
    return {false, 2048, 8, 128};
}

// Overwrites two bytes that must already exist, low byte first: 0x1234 is stored as 34 12. The
// append functions grow the array instead.
void put16(QByteArray& b, int at, int v) {
    b[at] = char(v & 0xff);
    b[at + 1] = char((v >> 8) & 0xff);
}
void put32(QByteArray& b, int at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xff);
}
void append16(QByteArray& b, int v) {
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}
void append32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xff));
}
void appendDouble(QByteArray& b, double d) {
    // The bits are taken through an integer, so the byte order in the file does not depend on the
    // machine.
    quint64 bits;
    std::memcpy(&bits, &d, 8);
    for (int i = 0; i < 8; ++i) b.append(char((bits >> (8 * i)) & 0xff));
}

int typeCode(Type t) {
    switch (t) {
    case Type::Text: return 0x0A;
    case Type::Long: return 0x04;
    case Type::Integer: return 0x03;
    case Type::Double: return 0x07;
    case Type::Date: return 0x08;
    case Type::Ole: return 0x0B;
    case Type::Memo: return 0x0C;
    }
    return 0x0A;
}
// 0 stands for a type of variable length.
int fixedSize(Type t) {
    switch (t) {
    case Type::Long: return 4;
    case Type::Integer: return 2;
    case Type::Double:
    case Type::Date: return 8;
    case Type::Text:
    case Type::Ole:
    case Type::Memo: return 0;
    }
    return 0;
}

// Two bytes a unit, low byte first; a character outside the basic plane takes two units.
QByteArray ucs2(const QString& s) {
    QByteArray out;
    for (QChar c : s) append16(out, c.unicode());
    return out;
}

// The compressed form: after 0xFF 0xFE, characters whose high byte is 0 take
// one byte; a 0 byte switches between one-byte and two-byte characters.
QByteArray compressed(const QString& s) {
    QByteArray out("\xFF\xFE", 2);
    bool narrow = true;
    // "A가B" becomes FF FE 41, 00, 00 AC, 00, 42: the single 00 bytes switch to wide and back.
    for (QChar c : s) {
        // U+0000 has to go out wide, as a zero byte among narrow characters would be read as a
        // switch.
        const bool fits = c.unicode() < 0x100 && c.unicode() != 0;
        if (fits != narrow) {
            out.append('\0');
            narrow = fits;
        }
        if (narrow) out.append(char(c.unicode()));
        else append16(out, c.unicode());
    }
    return out;
}

// Jet 3 text is always code page 949; compressText matters for Jet 4 only.
QByteArray textBytes(const Format& f, const Options& o, const QString& s) {
    if (!f.jet4) return Cp949::encode(s);
    return o.compressText ? compressed(s) : ucs2(s);
}

// The length counts bytes, not characters: "Name" is led by 08 00 in Jet 4 and by 04 in Jet 3,
// where one byte has to hold it.
QByteArray nameBytes(const Format& f, const QString& name) {
    QByteArray out;
    if (f.jet4) {
        const QByteArray n = ucs2(name);
        append16(out, n.size());
        out += n;
    } else {
        const QByteArray n = Cp949::encode(name);
        out.append(char(n.size()));
        out += n;
    }
    return out;
}

double dateSerial(const QVariant& v) {
    const QDateTime dt = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    // Days since 30 December 1899 with the time as a fraction: two days and twelve hours are
    // 216000 seconds, thus 2.5.
    const qint64 secs = base.secsTo(QDateTime(dt.date(), dt.time()));
    return static_cast<double>(secs) / 86400.0;
}

struct Layout {
    QVector<int> fixedOffset;  // per column, -1 for a variable one
    QVector<int> varIndex;     // per column, -1 for a fixed one
    int fixedBytes = 0;
    int varCount = 0;
};

// Long, Text, Date gives fixed offsets 0, -1, 4 and variable indexes -1, 0, -1, with 12 fixed
// bytes and one variable column. encodeRow() and tdef() both use this, which keeps rows and
// definition in agreement.
Layout layoutOf(const QVector<Column>& cols) {
    Layout l;
    for (const Column& c : cols) {
        if (c.type == Type::Text || c.type == Type::Ole || c.type == Type::Memo) {
            l.fixedOffset << -1;
            l.varIndex << l.varCount++;
        } else {
            l.fixedOffset << l.fixedBytes;
            l.varIndex << -1;
            l.fixedBytes += fixedSize(c.type);
        }
    }
    return l;
}

// Stores a long value in pages of its own; gives the pointer to its first part.
using LongValueStore = std::function<quint32(const QByteArray&)>;

// A memo's 12-byte header, then its text where it is short.
QByteArray memoBytes(const QByteArray& text, const LongValueStore& store) {
    QByteArray out;
    // The text comes as two-byte units, so 500 of them still fit in the row. The top bit of the
    // length marks that form; without it the second field points to the stored pages.
    if (text.size() <= 1000) {
        append32(out, 0x80000000u | quint32(text.size()));
        append32(out, 0);
        append32(out, 0);
        return out + text;
    }
    append32(out, quint32(text.size()));
    append32(out, store(text));
    append32(out, 0);
    return out;
}

// A row is the column count, the fixed area, the variable data, the variable offsets from last to
// first, their count and the null mask. In Jet 4, a Long 7 and an uncompressed Text "ab" give 02
// 00, 07 00 00 00, 61 00 62 00, 0A 00 06 00, 01 00, 03: 17 bytes.
QByteArray encodeRow(const Format& f, const Options& o, const QVector<Column>& cols, const QVector<QVariant>& row,
                     const LongValueStore& store) {
    const Layout l = layoutOf(cols);
    const int n = cols.size();
    QByteArray out;
    if (f.jet4) append16(out, n);
    else out.append(char(n));
    const int fixedStart = out.size();
    // The whole fixed area is reserved first; a null column leaves its zeros there, so the offsets
    // of the others hold.
    out.append(QByteArray(l.fixedBytes, '\0'));
    QByteArray nullMask((n + 7) / 8, '\0');
    QVector<int> varOffsets(l.varCount + 1);
    for (int i = 0; i < n; ++i) {
        // A row with fewer values than columns is filled up with nulls. A set bit means a value is
        // present: column 9 is bit 1 of the second byte.
        const QVariant v = i < row.size() ? row[i] : QVariant();
        if (!v.isNull()) nullMask[i / 8] = char(nullMask[i / 8] | (1 << (i % 8)));
    }
    for (int i = 0; i < n; ++i) {
        const QVariant v = i < row.size() ? row[i] : QVariant();
        if (l.varIndex[i] >= 0) {
            // Set before the null test, so that a null column starts where the next one does and
            // has length 0.
            varOffsets[l.varIndex[i]] = out.size();
            if (v.isNull()) continue;
            if (cols[i].type == Type::Memo) {
                if (!f.jet4) throw std::runtime_error("memo fixtures are Jet 4 only");
                out += memoBytes(ucs2(v.toString()), store);
            } else {
                out += textBytes(f, o, v.toString());
            }
            continue;
        }
        if (v.isNull()) continue;
        QByteArray value;
        switch (cols[i].type) {
        // Goes through 64 bits so that flags such as 0x80000002 keep their top bit.
        case Type::Long: append32(value, static_cast<quint32>(v.toLongLong())); break;
        case Type::Integer: append16(value, static_cast<int>(v.toLongLong())); break;
        case Type::Double: appendDouble(value, v.toDouble()); break;
        case Type::Date: appendDouble(value, dateSerial(v)); break;
        case Type::Text:
        case Type::Ole:
        case Type::Memo: break;
        }
        // Replaces as many bytes as it writes, so the variable offsets already recorded stay
        // right.
        out.replace(fixedStart + l.fixedOffset[i], value.size(), value);
    }
    varOffsets[l.varCount] = out.size();  // the end of the data
    if (f.jet4) {
        for (int i = l.varCount; i >= 0; --i) append16(out, varOffsets[i]);
        append16(out, l.varCount);
    } else {
        // Offsets have one byte each in Jet 3, hence the limit on the row size below.
        for (int i = l.varCount; i >= 0; --i) out.append(char(varOffsets[i]));
        out.append(char(l.varCount));
    }
    out += nullMask;
    // Longer Jet 3 rows would need the jump table, which these fixtures avoid.
    if (!f.jet4 && out.size() > 256) throw std::runtime_error("Jet 3 fixture row over 256 bytes");
    return out;
}

class File {
public:
    // Pages 0 to 2 are reserved but stay empty until page() first touches them, so newPage()
    // starts at 3.
    File(const Format& f) : f_(f) { pages_.resize(3); }

    int newPage() {
        pages_.push_back(QByteArray(f_.pageSize, '\0'));
        return pages_.size() - 1;
    }
    // The reference is good only until the next newPage(), which may move the array; fetch it
    // again after allocating.
    QByteArray& page(int n) {
        if (pages_[n].isEmpty()) pages_[n] = QByteArray(f_.pageSize, '\0');
        return pages_[n];
    }

    // A long value in a chain of pages, one part a page, each part led by
    // the pointer to the next (0 ends it). Returns the first part's pointer.
    quint32 longValue(const QByteArray& data) {
        // The page header, the count, one row offset and the leading pointer are taken off: 4076
        // bytes a page in Jet 4, 2032 in Jet 3. A value of 5000 bytes is split in Jet 4 into 4076
        // and 924. The data must not be empty, since the first page is returned.
        const int room = f_.pageSize - (f_.rowCountOffset + 4) - 4;
        QVector<int> pages;
        // All pages are allocated before any is filled, as each part names its successor.
        for (int at = 0; at < data.size(); at += room) pages << newPage();
        for (int k = 0; k < pages.size(); ++k) {
            QByteArray row;
            append32(row, k + 1 < pages.size() ? quint32(pages[k + 1]) << 8 : 0);
            row += data.mid(k * room, room);
            QByteArray& b = page(pages[k]);
            b[0] = 0x01;
            b[1] = 0x01;
            // Stands where other data pages name their owner, so these pages do not pass for a
            // table's rows.
            b.replace(4, 4, "LVAL");
            const int start = f_.pageSize - row.size();
            b.replace(start, row.size(), row);
            put16(b, f_.rowCountOffset, 1);
            put16(b, f_.rowCountOffset + 2, start);
            put16(b, 2, start - (f_.rowCountOffset + 4));
        }
        return quint32(pages.first()) << 8;
    }

    // Data pages holding rows, owned by tdefPage; returns their numbers.
    QVector<int> dataPages(int tdefPage, const QVector<QByteArray>& rows) {
        QVector<int> out;
        int i = 0;
        // Runs at least once, so that a table without rows still gets one data page.
        while (i < rows.size() || out.isEmpty()) {
            const int pg = newPage();
            out << pg;
            QByteArray& b = page(pg);
            b[0] = 0x01;
            b[1] = 0x01;
            put32(b, 4, tdefPage);
            int count = 0;
            int end = f_.pageSize;
            while (i < rows.size()) {
                const QByteArray& r = rows[i];
                // Where the row offsets would end with this row added; rows grow down from the
                // page end and must not cross it.
                const int headerEnd = f_.rowCountOffset + 2 + (count + 1) * 2;
                if (end - r.size() < headerEnd) break;
                end -= r.size();
                b.replace(end, r.size(), r);
                put16(b, f_.rowCountOffset + 2 + count * 2, end);
                ++count;
                ++i;
            }
            // Without this, a row that does not fit even an empty page would make new pages
            // forever.
            if (count == 0 && i < rows.size()) throw std::runtime_error("row larger than a page");
            put16(b, f_.rowCountOffset, count);
            put16(b, 2, end - (f_.rowCountOffset + 2 + count * 2));
        }
        return out;
    }

    // A usage map of the pages given: one indirect map row pointing at
    // bitmap pages. Returns the row's pointer (page << 8 | row).
    quint32 usageMap(const QVector<int>& pages) {
        // The first four bytes of a bitmap page are its header, which leaves 32736 bits in Jet 4
        // and 16352 in Jet 3.
        const int bitsPerPage = (f_.pageSize - 4) * 8;
        QByteArray map(f_.mapSize, '\0');
        map[0] = 0x01;
        QHash<int, int> mapPages;
        for (int pg : pages) {
            const int ind = pg / bitsPerPage;
            // After the type byte the map row has room for 15 bitmap pointers in Jet 4 and 31 in
            // Jet 3.
            if (1 + ind * 4 + 4 > map.size()) throw std::runtime_error("fixture too large for its map");
            if (!mapPages.contains(ind)) {
                const int mp = newPage();
                page(mp)[0] = 0x05;
                page(mp)[1] = 0x01;
                mapPages[ind] = mp;
                put32(map, 1 + ind * 4, mp);
            }
            QByteArray& b = page(mapPages[ind]);
            // Page 40 is bit 0 of byte 9: four header bytes, then five full bytes.
            const int bit = pg % bitsPerPage;
            b[4 + bit / 8] = char(b[4 + bit / 8] | (1 << (bit % 8)));
        }
        return addMapRow(map);
    }

    // The fields have no tags and are found by position alone, so each append must keep its order
    // and width. used and free are pointers from usageMap() and emptyMap(), which therefore have
    // to be called first.
    QByteArray tdef(const Table& t, bool system, int rowCount, quint32 used, quint32 free, const Options& o) const {
        const Layout l = layoutOf(t.columns);
        QByteArray b;
        b.append(char(0x02));
        b.append(char(0x01));
        if (f_.jet4) append16(b, 0);
        else b.append("VC", 2);
        append32(b, 0);  // next tdef page
        append32(b, 0);  // length, set below
        if (f_.jet4) append32(b, 0);
        append32(b, rowCount);
        append32(b, 0);  // autonumber
        if (f_.jet4) {
            b.append(char(0x01));
            b.append(QByteArray(3, '\0'));
            append32(b, 0);
            b.append(QByteArray(8, '\0'));
        }
        b.append(char(system ? 0x53 : 0x4e));
        append16(b, t.columns.size());
        append16(b, l.varCount);
        append16(b, t.columns.size());
        append32(b, 0);  // logical indexes
        append32(b, 0);  // index entries
        append32(b, used);
        append32(b, free);
        for (int i = 0; i < t.columns.size(); ++i) {
            const Column& c = t.columns[i];
            const bool fixed = l.fixedOffset[i] >= 0;
            // Counted in bytes: a Text of 128 characters is 256 in Jet 4 and 128 in Jet 3. Ole and
            // Memo give 0.
            const int len = fixed ? fixedSize(c.type) : c.type != Type::Text ? 0 : (f_.jet4 ? c.size * 2 : c.size);
            b.append(char(typeCode(c.type)));
            if (f_.jet4) append32(b, 0);
            append16(b, i);
            append16(b, fixed ? 0 : l.varIndex[i]);
            append16(b, i);
            if (f_.jet4) {
                append16(b, c.type == Type::Text ? 0x409 : 0);
                append16(b, 0);
                b.append(char(fixed ? 0x03 : 0x02));
                // Has to match textBytes(), which compresses text under the same option.
                b.append(char(c.type == Type::Text && o.compressText ? 0x01 : 0x00));
                append32(b, 0);
            } else {
                append16(b, c.type == Type::Text ? 0x409 : 0);
                append16(b, c.type == Type::Text ? 949 : 0);
                append16(b, 0);
                b.append(char(fixed ? 0x03 : 0x02));
            }
            append16(b, fixed ? l.fixedOffset[i] : 0);
            append16(b, len);
        }
        // Names follow after all column entries, in the same order, which is what ties them
        // together.
        for (const Column& c : t.columns) b += nameBytes(f_, c.name);
        append16(b, 0xFFFF);
        if (b.size() > f_.pageSize) throw std::runtime_error("table definition larger than a page");
        // The length leaves out the first eight bytes, so it can be set only once everything is
        // appended.
        put32(b, 8, b.size() - 8);
        if (f_.jet4) put16(b, 2, f_.pageSize - b.size() - 8);
        return b;
    }

    void setPage(int n, const QByteArray& content) {
        QByteArray& b = page(n);
        // Overwrites the start of the page and leaves the rest zero. Content longer than a page
        // would enlarge it and shift all later pages; tdef() refuses such a definition.
        b.replace(0, content.size(), content);
    }

    void header(Version v) {
        QByteArray& b = page(0);
        b[0] = 0x00;
        b[1] = 0x01;
        b.replace(4, 15, "Standard Jet DB");
        put32(b, 0x14, v == Version::Jet4 ? 1 : 0);
        // The header from 0x18 on is kept under RC4 with a fixed key; all its
        // fields (the database key among them) are 0 here.
        QByteArray plain(f_.jet4 ? 128 : 126, '\0');
        // plain starts at page offset 0x18, so 0x3C is its index 0x24. Jet 3 gets the code page
        // that its text is encoded with.
        put16(plain, 0x3C - 0x18, f_.jet4 ? 0 : 949);
        const QByteArray sealed = rc4(QByteArray("\xC7\xDA\x39\x6B", 4), plain);
        b.replace(0x18, sealed.size(), sealed);
    }

    // The cipher is its own inverse: the same call with the same key turns the sealed bytes back.
    static QByteArray rc4(const QByteArray& key, const QByteArray& data) {
        unsigned char s[256];
        for (int i = 0; i < 256; ++i) s[i] = static_cast<unsigned char>(i);
        for (int i = 0, j = 0; i < 256; ++i) {
            j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) & 0xff;
            std::swap(s[i], s[j]);
        }
        QByteArray out = data;
        for (int n = 0, i = 0, j = 0; n < out.size(); ++n) {
            i = (i + 1) & 0xff;
            j = (j + s[i]) & 0xff;
            std::swap(s[i], s[j]);
            out[n] = char(static_cast<unsigned char>(out[n]) ^ s[(s[i] + s[j]) & 0xff]);
        }
        return out;
    }

    // Writes the collected rows to page 1 from its end downwards. Call it after the last
    // usageMap() or emptyMap(); rows added later would not reach the page.
    void finishMaps() {
        QByteArray& b = page(1);
        b[0] = 0x01;
        b[1] = 0x01;
        int end = f_.pageSize;
        for (int i = 0; i < mapRows_.size(); ++i) {
            end -= mapRows_[i].size();
            b.replace(end, mapRows_[i].size(), mapRows_[i]);
            put16(b, f_.rowCountOffset + 2 + i * 2, end);
        }
        put16(b, f_.rowCountOffset, mapRows_.size());
    }

    // A map whose bitmap pointers are all 0, so it names no page and needs no bitmap page.
    quint32 emptyMap() { 
        QByteArray map(f_.mapSize, '\0');
        map[0] = 0x01;
        return addMapRow(map);
    }

    void save(const QString& path) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write fixture");
        // Through page(), so that a reserved page never touched is written as zeros at full size;
        // left empty, it would shift all that follow.
        for (int i = 0; i < pages_.size(); ++i) out.write(page(i));
    }

private:
    quint32 addMapRow(const QByteArray& map) {
        const int row = mapRows_.size();
        mapRows_ << map;
        // Each table uses two rows, the catalog included. Jet 4 has room for 61 rows, thus 29
        // tables besides the catalog; Jet 3 for 15 rows, thus 6.
        if (f_.rowCountOffset + 2 + mapRows_.size() * 2 + mapRows_.size() * f_.mapSize > f_.pageSize)
            throw std::runtime_error("too many tables for the map page");
        // Page 1 in the upper bytes, the row in the lowest: the third row is 0x102.
        return (1u << 8) | static_cast<quint32>(row);
    }

    Format f_;
    QVector<QByteArray> pages_;
    QVector<QByteArray> mapRows_;
};

}  // namespace

void write(const QString& path, const QVector<Table>& tables, const Options& options) {
    const Format f = formatOf(options.version);
    File file(f);
    file.header(options.version);

    // Page 2 is the catalog; each table gets its definition page next.
    Table catalog{QStringLiteral("MSysObjects"),
                  {{QStringLiteral("Id"), Type::Long},
                   {QStringLiteral("ParentId"), Type::Long},
                   {QStringLiteral("Name"), Type::Text, 128},
                   {QStringLiteral("Type"), Type::Integer},
                   {QStringLiteral("Flags"), Type::Long},
                   {QStringLiteral("LvProp"), Type::Ole}},
                  {}};
    QVector<int> tdefPages;
    // Definition pages are taken before any data, so the tables sit at 3, 4, 5 and so on, and the
    // catalog can name those pages as their Ids.
    for (int i = 0; i < tables.size(); ++i) tdefPages << file.newPage();
    catalog.rows.push_back({qlonglong(2), qlonglong(0), QStringLiteral("MSysObjects"), qlonglong(1),
                            qlonglong(0x80000002LL), QVariant()});
    for (int i = 0; i < tables.size(); ++i)
        catalog.rows.push_back({qlonglong(tdefPages[i]), qlonglong(0), tables[i].name, qlonglong(1),
                                qlonglong(tables[i].flags), QVariant()});

    // The order inside fixes the page order: long values while the rows are encoded, then data
    // pages, then bitmap pages. usageMapByte() relies on the bitmap pages coming last.
    const auto place = [&](const Table& t, int tdefPage, bool system) {
        QVector<QByteArray> rows;
        for (const auto& r : t.rows)
            rows << encodeRow(f, options, t.columns, r, [&](const QByteArray& data) { return file.longValue(data); });
        const QVector<int> pages = file.dataPages(tdefPage, rows);
        const quint32 used = file.usageMap(pages);
        const quint32 free = file.emptyMap();
        file.setPage(tdefPage, file.tdef(t, system, rows.size(), used, free, options));
    };
    // The catalog goes first, so that the pages of the last table given end the file.
    place(catalog, 2, true);
    for (int i = 0; i < tables.size(); ++i) place(tables[i], tdefPages[i], false);
    file.finishMaps();
    file.save(path);
}

qsizetype pageTypeByte(int page, Version version) { return qsizetype(page) * formatOf(version).pageSize; }

int pageSize(Version version) { return formatOf(version).pageSize; }
qsizetype rowCountByte(int page, Version version) { return pageTypeByte(page, version) + formatOf(version).rowCountOffset; }
// Two bytes of row count come before the offsets: page 5, row 2 in Jet 4 is 20480 + 12 + 2 + 4 =
// 20498.
qsizetype rowPointerByte(int page, int row, Version version) { return rowCountByte(page, version) + 2 + 2 * row; }
qsizetype ownerByte(int page, Version version) { return pageTypeByte(page, version) + 4; }

// Gives the byte holding the page's bit in the last table's map; the bit within it is page % 8.
qsizetype usageMapByte(const QByteArray& file, int page, Version version) {
    // Each table's map has bitmap pages of its own, written after its data
    // pages: the last table's are the file's last.
    const int size = formatOf(version).pageSize;
    const int bitsPerPage = (size - 4) * 8;
    int mapPages = 0;
    // Counts back over bitmap pages from the file's end. The run stops at the last table's own
    // data pages, as each table has at least one, and so never reaches another table's map.
    for (int p = int(file.size() / size) - 1; p >= 0 && file[qsizetype(p) * size] == 0x05; --p) ++mapPages;
    const int first = int(file.size() / size) - mapPages;
    const int ind = page / bitsPerPage;
    if (ind >= mapPages) throw std::runtime_error("no map page for that page");
    const int bit = page % bitsPerPage;
    return qsizetype(first + ind) * size + 4 + bit / 8;
}

QVector<int> lastTableDataPages(const QByteArray& file, Version version) {
    const int size = formatOf(version).pageSize;
    const auto type = [&](int p) { return file[qsizetype(p) * size]; };
    const auto owner = [&](int p) {
        quint32 v = 0;
        // Read from the highest byte down; quint8 keeps a byte above 0x7F from spreading its sign.
        for (int i = 3; i >= 0; --i) v = v << 8 | quint8(file[qsizetype(p) * size + 4 + i]);
        return v;
    };
    const int pages = int(file.size() / size);
    int tdef = -1;
    // Definitions were allocated in table order, so the last one found is the last table's, or the
    // catalog's when no table was given.
    for (int p = 0; p < pages; ++p)
        if (type(p) == 0x02) tdef = p;
    QVector<int> out;
    // The owner test drops the map page, whose owner field is 0, and the long-value pages, which
    // carry "LVAL" there.
    for (int p = 0; p < pages; ++p)
        if (type(p) == 0x01 && owner(p) == quint32(tdef)) out << p;
    return out;
}

}  // namespace jetfixture
