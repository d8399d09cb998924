/*
 * Tries three readings in turn: plain digits summed directly, then a copy without blanks as &H or
 * &O, then that copy as a decimal. The last two stop at the first character that does not fit, so
 * "12 3ab" gives 123. A decimal point, an exponent or a value beyond qlonglong makes the result a
 * double.
 */
#include "platform/text/Val.h"

#include <algorithm>

namespace text {

QVariant valNumber(const QString& text) {
    // Plain digits, the usual code or amount, read without the texts below.
    if (!text.isEmpty() && text.size() <= 18 &&
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        // Eighteen nines stay below the qlonglong limit of about 9.22e18, so the sum cannot
        // overflow.
        qlonglong n = 0;
        for (const QChar c : text) n = n * 10 + (c.unicode() - u'0');
        return n;
    }
    QString s;
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n') s += c;
    if (s.size() >= 2 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base) {
            int i = 2;
            quint64 n = 0;
            while (i < s.size()) {
                const int digit = s[i].isDigit() ? s[i].digitValue()
                                : (base == 16 && s[i].toUpper() >= u'A' && s[i].toUpper() <= u'F')
                                    ? s[i].toUpper().unicode() - 'A' + 10
                                    : -1;
                if (digit < 0 || digit >= base) break;
                n = n * base + quint64(digit);
                ++i;
            }
            // Up to 16 bits reads as a signed 16-bit number, then 32 bits.
            qint64 v = n <= 0xFFFF ? qint64(qint16(quint16(n))) : qint64(qint32(quint32(n)));
            // "&HFFFF" gives -1, "&H10000" gives 65536, and "&H" with no digit gives 0.
            return qlonglong(v);
        }
    }
    int i = 0;
    QString num;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) num += s[i++];
    bool digits = false, frac = false, expo = false;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) { num += s[i++]; digits = true; }
    if (i < s.size() && s[i] == u'.') {
        frac = true;
        num += s[i++];
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) { num += s[i++]; digits = true; }
    }
    if (digits && i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        // j runs ahead while i stays: without a digit after the letter, num is kept as it was, so
        // "12E" gives 12 and "1D3" gives 1000.
        int j = i + 1;
        QString e = QStringLiteral("e");
        if (j < s.size() && (s[j] == u'-' || s[j] == u'+')) e += s[j++];
        if (j < s.size() && s[j].isDigit()) {
            while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) e += s[j++];
            num += e;
            expo = true;
        }
    }
    if (!digits) return qlonglong(0);
    if (!frac && !expo) {
        bool ok = false;
        const qlonglong n = num.toLongLong(&ok);
        if (ok) return n;
    }
    if (num.endsWith(u'.')) num.chop(1);
    return num.toDouble();
}

}  // namespace text
