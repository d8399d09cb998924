/*
 * Lays out GW81 and GW84 records for the tests, each exactly 160 bytes. A Rec starts with its kind
 * at byte 1, and chained put and text calls overwrite the blanks at positions counted from 1. Text
 * is encoded to CP949 before it is padded, so widths count bytes, not characters.
 */
#pragma once
// Clearing-house records laid out by hand, as the clearing house sends them.
#include "platform/text/Cp949.h"

#include <QByteArray>
#include <QString>

namespace cmsfile {

inline QString u8(const char* s) { return QString::fromUtf8(s); }

// A Hangul syllable takes two bytes: "홍길동" at width 16 becomes 6 bytes and 10 blanks. Text wider
// than the field comes back uncut and would run into the next field.
inline QByteArray blankFilled(const QString& s, int width) {
    QByteArray b = Cp949::encode(s);
    return b + QByteArray(width - b.size(), ' ');
}

inline QByteArray zeroFilled(qint64 n, int width) { return QByteArray::number(n).rightJustified(width, '0'); }

// A record of 160 blanks with values put at their byte positions.
class Rec {
public:
    explicit Rec(const char* head) : b_(160, ' ') { put(1, head); }
    // Overwrites as many bytes as v has, so later fields do not shift: eight bytes put at 66 fill
    // 66 to 73.
    Rec& put(int pos, const QByteArray& v) {
        b_.replace(pos - 1, v.size(), v);
        return *this;
    }
    Rec& text(int pos, const QString& v, int width) { return put(pos, blankFilled(v, width)); }
    // A value put across the end makes the buffer longer; the cut keeps the record at 160.
    QByteArray bytes() const { return b_.left(160); }

private:
    QByteArray b_;
};

inline QByteArray gw81Header(const char* kind = "GW81") {
    return Rec(kind).put(5, "11").put(7, "HDRFILLER1").put(17, "1234567").put(24, "00000000")
        .text(32, u8(" 회원관리협회"), 34).put(66, "20240920").put(74, "TAIL-OF-THE-HEADER").bytes();
}

inline QByteArray gw81Data(int serial, const QString& payer, const QString& holder, const char* appKind = "01") {
    return Rec("GW81").put(5, "22").put(7, zeroFilled(serial, 8)).put(15, "20240915").put(23, appKind)
        .text(25, QString(), 20).text(45, payer, 20).put(65, "25").put(67, "01").put(69, "0880012")
        .text(76, QStringLiteral("110222333444"), 15).put(91, "8001011234567").put(104, "01012345678")
        .put(115, "0880099").put(122, "00").put(132, "RESERVED10").text(142, holder, 16).put(158, "XYZ")
        .bytes();
}

inline QByteArray gw81Trailer(int count) {
    return Rec("GW81").put(5, "33").put(7, "TRAILERFILLER-17").put(24, zeroFilled(count, 8))
        .put(32, QByteArray(72, '0')).bytes();
}

inline QByteArray gw84Header() { return Rec("GW84").put(5, "11").put(7, "00000000901234567").bytes(); }

// The amount takes eleven digits: 30000 becomes "00000030000" in bytes 86 to 96, directly before
// the byte at 97.
inline QByteArray gw84Data(const QString& payer, qint64 amount, const char* day) {
    return Rec("GW84").put(5, "22").put(7, "00000001").text(15, payer, 20).put(86, zeroFilled(amount, 11))
        .put(97, "0").put(98, day).bytes();
}

inline QByteArray gw84Trailer() { return Rec("GW84").put(5, "33").put(7, "99999999").bytes(); }

}  // namespace cmsfile
