/*
 * Finds which character a face's glyphs read back as, and rewrites a PDF's glyph-to-text map where
 * other characters were drawn. FaceText::of() works out the reading of each glyph once per face
 * and shares it between threads; DrawnTexts gathers the corrections under the face's PostScript
 * name; mendedToUnicode() applies one face's corrections to its map. A map that cannot be parsed
 * is returned unchanged.
 */
#include "platform/printing/PdfText.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QtEndian>

#include <mutex>

namespace printing {

namespace {

// Name 6 of the face's name table: Windows' UTF-16 first, else Mac Roman.
QByteArray postScriptNameOf(const QRawFont& raw) {
    // A missing or cut-off table needs no case of its own: reads past the end give 0, so an empty
    // table has no records.
    const QByteArray table = raw.fontTable("name");
    const auto u16 = [&](qsizetype at) -> quint16 {
        return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
    };
    const int count = u16(2), strings = u16(4);
    QByteArray mac;
    for (int i = 0; i < count; ++i) {
        const qsizetype r = 6 + 12 * qsizetype(i);
        if (r + 12 > table.size() || u16(r + 6) != 6) continue;
        const int platform = u16(r), length = u16(r + 8), offset = u16(r + 10);
        // A string's offset counts from the start of the string storage, not of the table.
        const qsizetype at = strings + offset;
        if (at + length > table.size()) continue;
        // A Windows record ends the search even when a Mac name was found earlier; the Mac one is
        // returned only when no Windows record fits.
        if (platform == 3) {
            QString name;
            for (int k = 0; k + 1 < length; k += 2) name += QChar(u16(at + k));
            return name.toLatin1();
        }
        if (platform == 1 && mac.isEmpty()) mac = table.mid(at, length);
    }
    return mac;
}

}  // namespace

std::shared_ptr<const FaceText> FaceText::of(const QRawFont& raw) {
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<const FaceText>> faces;
    // The line breaks keep the parts apart, so a family "A B" with style "C" differs from family
    // "A" with style "B C".
    const QString key = raw.familyName() + u'\n' + raw.styleName() + u'\n' + QString::number(raw.weight());
    {
        std::lock_guard lock(mutex);
        if (const auto it = faces.constFind(key); it != faces.constEnd()) return *it;
    }
    // As Qt's PDF engine reads a glyph back: the lowest character of the
    // plane the face draws with it.
    auto face = std::make_shared<FaceText>();
    face->postScriptName = postScriptNameOf(raw);
    QString plane;
    plane.reserve(0x10000);
    // Surrogates are left out because they are no characters by themselves, and the loop below
    // relies on one glyph per character.
    for (char32_t c = 1; c < 0x10000; ++c)
        if (c < 0xD800 || c > 0xDFFF) plane += QChar(char16_t(c));
    const QList<quint32> glyphs = raw.glyphIndexesForString(plane);
    if (glyphs.size() == plane.size())
        for (qsizetype i = 0; i < plane.size(); ++i) {
            const quint32 g = glyphs[i];
            if (g == 0) continue;
            if (g >= face->readAs.size()) face->readAs.resize(g + 1, 0);
            // Characters come in ascending order, so the first to reach a glyph is the lowest. 0
            // marks a glyph not read yet, which is free for that since the plane starts at 1.
            if (face->readAs[g] == 0) face->readAs[g] = plane[i].unicode();
        }
    // The lock is not held while the face is read, so two threads may both build it; the later
    // insert replaces the earlier, whose holders keep it alive through their pointers.
    std::lock_guard lock(mutex);
    return *faces.insert(key, std::move(face));
}

void DrawnTexts::addRun(const QRawFont& raw, const QList<quint32>& glyphs, QStringView text) {
    const std::shared_ptr<const FaceText> face = FaceText::of(raw);
    for (const QChar c : text) {
        if (c.isSurrogate() || c == u' ') continue;
        const QList<quint32> g = raw.glyphIndexesForString(QString(c));
        // Only a character whose own glyph is in the run counts; one that shaping turned into
        // another glyph, as in a ligature, is passed over.
        if (g.size() == 1 && g[0] != 0 && glyphs.contains(g[0])) add(*face, g[0], c.unicode());
    }
}

void DrawnTexts::note(const FaceText& face, char16_t readAs, char16_t drawn) {
    // A map gives a glyph one reading: the first drawn keeps it.
    QHash<char16_t, char16_t>& mends = mends_[face.postScriptName];
    if (!mends.contains(readAs)) mends.insert(readAs, drawn);
}

namespace {

// The hex digits of a token "<…>" at p, p moved past it; -1 when none is there.
qint64 hexAt(QByteArrayView text, qsizetype& p, qsizetype* digits = nullptr) {
    while (p < text.size() && (text[p] == ' ' || text[p] == '\n' || text[p] == '\r')) ++p;
    if (p >= text.size() || text[p] != '<') return -1;
    const qsizetype end = text.indexOf('>', p);
    // One to eight digits cover a single UTF-16 unit or a surrogate pair, and any such value fits
    // a qint64 beside the -1.
    if (end < 0 || end - p - 1 > 8 || end - p - 1 < 1) return -1;
    bool ok = false;
    const qint64 v = text.sliced(p + 1, end - p - 1).toLongLong(&ok, 16);
    if (digits) *digits = end - p - 1;
    p = end + 1;
    return ok ? v : -1;
}

QByteArray hex4(quint32 v) { return '<' + QByteArray::number(v, 16).toUpper().rightJustified(4, '0') + '>'; }

}  // namespace

QByteArray mendedToUnicode(QByteArrayView cmap, const QHash<char16_t, char16_t>& mends) {
    if (mends.isEmpty()) return cmap.toByteArray();
    // Every glyph's reading: one UTF-16 unit, or a pair kept as written.
    QMap<quint32, QByteArray> reads;
    // Mends are looked up for single units only; other values are written back at the width they
    // had, leading zeros included.
    const auto read = [&](quint32 cid, qint64 unit, qsizetype digits) {
        if (digits == 4 && unit >= 0) {
            const auto m = mends.constFind(char16_t(unit));
            reads[cid] = hex4(m == mends.constEnd() ? quint32(unit) : *m);
        } else {
            reads[cid] = '<' + QByteArray::number(unit, 16).toUpper().rightJustified(digits, '0') + '>';
        }
    };
    const QByteArrayView body = cmap;
    const qsizetype codespace = body.indexOf(QByteArrayView("endcodespacerange"));
    const qsizetype close = body.indexOf(QByteArrayView("endcmap"));
    if (codespace < 0 || close < 0) return cmap.toByteArray();
    qsizetype p = codespace;
    for (;;) {
        const qsizetype range = body.indexOf(QByteArrayView("beginbfrange"), p);
        const qsizetype chars = body.indexOf(QByteArrayView("beginbfchar"), p);
        if (range < 0 && chars < 0) break;
        // Takes whichever block comes next, so both kinds may be mixed and a later entry for a
        // glyph replaces an earlier one.
        const bool isRange = range >= 0 && (chars < 0 || range < chars);
        p = (isRange ? range : chars) + (isRange ? 12 : 11);
        const qsizetype end = body.indexOf(QByteArrayView(isRange ? "endbfrange" : "endbfchar"), p);
        if (end < 0) return cmap.toByteArray();
        while (p < end) {
            qsizetype digits = 0;
            const qint64 lo = hexAt(body, p);
            // The block's end keyword is no hex token, so this is also the normal way out.
            if (lo < 0) break;
            if (!isRange) {
                const qint64 unit = hexAt(body, p, &digits);
                if (unit < 0) return cmap.toByteArray();
                read(quint32(lo), unit, digits);
                continue;
            }
            const qint64 hi = hexAt(body, p);
            // Catches a missing upper bound too, as that is -1 and lo is not negative here.
            if (hi < lo) return cmap.toByteArray();
            while (p < end && body[p] == ' ') ++p;
            if (p < end && body[p] == '[') {
                ++p;
                for (qint64 cid = lo; cid <= hi; ++cid) {
                    const qint64 unit = hexAt(body, p, &digits);
                    if (unit < 0) return cmap.toByteArray();
                    read(quint32(cid), unit, digits);
                }
                while (p < end && body[p] != ']') ++p;
                ++p;
            } else {
                const qint64 first = hexAt(body, p, &digits);
                if (first < 0 || digits != 4) return cmap.toByteArray();
                // The range is spread out so one glyph can be mended alone: <0003> <0005> <0041>
                // with a mend from 0042 to 0392 gives 0041, 0392 and 0043.
                for (qint64 cid = lo; cid <= hi; ++cid) read(quint32(cid), first + (cid - lo), 4);
            }
        }
        p = end;
    }
    // Written again glyph by glyph, a hundred a block as the format allows.
    QByteArray out = body.first(codespace + 17).toByteArray() + '\n';
    // The map is ordered by glyph number, so 250 glyphs go out ascending in blocks of 100, 100 and
    // 50. The count stands before its block, hence the block is built first.
    for (auto it = reads.constBegin(); it != reads.constEnd();) {
        QByteArray block;
        int n = 0;
        for (; it != reads.constEnd() && n < 100; ++it, ++n) block += hex4(it.key()) + ' ' + *it + '\n';
        out += QByteArray::number(n) + " beginbfchar\n" + block + "endbfchar\n";
    }
    out += body.sliced(close).toByteArray();
    return out;
}

}  // namespace printing
