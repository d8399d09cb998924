#include "platform/text/Cp949.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <mutex>

namespace Cp949 {
namespace {

// "windows-949", not "CP949": ICU maps the latter to IBM's variant, where
// "\" becomes "₩" and syllables such as 힣 cannot be encoded.
constexpr const char* kCodec = "windows-949";

// Byte width of each UTF-16 unit: 1 or 2. Surrogates count 1 per pair (one "?").
const std::array<unsigned char, 65536>& widthTable() {
    static std::array<unsigned char, 65536> table;
    static std::once_flag once;
    std::call_once(once, [] {
        // Encode each character on its own from a stateless encoder: 1 or 2 bytes.
        QStringEncoder enc(kCodec);
        for (int u = 0; u < 0x10000; ++u) {
            if (u >= 0xD800 && u < 0xE000) {
                table[u] = (u < 0xDC00) ? 1 : 0;  // high surrogate carries the "?"
                continue;
            }
            const QChar c{char16_t(u)};
            QByteArray b = enc.encode(QStringView(&c, 1));
            table[u] = static_cast<unsigned char>(b.size() == 2 ? 2 : 1);
        }
    });
    return table;
}

}  // namespace

QByteArray encode(const QString& text) {
    QStringEncoder enc(kCodec);
    QByteArray bytes = enc.encode(text);
    if (bytes.size() == byteLength(text)) return bytes;
    // ICU writes nothing for default-ignorable characters (U+200B, U+FEFF,
    // variation selectors, ...); like any other character the code page
    // lacks they become one "?", so that the bytes keep the counted width.
    bytes.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                             text.at(i + 1).isLowSurrogate()) ? 2 : 1;
        const QByteArray one = QStringEncoder(kCodec).encode(QStringView(text).mid(i, n));
        bytes += one.isEmpty() ? QByteArray("?") : one;
        i += n - 1;
    }
    return bytes;
}

QString firstUnencodable(const QString& text) {
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) return {};
    // Whole texts that come back as they went are the rule; only the others are walked.
    if (decode(encode(text)) == text) return {};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                             text.at(i + 1).isLowSurrogate()) ? 2 : 1;
        const QStringView one = QStringView(text).mid(i, n);
        const QByteArray b = QStringEncoder(kCodec).encode(one);
        if (b.isEmpty() || (b == "?" && one != u"?")) return one.toString();
        i += n - 1;
    }
    return {};
}

QString decode(const QByteArray& bytes) {
    QStringDecoder dec(kCodec);
    return dec.decode(bytes);
}

int byteLength(const QString& text) {
    const auto& w = widthTable();
    int n = 0;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const char16_t u = text.at(i).unicode();
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < size) {
            const char16_t l = text.at(i + 1).unicode();
            if (l >= 0xDC00 && l < 0xE000) ++i;  // a pair is one unencodable character
            n += 1;
            continue;
        }
        n += (u >= 0xDC00 && u < 0xE000) ? 1 : w[u];
    }
    return n;
}

}  // namespace Cp949
