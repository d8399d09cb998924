/*
 * Reads and writes fixed-width CMS files as raw bytes, decoding text only when a field is taken
 * out. Reading goes through splitRecords, which cuts the file, checks each record's place and
 * digit fields, and sorts the good ones into header, data and trailer; the readGw functions then
 * pick fields by 1-based byte position. Writing joins pieces whose widths must add up to 160 bytes
 * a record, so a changed width shifts every field after it. Bad input records become lines in
 * errors, while bad values for output throw AppError.
 */
#include "cms/CmsRecords.h"

#include "shared/DateSerial.h"
#include "platform/AppError.h"
#include "platform/text/Cp949.h"
#include "platform/text/FixedWidth.h"
#include "platform/sys/FileFault.h"

#include <QFile>

namespace cms {
namespace {

using text::blankFill;
using text::zeroFill;

// Unlike QString::trimmed, this leaves tabs, line breaks and wide blanks in place, as only byte 32
// is fill in these records.
QString trimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == u' ') ++b;
    while (e > b && s.at(e - 1) == u' ') --e;
    return s.mid(b, e - b);
}

bool isBreak(char c) { return c == '\r' || c == '\n'; }
bool isFiller(char c) { return c == ' ' || isBreak(c); }

bool restIsFiller(const QByteArray& b, qsizetype p) {
    for (; p < b.size(); ++p)
        if (!isFiller(b.at(p))) return false;
    return true;
}

bool isRecordKind(QByteArrayView k) { return k == "11" || k == "22" || k == "33"; }

// "GW", the file kind and a record kind begin at p.
bool startsRecord(const QByteArray& b, qsizetype p, QByteArrayView prefix) {
    // The length test must come first, because sliced may not reach past the end of the data.
    return p + 6 <= b.size() && QByteArrayView(b).sliced(p, 4) == prefix &&
           isRecordKind(QByteArrayView(b).sliced(p + 4, 2));
}

// One piece of the file, filled up to 160 bytes. Filling hides the original length, so the flag
// keeps the fact that the piece was short and had more data after it.
struct Chunk {
    QByteArray bytes;
    bool shortInMiddle = false;
};

// The file cut into 160-byte pieces. A line break ends a record early; when a
// record is followed by something that is not a record, a record start inside
// it shows that it was short, and the cut is taken there.
QList<Chunk> cut(const QByteArray& b, QByteArrayView prefix) {
    QList<Chunk> out;
    qsizetype p = 0;
    const qsizetype n = b.size();
    while (p < n && isFiller(b.at(p))) ++p;
    // Blanks and breaks at the end of the file make no piece, so the last piece holds real data
    // and can be judged as the trailer.
    while (p < n && !restIsFiller(b, p)) {
        qsizetype end = std::min<qsizetype>(p + kRecordBytes, n);
        for (qsizetype i = p; i < end; ++i)
            if (isBreak(b.at(i))) {
                end = i;
                break;
            }
        if (end == p + kRecordBytes) {
            qsizetype q = end;
            while (q < n && isBreak(b.at(q))) ++q;
            // A full piece followed by the end of the file or by a record start is taken as it is.
            // Otherwise it may have swallowed the start of the next record: if a record has only
            // 150 bytes and no break, the next "GW" stands at p + 150, the cut moves there, and
            // only the short record is lost instead of all that follow.
            if (q < n && !restIsFiller(b, q) && !startsRecord(b, q, prefix)) {
                for (qsizetype s = p + 1; s < end;) {
                    if (startsRecord(b, s, prefix)) {
                        end = s;
                        break;
                    }
                    // Steps over both bytes of a double-byte character, so its second byte is not
                    // taken for the start of a record.
                    s += text::isLeadAt(b, s) ? 2 : 1;
                }
            }
        }
        Chunk c;
        c.bytes = b.mid(p, end - p);
        p = end;
        while (p < n && isBreak(b.at(p))) ++p;
        // Must be worked out before the blanks are added below. A short last piece is allowed: the
        // trailer from buildGw83 has 158 bytes before its CR LF and gets two blanks here.
        c.shortInMiddle = c.bytes.size() < kRecordBytes && !restIsFiller(b, p);
        if (c.bytes.size() < kRecordBytes) c.bytes += text::blanks(kRecordBytes - int(c.bytes.size()));
        out << c;
    }
    return out;
}

struct DigitField {
    const char* name;
    int from, width;
};

// The fields that must hold digits only, by file kind and record kind, with 1-based positions. The
// readers convert most of their numbers without a check of their own and rely on this list, so a
// field newly read as a number belongs here too. The last case serves kind "84", where only the
// amount of a data record is tested.
QList<DigitField> digitFields(QByteArrayView kind, QByteArrayView rec) {
    if (kind == "81" || kind == "82") {
        if (rec == "11" || rec == "33") return {{"건수", 24, 8}};
        return {};
    }
    if (kind == "83") {
        if (rec == "11") return {{"일련번호", 7, 8}, {"건수", 24, 8}, {"처리일자", 104, 8}};
        if (rec == "22")
            return {{"일련번호", 7, 8}, {"출금금액", 86, 11}, {"전화번호", 101, 11}, {"전화번호", 112, 11}};
        return {{"일련번호", 7, 8}, {"건수", 24, 8}, {"건수", 32, 8}, {"합계금액", 40, 13}};
    }
    if (rec == "22") return {{"출금금액", 86, 11}};
    return {};
}

// Blanks fail as well, so a short last record whose number fields were filled with blanks is
// refused.
bool allDigits(QByteArrayView v) {
    for (char c : v)
        if (c < '0' || c > '9') return false;
    return true;
}

QString kindName(QByteArrayView rec) {
    if (rec == "11") return QStringLiteral("헤더(11)");
    if (rec == "22") return QStringLiteral("데이터(22)");
    return QStringLiteral("트레일러(33)");
}

QString recordError(int no, const QString& rule) {
    return QStringLiteral("%1번째 레코드: 형식이 올바르지 않습니다 (%2)").arg(no).arg(rule);
}

// Keeps ASCII digits and drops everything else. Callers compare the length with that of the source
// to find out whether anything was dropped.
QByteArray digitsOf(const QString& s) {
    QByteArray d;
    for (QChar c : s)
        if (c >= u'0' && c <= u'9') d += char(c.unicode());
    return d;
}

// A line break inside a value would end the record early when cut reads the file back, so control
// characters are refused before any text goes into a record.
void refuseControls(const QString& value, const QString& name) {
    for (QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            throw AppError(5, QStringLiteral("%1에 쓸 수 없는 문자가 있습니다").arg(name));
}

QByteArray textField(const QString& value, int width, const QString& name) {
    refuseControls(value, name);
    return blankFill(value, width, name);
}

// The answer functions copy by fixed byte positions, which only holds for a full record.
void requireRecord(const QByteArray& r, const char* what) {
    if (r.size() != kRecordBytes)
        throw AppError(5, QStringLiteral("%1 레코드가 160바이트가 아닙니다").arg(QLatin1String(what)));
}

QByteArray count8(qint64 count) { return zeroFill(QString::number(count), 8, QStringLiteral("건수")); }

}  // namespace

// An empty file, or one of only blanks and breaks, gives no records and no errors; callers that
// need a header must test for it.
Records splitRecords(const QByteArray& file, const char* kind) {
    const QByteArray prefix = QByteArray("GW") + kind;
    const QList<Chunk> chunks = cut(file, prefix);
    Records out;
    const int m = int(chunks.size());
    for (int i = 0; i < m; ++i) {
        const QByteArray& r = chunks[i].bytes;
        const int no = i + 1;
        if (chunks[i].shortInMiddle) {
            out.errors << recordError(no, QStringLiteral("160바이트보다 짧습니다"));
            continue;
        }
        if (!r.startsWith(prefix)) {
            out.errors << recordError(no, QStringLiteral("'%1'(으)로 시작하지 않습니다").arg(QLatin1String(prefix)));
            continue;
        }
        const QByteArrayView rec = QByteArrayView(r).sliced(4, 2);
        // The place decides the kind expected: first 11, last 33, all between 22. If the trailer
        // is missing, the last data record is therefore reported as not being a trailer and is
        // left out of data.
        const QByteArrayView expected = i == 0 ? "11" : i == m - 1 ? "33" : "22";
        if (rec != expected) {
            out.errors << recordError(no, QStringLiteral("%1 레코드가 아닙니다").arg(kindName(expected)));
            continue;
        }
        bool good = true;
        for (const DigitField& f : digitFields(QByteArrayView(prefix).sliced(2), rec)) {
            if (!allDigits(QByteArrayView(r).sliced(f.from - 1, f.width))) {
                out.errors << recordError(no, QStringLiteral("%1에 숫자가 아닌 값이 있습니다").arg(QString::fromUtf8(f.name)));
                good = false;
                // One error line per record is enough; the remaining fields are not tested.
                break;
            }
        }
        if (!good) continue;
        if (rec == "11") out.header = r;
        else if (rec == "33") out.trailer = r;
        else out.data << r;
    }
    // A single piece is judged as the header only, so the lack of a trailer would otherwise go
    // unreported.
    if (m == 1 && out.errors.isEmpty())
        out.errors << recordError(1, QStringLiteral("트레일러(33) 레코드가 없습니다"));
    return out;
}

QString field(const QByteArray& record, int from, int width) { return text::cutText(record, from, width); }

QString trimmedField(const QByteArray& record, int from, int width) {
    return trimBlanks(field(record, from, width));
}

// --- GW81 / GW82 -------------------------------------------------------------

Gw81File readGw81(const QByteArray& file, const char* kind) {
    // In the order of Gw81Col, which indexes cols. Bytes 132-141 and 158-160 belong to no column
    // and are found only in raw.
    static constexpr std::array<std::pair<int, int>, kGw81Cols> kCols = {{
        {5, 2}, {7, 8}, {15, 8}, {23, 2}, {25, 20}, {45, 20}, {65, 2}, {67, 2},
        {69, 7}, {76, 15}, {91, 13}, {104, 11}, {115, 7}, {122, 2}, {124, 8}, {142, 16},
    }};
    Records recs = splitRecords(file, kind);
    Gw81File out;
    out.header = recs.header;
    out.trailer = recs.trailer;
    out.errors = recs.errors;
    if (!recs.header.isEmpty()) {
        out.code = field(recs.header, 5, 2);
        out.giro = field(recs.header, 17, 7);
        out.institution = trimmedField(recs.header, 32, 34);
        out.date = field(recs.header, 66, 8);
    }
    out.rows.reserve(recs.data.size());
    for (const QByteArray& r : recs.data) {
        Gw81Row row;
        row.raw = r;
        for (int c = 0; c < kGw81Cols; ++c) row.cols[c] = trimmedField(r, kCols[c].first, kCols[c].second);
        out.rows << row;
    }
    return out;
}

QByteArray answerRecord(const QByteArray& application, const QString& napH, const QString& workYear) {
    requireRecord(application, "신청");
    const QByteArray md = digitsOf(napH), year = digitsOf(workYear);
    // Both lengths are tested: "1-225" has four digits but five characters, and "12a5" has four
    // characters but three digits.
    if (napH.size() != 4 || md.size() != 4)
        throw AppError(5, QStringLiteral("납부희망월일은 네 자리 숫자여야 합니다"));
    if (workYear.size() != 4 || year.size() != 4)
        throw AppError(5, QStringLiteral("작업년도는 네 자리 숫자여야 합니다"));
    using text::byteRange;
    // With napH "0315" and year "2024", bytes 65-66 become "15" and 124-131 "20240315". The pieces
    // add up to 64 + 2 + 57 + 4 + 4 + 29 = 160.
    return byteRange(application, 1, 64) + md.right(2) + byteRange(application, 67, 123) + year + md +
           byteRange(application, 132, 160);
}

QByteArray answerHeader(const QByteArray& header, int count, const QDate& written) {
    requireRecord(header, "헤더");
    using text::byteRange;
    // 23 + 8 + 34 + 8 + 87 = 160 bytes; the count takes 24-31 and the date 66-73.
    return byteRange(header, 1, 23) + count8(count) + byteRange(header, 32, 65) +
           written.toString(QStringLiteral("yyyyMMdd")).toLatin1() + byteRange(header, 74, 160);
}

QByteArray answerTrailer(const QByteArray& trailer, int count) {
    requireRecord(trailer, "트레일러");
    using text::byteRange;
    // 23 + 8 + 72 + 57 = 160 bytes.
    return byteRange(trailer, 1, 23) + count8(count) + byteRange(trailer, 32, 103) + text::blanks(57);
}

QByteArray answerFile(const QByteArray& header, const QList<QByteArray>& records, const QByteArray& trailer) {
    QByteArray out;
    out.reserve(kRecordBytes * (records.size() + 2));
    auto add = [&](const QByteArray& r) {
        // Works on a copy, so the caller's records keep their kind. Records that already begin
        // with "GW82" pass unchanged.
        QByteArray rec = r;
        if (rec.startsWith("GW81")) rec[3] = '2';
        out += rec;
    };
    add(header);
    for (const QByteArray& r : records) add(r);
    add(trailer);
    return out;
}

QString answerFileName(const QString& applicationName, const QDate& written) {
    QString name = applicationName;
    name.replace(QStringLiteral("GW81"), QStringLiteral("GW82"));
    // The last four characters make way for the new month and day, so a name ending in 0305 and
    // written on 7 March ends in 0307.
    name.chop(std::min<qsizetype>(4, name.size()));
    return name + written.toString(QStringLiteral("MMdd"));
}

// --- GW83 --------------------------------------------------------------------

Gw83Built buildGw83(const QString& giro, const Gw83Institution& inst, const QDate& processing,
                    const QString& memo, const QList<Gw83Item>& items) {
    const QString kGiro = QStringLiteral("지로번호");
    if (giro.size() != 7 || digitsOf(giro).size() != 7)
        throw AppError(5, QStringLiteral("%1는 일곱 자리 숫자여야 합니다").arg(kGiro));
    if (!processing.isValid()) throw AppError(5, QStringLiteral("처리일자가 올바르지 않습니다"));
    // bankBranch goes through exactWidth instead of textField, so its control characters have to
    // be refused here.
    refuseControls(inst.bankBranch, QStringLiteral("은행점코드"));
    const QByteArray giroBytes = giro.toLatin1();
    const QByteArray n = count8(items.size());

    Gw83Built out;
    QByteArray& b = out.bytes;
    b.reserve(kRecordBytes * (items.size() + 2));
    b += "GW8311";
    b += "00000000";
    b += "90";
    b += giroBytes + n;
    b += textField(inst.name, 34, QStringLiteral("기관명"));
    b += text::exactWidth(inst.bankBranch, 7, QStringLiteral("은행점코드"));
    b += textField(inst.account, 15, QStringLiteral("기관 계좌번호"));
    b += textField(inst.holder, 16, QStringLiteral("기관 예금주명"));
    b += processing.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    b += "A";
    b += text::blanks(48);

    // The memo is the same in every record, so it is checked and encoded once, even when there are
    // no items.
    const QByteArray memoBytes = textField(memo, 20, QStringLiteral("적요"));
    qint64 total = 0;
    int r = 0;
    for (const Gw83Item& it : items) {
        ++r;
        b += "GW8322";
        b += zeroFill(QString::number(r), 8, QStringLiteral("일련번호"));
        b += textField(it.payer, 20, QStringLiteral("납부자번호"));
        // Trimmed before the cut, so " 0041" gives "004" and not " 00".
        b += textField(trimBlanks(it.bank).left(3), 3, QStringLiteral("은행코드"));
        b += textField(it.account, 15, QStringLiteral("출금계좌번호"));
        b += textField(trimBlanks(it.regNo), 13, QStringLiteral("주민(사업)등록번호"));
        b += memoBytes;
        QString amount = trimBlanks(it.amount);
        amount.remove(u'\r');
        amount.remove(u'\n');
        // Any sign, comma or inner blank makes the lengths differ: "12,000" has six characters but
        // five digits and is refused.
        if (digitsOf(amount).size() != amount.size())
            throw AppError(5, QStringLiteral("출금금액은 숫자여야 합니다"));
        b += zeroFill(amount, 11, QStringLiteral("출금금액"));
        total += amount.toLongLong();
        b += "0040";
        const QByteArray tel = zeroFill(QString::fromLatin1(digitsOf(it.tel)), 11, QStringLiteral("전화번호"));
        // The one number fills both telephone fields, bytes 101-111 and 112-122.
        b += tel + tel;
        b += text::blanks(38);
    }
    b += "GW8333";
    b += "99999999";
    b += "90";
    // The count stands twice, at bytes 24-31 and 32-39; readGw83 returns the two as trailerCount1
    // and trailerCount2.
    b += giroBytes + n + n;
    b += zeroFill(QString::number(total), 13, QStringLiteral("합계금액"));
    b += text::zeros(83);
    // The trailer ends at byte 158, and CR LF brings the last block to 160.
    b += text::blanks(23);
    b += "\r\n";
    out.total = total;
    return out;
}

Gw83File readGw83(const QByteArray& file) {
    Records recs = splitRecords(file, "83");
    Gw83File out;
    out.errors = recs.errors;
    // hasHeader tells a missing or refused header from one whose count is 0. The counts and the
    // total are handed on as read, without comparing them with the rows here.
    if (!recs.header.isEmpty()) {
        const QByteArray& h = recs.header;
        out.hasHeader = true;
        out.giro = field(h, 17, 7);
        out.count = field(h, 24, 8).toInt();
        out.institution = trimmedField(h, 32, 34);
        out.bankBranch = field(h, 66, 7);
        out.account = trimmedField(h, 73, 15);
        out.holder = trimmedField(h, 88, 16);
        out.processing = field(h, 104, 8);
    }
    if (!recs.trailer.isEmpty()) {
        const QByteArray& t = recs.trailer;
        out.hasTrailer = true;
        out.trailerGiro = field(t, 17, 7);
        out.trailerCount1 = field(t, 24, 8).toInt();
        out.trailerCount2 = field(t, 32, 8).toInt();
        out.total = field(t, 40, 13).toLongLong();
    }
    out.rows.reserve(recs.data.size());
    for (const QByteArray& r : recs.data) {
        Gw83Record g;
        g.seq = field(r, 7, 8).toInt();
        g.payer = trimmedField(r, 15, 20);
        g.bank = trimmedField(r, 35, 3);
        g.account = trimmedField(r, 38, 15);
        g.regNo = field(r, 53, 13);
        g.memo = trimmedField(r, 66, 20);
        g.amount = field(r, 86, 11);
        // Eleven digits can pass the range of a 32-bit int, so the value is 64-bit.
        g.amountValue = g.amount.toLongLong();
        g.tel1 = field(r, 101, 11);
        g.tel2 = field(r, 112, 11);
        out.rows << g;
    }
    return out;
}

QDate processingDate(const QString& workYear, const QString& napH) {
    bool okY = false, okM = false, okD = false;
    const int y = workYear.trimmed().toInt(&okY);
    const int m = napH.left(2).trimmed().toInt(&okM);
    const int d = napH.right(2).trimmed().toInt(&okD);
    if (!okY || !okM || !okD) throw AppError(13, QStringLiteral("Type mismatch"));
    // The day may go to zero or below and DateSerial carries it back: "0101" in 2024 becomes day
    // -1 of January, which is 30 December 2023.
    return DateSerial(y, m, d - 2);
}

QString requestFileName(const QString& giro, const QDate& processing) {
    return QStringLiteral("GW8390") + giro + processing.toString(QStringLiteral("MMdd"));
}

// --- GW84 --------------------------------------------------------------------

Gw84File readGw84(const QByteArray& file) {
    Records recs = splitRecords(file, "84");
    Gw84File out;
    out.errors = recs.errors;
    // An empty file is no result: marked from it, every member would stand paid.
    if (recs.header.isEmpty() && recs.errors.isEmpty())
        out.errors << recordError(1, QStringLiteral("%1 레코드가 없습니다").arg(kindName("11")));
    out.rows.reserve(recs.data.size());
    for (const QByteArray& r : recs.data) {
        Gw84Record g;
        g.payer = trimmedField(r, 15, 20);
        g.amount = field(r, 86, 11).toLongLong();
        // Taken as text and not among the tested digit fields, so it may hold anything.
        g.billingDay = field(r, 98, 2);
        out.rows << g;
    }
    return out;
}

QString resultFileName(const QString& giro, const QString& month, const QString& day) {
    return QStringLiteral("GW8490") + giro + month + day;
}

QString secondResultFileName(const QString& giro, const QString& month, const QString& day) {
    return QStringLiteral("GW8690") + giro + month + day;
}

// --- files -------------------------------------------------------------------

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(75, QStringLiteral("%1 파일을 읽을 수 없습니다").arg(path));
    return f.readAll();
}

void writeWhole(const QString& path, const QByteArray& bytes) {
    sys::SaveFile f(path);
    // The order matters: commit runs only after every byte was written, so a failed or partial
    // write does not replace the file already there.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw AppError(75, QStringLiteral("%1 파일을 쓸 수 없습니다").arg(path));
}

QString errorSummary(const QStringList& errors) {
    QStringList lines{QStringLiteral("올바르지 않은 레코드가 %1건 있습니다.").arg(errors.size())};
    // With 13 errors the box shows the count, the first ten lines and a last line for the other 3.
    lines += errors.mid(0, 10);
    if (errors.size() > 10) lines << QStringLiteral("... 외 %1건").arg(errors.size() - 10);
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace cms
