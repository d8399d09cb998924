/*
 * Builds and cuts fields whose widths are bytes of code page 949. The fill functions and
 * exactWidth get their bytes from fieldBytes, which refuses unencodable text, and then check the
 * width before padding. In the other direction cutText decodes what byteRange cuts out, and both
 * rely on isLeadAt to keep double-byte characters whole.
 */
#include "platform/text/FixedWidth.h"

#include "platform/AppError.h"
#include "platform/text/Cp949.h"

namespace text {
namespace {

[[noreturn]] void tooWide(const QString& field, int width) {
    throw AppError(5, QStringLiteral("%1의 길이가 %2바이트를 넘습니다").arg(field).arg(width));
}

// The field's bytes; a character the code page lacks is refused, never
// written as "?".
QByteArray fieldBytes(const QString& value, const QString& field) {
    // Has to be asked before encoding: afterwards a replaced character looks the same as a typed
    // "?".
    const QString lacking = Cp949::firstUnencodable(value);
    if (!lacking.isEmpty())
        throw AppError(5, QStringLiteral("%1에 쓸 수 없는 문자 \"%2\"가 있습니다").arg(field, lacking));
    return Cp949::encode(value);
}

bool isTrail(unsigned char c) {
    return (c >= 0x41 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A) || (c >= 0x81 && c <= 0xFE);
}

}  // namespace

QByteArray zeroFill(const QString& value, int width, const QString& field) {
    const QByteArray b = fieldBytes(value, field);
    // Checked before padding, so the count given to zeros is never negative.
    if (b.size() > width) tooWide(field, width);
    return zeros(width - int(b.size())) + b;
}

QByteArray blankFill(const QString& value, int width, const QString& field) {
    const QByteArray b = fieldBytes(value, field);
    if (b.size() > width) tooWide(field, width);
    return b + blanks(width - int(b.size()));
}

QByteArray blankLead(const QString& value, int width, const QString& field) {
    const QByteArray b = fieldBytes(value, field);
    if (b.size() > width) tooWide(field, width);
    return blanks(width - int(b.size())) + b;
}

QByteArray exactWidth(const QString& value, int width, const QString& field) {
    const QByteArray b = fieldBytes(value, field);
    if (b.size() != width)
        throw AppError(5, QStringLiteral("%1은(는) %2바이트여야 합니다").arg(field).arg(width));
    return b;
}

bool isLeadAt(const QByteArray& bytes, qsizetype i) {
    // A lead byte needs a byte after it, so the last byte is never one.
    if (i + 1 >= bytes.size()) return false;
    const auto c = static_cast<unsigned char>(bytes.at(i));
    return c >= 0x81 && c <= 0xFE && isTrail(static_cast<unsigned char>(bytes.at(i + 1)));
}

QByteArray byteRange(const QByteArray& bytes, int from, int to) {
    if (from < 1) from = 1;
    if (to > bytes.size()) to = int(bytes.size());
    if (from > to) return {};
    QByteArray out;
    out.reserve(to - from + 1);
    // Characters are found walking from the record's first byte.
    qsizetype i = 0;
    // Both are 0-based and inclusive. The walk starts at 0 and not at first, because a trail byte
    // can have the value of a lead byte or of an ASCII letter; only the bytes before it tell which
    // it is.
    const qsizetype first = from - 1, last = to - 1;
    while (i <= last) {
        const bool pair = isLeadAt(bytes, i);
        if (pair) {
            // The whole pair lies before the range.
            if (i + 1 < first) {
                i += 2;
                continue;
            }
            // With "A", a two-byte character and "B", bytes 3 to 4 give a blank and "B", and bytes
            // 1 to 2 give "A" and a blank. The result keeps the width asked for.
            if (i < first || i + 1 > last) {
                out += ' ';  // a half character at an edge
            } else {
                out += bytes.at(i);
                out += bytes.at(i + 1);
            }
            i += 2;
        } else {
            if (i >= first) out += bytes.at(i);
            ++i;
        }
    }
    return out;
}

QString cutText(const QByteArray& bytes, int from, int width) {
    const QByteArray range = byteRange(bytes, from, from + width - 1);
    QString s = Cp949::decode(range);
    // The decoder holds back a high byte that ends the bytes, as if more were to come.
    qsizetype i = 0;
    while (i < range.size() - 1) i += isLeadAt(range, i) ? 2 : 1;
    // True when the last byte stands alone and is not the second half of a pair. An empty range
    // gives -1 here, so back() is not reached.
    if (i == range.size() - 1) {
        const auto last = static_cast<unsigned char>(range.back());
        if (last >= 0x81 && last <= 0xFE) s += u'?';
    }
    s.replace(QChar(0xFFFD), u'?');
    return s;
}

}  // namespace text
