#include "dues/ResultSheets.h"

#include "shared/AmountText.h"
#include "shared/BulkResult.h"
#include "shared/BusyNote.h"

#include "platform/Handoff.h"
#include "platform/sys/Sys.h"
#include "platform/text/Chars.h"
#include "platform/text/Val.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <exception>
#include <future>
#include <optional>
#include <vector>

namespace ResultSheets {

namespace {

constexpr int A = 1, B = 2, C = 3, D = 4, F = 6, G = 7, I = 9, O = 15, Q = 17, R = 18, AA = 27;

const SheetLayout kCms{"OtherPg.txt", B, "구분", "입금자료가 아닙니다", R, R, O, C};
const SheetLayout kBank{"OtherPg.txt", A, "거래일시", "은행 입금자료가 아닙니다", B, D, B, A};
const SheetLayout kAuto{"OtherCms.txt", B, "상호", "입금자료가 아닙니다", A, AA, G, O};

QString u(const char* s) { return QString::fromUtf8(s); }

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

// The numbers a passed-over row is logged with: a second booking of a month,
// and a row with nothing to book (no member for its code, or no payment).
constexpr int kAlreadyPaidLog = 3022;
constexpr int kNothingToBookLog = 3021;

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
    bool before;      // months before the cursor month only, not the month itself
    bool newestFirst; // else oldest first
    int nextMonth;    // the cursor month of the later passes
};
const PassRule kNewestFirst{false, true, 11};
const PassRule kOldestBefore{true, false, 12};
const PassRule kArrears{false, false, 11};

// One member's dues months as the marking reads and writes them.
class Months {
public:
    virtual ~Months() = default;
    virtual std::optional<Month> seek(int y, int m) = 0;
    // Whether the unpaid months with an amount up to December of year y sum to neither nothing nor 0.
    virtual bool unpaidUpTo(int y) = 0;
    // The unpaid months with an amount of year y that the rule takes against month m, in its order.
    virtual QVector<QPair<int, int>> unpaidOf(int y, int m, const PassRule& rule) = 0;
    // received: for the accounts that keep the amount received.
    virtual void markPaid(int y, int m, const QString& d, std::optional<qint64> received = std::nullopt) = 0;
};

// The months in the member file, each read and written by its own statement.
class StoredMonths : public Months {
public:
    StoredMonths(dao::Database& db, qint64 c) : db_(db), c_(c) {}

    std::optional<Month> seek(int y, int m) override {
        dao::Recordset rs = db_.OpenRecordset(
            QStringLiteral("SELECT 금액, 납입여부 FROM 금액 WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
            dao::RecordsetType::Snapshot, {c_, y, m});
        if (rs.isEOF()) return std::nullopt;
        return Month{rs.Value(0).toLongLong(), rs.Value(1).toLongLong() != 0};
    }
    bool unpaidUpTo(int y) override {
        const QVariant misu = db_.Scalar(
            QStringLiteral("SELECT sum(금액) FROM 금액 WHERE 회원번호 = ? AND 납입여부 = 0 AND "
                           "금액 <> 0 AND 년도 <= ? AND 월 <= 11"),
            {c_, y});
        return !misu.isNull() && misu.toDouble() != 0;
    }
    QVector<QPair<int, int>> unpaidOf(int y, int m, const PassRule& rule) override {
        const QString sql = QStringLiteral("SELECT 년도, 월 FROM 금액 WHERE 회원번호 = ? AND 납입여부 = 0 AND "
                                           "금액 <> 0 AND 년도 = ? AND 월 %1 ? ORDER BY 월%2")
                                .arg(QLatin1String(rule.before ? "<" : "<="),
                                     QLatin1String(rule.newestFirst ? " desc" : ""));
        QVector<QPair<int, int>> months;
        for (dao::Recordset rs = db_.OpenRecordset(sql, dao::RecordsetType::Snapshot, {c_, y, m}); !rs.isEOF();
             rs.MoveNext())
            months.append({rs.Value(0).toInt(), rs.Value(1).toInt()});
        return months;
    }
    void markPaid(int y, int m, const QString& d, std::optional<qint64> received) override {
        if (received)
            db_.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1, 납입날짜 = ?, 입금액 = ? "
                                       "WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
                        {d, *received, c_, y, m});
        else
            db_.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1, 납입날짜 = ? "
                                       "WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
                        {d, c_, y, m});
    }

private:
    dao::Database& db_;
    qint64 c_;
};

// The marking of one run.
class Marker {
public:
    Marker(bool receivedAmount, int currentYear) : receivedAmount_(receivedAmount), currentYear_(currentYear) {}

    // The deposit month: paid also by a part payment; the received amount
    // for the accounts that keep it.
    void markDeposit(Months& months, int y, int m, const Month& month, qint64& a, const QString& d) {
        months.markPaid(y, m, d, receivedAmount_ ? std::optional(a < month.amount ? a : month.amount) : std::nullopt);
        a -= month.amount;
    }

    // Passes over the unpaid months of the cursor year and then of each
    // earlier year, until the amount or the unpaid months run out. stopYear:
    // the passes end when the cursor reaches it.
    void passes(Months& months, int cy, int cm, qint64& a, const QString& d, const PassRule& rule,
                std::optional<int> stopYear = std::nullopt) {
        while (a >= 1) {
            if (!months.unpaidUpTo(cy)) return;
            for (const auto& [yy, mm] : months.unpaidOf(cy, cm, rule)) {
                const std::optional<Month> month = months.seek(yy, mm);
                if (!month || month->paid) continue;
                months.markPaid(yy, mm, d);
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
    bool markNewestFirst(Months& months, int y, int m, qint64 a, const QString& d) {
        const std::optional<Month> deposit = months.seek(y, m);
        if (deposit && deposit->paid) return false;
        if (deposit) {
            markDeposit(months, y, m, *deposit, a, d);
            if (a > 0) passes(months, y, m, a, d, kNewestFirst);
        } else {
            passes(months, y, m, a, d, kNewestFirst);
        }
        return true;
    }

    // Automatic transfer: the arrears of this and last year oldest first,
    // then the deposit month and the older months.
    bool markArrearsFirst(Months& months, int y, int m, qint64 a, const QString& d) {
        const std::optional<Month> before = months.seek(y, m);
        if (before && before->paid) return false;
        passes(months, y, m, a, d, kArrears, currentYear_ - 2);
        if (a < 1) return true;
        const std::optional<Month> deposit = months.seek(y, m);
        if (deposit) {
            // A deposit month the arrears just paid is not charged twice.
            if (!deposit->paid) markDeposit(months, y, m, *deposit, a, d);
            if (a > 0) passes(months, y, m, a, d, kOldestBefore);
        } else {
            passes(months, y, m, a, d, kNewestFirst);
        }
        return true;
    }

    bool mark(Variant v, Months& months, const DepositRow& r) {
        return v == Variant::AutoTransfer ? markArrearsFirst(months, r.year, r.month, r.amount, r.payDate)
                                          : markNewestFirst(months, r.year, r.month, r.amount, r.payDate);
    }

private:
    bool receivedAmount_;
    int currentYear_;
};

// A month paid in memory, to be written with the others of its turn.
struct Mark {
    qint64 rid;
    QString d;
    std::optional<qint64> received;
};

// The months of one member read into memory: every month up to the deposit
// year, or only the deposit year's months up to the deposit month with the
// unpaid sum of the rest (then a marking that reaches further throws
// NotKept, and the row is marked again with every month). The sum is read
// only for the rows that ask for it: until then, asking throws NeedsRest.
// What it pays is collected as marks.
class KeptMonths : public Months {
public:
    struct Kept {
        qint64 rid;
        int y, m;
        std::optional<qint64> amount, paid;  // none: null in the file
    };
    struct Rest {
        bool any = false;
        qint64 sum = 0;
        bool known = true;
        bool nonNegative = false;  // not read, but no unpaid amount of the member is below 0
    };
    struct NotKept {};
    struct NeedsRest {};
    struct NeedsMonths {};  // only the deposit month is kept, and the marking asks for another

    KeptMonths(std::vector<Kept> kept, std::vector<Mark>& marks, int y, int m, std::optional<Rest> rest,
               bool depositOnly = false)
        : kept_(std::move(kept)), marks_(marks), y_(y), m_(m), rest_(rest), depositOnly_(depositOnly) {}

    std::optional<Month> seek(int y, int m) override {
        onlyDeposit(y, m);
        reach(y, m);
        const Kept* k = find(y, m);
        if (!k) return std::nullopt;
        return Month{k->amount.value_or(0), k->paid.value_or(0) != 0};
    }
    bool unpaidUpTo(int y) override {
        if (depositOnly_) throw NeedsMonths{};
        if (rest_ && y != y_) throw NotKept{};
        bool any = rest_ && rest_->any;
        qint64 sum = rest_ ? rest_->sum : 0;
        for (const Kept& k : kept_)
            if (listed(k) && k.y <= y && k.m <= 11) {
                any = true;
                sum += *k.amount;
            }
        if (rest_ && !rest_->known) {
            // Amounts of 0 and more: a month listed here makes the whole sum more than 0.
            if (rest_->nonNegative && any) return true;
            throw NeedsRest{};
        }
        return any && sum != 0;
    }
    QVector<QPair<int, int>> unpaidOf(int y, int m, const PassRule& rule) override {
        if (depositOnly_) throw NeedsMonths{};
        reach(y, m);
        QVector<QPair<int, int>> months;
        for (const Kept& k : kept_)
            if (listed(k) && k.y == y && (rule.before ? k.m < m : k.m <= m)) months.append({k.y, k.m});
        // kept_ runs oldest first.
        if (rule.newestFirst) std::reverse(months.begin(), months.end());
        return months;
    }
    void markPaid(int y, int m, const QString& d, std::optional<qint64> received) override {
        onlyDeposit(y, m);
        Kept* k = find(y, m);
        if (!k) return;
        k->paid = 1;
        marks_.push_back({k->rid, d, received});
    }

    // Whether a dues row reads here as the statements read it: whole numbers
    // of a sane size. Its year, month, amount and paid flag are the row's
    // columns from year on.
    static bool plain(const dao::FunctionArgs& row, int year) {
        const auto whole = [&](int i, bool nullOk) {
            if (row.isNull(i)) return nullOk;
            return row.isWhole(i) && qAbs(row.number(i)) < (qint64(1) << 40);
        };
        return whole(year, false) && whole(year + 1, false) && whole(year + 2, true) && whole(year + 3, true);
    }

private:
    void onlyDeposit(int y, int m) const {
        if (depositOnly_ && (y != y_ || m != m_)) throw NeedsMonths{};
    }
    void reach(int y, int m) const {
        if (rest_ && (y != y_ || m > m_)) throw NotKept{};
    }
    static bool listed(const Kept& k) { return k.paid == 0 && k.amount && *k.amount != 0; }
    Kept* find(int y, int m) {
        for (Kept& k : kept_)
            if (k.y == y && k.m == m) return &k;
        return nullptr;
    }

    std::vector<Kept> kept_;
    std::vector<Mark>& marks_;
    int y_, m_;
    std::optional<Rest> rest_;
    bool depositOnly_;
};

// A member found by its code: its row, which its note is written to (a
// record number may be shared), and its codeman, which keys its dues.
struct SheetMember {
    qint64 row = 0;
    qint64 c = 0;
};

// Numeric customer code -> the first member in stored order.
QHash<double, SheetMember> memberFinder(dao::Database& db) {
    QHash<double, SheetMember> finder;
    for (dao::Recordset rs = db.OpenRecordset(
             QStringLiteral("SELECT val(참고14), codeman, rowid FROM 회원명부 ORDER BY rowid"),
             dao::RecordsetType::Snapshot);
         !rs.isEOF(); rs.MoveNext()) {
        const double code = rs.Value(0).toDouble();
        if (code != 0 && !finder.contains(code)) finder.insert(code, {rs.Value(2).toLongLong(), rs.Value(1).toLongLong()});
    }
    return finder;
}

void ensureReceivedAmountColumn(dao::Database& db) {
    const std::optional<dao::TableDef> dues = db.GetTableDef(QStringLiteral("금액"));
    if (dues && dues->fieldIndex(QStringLiteral("입금액")) < 0)
        db.Execute(QStringLiteral("ALTER TABLE 금액 ADD COLUMN 입금액 %1")
                       .arg(dao::declaredType(dao::FieldDef::longInt(QStringLiteral("입금액")))));
}

const QString kSource = QStringLiteral("Top");

// What became of one sheet row.
struct RowResult {
    enum Kind { None, Marked, AlreadyPaid, Failed };
    Kind kind = None;
    qint64 member = 0;
    ErrInfo error;  // why it failed
};

RowResult undated(Variant v, const xl::SheetReader& sheet, int row) {
    return {RowResult::Failed, 0,
            ErrInfo{13, QStringLiteral("Type mismatch: row %1, date '%2'").arg(row).arg(text::escapeControls(sheet.text(row, layoutOf(v).dateColumn))),
                    kSource}};
}

// A paying row whose amount cell is no whole amount: never booked with a piece of it.
RowResult unreadAmount(Variant v, const xl::SheetReader& sheet, int row) {
    const int column = layoutOf(v).amountColumn;
    const QString text = sheet.isError(row, column) ? QStringLiteral("수식 오류") : sheet.text(row, column);
    return {RowResult::Failed, 0, ErrInfo{13, QStringLiteral("%1행: %2").arg(row).arg(notAmountMessage(text)), kSource}};
}

// What a paying row that cannot be booked fails with; none when it can.
std::optional<RowResult> unbookable(Variant v, const xl::SheetReader& sheet, const DepositRow& r, int row) {
    if (r.amountRefused) return unreadAmount(v, sheet, row);
    if (!r.dateOk) return undated(v, sheet, row);
    return std::nullopt;
}

// One row under its own savepoint: a row that fails leaves its months as they were.
RowResult bookOne(dao::Database& db, Marker& marker, Variant v, qint64 c, const DepositRow& r) {
    try {
        dao::Transaction one(db);
        StoredMonths months(db, c);
        const bool counted = marker.mark(v, months, r);
        one.commit();
        return {counted ? RowResult::Marked : RowResult::AlreadyPaid, c, {}};
    } catch (const std::exception& e) {
        return {RowResult::Failed, c, errInfoOf(e)};
    }
}

// A note too long for the column is refused by the database and left out.
void writeNote(dao::Database& db, qint64 row, const QString& note) {
    try {
        db.Execute(QStringLiteral("UPDATE 회원명부 SET 참고11 = ? WHERE rowid = ?"), {note, row});
    } catch (const AppError&) {
    }
}

void bookRowByRow(dao::Database& db, Variant v, const xl::SheetReader& sheet, const std::vector<DepositRow>& rows,
                  Marker& marker, std::vector<RowResult>& results) {
    const QHash<double, SheetMember> finder = memberFinder(db);
    for (size_t i = 0; i < rows.size(); ++i) {
        const DepositRow& r = rows[i];
        // The CMS sheet's note reaches the member whether or not the row pays.
        if (!r.payment && v != Variant::Cms) continue;
        const double code = db.Scalar(QStringLiteral("SELECT val(?)"), {r.code}).toDouble();
        const auto found = code != 0 ? finder.constFind(code) : finder.constEnd();
        if (found == finder.constEnd()) continue;
        const qint64 c = found->c;
        if (v == Variant::Cms && !r.note.isEmpty()) writeNote(db, found->row, r.note);
        if (!r.payment) continue;
        const std::optional<RowResult> refused = unbookable(v, sheet, r, int(i) + 2);
        results[i] = refused ? *refused : bookOne(db, marker, v, c, r);
    }
}

// The members' codes, read in two halves kept apart: the later half is read
// beside, on a connection of its own, from the start; a code is looked up in
// the earlier half first. Every member's number is looked up here: a probe
// of a table in the file for each member cost more than reading them all. Both reads begin
// after the mark is taken: the same mark later says that neither could have
// seen a change. only: the numbers wanted, or null for all.
class CodesAhead {
public:
    CodesAhead(dao::Database& db, const QSet<double>* only) : db_(db), only_(only) {
        // The reading thread fills codes_.later through this object: it stays in place.
        half_ = db.Scalar(QStringLiteral("SELECT max(rowid) FROM 회원명부")).toLongLong() / 2;
        codes_.seen = db.changeMark();
        later_ = db.ReadBehindStored(from(QStringLiteral("rowid > ?")), {half_},
                                     [this](const dao::FunctionArgs& r) { take(r, codes_.later); });
    }
    CodesAhead(const CodesAhead&) = delete;
    CodesAhead& operator=(const CodesAhead&) = delete;
    const dao::Database::Mark& seen() const { return codes_.seen; }
    MemberCodes finish() {
        db_.ForEachStoredRow(from(QStringLiteral("rowid <= ?")), {half_},
                             [this](const dao::FunctionArgs& r) { take(r, codes_.first); });
        later_.get();
        return std::move(codes_);
    }

private:
    static QString from(const QString& where) {
        return QStringLiteral("SELECT CAST(val(참고14) AS REAL), codeman, rowid FROM 회원명부 WHERE %1 ORDER BY rowid").arg(where);
    }
    // Into the table of its half; the later half's is filled on the reading thread.
    void take(const dao::FunctionArgs& r, QHash<double, MemberCodes::Found>& half) const {
        if (r.isNull(0)) return;
        const double num = r.real(0);
        if (num == 0 || (only_ && !only_->contains(num)) || half.contains(num)) return;
        half.insert(num, {r.number(2), r.number(1), r.isWhole(1)});
    }

    dao::Database& db_;
    const QSet<double>* only_;
    qint64 half_ = 0;
    MemberCodes codes_;
    KeptFuture<void> later_;
};

MemberCodes readCodes(dao::Database& db, const QSet<double>* only) { return CodesAhead(db, only).finish(); }

// The sheet booked by a few statements over all its rows: the rows in a
// temporary table, their members found by one join, then the rows in turns
// (every member's first row, then every member's second row, ...). A turn
// holds one row a member, so the rows of a turn do not touch each other's
// months and a later row of a member sees what its earlier rows marked.
// A turn reads its members' months by a few statements, runs the same
// marking on them in memory and writes what it paid by one statement. A
// member whose months are not plain whole numbers kept once each, and a turn
// whose writing failed, are booked row by row in the file.
class Together {
public:
    static constexpr int kFewRows = 16;
    // The rows of a turn whose deposit months tell how the rest is read.
    static constexpr size_t kSampleRows = 128;

    Together(dao::Database& db, Variant v, bool receivedAmount)
        : db_(db), v_(v), receivedAmount_(receivedAmount), quick_(v != Variant::AutoTransfer && oneRowAMonth(db)) {
        drop();
        exec("CREATE TEMP TABLE booking_rows (row INTEGER PRIMARY KEY, y INTEGER, m INTEGER, c INTEGER, turn INTEGER, "
             "alone INTEGER NOT NULL DEFAULT 0, further INTEGER NOT NULL DEFAULT 0, summed INTEGER NOT NULL DEFAULT 0, "
             "wider INTEGER NOT NULL DEFAULT 0, slow INTEGER NOT NULL DEFAULT 0, a INTEGER, d TEXT)");
        exec("CREATE TEMP TABLE booking_marks (rid INTEGER PRIMARY KEY, d TEXT, received INTEGER)");
        // Their pages stay in memory: the engine's own cache for the temporary
        // tables is small, and a full sheet's rows spilled to a file.
        exec("PRAGMA temp.cache_size = -65536");
        forEach(("SELECT DISTINCT 회원번호 FROM 금액 WHERE " + oddAmounts()).toUtf8().constData(), {},
                [&](const QVariantList& r) { oddAmounts_.insert(r[0].toLongLong()); });
    }
    ~Together() {
        try {
            drop();
        } catch (const std::exception&) {
        }
    }
    Together(const Together&) = delete;
    Together& operator=(const Together&) = delete;

    // codes: the members' codes read before, or null to read them here.
    void book(const xl::SheetReader& sheet, const std::vector<DepositRow>& rows, Marker& marker,
              std::vector<RowResult>& results, const MemberCodes* codes) {
        codes_ = codes;
        QVector<QPair<qint64, QString>> notes;
        const QVector<QVector<QPair<int, qint64>>> turns = load(rows, sheet, results, notes);
        writeNotes(notes);
        for (int turn = 1; turn <= turns.size(); ++turn) {
            QVector<qint64> odd;
            // A later turn of a few rows (the rows of a member who pays often)
            // costs more in statements than it saves.
            if ((turn > 1 && turns[turn - 1].size() < kFewRows) ||
                !bookTurn(turn, turns[turn - 1], marker, rows, results, odd)) {
                rowByRow("SELECT row, c FROM temp.booking_rows WHERE turn = ? AND alone = 0 ORDER BY row", {turn}, rows,
                         marker, results);
                continue;
            }
            // Members the turn could not book in memory: this row and their later ones.
            if (!odd.isEmpty() && !byMember_) {
                exec("CREATE INDEX temp.booking_rows_c ON booking_rows (c, row)");
                byMember_ = true;
            }
            for (const qint64 c : odd) {
                rowByRow("SELECT row, c FROM temp.booking_rows WHERE c = ? AND turn >= ? AND alone = 0 ORDER BY row",
                         {c, turn}, rows, marker, results);
                exec("UPDATE temp.booking_rows SET alone = 1 WHERE c = ? AND turn > ?", {c, turn});
                alone_.insert(c);
            }
        }
    }

private:
    void exec(const char* sql, const QVariantList& params = {}) { db_.Execute(QString::fromUtf8(sql), params); }
    void forEach(const char* sql, const QVariantList& params, const std::function<void(const QVariantList&)>& each) {
        db_.ForEachRow(QString::fromUtf8(sql), params, each);
    }
    void drop() {
        for (const char* t : {"booking_rows", "booking_marks"})
            db_.Execute(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(QLatin1String(t)));
    }

    // Whether the file keeps no member's month twice.
    static bool oneRowAMonth(dao::Database& db) {
        const std::optional<dao::TableDef> dues = db.GetTableDef(QStringLiteral("금액"));
        if (!dues) return false;
        const auto key = [](QStringList fields) {
            for (QString& f : fields) f = f.toLower();
            fields.sort();
            return fields;
        };
        const QStringList month = key({QStringLiteral("회원번호"), QStringLiteral("년도"), QStringLiteral("월")});
        return std::any_of(dues->indexes.cbegin(), dues->indexes.cend(), [&](const dao::IndexDef& ix) {
            return (ix.unique || ix.primary) && ix.where.isEmpty() && key(ix.fields) == month;
        });
    }

    // Codes compared as the numbers they read as, the first member in stored
    // order for each; 0 matches no one.
    QHash<double, MemberCodes::Found> findMembers(const QSet<double>& nums) {
        const MemberCodes read = codes_ ? MemberCodes{} : readCodes(db_, &nums);
        const MemberCodes& codes = codes_ ? *codes_ : read;
        QHash<double, MemberCodes::Found> found;
        for (const double num : nums) {
            const MemberCodes::Found* f = codes.find(num);
            if (!f) continue;
            MemberCodes::Found& member = found[num] = *f;
            // A member number that is not a whole number is taken as the record set reads it.
            if (!member.wholeC)
                member.c = db_.OpenRecordset(QStringLiteral("SELECT codeman FROM 회원명부 WHERE rowid = ?"),
                                             dao::RecordsetType::Snapshot, {member.member})
                               .Value(0)
                               .toLongLong();
        }
        return found;
    }

    // The dated payment rows of members found, with their turns: a member's
    // k-th payment row is in turn k. notes: the CMS notes of the rows with a
    // member, in sheet order. Returns the rows of each turn (sheet row and
    // member number) in sheet order, from the first turn.
    QVector<QVector<QPair<int, qint64>>> load(const std::vector<DepositRow>& rows, const xl::SheetReader& sheet,
                      std::vector<RowResult>& results, QVector<QPair<qint64, QString>>& notes) {
        std::vector<double> nums(rows.size());
        QSet<double> wanted;
        for (size_t i = 0; i < rows.size(); ++i) {
            nums[i] = text::valNumber(rows[i].code).toDouble();
            if (nums[i] != 0) wanted.insert(nums[i]);
        }
        const QHash<double, MemberCodes::Found> found = findMembers(wanted);
        QHash<qint64, int> paymentsOf;
        QVector<QVector<QPair<int, qint64>>> turns;
        QVector<QVariantList> values;
        for (size_t i = 0; i < rows.size(); ++i) {
            const DepositRow& r = rows[i];
            const auto f = nums[i] != 0 ? found.constFind(nums[i]) : found.constEnd();
            if (f == found.constEnd()) continue;
            const qint64 row = qint64(i) + 2;
            if (v_ == Variant::Cms && !r.note.isEmpty()) notes.append({f->member, r.note});
            if (!r.payment) continue;
            if (const std::optional<RowResult> refused = unbookable(v_, sheet, r, int(row))) {
                results[i] = *refused;
                continue;
            }
            const int n = ++paymentsOf[f->c];
            if (n > turns.size()) turns.resize(n);
            turns[n - 1].append({int(row), f->c});
            values.append({row, r.year, r.month, f->c, n, r.amount, r.payDate});
        }
        insertMany("INSERT INTO temp.booking_rows (row, y, m, c, turn, a, d) VALUES ", "(?, ?, ?, ?, ?, ?, ?)", values);
        // With one turn every row is of it: a walk of the table reads no more.
        if (turns.size() > 1) exec("CREATE INDEX temp.booking_rows_turn ON booking_rows (turn)");
        return turns;
    }

    // Rows of values, a few dozen to a statement: a longer statement saves
    // few steps and costs more to prepare than it saves.
    void insertMany(const char* head, const char* one, const QVector<QVariantList>& values) {
        constexpr qsizetype kPerStatement = 64;
        const auto statement = [&](qsizetype n) {
            const QString tuple = QString::fromUtf8(one);
            QString sql = QString::fromUtf8(head);
            sql.reserve(sql.size() + n * (tuple.size() + 1));
            for (qsizetype i = 0; i < n; ++i) {
                if (i > 0) sql += u',';
                sql += tuple;
            }
            return sql;
        };
        const qsizetype most = std::min(kPerStatement, values.size());
        const QString full = statement(most);
        QVariantList params;
        for (qsizetype first = 0; first < values.size(); first += kPerStatement) {
            const qsizetype n = std::min(kPerStatement, values.size() - first);
            params.clear();
            params.reserve(n * values[first].size());
            for (qsizetype i = first; i < first + n; ++i) params += values[i];
            db_.Execute(n == most ? full : statement(n), params);
        }
    }

    // Each member keeps the note of its last row, written by member in stored
    // order; when that note is refused, the member's notes are written one by
    // one in sheet order, so that only the refused ones are left out.
    void writeNotes(const QVector<QPair<qint64, QString>>& notes) {
        QHash<qint64, qsizetype> last;  // member -> its last note
        for (qsizetype i = 0; i < notes.size(); ++i) last.insert(notes[i].first, i);
        QVector<qint64> members = last.keys();
        std::sort(members.begin(), members.end());
        QHash<qint64, QVector<qsizetype>> each;  // member -> its notes, made at the first refusal
        for (const qint64 member : members) {
            try {
                db_.Execute(QStringLiteral("UPDATE 회원명부 SET 참고11 = ? WHERE rowid = ?"),
                            {notes[last.value(member)].second, member});
            } catch (const AppError&) {
                if (each.isEmpty())
                    for (qsizetype i = 0; i < notes.size(); ++i) each[notes[i].first].append(i);
                for (const qsizetype i : each.value(member)) writeNote(db_, member, notes[i].second);
            }
        }
    }

    void rowByRow(const char* sql, const QVariantList& params, const std::vector<DepositRow>& rows, Marker& marker,
                  std::vector<RowResult>& results) {
        QVector<QPair<int, qint64>> todo;
        forEach(sql, params, [&](const QVariantList& r) { todo.append({r[0].toInt(), r[1].toLongLong()}); });
        for (const auto& [row, c] : todo) results[row - 2] = bookOne(db_, marker, v_, c, rows[row - 2]);
    }

    struct TurnRow {
        int row;
        qint64 c;
        std::vector<KeptMonths::Kept> kept;
        std::optional<KeptMonths::Rest> rest;
        bool plain = true;
    };

    // Reads dues rows of the turn's rows (t: the sheet row, g: the dues row)
    // onto them, in sheet row order; rows not among them are passed over.
    void keep(const char* sql, const QVariantList& params, std::vector<TurnRow>& rows) {
        size_t at = 0;
        db_.ForEachStoredRow(QString::fromUtf8(sql), params, [&](const dao::FunctionArgs& r) {
            const auto value = [&](int i) { return r.isNull(i) ? std::nullopt : std::optional(r.number(i)); };
            const int row = int(r.number(0));
            while (at < rows.size() && rows[at].row < row) ++at;
            if (at == rows.size() || rows[at].row != row) return;
            TurnRow& t = rows[at];
            if (!t.plain) return;
            const int y = int(r.number(2)), m = int(r.number(3));
            // A month kept twice would be read otherwise by the statements.
            t.plain = KeptMonths::plain(r, 2) && (t.kept.empty() || t.kept.back().y != y || t.kept.back().m != m);
            if (t.plain) t.kept.push_back({r.number(1), y, m, value(4), value(5)});
        });
    }

    // Sets a flag column of booking_rows on the given rows, a few hundred to a statement.
    void flagRows(const char* column, const std::vector<TurnRow>& flagged) {
        constexpr size_t kPerStatement = 500;
        for (size_t first = 0; first < flagged.size(); first += kPerStatement) {
            QStringList places;
            QVariantList ids;
            for (size_t i = first; i < std::min(flagged.size(), first + kPerStatement); ++i) {
                places << QStringLiteral("?");
                ids << flagged[i].row;
            }
            db_.Execute(QStringLiteral("UPDATE temp.booking_rows SET %1 = 1 WHERE row IN (%2)")
                            .arg(QLatin1String(column), places.join(u',')),
                        ids);
        }
    }

    // The turn's rows whose deposit month is unpaid and takes the whole
    // amount, as most are: that month is all they pay, so they are marked by
    // one statement in the file, without their months read first. The others
    // stay in deposits, in order, with their deposit months (those of the
    // first rows, the sample, were read before).
    void markQuickly(int turn, size_t sample, std::vector<TurnRow>& deposits, QVector<QPair<int, RowResult>>& done) {
        QSet<qint64> marked;
        db_.ForEachStoredRow(QStringLiteral("UPDATE 금액 SET 납입여부 = 1, 납입날짜 = t.d%1 FROM temp.booking_rows AS t "
                                            "WHERE t.turn = ? AND t.alone = 0 AND 금액.회원번호 = t.c "
                                            "AND 금액.년도 = t.y AND 금액.월 = t.m AND 금액.납입여부 = 0 "
                                            "AND typeof(금액.금액) = 'integer' AND 금액.금액 >= t.a "
                                            "AND 금액.금액 < 1099511627776 RETURNING 금액.회원번호")
                                 .arg(receivedAmount_ ? QStringLiteral(", 입금액 = t.a") : QString()),
                             {turn}, [&](const dao::FunctionArgs& r) { marked.insert(r.number(0)); });
        std::vector<TurnRow> slow, unread;
        for (size_t i = 0; i < deposits.size(); ++i) {
            TurnRow& t = deposits[i];
            if (marked.contains(t.c)) {
                done.append({t.row, RowResult{RowResult::Marked, t.c, {}}});
                continue;
            }
            if (i >= sample) unread.push_back({t.row, t.c, {}, std::nullopt, true});
            slow.push_back(std::move(t));
        }
        deposits = std::move(slow);
        if (unread.empty()) return;
        flagRows("slow", unread);
        keep("SELECT t.row, g.rowid, g.년도, g.월, g.금액, g.납입여부 FROM temp.booking_rows AS t CROSS JOIN 금액 AS g "
             "ON g.회원번호 = t.c AND g.년도 = t.y AND g.월 = t.m WHERE t.turn = ? AND t.alone = 0 AND t.slow = 1 "
             "ORDER BY t.row, g.월",
             {turn}, deposits);
    }

    // One turn: false when writing its marks failed (nothing of it is written
    // then). odd: members left to the row-by-row marking.
    bool bookTurn(int turn, const QVector<QPair<int, qint64>>& turnRows, Marker& marker,
                  const std::vector<DepositRow>& rows, std::vector<RowResult>& results, QVector<qint64>& odd) {
        std::vector<TurnRow> deposits;
        for (const auto& [row, c] : turnRows)
            if (!alone_.contains(c)) deposits.push_back({row, c, {}, std::nullopt, true});
        // Most rows pay just their deposit month: that month alone is read
        // first, for the turn's first rows; when most of those reach past it (a
        // sheet of rows paying several months), the others are not read for it.
        const char* const depositMonths =
            "SELECT t.row, g.rowid, g.년도, g.월, g.금액, g.납입여부 FROM temp.booking_rows AS t CROSS JOIN 금액 AS g "
            "ON g.회원번호 = t.c AND g.년도 = t.y AND g.월 = t.m WHERE t.turn = ? AND t.alone = 0 "
            "AND t.row BETWEEN ? AND ? ORDER BY t.row, g.월";
        const size_t sample = deposits.size() > 2 * kSampleRows ? kSampleRows : deposits.size();
        const int sampleEnd = sample > 0 ? deposits[sample - 1].row : 0;
        keep(depositMonths, {turn, 0, sampleEnd}, deposits);

        std::vector<Mark> marks;
        QVector<QPair<int, RowResult>> done;
        enum class Walk { Done, NotKept, NeedsRest, NeedsMonths };
        const auto markIn = [&](TurnRow& t, bool depositOnly = false) {
            const size_t before = marks.size();
            // A row may be walked again once its sum is read, so the walk gets a copy.
            KeptMonths months(t.kept, marks, rows[size_t(t.row - 2)].year, rows[size_t(t.row - 2)].month, t.rest,
                              depositOnly);
            try {
                const bool counted = marker.mark(v_, months, rows[size_t(t.row - 2)]);
                done.append({t.row, RowResult{counted ? RowResult::Marked : RowResult::AlreadyPaid, t.c, {}}});
                return Walk::Done;
            } catch (const KeptMonths::NotKept&) {
                marks.resize(before);
                return Walk::NotKept;
            } catch (const KeptMonths::NeedsRest&) {
                marks.resize(before);
                return Walk::NeedsRest;
            } catch (const KeptMonths::NeedsMonths&) {
                marks.resize(before);
                return Walk::NeedsMonths;
            }
        };
        // The rows that ask for more: the deposit year's months up to the
        // deposit month one by one, and, for the rows that spread, the unpaid
        // sum of the others. A row sure to reach past its deposit month is not
        // walked on that month alone first.
        const auto reachesPast = [&](const TurnRow& t) {
            if (t.kept.empty()) return true;
            const KeptMonths::Kept& deposit = t.kept.front();
            if (deposit.paid.value_or(0) != 0) return false;
            return v_ == Variant::AutoTransfer || rows[size_t(t.row - 2)].amount > deposit.amount.value_or(0);
        };
        std::vector<TurnRow> turns;
        const auto readWider = [&](const TurnRow& t) {
            turns.push_back({t.row, t.c, {}, KeptMonths::Rest{false, 0, false, !oddAmounts_.contains(t.c)}, true});
        };
        const auto route = [&](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i) {
                TurnRow& t = deposits[i];
                if (!t.plain) odd << t.c;
                else if (reachesPast(t) || markIn(t, true) == Walk::NeedsMonths) readWider(t);
            }
        };
        // Held until the turn's marks are written, so that a failure takes
        // back the months marked in the file too.
        std::optional<dao::Transaction> quickly;
        const auto spreads = std::count_if(deposits.begin(), deposits.begin() + qsizetype(sample),
                                           [&](const TurnRow& t) { return t.plain && reachesPast(t); });
        if (quick_ && size_t(spreads) * 2 < sample) {
            quickly.emplace(db_);
            try {
                markQuickly(turn, sample, deposits, done);
            } catch (const std::exception&) {
                return false;
            }
            route(0, deposits.size());
        } else {
            route(0, sample);
            if (sample < deposits.size()) {
                if (turns.size() * 2 >= sample) {
                    for (size_t i = sample; i < deposits.size(); ++i) readWider(deposits[i]);
                } else {
                    keep(depositMonths, {turn, sampleEnd + 1, deposits.back().row}, deposits);
                    route(sample, deposits.size());
                }
            }
        }
        // When most rows of the turn ask for more (a sheet of rows paying several
        // months), marking them in the file would cost more than reading past the
        // others; the rows marked quickly are never read again.
        const bool few = quickly || turns.size() * 2 < deposits.size();
        if (few) flagRows("wider", turns);
        if (!turns.empty())
            keep(few ? "SELECT t.row, g.rowid, g.년도, g.월, g.금액, g.납입여부 FROM temp.booking_rows AS t "
                       "CROSS JOIN 금액 AS g ON g.회원번호 = t.c AND g.년도 = t.y AND g.월 <= t.m "
                       "WHERE t.turn = ? AND t.alone = 0 AND t.wider = 1 ORDER BY t.row, g.월"
                     : "SELECT t.row, g.rowid, g.년도, g.월, g.금액, g.납입여부 FROM temp.booking_rows AS t "
                       "CROSS JOIN 금액 AS g ON g.회원번호 = t.c AND g.년도 = t.y AND g.월 <= t.m "
                       "WHERE t.turn = ? AND t.alone = 0 ORDER BY t.row, g.월",
                 {turn}, turns);
        std::vector<TurnRow> further;
        const auto reachFurther = [&](TurnRow& t) {
            exec("UPDATE temp.booking_rows SET further = 1 WHERE row = ?", {t.row});
            further.push_back({t.row, t.c, {}, std::nullopt, true});
        };
        std::vector<size_t> summed;
        for (size_t i = 0; i < turns.size(); ++i) {
            TurnRow& t = turns[i];
            if (!t.plain) {
                odd << t.c;
                continue;
            }
            switch (markIn(t)) {
            case Walk::Done: break;
            case Walk::NotKept: reachFurther(t); break;
            case Walk::NeedsRest: summed.push_back(i); break;
            case Walk::NeedsMonths: break;  // only a walk on the deposit month alone asks for them
            }
        }
        if (!summed.empty()) {
            std::vector<TurnRow> toSum;
            for (const size_t i : summed) {
                turns[i].rest = KeptMonths::Rest{};
                toSum.push_back({turns[i].row, turns[i].c, {}, std::nullopt, true});
            }
            flagRows("summed", toSum);
            size_t at = 0;
            // The unpaid sum of the others; one that is no whole number has an
            // amount that is none, and its member is booked row by row.
            forEach("SELECT t.row, sum(g.금액) FROM temp.booking_rows AS t CROSS JOIN 금액 AS g "
                    "ON g.회원번호 = t.c AND g.납입여부 = 0 AND g.년도 <= t.y AND g.금액 <> 0 AND g.월 <= 11 "
                    "AND (g.년도 < t.y OR g.월 > t.m) WHERE t.turn = ? AND t.alone = 0 AND t.summed = 1 "
                    "GROUP BY t.row ORDER BY t.row",
                    {turn}, [&](const QVariantList& r) {
                        while (at < summed.size() && turns[summed[at]].row != r[0].toInt()) ++at;
                        if (at == summed.size()) return;
                        TurnRow& t = turns[summed[at]];
                        t.plain = r[1].typeId() == QMetaType::LongLong;
                        t.rest = KeptMonths::Rest{true, r[1].toLongLong()};
                    });
            for (const size_t i : summed) {
                TurnRow& t = turns[i];
                if (!t.plain) odd << t.c;
                else if (markIn(t) != Walk::Done) reachFurther(t);
            }
        }
        if (!further.empty()) {
            // The rows that reach earlier years, with every month up to their
            // deposit year; keep() reads them in sheet row order.
            std::sort(further.begin(), further.end(), [](const TurnRow& a, const TurnRow& b) { return a.row < b.row; });
            keep("SELECT t.row, g.rowid, g.년도, g.월, g.금액, g.납입여부 FROM temp.booking_rows AS t CROSS JOIN 금액 AS g "
                 "ON g.회원번호 = t.c AND g.년도 <= t.y WHERE t.turn = ? AND t.alone = 0 AND t.further = 1 "
                 "ORDER BY t.row, g.년도, g.월",
                 {turn}, further);
            for (TurnRow& t : further) {
                if (!t.plain || markIn(t) != Walk::Done) odd << t.c;
            }
        }
        try {
            exec("DELETE FROM temp.booking_marks");
            QVector<QVariantList> values;
            values.reserve(qsizetype(marks.size()));
            for (const Mark& k : marks) values.append({k.rid, k.d, k.received ? QVariant(*k.received) : QVariant()});
            insertMany("INSERT INTO temp.booking_marks (rid, d, received) VALUES ", "(?, ?, ?)", values);
            // By the marks' row ids: a join would let the engine walk the whole dues table.
            if (receivedAmount_)
                exec("UPDATE 금액 SET 납입여부 = 1, "
                     "납입날짜 = (SELECT k.d FROM temp.booking_marks AS k WHERE k.rid = 금액.rowid), "
                     "입금액 = coalesce((SELECT k.received FROM temp.booking_marks AS k WHERE k.rid = 금액.rowid), 입금액) "
                     "WHERE rowid IN (SELECT rid FROM temp.booking_marks)");
            else
                exec("UPDATE 금액 SET 납입여부 = 1, "
                     "납입날짜 = (SELECT k.d FROM temp.booking_marks AS k WHERE k.rid = 금액.rowid) "
                     "WHERE rowid IN (SELECT rid FROM temp.booking_marks)");
            if (quickly) quickly->commit();
        } catch (const std::exception&) {
            odd.clear();
            return false;
        }
        for (const auto& [row, result] : done) results[size_t(row - 2)] = result;
        return true;
    }

    dao::Database& db_;
    Variant v_;
    bool receivedAmount_;
    bool quick_;  // whether the deposit months that take the whole amount may be marked without reading them
    const MemberCodes* codes_ = nullptr;
    QSet<qint64> alone_;     // members booked row by row from a turn on, as the rows' flag says
    bool byMember_ = false;  // whether booking_rows has its index by member
    QSet<qint64> oddAmounts_;  // members with a dues amount below 0 or no whole number
};

}  // namespace

QString oddAmounts() { return QStringLiteral("금액 < 0 OR typeof(금액) NOT IN ('integer', 'null')"); }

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

namespace {
// What a row's date text gives: the month it pays and the payment date.
struct DateReading {
    bool ok = false;
    int year = 0, month = 0;
    QString payDate;
};

DateReading readDate(Variant v, const QString& date) {
    std::optional<QDate> when;
    switch (v) {
    case Variant::Cms:
        when = datePositions(date);
        // The withdrawal pays the month before it.
        if (when) when = QDate(when->year(), when->month(), 1).addMonths(-1);
        break;
    case Variant::Bank: when = datePositions(date); break;
    case Variant::AutoTransfer: when = compactDate(date); break;
    }
    DateReading d;
    if (when) {
        d.ok = true;
        d.year = when->year();
        d.month = when->month() - 1;
        const QDate paid = v == Variant::Cms ? *datePositions(date) : *when;
        d.payDate = paid.toString(kPayDate);
    }
    return d;
}
}  // namespace

DepositRow readRow(Variant v, const xl::SheetReader& sheet, int row) {
    const SheetLayout& l = layoutOf(v);
    DepositRow r;
    r.code = sheet.text(row, l.codeColumn);
    const QString amount = sheet.text(row, l.amountColumn);
    const bool errorCell = sheet.isError(row, l.amountColumn);
    if (!isBlankAmount(amount) || errorCell) {
        const std::optional<qint64> a = cellAmount(amount, errorCell);
        r.amount = a.value_or(0);
        r.amountRefused = !a;
    }
    // A refused amount still takes the payment test as one above 0, so that the row fails with its reason.
    const bool positive = r.amount > 0 || r.amountRefused;
    const QString date = sheet.text(row, l.dateColumn);
    switch (v) {
    case Variant::Cms:
        r.result = sheet.text(row, Q);
        static const QString kWithdrawn = u("출금성공");
        r.payment = r.result == kWithdrawn && positive;
        r.note = sheet.text(row, F);
        break;
    case Variant::Bank: r.payment = isNumeric(r.code) && positive; break;
    case Variant::AutoTransfer:
        r.result = sheet.text(row, I);
        static const QString kTransferred = u("Y-출금완료");
        r.payment = positive && !r.code.isEmpty() && r.result == kTransferred;
        break;
    }
    // A sheet's rows carry a few dates, mostly one after another: the last
    // date read is kept with what it gave.
    thread_local struct {
        std::optional<Variant> v;
        QString text;
        DateReading reading;
    } last;
    if (last.v != v || last.text != date) last = {v, date, readDate(v, date)};
    if (last.reading.ok) {
        r.dateOk = true;
        r.year = last.reading.year;
        r.month = last.reading.month;
        r.payDate = last.reading.payDate;
    }
    return r;
}

int dataRowCount(Variant v, const xl::SheetReader& sheet) {
    const int column = layoutOf(v).endColumn;
    int n = 0;
    while (n < kMaxDataRows && !sheet.text(n + 2, column).isEmpty()) ++n;
    return n;
}

MemberCodes readMemberCodes(dao::Database& db) { return readCodes(db, nullptr); }

namespace {
// What a run makes before it looks at the sheet's rows: its transaction, the
// received-amount column and, for a booking together, its temporary tables.
// The menu's job makes it while the workbook is read.
struct Opened {
    // seen: the mark of codes read ahead, or null.
    Opened(dao::Database& db, Variant v, const QString& accountId, Booking booking, const dao::Database::Mark* seen)
        : receivedAmount(receivedAmountAccounts().contains(accountId)), run(db),
          // Codes read ahead are good only when nothing was written since.
          codesHold(seen && db.changeMark() == *seen) {
        if (receivedAmount) ensureReceivedAmountColumn(db);
        if (booking == Booking::Together) together.emplace(db, v, receivedAmount);
    }
    bool receivedAmount;
    dao::Transaction run;
    bool codesHold;
    std::optional<Together> together;
};

// The sheet's data rows, or how a run on it ends when it is refused or holds none.
struct SheetRows {
    std::optional<Outcome::End> end;
    std::vector<DepositRow> rows;
};
SheetRows sheetRows(Variant v, const xl::SheetReader* sheet) {
    const SheetLayout& l = layoutOf(v);
    SheetRows out;
    if (!sheet || sheet->text(1, l.headingColumn) != u(l.heading)) {
        out.end = Outcome::End::Refused;
        return out;
    }
    const int count = dataRowCount(v, *sheet);
    if (count == 0) {
        out.end = Outcome::End::NoRows;
        return out;
    }
    out.rows.reserve(size_t(count));
    for (int row = 2; row < count + 2; ++row) out.rows.push_back(readRow(v, *sheet, row));
    return out;
}

// taken: the sheet's rows; opened: made before, or null to make it here once
// the sheet is seen to hold rows; openFailed: what making it before met,
// raised once the sheet is.
Outcome bookSheet(dao::Database& db, Variant v, const xl::SheetReader* sheet, SheetRows taken,
                  const QString& accountId, const char* procedure, Booking booking, const MemberCodes* codes,
                  Opened* opened, std::exception_ptr openFailed = nullptr) {
    const SheetLayout& l = layoutOf(v);
    Outcome out;
    if (taken.end) {
        out.end = *taken.end;
        return out;
    }
    const std::vector<DepositRow>& rows = taken.rows;
    if (openFailed) std::rethrow_exception(openFailed);
    std::optional<Opened> own;
    if (!opened) opened = &own.emplace(db, v, accountId, booking, codes ? &codes->seen : nullptr);
    Marker marker(opened->receivedAmount, sys::today().year());
    const QString proc = QString::fromUtf8(procedure);
    std::vector<RowResult> results(rows.size());
    if (booking == Booking::RowByRow) bookRowByRow(db, v, *sheet, rows, marker, results);
    else opened->together->book(*sheet, rows, marker, results, opened->codesHold ? codes : nullptr);
    // The rows passed over and the failed ones, in sheet order, logged together.
    std::vector<ErrInfo> logged;
    for (size_t i = 0; i < results.size(); ++i) {
        const RowResult& r = results[i];
        switch (r.kind) {
        case RowResult::None: {
            // Not booked, never lost from sight: the office looks at it by hand.
            const DepositRow& d = rows[i];
            // The cells' texts are the file's: none may break the log's lines.
            QString what = QStringLiteral("행 %1, 고객코드 %2, 금액 %3").arg(i + 2).arg(text::escapeControls(d.code)).arg(d.amount);
            if (d.payment) {
                ++out.noMember;
                what = QStringLiteral("회원 없음: ") + what;
            } else {
                ++out.notPayment;
                what = QStringLiteral("입금 아님: ") + what;
                if (!d.result.isEmpty()) what += QStringLiteral(", 결과 ") + text::escapeControls(d.result);
            }
            logged.push_back(ErrInfo{kNothingToBookLog, what, kSource});
            break;
        }
        case RowResult::Marked: ++out.marked; break;
        case RowResult::AlreadyPaid:
            // Passed over, never lost from sight: the office books it by hand.
            ++out.alreadyPaid;
            logged.push_back(ErrInfo{kAlreadyPaidLog,
                                     QStringLiteral("이미 입금된 달: 회원번호 %1, 날짜 %2, 금액 %3")
                                         .arg(r.member)
                                         .arg(text::escapeControls(sheet->text(int(i) + 2, l.dateColumn)))
                                         .arg(rows[i].amount),
                                     kSource});
            break;
        case RowResult::Failed:
            ++out.failed;
            logged.push_back(r.error);
            break;
        }
    }
    // Written while the run commits: the two wait on different files.
    KeptFuture<void> log;
    if (!logged.empty()) log = KeptThreads::shared().async([&] { ErrLog(kSource, proc, logged); });
    opened->together.reset();
    opened->run.commit();
    if (log.valid()) log.wait();
    return out;
}
}  // namespace

Outcome markSheet(dao::Database& db, Variant v, const xl::SheetReader* sheet, const QString& accountId,
                  const char* procedure, Booking booking, const MemberCodes* codes) {
    return bookSheet(db, v, sheet, sheetRows(v, sheet), accountId, procedure, booking, codes, nullptr);
}

Outcome markWorkbook(dao::Database& db, Variant v, const QString& workbookPath, const QString& accountId,
                     const char* procedure, Booking booking) {
    // The rows are taken from the sheet on its thread too: a kept thread, as
    // one made now would often start only once this one waits.
    auto read = KeptThreads::shared().async([workbookPath, v] {
        std::pair<std::optional<xl::SheetReader>, SheetRows> read;
        try {
            read.first = xl::SheetReader::openFirstSheet(workbookPath);
        } catch (const AppError&) {
        }
        read.second = sheetRows(v, read.first ? &*read.first : nullptr);
        return read;
    });
    // A booking together opens its run and reads the members' codes meanwhile.
    // Codes that cannot be read ahead are read in the run; a run that cannot
    // be opened says so once the sheet is seen not to be refused.
    std::optional<MemberCodes> codes;
    std::optional<Opened> opened;
    std::exception_ptr openFailed;
    if (booking == Booking::Together) {
        std::optional<CodesAhead> ahead;
        try {
            ahead.emplace(db, nullptr);
        } catch (const std::exception&) {
        }
        try {
            opened.emplace(db, v, accountId, booking, ahead ? &ahead->seen() : nullptr);
        } catch (...) {
            openFailed = std::current_exception();
        }
        try {
            if (ahead) codes = ahead->finish();
        } catch (const std::exception&) {
        }
    }
    auto [sheet, taken] = read.get();
    return bookSheet(db, v, sheet ? &*sheet : nullptr, std::move(taken), accountId, procedure, booking,
                     codes ? &*codes : nullptr, opened ? &*opened : nullptr, openFailed);
}

QString passedOverLines(const Outcome& o) {
    QString text;
    if (o.alreadyPaid > 0) text += QStringLiteral("\r\n%1건은 이미 입금된 달이라 처리하지 않았습니다").arg(o.alreadyPaid);
    if (o.noMember > 0) text += QStringLiteral("\r\n%1건은 고객코드에 맞는 회원이 없어 처리하지 않았습니다").arg(o.noMember);
    if (o.notPayment > 0) text += QStringLiteral("\r\n%1건은 입금자료가 아니라 처리하지 않았습니다").arg(o.notPayment);
    return text;
}

Outcome run(dao::Database& db, Variant v, const QString& workbookPath, const QString& accountId,
            const char* procedure) {
    Outcome out;
    {
        BusyNote note;
        out = markWorkbook(db, v, workbookPath, accountId, procedure);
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
        text = withFailureLine(text, out.failed) + passedOverLines(out);
        ui::message(text, ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        break;
    }
    }
    return out;
}

}  // namespace ResultSheets
