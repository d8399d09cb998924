// Byte-width text: widths and cuts in bytes of code page 949.
#include "shared/Gm.h"
#include "shared/GmDetail.h"

#include "platform/text/Cp949.h"
#include "shared/ErrLog.h"

#include <QVector>
#include <algorithm>

namespace Gm {
namespace detail {

void overflow() { throw AppError(6, QStringLiteral("Overflow")); }

QString trimBlanks(const QString& text) {
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text.at(b) == u' ') ++b;
    while (e > b && text.at(e - 1) == u' ') --e;
    return (b == 0 && e == text.size()) ? text : text.mid(b, e - b);
}

}  // namespace detail

using namespace detail;

namespace {

// ASCII and Hangul syllables take one UTF-16 unit and 1 or 2 bytes each, and
// come back from their bytes unchanged: text made only of them is cut on its
// characters without building its bytes. That is nearly every address.
inline int plainWidth(char16_t u) {
    if (u < 0x80) return 1;
    if (u >= 0xAC00 && u <= 0xD7A3) return 2;
    return 0;
}

struct Measure {
    int len;
    bool plain;
};

// LenH and whether the text is plain, in one walk over plain text.
Measure measure(const QString& s) {
    int n = 0;
    for (const QChar c : s) {
        const int w = plainWidth(c.unicode());
        if (w == 0) return {LenH(s), false};
        n += w;
    }
    if (n > kMaxInt16) return {LenH(s), true};  // raises the overflow, logged as LenH's
    return {n, true};
}

// Plain text seen as its bytes.
class PlainForm {
public:
    explicit PlainForm(const QString& s) : s_(s) {}

    int whatByte(int n) const {
        int pos = 1;
        for (const QChar c : s_) {
            const int w = plainWidth(c.unicode());
            if (n < pos + w) return w == 1 || n < pos ? 0 : (n == pos ? 1 : 2);
            pos += w;
        }
        return 0;
    }

    // Bytes from..to, both on character boundaries.
    QString bytes(int from, int to) const {
        if (from > to) return QStringLiteral("");
        const qsizetype i = unitAt(from, 0, 1);
        const qsizetype j = unitAt(to + 1, i, from);
        return s_.mid(i, j - i);
    }

private:
    // The unit whose first byte is byte b, walking on from unit i at byte pos.
    qsizetype unitAt(int b, qsizetype i, int pos) const {
        while (i < s_.size() && pos < b) pos += plainWidth(s_.at(i++).unicode());
        return i;
    }

    const QString& s_;
};

// Any text, character by character: each character keeps its place and
// counts the bytes code page 949 gives it (one for a character it lacks, as
// LenH counts it), so that a cut never turns a character into "?".
class CharForm {
public:
    explicit CharForm(const QString& s) : s_(s) {
        for (qsizetype i = 0; i < s.size();) {
            const qsizetype n = s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate() ? 2 : 1;
            starts_ << i;
            widths_ << Cp949::byteLength(s.mid(i, n));
            i += n;
        }
        starts_ << s.size();
    }

    int whatByte(int n) const {
        int pos = 1;
        for (const int w : widths_) {
            if (n < pos + w) return w == 1 || n < pos ? 0 : (n == pos ? 1 : 2);
            pos += w;
        }
        return 0;
    }

    // Bytes from..to, both on character boundaries.
    QString bytes(int from, int to) const {
        if (from > to) return QStringLiteral("");
        const qsizetype i = starts_[charAt(from)];
        return s_.mid(i, starts_[charAt(to + 1)] - i);
    }

private:
    // The character whose first byte is byte b.
    qsizetype charAt(int b) const {
        int pos = 1;
        qsizetype k = 0;
        while (k < widths_.size() && pos < b) pos += widths_[k++];
        return k;
    }

    const QString& s_;
    QVector<qsizetype> starts_;  // per character its first unit, then the end
    QVector<int> widths_;
};

// Any text, as its encoded bytes.
class EncodedForm {
public:
    explicit EncodedForm(const QString& s) : b_(Cp949::encode(s)) {}

    int whatByte(int n) const {
        if (n > b_.size()) return 0;
        int answer = 0;
        int pos = 1;
        while (pos <= n) {
            if (static_cast<unsigned char>(b_.at(pos - 1)) >= 0x80) {
                answer = 1;
                pos += 2;
            } else {
                answer = 0;
                pos += 1;
            }
        }
        // The last lead byte stood at n - 1: byte n is its trail byte.
        return (pos == n + 1 && answer == 1) ? 2 : answer;
    }

    QString bytes(int from, int to) const {
        if (from > to) return QStringLiteral("");
        return Cp949::decode(b_.mid(from - 1, to - from + 1));
    }

private:
    QByteArray b_;
};

// The cuts, the same for both forms. A split character leaves one blank.
template <class Form>
QString leftH(const Form& f, int n) {
    if (f.whatByte(n) == 1) return f.bytes(1, n - 1) + u' ';
    return f.bytes(1, n);
}

template <class Form>
QString midH(const Form& f, int start, int end) {
    QString lead, trail;
    if (f.whatByte(start) == 2) {
        lead = QStringLiteral(" ");
        ++start;
    }
    if (f.whatByte(end) == 1) {
        --end;
        trail = QStringLiteral(" ");
    }
    return lead + f.bytes(start, end) + trail;
}

template <class Form>
QString rightH(const Form& f, int len, int n) {
    int start = len - n + 1;
    QString lead;
    if (f.whatByte(start) == 2) {
        lead = QStringLiteral(" ");
        ++start;
    }
    return lead + f.bytes(start, len);
}

int whatByteImpl(const QString& text, int n, bool bytesOnly) {
    const Measure m = measure(text);
    if (m.len < n) return 0;
    return m.plain && !bytesOnly ? PlainForm(text).whatByte(n) : EncodedForm(text).whatByte(n);
}

QString leftHImpl(const QString& text, int n, bool bytesOnly) {
    if (text.isEmpty() || n <= 0) return QStringLiteral("");
    const Measure m = measure(text);
    if (n >= m.len) return text;
    if (bytesOnly) return leftH(EncodedForm(text), n);
    return m.plain ? leftH(PlainForm(text), n) : leftH(CharForm(text), n);
}

QString midHImpl(const QString& text, int start, int length, bool bytesOnly) {
    if (text.isEmpty() || start <= 0 || length <= 0) return QStringLiteral("");
    const qint64 end = qint64(start) + length - 1;
    if (end > kMaxInt16) overflow();
    const Measure m = measure(text);
    const int last = std::min(static_cast<int>(end), m.len);
    if (bytesOnly) return midH(EncodedForm(text), start, last);
    return m.plain ? midH(PlainForm(text), start, last) : midH(CharForm(text), start, last);
}

QString rightHImpl(const QString& text, int n, bool bytesOnly) {
    if (text.isEmpty() || n <= 0) return QString();  // no value
    const Measure m = measure(text);
    if (n >= m.len) return text;
    if (bytesOnly) return rightH(EncodedForm(text), m.len, n);
    return m.plain ? rightH(PlainForm(text), m.len, n) : rightH(CharForm(text), m.len, n);
}

}  // namespace

namespace detail {
int whatByteOfBytes(const QString& text, int n) { return whatByteImpl(text, n, true); }
QString leftHOfBytes(const QString& text, int n) { return leftHImpl(text, n, true); }
QString midHOfBytes(const QString& text, int start, int length) {
    return midHImpl(text, start, length, true);
}
QString rightHOfBytes(const QString& text, int n) { return rightHImpl(text, n, true); }
}  // namespace detail

int LenH(const QString& text) {
    return logAndRethrow(kSource, "LenH", [&] {
        const int n = Cp949::byteLength(text);
        if (n > kMaxInt16) overflow();
        return n;
    });
}

int WhatByte(const QString& text, int n) {
    return logAndRethrow(kSource, "WhatByte", [&] { return whatByteImpl(text, n, false); });
}

QString LeftH(const QString& text, int n) {
    return logAndRethrow(kSource, "LeftH", [&] { return leftHImpl(text, n, false); });
}

QString MidH(const QString& text, int start, int length) {
    return logAndRethrow(kSource, "MidH", [&] { return midHImpl(text, start, length, false); });
}

QString RightH(const QString& text, int n) {
    return logAndRethrow(kSource, "RightH", [&] { return rightHImpl(text, n, false); });
}

QString xTrim(const QString& text) {
    return logAndRethrow(kSource, "xTrim", [&] {
        if (text.size() > kMaxInt16) overflow();
        QString out = text;
        out.remove(u' ');
        return out;
    });
}

QString Trim(const QString& text) { return detail::trimBlanks(text); }

}  // namespace Gm
