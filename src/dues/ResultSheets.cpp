#include "dues/ResultSheets.h"

#include "shared/BulkResult.h"
#include "shared/BusyNote.h"

#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <optional>

namespace ResultSheets {

namespace {

constexpr int A = 1, B = 2, C = 3, D = 4, F = 6, G = 7, I = 9, O = 15, Q = 17, R = 18, AA = 27;

const SheetLayout kCms{"OtherPg.txt", B, "구분", "입금자료가 아닙니다", R, R, O, C};
const SheetLayout kBank{"OtherPg.txt", A, "거래일시", "은행 입금자료가 아닙니다", B, D, B, A};
const SheetLayout kAuto{"OtherCms.txt", B, "상호", "입금자료가 아닙니다", A, AA, G, O};

QString u(const char* s) { return QString::fromUtf8(s); }

// The digits of a cell (a leading minus kept) as a whole number; 0 without any.
qint64 digitsOf(QString text) {
    bool ok = false;
    const qint64 n = Gm::Su(text).toLongLong(&ok);
    return ok ? n : 0;
}

// A number as the spreadsheet's IsNumeric sees one: blanks around it and
// thousands separators allowed.
bool isNumeric(const QString& text) {
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

const QString kPayDate = QStringLiteral("yyyy.MM.dd");

// The number a passed-over row is logged with: a second booking of a month.
constexpr int kAlreadyPaidLog = 3022;

// The date that a pattern of three groups (year, month, day) finds.
std::optional<QDate> dateBy(const QRegularExpression& re, const QString& text) {
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return d.isValid() ? std::optional(d) : std::nullopt;
}
// Year in characters 1-4, month in 6-7, day in 9-10, whatever stands between
// and after them ("2024-06-05", "2024.06.05 10:00:00", "2024/06/05").
std::optional<QDate> datePositions(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^([0-9]{4}).([0-9]{2}).([0-9]{2})"));
    return dateBy(re, text);
}
// "yyyymmdd", anything after it allowed.
std::optional<QDate> compactDate(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^([0-9]{4})([0-9]{2})([0-9]{2})"));
    return dateBy(re, text);
}

struct Month {
    qint64 amount = 0;
    bool paid = false;
};

// How one pass over a year picks its unpaid months.
struct PassRule {
    const char* monthTest;  // "<=" or "<" against the cursor month
    const char* order;      // "desc": newest first; "": oldest first
    int nextMonth;          // the cursor month of the later passes
};
const PassRule kNewestFirst{"<=", " desc", 11};
const PassRule kOldestBefore{"<", "", 12};
const PassRule kArrears{"<=", "", 11};

// The marking of one run.
class Marker {
public:
    Marker(dao::Database& db, bool receivedAmount, int currentYear)
        : db_(db), receivedAmount_(receivedAmount), currentYear_(currentYear) {}

    std::optional<Month> seek(qint64 c, int y, int m) {
        dao::Recordset rs = db_.OpenRecordset(
            QStringLiteral("SELECT 금액, 납입여부 FROM 금액 WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
            dao::RecordsetType::Snapshot, {c, y, m});
        if (rs.isEOF()) return std::nullopt;
        return Month{rs.Value(0).toLongLong(), rs.Value(1).toLongLong() != 0};
    }

    // The deposit month: paid also by a part payment; the received amount
    // for the accounts that keep it.
    void markDeposit(qint64 c, int y, int m, const Month& month, qint64& a, const QString& d) {
        if (receivedAmount_) {
            db_.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1, 납입날짜 = ?, 입금액 = ? "
                                       "WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
                        {d, a < month.amount ? a : month.amount, c, y, m});
        } else {
            markPaid(c, y, m, d);
        }
        a -= month.amount;
    }

    // Passes over the unpaid months of the cursor year and then of each
    // earlier year, until the amount or the unpaid months run out. stopYear:
    // the passes end when the cursor reaches it.
    void passes(qint64 c, int cy, int cm, qint64& a, const QString& d, const PassRule& rule,
                std::optional<int> stopYear = std::nullopt) {
        const QString listSql = QStringLiteral(
                                    "SELECT 년도, 월 FROM 금액 WHERE 회원번호 = ? AND 납입여부 = 0 AND "
                                    "금액 <> 0 AND 년도 = ? AND 월 %1 ? ORDER BY 월%2")
                                    .arg(QLatin1String(rule.monthTest), QLatin1String(rule.order));
        while (a >= 1) {
            const QVariant misu = db_.Scalar(
                QStringLiteral("SELECT sum(금액) FROM 금액 WHERE 회원번호 = ? AND 납입여부 = 0 AND "
                               "금액 <> 0 AND 년도 <= ? AND 월 <= 11"),
                {c, cy});
            if (misu.isNull() || misu.toDouble() == 0) return;
            QVector<QPair<int, int>> months;
            for (dao::Recordset rs = db_.OpenRecordset(listSql, dao::RecordsetType::Snapshot, {c, cy, cm});
                 !rs.isEOF(); rs.MoveNext())
                months.append({rs.Value(0).toInt(), rs.Value(1).toInt()});
            for (const auto& [yy, mm] : months) {
                const std::optional<Month> month = seek(c, yy, mm);
                if (!month || month->paid) continue;
                markPaid(c, yy, mm, d);
                a -= month->amount;
                if (a < 1) return;
            }
            cm = rule.nextMonth;
            --cy;
            if (stopYear && cy <= *stopYear) return;
        }
    }

    // CMS and bank statement: the deposit month, then the spread newest
    // first. False when the deposit month is already paid: the row is passed over.
    bool markNewestFirst(qint64 c, int y, int m, qint64 a, const QString& d) {
        const std::optional<Month> deposit = seek(c, y, m);
        if (deposit && deposit->paid) return false;
        if (deposit) {
            markDeposit(c, y, m, *deposit, a, d);
            if (a > 0) passes(c, y, m, a, d, kNewestFirst);
        } else {
            passes(c, y, m, a, d, kNewestFirst);
        }
        return true;
    }

    // Automatic transfer: the arrears of this and last year oldest first,
    // then the deposit month and the older months.
    bool markArrearsFirst(qint64 c, int y, int m, qint64 a, const QString& d) {
        const std::optional<Month> before = seek(c, y, m);
        if (before && before->paid) return false;
        passes(c, y, m, a, d, kArrears, currentYear_ - 2);
        if (a < 1) return true;
        const std::optional<Month> deposit = seek(c, y, m);
        if (deposit) {
            // A deposit month the arrears just paid is not charged twice.
            if (!deposit->paid) markDeposit(c, y, m, *deposit, a, d);
            if (a > 0) passes(c, y, m, a, d, kOldestBefore);
        } else {
            passes(c, y, m, a, d, kNewestFirst);
        }
        return true;
    }

private:
    void markPaid(qint64 c, int y, int m, const QString& d) {
        db_.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1, 납입날짜 = ? "
                                   "WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
                    {d, c, y, m});
    }

    dao::Database& db_;
    bool receivedAmount_;
    int currentYear_;
};

// Numeric customer code -> codeman of the first member in stored order.
QHash<double, qint64> memberFinder(dao::Database& db) {
    QHash<double, qint64> finder;
    for (dao::Recordset rs = db.OpenRecordset(
             QStringLiteral("SELECT val(참고14), codeman FROM 회원명부 ORDER BY rowid"),
             dao::RecordsetType::Snapshot);
         !rs.isEOF(); rs.MoveNext()) {
        const double code = rs.Value(0).toDouble();
        if (code != 0 && !finder.contains(code)) finder.insert(code, rs.Value(1).toLongLong());
    }
    return finder;
}

void ensureReceivedAmountColumn(dao::Database& db) {
    const std::optional<dao::TableDef> dues = db.GetTableDef(QStringLiteral("금액"));
    if (dues && dues->fieldIndex(QStringLiteral("입금액")) < 0)
        db.Execute(QStringLiteral("ALTER TABLE 금액 ADD COLUMN 입금액 %1")
                       .arg(dao::declaredType(dao::FieldDef::longInt(QStringLiteral("입금액")))));
}

}  // namespace

const SheetLayout& layoutOf(Variant v) {
    switch (v) {
    case Variant::Cms: return kCms;
    case Variant::Bank: return kBank;
    case Variant::AutoTransfer: break;
    }
    return kAuto;
}

const QStringList& receivedAmountAccounts() {
    static const QStringList ids{QStringLiteral("sagwa771"), QStringLiteral("hoewon2")};
    return ids;
}

DepositRow readRow(Variant v, const xl::SheetReader& sheet, int row) {
    const SheetLayout& l = layoutOf(v);
    DepositRow r;
    r.code = sheet.text(row, l.codeColumn);
    r.amount = digitsOf(sheet.text(row, l.amountColumn));
    const QString date = sheet.text(row, l.dateColumn);
    std::optional<QDate> when;
    switch (v) {
    case Variant::Cms:
        r.payment = sheet.text(row, Q) == u("출금성공") && r.amount > 0;
        r.note = sheet.text(row, F);
        when = datePositions(date);
        // The withdrawal pays the month before it.
        if (when) when = QDate(when->year(), when->month(), 1).addMonths(-1);
        break;
    case Variant::Bank:
        r.payment = isNumeric(r.code) && r.amount > 0;
        when = datePositions(date);
        break;
    case Variant::AutoTransfer:
        r.payment = r.amount > 0 && !r.code.isEmpty() && sheet.text(row, I) == u("Y-출금완료");
        when = compactDate(date);
        break;
    }
    if (when) {
        r.dateOk = true;
        r.year = when->year();
        r.month = when->month() - 1;
        const QDate paid = v == Variant::Cms ? *datePositions(date) : *when;
        r.payDate = paid.toString(kPayDate);
    }
    return r;
}

int dataRowCount(Variant v, const xl::SheetReader& sheet) {
    const int column = layoutOf(v).endColumn;
    int n = 0;
    while (n < kMaxDataRows && !sheet.text(n + 2, column).isEmpty()) ++n;
    return n;
}

Outcome markSheet(dao::Database& db, Variant v, const xl::SheetReader* sheet,
                  const QString& accountId, const char* procedure) {
    const SheetLayout& l = layoutOf(v);
    Outcome out;
    if (!sheet || sheet->text(1, l.headingColumn) != u(l.heading)) {
        out.end = Outcome::End::Refused;
        return out;
    }
    const int rows = dataRowCount(v, *sheet);
    if (rows == 0) {
        out.end = Outcome::End::NoRows;
        return out;
    }
    const bool receivedAmount = receivedAmountAccounts().contains(accountId);
    const QHash<double, qint64> finder = memberFinder(db);
    Marker marker(db, receivedAmount, sys::today().year());
    const QString source = QStringLiteral("Top");
    const QString proc = QString::fromUtf8(procedure);

    dao::Transaction run(db);
    if (receivedAmount) ensureReceivedAmountColumn(db);
    for (int row = 2; row < rows + 2; ++row) {
        const DepositRow r = readRow(v, *sheet, row);
        // The CMS sheet's note reaches the member whether or not the row pays.
        if (!r.payment && v != Variant::Cms) continue;
        const double code = db.Scalar(QStringLiteral("SELECT val(?)"), {r.code}).toDouble();
        const auto found = code != 0 ? finder.constFind(code) : finder.constEnd();
        if (found == finder.constEnd()) continue;
        const qint64 c = found.value();
        if (v == Variant::Cms && !r.note.isEmpty()) {
            // A note too long for the column is refused by the database and left out.
            try {
                db.Execute(QStringLiteral("UPDATE 회원명부 SET 참고11 = ? WHERE codeman = ?"), {r.note, c});
            } catch (const AppError&) {
            }
        }
        if (!r.payment) continue;
        if (!r.dateOk) {
            ErrLog(source, proc,
                   ErrInfo{13, QStringLiteral("Type mismatch: row %1, date '%2'")
                                   .arg(row)
                                   .arg(sheet->text(row, l.dateColumn)),
                           source});
            ++out.failed;
            continue;
        }
        try {
            dao::Transaction one(db);
            const bool counted = v == Variant::AutoTransfer
                                     ? marker.markArrearsFirst(c, r.year, r.month, r.amount, r.payDate)
                                     : marker.markNewestFirst(c, r.year, r.month, r.amount, r.payDate);
            one.commit();
            if (counted) {
                ++out.marked;
            } else {
                // Passed over, never lost from sight: the office books it by hand.
                ++out.alreadyPaid;
                ErrLog(source, proc,
                       ErrInfo{kAlreadyPaidLog,
                               QStringLiteral("이미 입금된 달: 회원번호 %1, 날짜 %2, 금액 %3")
                                   .arg(c)
                                   .arg(sheet->text(row, l.dateColumn))
                                   .arg(r.amount),
                               source});
            }
        } catch (const std::exception& e) {
            ErrLog(source, proc, e);
            ++out.failed;
        }
    }
    run.commit();
    return out;
}

Outcome run(dao::Database& db, Variant v, const QString& workbookPath, const QString& accountId,
            const char* procedure) {
    Outcome out;
    {
        BusyNote note;
        std::optional<xl::SheetReader> sheet;
        try {
            sheet = xl::SheetReader::openFirstSheet(workbookPath);
        } catch (const AppError&) {
        }
        out = markSheet(db, v, sheet ? &*sheet : nullptr, accountId, procedure);
    }
    switch (out.end) {
    case Outcome::End::Refused:
        ui::message(u(layoutOf(v).refusal), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        break;
    case Outcome::End::NoRows:
        ui::message(u("입금체크할 자료가 없습니다."), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        break;
    case Outcome::End::Done: {
        QString text = QStringLiteral("%1건 입금체크 하였습니다").arg(out.marked);
        text = withFailureLine(text, out.failed);
        if (out.alreadyPaid > 0)
            text += QStringLiteral("\r\n%1건은 이미 입금된 달이라 처리하지 않았습니다").arg(out.alreadyPaid);
        ui::message(text, ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        break;
    }
    }
    return out;
}

}  // namespace ResultSheets
