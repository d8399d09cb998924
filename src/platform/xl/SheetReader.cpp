/*
 * Keeps a worksheet as a sparse list of cell texts and a set of error cells, and turns cell
 * numbers into text. openFirstSheet picks the reader by the file's first bytes. Cells come in
 * through set and setError; the first call of text or toBytes sorts and indexes them, and a later
 * stored cell drops the index again. toBytes and fromBytes carry a sheet through a byte stream.
 * For numbers, shownAs picks a kind from the cell format and shownText writes the value that way.
 */
#include "platform/xl/SheetReader.h"

#include <QDataStream>
#include <QDate>
#include <QFile>
#include <algorithm>
#include <cmath>

namespace xl {

namespace {
[[noreturn]] void refuse(const QString& path) {
    throw AppError(kNotAWorkbook, QStringLiteral("'%1' 파일은 읽을 수 있는 엑셀 파일이 아닙니다.").arg(path),
                   QStringLiteral("xl"));
}
}  // namespace

SheetReader SheetReader::openFirstSheet(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) refuse(path);
    const QByteArray head = f.read(8);
    f.close();
    try {
        if (head.startsWith("PK\x03\x04")) return readXlsx(path);
        if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return readXls(path);
    } catch (const CellRefusal&) {
        // Caught ahead of the general case so that the name of the refused cell reaches the
        // caller; other standard exceptions turn into the plain refusal of the file.
        throw;
    } catch (const std::exception&) {
        // bad_alloc included: a file that asks for more than there is is no workbook.
        refuse(path);
    }
    refuse(path);
}

namespace {
// Sorting by key sorts by row and then by column, and division gives both back: B3 is 3 * 16385 +
// 2 = 49157. The factor is one more than kMaxColumns, so column 16384 does not run into the next
// row.
qint64 key(int row, int column) { return qint64(row) * (kMaxColumns + 1) + column; }
}  // namespace

// Changes the mutable members although it is const, so the first look must not happen in two
// threads at once. rowStart_ comes out with at least two entries, so even an empty sheet counts as
// indexed.
void SheetReader::index() const {
    if (!ordered_) {
        // Read out of order: the last text of a cell stands.
        std::stable_sort(cells_.begin(), cells_.end(), [](const Cell& a, const Cell& b) { return a.key < b.key; });
        size_t out = 0;
        for (size_t i = 0; i < cells_.size(); ++i) {
            if (out > 0 && cells_[out - 1].key == cells_[i].key) cells_[out - 1] = std::move(cells_[i]);
            else if (out != i) cells_[out++] = std::move(cells_[i]);
            else ++out;
        }
        cells_.resize(out);
        ordered_ = true;
    }
    // Empty texts may go only now: until duplicates are merged, they are what takes an earlier
    // text away.
    std::erase_if(cells_, [](const Cell& c) { return c.text.isEmpty(); });
    // A row's cells run from its own start to the next row's, hence one slot beyond lastRow_. Both
    // passes go backwards: the first leaves the first cell of a row, the second gives an empty row
    // the start of the next. Cells in rows 2, 2 and 4 give 0, 0, 0, 2, 2, 3, so row 3 runs from 2
    // to 2.
    rowStart_.assign(size_t(lastRow_) + 2, quint32(cells_.size()));
    for (size_t i = cells_.size(); i-- > 0;) rowStart_[size_t(cells_[i].key / (kMaxColumns + 1))] = quint32(i);
    for (size_t r = rowStart_.size() - 1; r-- > 0;) rowStart_[r] = std::min(rowStart_[r], rowStart_[r + 1]);
}

QString SheetReader::text(int row, int column) const {
    if (row < 1 || column < 1 || row > lastRow_ || column > kMaxColumns) return {};
    if (rowStart_.empty()) index();
    if (size_t(row) + 1 >= rowStart_.size()) return {};  // below the cells: only error cells there
    const auto first = cells_.begin() + rowStart_[size_t(row)], last = cells_.begin() + rowStart_[size_t(row) + 1];
    const qint64 k = key(row, column);
    const auto at = std::lower_bound(first, last, k, [](const Cell& c, qint64 v) { return c.key < v; });
    return at != last && at->key == k ? at->text : QString();
}

void SheetReader::set(int row, int column, QString value) {
    if (row > kMaxRows || column > kMaxColumns)
        throw AppError(kNotAWorkbook, QStringLiteral("cell outside the sheet"), QStringLiteral("xl"));
    if (row < 1 || column < 1) return;
    const qint64 k = key(row, column);
    const bool after = cells_.empty() || k > cells_.back().key;
    // An empty text after every cell so far has nothing to take away.
    if (value.isEmpty() && after) return;
    if (!after) ordered_ = false;
    cells_.push_back({k, std::move(value)});
    // The index no longer matches the cells; an empty rowStart_ makes the next look build it
    // again.
    rowStart_.clear();
    if (!cells_.back().text.isEmpty()) lastRow_ = std::max(lastRow_, row);
}

QByteArray SheetReader::toBytes() const {
    // Indexing first leaves one non-empty text per cell in key order, so set can simply append
    // them on the other side. Neither side sets a stream version, so both processes must share the
    // same QDataStream default.
    if (rowStart_.empty()) index();
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << quint32(cells_.size());
    for (const Cell& c : cells_) s << c.key << c.text;
    s << quint32(errors_.size());
    for (qint64 k : errors_) s << k;
    return out;
}

SheetReader SheetReader::fromBytes(const QByteArray& bytes) {
    QDataStream s(bytes);
    quint32 n = 0;
    s >> n;
    SheetReader sheet;
    for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        qint64 k = 0;
        QString v;
        s >> k >> v;
        if (s.status() != QDataStream::Ok || k < 0) break;
        sheet.set(int(k / (kMaxColumns + 1)), int(k % (kMaxColumns + 1)), std::move(v));
    }
    quint32 errors = 0;
    s >> errors;
    for (quint32 i = 0; i < errors && s.status() == QDataStream::Ok; ++i) {
        qint64 k = -1;
        s >> k;
        if (s.status() != QDataStream::Ok || k < 0 || k > key(kMaxRows, kMaxColumns)) {
            s.setStatus(QDataStream::ReadCorruptData);
            break;
        }
        sheet.setError(int(k / (kMaxColumns + 1)), int(k % (kMaxColumns + 1)));
    }
    // Bytes left over are refused just like bytes that run out.
    if (s.status() != QDataStream::Ok || !s.atEnd())
        throw AppError(kNotAWorkbook, QStringLiteral("bad reply of the reader process"), QStringLiteral("xl"));
    return sheet;
}

bool SheetReader::isError(int row, int column) const { return errors_.contains(key(row, column)); }

// Leaves cells_ and the row index alone, so lastRow_ can pass the last indexed row; text checks
// for that.
void SheetReader::setError(int row, int column) {
    if (row > kMaxRows || column > kMaxColumns)
        throw AppError(kNotAWorkbook, QStringLiteral("cell outside the sheet"), QStringLiteral("xl"));
    if (row < 1 || column < 1) return;
    errors_.insert(key(row, column));
    // The row holds a cell, though its text is empty.
    lastRow_ = std::max(lastRow_, row);
}

QString numberText(double value) {
    // Whole numbers below 1e15 go through an integer, which also turns -0.0 into "0". The rest get
    // 15 significant digits, so 0.1 + 0.2 gives "0.3" and 1e15 gives "1E+15".
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qlonglong>(value));
    QString s = QString::number(value, 'g', 15).toUpper();
    return s;
}

QString serialDateText(double serial, bool date1904) {
    // Rounding to whole seconds comes before the split, so a time a hair under midnight carries
    // into the next day. 45000.75 gives 45000 days and 64800 seconds, shown as "2023-03-15
    // 18:00:00".
    const qint64 total = std::llround(serial * 86400.0);
    qint64 days = total / 86400;
    qint64 secs = total % 86400;
    // Integer division rounds towards zero: -0.25 gives 0 days and -21600 seconds, which becomes
    // day -1 at 18:00:00.
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    QDate base;
    // In the 1904 system serial 0 is 1904-01-01 itself. In the 1900 system 1 gives 1900-01-01, 59
    // gives 1900-02-28 and 61 gives 1900-03-01.
    if (date1904) base = QDate(1904, 1, 1);
    // The 1900 system counts a 29 February 1900 that never was: serials
    // before it start one day later.
    else base = days < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(secs / 3600, 2, 10, QLatin1Char('0'))
                             .arg(secs / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(secs % 60, 2, 10, QLatin1Char('0'));
    // 0.5 shows as "12:00:00" alone in the 1900 system; in the 1904 system day 0 is a real date
    // and is kept.
    if (days == 0 && !date1904 && secs != 0) return time;
    const QString date = base.addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
    return secs == 0 ? date : date + QLatin1Char(' ') + time;
}

QString booleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

Shown shownAs(int numFmtId, const QString& formatCode) {
    // Tested before the date check, so this format code gives a boolean whatever its number is.
    if (formatCode.compare(QLatin1String("\"TRUE\";\"TRUE\";\"FALSE\""), Qt::CaseInsensitive) == 0)
        return Shown::Boolean;
    return isDateFormat(numFmtId, formatCode) ? Shown::Date : Shown::Number;
}

QString shownText(double value, Shown shown, bool date1904) {
    switch (shown) {
    case Shown::Date: return serialDateText(value, date1904);
    case Shown::Boolean: return booleanText(value != 0);
    default: return numberText(value);
    }
}

bool isDateFormat(int numFmtId, const QString& formatCode) {
    if ((numFmtId >= 14 && numFmtId <= 22) || (numFmtId >= 27 && numFmtId <= 36) ||
        (numFmtId >= 45 && numFmtId <= 47) || (numFmtId >= 50 && numFmtId <= 58))
        return true;
    // Letters in quotes are text: 0" days" stays a number format despite its d, y and s.
    bool quoted = false;
    int bracket = 0;
    for (int i = 0; i < formatCode.size(); ++i) {
        const QChar c = formatCode[i];
        if (quoted) {
            if (c == QLatin1Char('"')) quoted = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('[')) {
            // [h], [mm], [ss] are elapsed time; [Red], [$-412] are not.
            const int end = formatCode.indexOf(QLatin1Char(']'), i);
            const QString inside = formatCode.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            // One letter repeated makes elapsed time: "ss" passes, "red" does not. For the others,
            // bracket then keeps the d of [Red] from being taken for a day.
            if (!inside.isEmpty() && inside.count(inside[0]) == inside.size() &&
                QStringLiteral("hms").contains(inside[0]))
                return true;
            ++bracket;
        } else if (c == QLatin1Char(']')) {
            if (bracket > 0) --bracket;
        } else if (bracket == 0) {
            if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
                ++i;  // the next character is shown or padded, not a code
                continue;
            }
            const QChar l = c.toLower();
            if (l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y') ||
                l == QLatin1Char('h') || l == QLatin1Char('s'))
                return true;
        }
    }
    return false;
}

}  // namespace xl
