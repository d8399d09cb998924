/*
 * Reads spreadsheets into the database: one list of members, then a folder of ledger sheets
 * holding monthly dues. importMembers and importLedgers both walk a sheet with forEachRow, turn
 * each row into values with memberColumns or duesRow, and write them inside one outer transaction.
 * Each write has a nested transaction of its own, so a bad value costs a cell or a row and not the
 * run. Failures go through failed() into the caller's Counts, which closingMessage turns into the
 * final text. An exception that escapes the row handling skips the outer commit.
 */
#include "maintenance/LedgerImport.h"

#include "platform/text/Val.h"
#include "platform/xl/SheetReader.h"
#include "platform/dao/Dao.h"
#include "shared/AmountText.h"
#include "shared/BulkResult.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace LedgerImport {

namespace {
constexpr int kLastRow = 25000;
// Blank rows in succession that end a sheet; a shorter gap is stepped over.
constexpr int kEmptyRowsToEnd = 10;

// Looks at columns 1 to 9 only: a row filled solely further right counts as empty, although
// memberColumns reads up to column 26.
bool hasValue(const xl::SheetReader& sheet, int row) {
    for (int c = 1; c <= 9; ++c)
        if (!sheet.text(row, c).isEmpty()) return true;
    return false;
}
}  // namespace

// Calls row for the filled rows from first on. With rows 3 to 5 filled and nothing after them, the
// tenth blank is row 15 and the walk stops there.
void forEachRow(const xl::SheetReader& sheet, int first, const std::function<void(int)>& row) {
    int empty = 0;
    for (int r = first; r <= kLastRow; ++r) {
        if (!hasValue(sheet, r)) {
            if (++empty == kEmptyRowsToEnd) return;
            continue;
        }
        empty = 0;
        row(r);
    }
}

QVariantMap memberColumns(const xl::SheetReader& sheet, int row, const QDate& workingDate) {
    static const std::pair<int, const char*> map[] = {
        {3, "참고14"}, {4, "성명"},  {5, "참고1"},  {7, "참고2"},  {12, "전화1"},
        {16, "비고2"}, {21, "참고3"}, {25, "주소11"}, {26, "주소12"},
    };
    QVariantMap m;
    for (const auto& [column, name] : map) m.insert(QString::fromUtf8(name), sheet.text(row, column));
    m.insert(QStringLiteral("배달장소"), QStringLiteral("0"));
    m.insert(QStringLiteral("인쇄추가"), QStringLiteral("1"));
    m.insert(QStringLiteral("가입년월일"), QString());
    m.insert(QStringLiteral("납입유무"), QStringLiteral("1"));
    m.insert(QStringLiteral("분기구분"), QStringLiteral("0"));
    m.insert(QStringLiteral("일자"), workingDate.toString(QStringLiteral("yyyy.MM.dd")));
    return m;
}

// Returns nothing for a row to pass over silently and throws AppError for an amount that cannot be
// used. The period is tested before the amount, so a row without a valid year and month never
// raises an amount error.
std::optional<DuesRow> duesRow(const xl::SheetReader& sheet, int row) {
    const QString when = sheet.text(row, 1);
    DuesRow d;
    d.year = int(text::Val(when.left(4)));
    const int month = int(text::Val(when.right(2)));
    d.date = sheet.text(row, 7);
    d.paid = !Gm::Trim(d.date).isEmpty();
    // A month outside the year would make a dues row no screen can show.
    if (d.year == 0 || month < 1 || month > 12) return std::nullopt;
    const QString amount = sheet.text(row, 5);
    const bool error = sheet.isError(row, 5);
    // An error cell is kept even if its text is blank, so that it reaches cellAmount with its
    // flag.
    if (isBlankAmount(amount) && !error) return std::nullopt;
    const std::optional<qint64> value = cellAmount(amount, error);
    const QString where = QStringLiteral("%1행: ").arg(row);
    if (!value) throw AppError(13, where + notAmountMessage(error ? QStringLiteral("수식 오류") : amount));
    if (*value <= 0) return std::nullopt;
    // The range has to be checked while the value is still 64 bits wide, before the narrowing to
    // qint32 below.
    if (!fitsMonth(*value)) throw AppError(6, where + monthRangeMessage(amount));
    d.amount = qint32(*value);
    // Months are stored from 0: a first cell of "2003.04" gives year 2003 and month 3.
    d.month = month - 1;
    return d;
}

}  // namespace LedgerImport

namespace LedgerImport {

namespace {

// Logs each failure but keeps the text of the first one only; the count is tested before it is
// raised.
void failed(Counts& counts, const std::exception& e) {
    ErrLog(QStringLiteral("Top"), QStringLiteral("psWol2"), e);
    if (counts.failed++ == 0) counts.firstError = errInfoOf(e).description;
}

// Runs step in its own transaction and tells whether it was committed. It needs the caller's outer
// transaction to be open, and a step that throws never reaches the commit.
template <class F>
bool underSavepoint(dao::Database& db, Counts& counts, F&& step) {
    try {
        dao::Transaction one(db);
        step();
        one.commit();
        return true;
    } catch (const std::exception& e) {
        failed(counts, e);
        return false;
    }
}

}  // namespace

void importMembers(dao::Database& db, const QString& listPath, const QDate& workingDate,
                   const std::function<qint64()>& next, Counts& counts) {
    // A list that is there but cannot be opened is held by another program.
    if (QFileInfo::exists(listPath) && !QFile(listPath).open(QIODevice::ReadOnly))
        throw vbError(70, QDir::toNativeSeparators(listPath));
    const xl::SheetReader sheet = xl::SheetReader::openFirstSheet(listPath);
    dao::Transaction all(db);
    forEachRow(sheet, 3, [&](int row) {
        const QVariantMap columns = memberColumns(sheet, row, workingDate);
        // Drawn outside any try block: an exception from next ends the whole import, and a number
        // is used up even when its member cannot be saved.
        const qint64 codeman = next();
        QStringList names{QStringLiteral("codeman")};
        // Names and values grow in the same loop, so each placeholder meets its own column
        // whatever order the map has.
        QVariantList values{codeman};
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            names << dao::quoteName(it.key());
            values << it.value();
        }
        const QString insert = QStringLiteral("INSERT INTO 회원명부 (%1) VALUES (%2)")
                                   .arg(names.join(u','), QStringList(names.size(), QStringLiteral("?")).join(u','));
        // A failure of this full insert is neither logged nor counted, because the
        // column-by-column pass below reports the values at fault.
        try {
            dao::Transaction one(db);
            db.Execute(insert, values);
            one.commit();
            ++counts.members;
            return;
        } catch (const std::exception&) {
        }
        // Some value does not fit: the member goes in without it. Its columns
        // follow by its row: another member may carry the same number.
        QVariant added;
        if (!underSavepoint(db, counts, [&] {
                db.Execute(QStringLiteral("INSERT INTO 회원명부 (codeman) VALUES (?)"), {codeman});
                // Has to follow the insert directly, as a later insert on the connection would
                // change the answer.
                added = db.Scalar(QStringLiteral("SELECT last_insert_rowid()"));
            }))
            return;
        ++counts.members;
        // Each column that fails adds one to the failures: a member with two unfit values counts
        // as one member and two failures.
        for (auto it = columns.begin(); it != columns.end(); ++it)
            underSavepoint(db, counts, [&] {
                db.Execute(QStringLiteral("UPDATE 회원명부 SET %1 = ? WHERE rowid = ?").arg(dao::quoteName(it.key())),
                           {it.value(), added});
            });
    });
    all.commit();
}

void importLedgers(dao::Database& db, const QString& folder,
                   const std::function<std::optional<qint64>(const QString&)>& memberOf, Counts& counts) {
    QStringList files;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (name.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) files << name;
    dao::Transaction all(db);
    // Files come in name order, so if two hold the same member, year and month, the later name
    // wins.
    for (const QString& name : files) {
        const std::optional<qint64> codeman = memberOf(ledgerCode(name));
        // A file whose code belongs to no member is passed over without being counted as a
        // failure.
        if (!codeman) continue;
        std::optional<xl::SheetReader> sheet;
        try {
            sheet = xl::SheetReader::openFirstSheet(QDir(folder).filePath(name));
        } catch (const std::exception& e) {
            // A ledger that cannot be opened counts as one failure and the next file follows,
            // whereas an unreadable member list ends importMembers.
            failed(counts, e);
            continue;
        }
        forEachRow(*sheet, 2, [&](int row) {
            std::optional<DuesRow> d;
            try {
                d = duesRow(*sheet, row);
            } catch (const AppError& e) {
                // The file name is put before the row number already in the text, since rows of
                // many files share one log.
                failed(counts, AppError(e.number, name + u' ' + e.description));
                return;
            }
            if (!d) return;
            // The insert runs only when the update touched no row, so importing the same ledger
            // again adds no second row for a month. Either way the dues count rises by one.
            if (underSavepoint(db, counts, [&] {
                    // An existing row is overwritten in place; its other columns stay.
                    if (db.Execute(QStringLiteral("UPDATE 금액 SET 금액 = ?, 납입여부 = ?, 납입날짜 = ? "
                                                  "WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
                                   {d->amount, d->paid ? 1 : 0, d->date, *codeman, d->year, d->month}) == 0)
                        db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) "
                                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                                   {*codeman, d->year, d->month, d->amount, d->paid ? 1 : 0, d->date});
                }))
                ++counts.dues;
        });
    }
    all.commit();
}

// The failure count mixes cells, rows and whole files, so it can exceed the number of members or
// dues rows read.
QString closingMessage(const Counts& counts) {
    return withFailureLine(QStringLiteral("결합이 완료되었습니다.\r\n회원 %1명, 금액 %2건").arg(counts.members).arg(counts.dues),
                           counts.failed);
}

}  // namespace LedgerImport
