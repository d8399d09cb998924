/*
 * Carries UTF-8 cells into QString and back without losing malformed bytes, and makes text fit for
 * a log line. textKeepingBytes parks each bad byte in a lone low surrogate, isStray recognises
 * those units, and bytesOf turns them back into bytes. charLength decides what is well formed, so
 * the round trip rests on it and on isStray agreeing with what textKeepingBytes writes.
 */
#include "platform/text/Chars.h"

namespace text {

qsizetype characterCount(QStringView t) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < t.size(); ++i, ++n)
        if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) ++i;
    return n;
}

namespace {

constexpr char16_t kStray = 0xDC00;

// The low half of a real pair can lie in the same range, so the unit before decides.
// textKeepingBytes writes a high surrogate only together with its low half, so a parked byte never
// directly follows one.
bool isStray(QStringView t, qsizetype i) {
    const char16_t c = t[i].unicode();
    return c >= kStray + 0x80 && c <= kStray + 0xFF && !(i > 0 && t[i - 1].isHighSurrogate());
}

// The length of the well-formed character at p (at most n bytes), 0 when none.
int charLength(const unsigned char* p, qsizetype n, char32_t& code) {
    const unsigned char c = p[0];
    int len;
    char32_t least;
    if (c < 0x80) return code = c, 1;
    if (c >= 0xC2 && c <= 0xDF) len = 2, least = 0x80, code = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) len = 3, least = 0x800, code = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) len = 4, least = 0x10000, code = c & 0x07;
    else return 0;
    // Must come before the loop, which reads p[1] to p[len - 1].
    if (n < len) return 0;
    for (int k = 1; k < len; ++k) {
        if ((p[k] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (p[k] & 0x3F);
    }
    // Refuses overlong forms, values past Unicode's end and encoded surrogates. E0 80 80 has the
    // right shape but gives 0, below the 0x800 that three bytes must reach. An encoded surrogate
    // let through could be mistaken for a parked byte.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

QString textKeepingBytes(QByteArrayView utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const qsizetype n = utf8.size();
    // Nearly every cell is well formed: the library's decoder is the faster.
    qsizetype good = 0;
    for (char32_t code = 0; good < n;) {
        const int len = charLength(p + good, n - good, code);
        if (len == 0) break;
        good += len;
    }
    if (good == n) return QString::fromUtf8(utf8);
    QString out;
    out.reserve(n);
    for (qsizetype i = 0; i < n;) {
        char32_t code = 0;
        const int len = charLength(p + i, n - i, code);
        if (len == 0) {
            // Byte 0xFF becomes U+DCFF. Only this one byte is used up; the next is tried afresh as
            // the start of a character.
            out += QChar(char16_t(kStray + p[i]));
            ++i;
            continue;
        }
        if (code > 0xFFFF) {
            out += QChar(QChar::highSurrogate(code));
            out += QChar(QChar::lowSurrogate(code));
        } else {
            out += QChar(char16_t(code));
        }
        i += len;
    }
    return out;
}

QByteArray bytesOf(QStringView t) {
    if (!holdsStrayBytes(t)) return t.toUtf8();
    QByteArray out;
    // A UTF-16 unit takes at most three bytes in UTF-8; a pair takes four for its two units.
    out.reserve(t.size() * 3);
    qsizetype from = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!isStray(t, i)) continue;
        // The run between two parked bytes is converted whole, which keeps surrogate pairs
        // together.
        out += t.mid(from, i - from).toUtf8();
        out += char(t[i].unicode() - kStray);
        from = i + 1;
    }
    out += t.mid(from).toUtf8();
    return out;
}

bool holdsStrayBytes(QStringView t) {
    for (qsizetype i = 0; i < t.size(); ++i)
        if (isStray(t, i)) return true;
    return false;
}

QString escapeControls(QStringView t) {
    QString out;
    out.reserve(t.size());
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        const bool control = u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
        if (!control) {
            out += c;
        } else if (u <= 0xFF) {
            // A tab becomes \x09; the zero padding keeps the width at two digits.
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        } else {
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        }
    }
    return out;
}

}  // namespace text
