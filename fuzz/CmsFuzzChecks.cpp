/*
 * Runs the CMS record code and the Like matcher over arbitrary bytes and describes the first
 * broken rule, or returns an empty string. The gw81, gw83 and gw84 checks read the bytes as a file
 * and test the fields that come out; the gw81 one also builds an answer file from them. The round
 * trip goes the other way, building a file from the input and comparing what is read back. The
 * Like check sets two matchers against each other and against an equivalent regular expression.
 * The FAULT macro carries a fault straight out of the check that uses it.
 */
#include "CmsFuzzChecks.h"

#include "cms/CmsRecords.h"
#include "platform/AppError.h"
#include "platform/text/Cp949.h"
#include "platform/text/FixedWidth.h"
#include "platform/text/Like.h"

#include <QRegularExpression>

#include <QByteArrayList>

#include <optional>

namespace cmsfuzz {
namespace {

QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A field must fit its width and hold no half character.
QString fieldFault(const QString& value, int width, const char* what) {
    // Width is counted in CP949 bytes, not characters: a Hangul syllable takes two, so "기관" needs
    // a width of 4.
    if (Cp949::byteLength(value) > width)
        return QStringLiteral("%1 is wider than %2: %3").arg(QLatin1String(what)).arg(width).arg(value);
    if (value.contains(QChar(0xFFFD))) return QStringLiteral("%1 holds half a character").arg(QLatin1String(what));
    return {};
}

// An empty record passes, because a file may lack a header or trailer; callers that need a record
// present must test for that themselves.
QString recordFault(const QByteArray& r, const char* what) {
    if (!r.isEmpty() && r.size() != cms::kRecordBytes)
        return QStringLiteral("%1 record of %2 bytes").arg(QLatin1String(what)).arg(r.size());
    return {};
}

// Returns from the enclosing function, so it works only where a QString is returned. The
// expression is evaluated once, and the do/while makes the macro a single statement that can
// follow an unbraced for.
#define FAULT(expr)                            \
    do {                                       \
        const QString f_ = (expr);             \
        if (!f_.isEmpty()) return f_;          \
    } while (0)

// Strips only the space character; trimmed() would also take tabs and line ends, and hide a
// difference there.
QString trimBlanks(QString s) {
    while (s.startsWith(u' ')) s.remove(0, 1);
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

// What the reader gives back for a value written.
QString asRead(const QString& v) {
    // The expected value goes through the code page and back, so it suffers the same losses as the
    // written one. Outer blanks go too, as they cannot be told from padding: " 홍 " is expected
    // back as "홍".
    QString s = Cp949::decode(Cp949::encode(v));
    s.replace(QChar(0xFFFD), u'?');
    return trimBlanks(s);
}

QString digits(const QString& s) {
    QString d;
    for (QChar c : s)
        if (c >= u'0' && c <= u'9') d += c;
    return d;
}

}  // namespace

QString checkGw81(const uint8_t* data, size_t size) {
    for (const char* kind : {"81", "82"}) {
        const cms::Gw81File f = cms::readGw81(bytesOf(data, size), kind);
        FAULT(recordFault(f.header, "header"));
        FAULT(recordFault(f.trailer, "trailer"));
        FAULT(fieldFault(f.institution, 34, "institution"));
        FAULT(fieldFault(f.giro, 7, "giro"));
        FAULT(fieldFault(f.date, 8, "date"));
        // Byte widths in column order. If kGw81Cols grows without a new entry here, the missing
        // width is 0 and any text in that column counts as a fault.
        static const int widths[cms::kGw81Cols] = {2, 8, 8, 2, 20, 20, 2, 2, 7, 15, 13, 11, 7, 2, 8, 16};
        QList<QByteArray> answers;
        for (const cms::Gw81Row& row : f.rows) {
            FAULT(recordFault(row.raw, "data"));
            // recordFault lets an empty record through, so a data row without bytes is caught
            // here.
            if (row.raw.size() != cms::kRecordBytes) return QStringLiteral("empty data record");
            for (int c = 0; c < cms::kGw81Cols; ++c) FAULT(fieldFault(row.cols[c], widths[c], "data field"));
            const QByteArray a = cms::answerRecord(row.raw, QStringLiteral("0925"), QStringLiteral("2024"));
            if (a.size() != cms::kRecordBytes) return QStringLiteral("answer record of %1 bytes").arg(a.size());
            answers << a;
        }
        // An answer file needs both a header and a trailer to answer; with three data records it
        // must come to five records.
        if (!f.header.isEmpty() && !f.trailer.isEmpty()) {
            const QByteArray file = cms::answerFile(cms::answerHeader(f.header, int(answers.size()), QDate(2024, 9, 20)),
                                                    answers, cms::answerTrailer(f.trailer, int(answers.size())));
            if (file.size() != cms::kRecordBytes * (answers.size() + 2)) return QStringLiteral("answer file length");
        }
    }
    return {};
}

QString checkGw83(const uint8_t* data, size_t size) {
    const cms::Gw83File f = cms::readGw83(bytesOf(data, size));
    FAULT(fieldFault(f.institution, 34, "institution"));
    FAULT(fieldFault(f.bankBranch, 7, "bank branch"));
    FAULT(fieldFault(f.account, 15, "account"));
    FAULT(fieldFault(f.holder, 16, "holder"));
    for (const cms::Gw83Record& r : f.rows) {
        FAULT(fieldFault(r.payer, 20, "payer"));
        FAULT(fieldFault(r.bank, 3, "bank"));
        FAULT(fieldFault(r.account, 15, "account"));
        FAULT(fieldFault(r.regNo, 13, "registration"));
        FAULT(fieldFault(r.memo, 20, "memo"));
        // Only ASCII digits survive digits(), so "00000010000" passes while the same amount padded
        // with blanks fails.
        if (r.amount.size() != 11 || digits(r.amount) != r.amount) return QStringLiteral("amount not 11 digits");
    }
    return {};
}

QString checkGw84(const uint8_t* data, size_t size) {
    const cms::Gw84File f = cms::readGw84(bytesOf(data, size));
    for (const cms::Gw84Record& r : f.rows) {
        FAULT(fieldFault(r.payer, 20, "payer"));
        FAULT(fieldFault(r.billingDay, 2, "billing day"));
        if (r.amount < 0) return QStringLiteral("negative amount");
    }
    return {};
}

QString checkFieldCut(const uint8_t* data, size_t size) {
    if (size < 2) return {};
    // The first two input bytes choose a start and a width from 0 to 169, and the rest is the
    // record, so cuts before, across and past its end all occur.
    const int from = int(data[0] % 170), width = int(data[1] % 170);
    const QByteArray rec = bytesOf(data + 2, size - 2);
    const QByteArray range = text::byteRange(rec, from, from + width - 1);
    // Positions count from 1 and both ends are included. With from 0, width 5 and a 10-byte
    // record, 0..4 is clipped to 1..4, which is 4 bytes; a width of 0 or a start past the end
    // gives 0.
    const int lo = std::max(from, 1), hi = std::min<int>(from + width - 1, int(rec.size()));
    if (range.size() != std::max(0, hi - lo + 1))
        return QStringLiteral("range of %1 bytes for %2..%3").arg(range.size()).arg(lo).arg(hi);
    return fieldFault(text::cutText(rec, from, width), std::max(0, hi - lo + 1), "cut field");
}

QString checkGw83RoundTrip(const uint8_t* data, size_t size) {
    const QByteArrayList parts = bytesOf(data, size).split('\0');
    const QString memo = QString::fromUtf8(parts.value(0));
    QList<cms::Gw83Item> items;
    // The memo is the first part, and each six parts after it make one item. value() gives an
    // empty array past the end, so a short last group still becomes an item with empty fields.
    for (qsizetype i = 1; i < parts.size(); i += 6) {
        auto part = [&](qsizetype k) { return QString::fromUtf8(parts.value(i + k)); };
        items << cms::Gw83Item{part(0), part(1), part(2), part(3), part(4), part(5)};
    }
    cms::Gw83Built built;
    try {
        built = cms::buildGw83(QStringLiteral("1234567"), {QStringLiteral("기관"), QStringLiteral("0881234"),
                                                           QStringLiteral("1"), QStringLiteral("홍")},
                               QDate(2024, 9, 23), memo, items);
    } catch (const AppError& e) {
        if (e.number == 5) return {};  // refused as too wide or unwritable
        return QStringLiteral("error %1: %2").arg(e.number).arg(e.description);
    }
    if (built.bytes.size() != cms::kRecordBytes * (items.size() + 2)) return QStringLiteral("file length");
    const cms::Gw83File f = cms::readGw83(built.bytes);
    if (!f.errors.isEmpty()) return QStringLiteral("own file read with errors: ") + f.errors.join(u'|');
    if (f.rows.size() != items.size()) return QStringLiteral("rows lost");
    qint64 total = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const cms::Gw83Item& in = items[i];
        const cms::Gw83Record& r = f.rows[i];
        // toLongLong() yields 0 for text that is no number, so an amount the builder accepts
        // without being able to parse must read back as 0.
        QString amount = trimBlanks(in.amount);
        amount.remove(u'\r');
        amount.remove(u'\n');
        total += amount.toLongLong();
        // Each pair compares what the file can hold: the bank is trimmed before its first three
        // characters are taken, and telephones are compared as numbers, so zero padding and
        // punctuation do not count.
        const std::pair<const char*, bool> same[] = {
            {"seq", r.seq == i + 1},
            {"payer", r.payer == asRead(in.payer)},
            {"bank", r.bank == asRead(trimBlanks(in.bank).left(3))},
            {"account", r.account == asRead(in.account)},
            {"registration", trimBlanks(r.regNo) == asRead(in.regNo)},
            {"memo", r.memo == asRead(memo)},
            {"amount", r.amountValue == amount.toLongLong()},
            {"telephone", r.tel1.toLongLong() == digits(in.tel).toLongLong() && r.tel1 == r.tel2},
        };
        for (const auto& [what, ok] : same)
            if (!ok) return QStringLiteral("row %1: %2 read back otherwise").arg(i + 1).arg(QLatin1String(what));
    }
    if (f.total != total || f.count != items.size()) return QStringLiteral("count or total read back otherwise");
    return {};
}

namespace {

// The same pattern as a regular expression, for short inputs.
std::optional<QRegularExpression> asRegex(const QString& p) {
    // \A and \z tie the pattern to the whole text; $ would also match before a final newline.
    QString rx = QStringLiteral("\\A(?:");
    // Writing every literal as a hex escape strips regex characters of their meaning: "." becomes
    // \x{2e}.
    auto lit = [](QChar c) { return QStringLiteral("\\x{%1}").arg(c.unicode(), 0, 16); };
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        // The regex engine takes a surrogate pair as one character, while this loop goes by code
        // unit, so such patterns are not compared.
        if (c.isSurrogate()) return std::nullopt;
        if (c == u'*') rx += QStringLiteral(".*");
        else if (c == u'?') rx += u'.';
        else if (c == u'#') rx += QStringLiteral("[0-9]");
        else if (c == u'[') {
            const qsizetype close = p.indexOf(u']', i + 1);
            if (close < 0) return std::nullopt;
            qsizetype k = i + 1;
            QString set;
            bool negate = false;
            if (k < close && p[k] == u'!') {
                negate = true;
                ++k;
            }
            for (; k < close; ++k) {
                if (p[k].isSurrogate()) return std::nullopt;
                // A hyphen makes a range only with a character on both sides inside the brackets:
                // "[a-c]" is a range, "[a-]" is two literals. A descending range has no regex
                // counterpart.
                if (k + 2 < close && p[k + 1] == u'-') {
                    if (p[k + 2].isSurrogate() || p[k] > p[k + 2]) return std::nullopt;
                    set += lit(p[k]) + u'-' + lit(p[k + 2]);
                    k += 2;
                } else {
                    set += lit(p[k]);
                }
            }
            // "[]" becomes a group that never matches, and "[!]" takes any one character.
            if (set.isEmpty()) rx += negate ? QStringLiteral("(?s:.)") : QStringLiteral("(?!)");
            else rx += (negate ? QStringLiteral("[^") : QStringLiteral("[")) + set + u']';
            i = close;
        } else {
            rx += lit(c);
        }
    }
    QRegularExpression re(rx + QStringLiteral(")\\z"), QRegularExpression::DotMatchesEverythingOption);
    if (!re.isValid()) return std::nullopt;
    return re;
}

}  // namespace

QString checkLike(const uint8_t* data, size_t size) {
    const QByteArray b = bytesOf(data, size);
    const qsizetype nul = b.indexOf('\0');
    const QString s = QString::fromUtf8(nul < 0 ? b : b.left(nul));
    const QString p = QString::fromUtf8(nul < 0 ? QByteArray() : b.mid(nul + 1));
    // Stays empty when vbLike refuses the pattern with error 93; jetLike must then report no
    // match.
    std::optional<bool> vb;
    try {
        vb = text::vbLike(s, p);
    } catch (const AppError& e) {
        if (e.number != 93) return QStringLiteral("error %1").arg(e.number);
    }
    const bool jet = text::jetLike(s, p);
    if (!vb && jet) return QStringLiteral("a malformed pattern matched in the database");
    // Several "*" become several ".*", whose backtracking grows steeply with length, hence the
    // limit of 24.
    if (vb && s.size() <= 24 && p.size() <= 24 && !s.contains(QChar(0xFFFD))) {
        bool plain = true;
        for (QChar c : s) plain = plain && !c.isSurrogate();
        if (plain)
            if (const auto re = asRegex(p); re && re->match(s).hasMatch() != *vb)
                return QStringLiteral("Like and its regular expression disagree");
    }
    return {};
}

}  // namespace cmsfuzz
