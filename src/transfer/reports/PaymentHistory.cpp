/*
 * Writes two payment-history workbooks from the 금액 table: one member's dues over many years, and
 * one year's dues for the whole list. The single history looks up each month through the shared
 * gRsAmount and goes back and forth between the two sheet rows of a year. The list version first
 * reads the whole year into a hash with duesOfYear, then fills one row per member strictly
 * downwards, as its constant-memory writer requires. Months are stored from 0 and shown from 1.
 */
#include "transfer/reports/PaymentHistory.h"

#include "shared/AccountLists.h"
#include "shared/Account.h"
#include "shared/MemberState.h"
#include "shared/UserInfo.h"
#include "transfer/reports/ReportCells.h"

#include <QHash>
#include <array>

namespace {

const QString kMonth = QStringLiteral("%1월");

// --- one member ---------------------------------------------------------------

constexpr int kLastColumn = 27;  // AA
constexpr int kYearsAtMost = 21;

// Each year takes two sheet rows and each month two columns: the amount in column 2m with the mark
// beside it, and the payment date under the amount. March thus uses columns 6 and 7.
void fillOneMember(xl::XlWriter& book, const QString& name, qint64 codeman, int workYear) {
    // A merged range shows only its first cell: the title stands in A1 too.
    const QString title = name + QStringLiteral("님 납입내역");
    book.text(1, 1, title);
    book.text(1, 4, title);
    book.text(3, 1, QStringLiteral("년도"));
    for (int m = 1; m <= 12; ++m) book.text(3, 2 * m, kMonth.arg(m));

    std::array<qint64, 13> unpaid{}, paid{};
    int row = 2;
    for (int y = workYear; y > workYear - kYearsAtMost; --y) {
        // Sums the dues up to and including y, so Null means no amount is left further back and
        // ends the loop. A gap year does not: with dues in 2024 and 2022 only, 2023 is still
        // written with empty months, and 2021 stops it.
        const QVariant misu = gDbMember.Scalar(
            QStringLiteral("SELECT sum(금액) AS misu FROM 금액 WHERE 회원번호 = ? AND 년도 <= ?"), {codeman, y});
        if (misu.isNull()) break;
        row += 2;
        book.number(row, 1, y);
        for (int m = 1; m <= 12; ++m) {
            gRsAmount.Seek(QStringLiteral("="), {codeman, y, m - 1});
            if (gRsAmount.NoMatch()) continue;  // both cells stay empty
            const QVariant amount = gRsAmount.Value(QStringLiteral("금액"));
            const QString shown = ReportCells::amount(amount);
            if (!shown.isEmpty()) book.text(row, 2 * m, shown);
            if (!ReportCells::isPaid(gRsAmount.Value(QStringLiteral("납입여부")))) {
                book.text(row, 2 * m + 1, QStringLiteral("×"));
                unpaid[m] += ReportCells::wholeAmount(amount);
            } else {
                book.text(row, 2 * m + 1, QStringLiteral("○"));
                const QString date = gRsAmount.Value(QStringLiteral("납입날짜")).toString();
                // Goes one row down and then back up for the next month, which a writer that keeps
                // one row at a time could not do; xCmdKaeNae_Click therefore does not ask for
                // ConstantMemory.
                if (!date.isEmpty()) book.text(row + 1, 2 * m, date);
                paid[m] += ReportCells::wholeAmount(amount);
            }
        }
    }
    // With two years in rows 4 to 7 the totals land in rows 8 and 9; without any year they take
    // rows 4 and 5.
    row += 2;
    book.text(row, 1, QStringLiteral("미납합계:"));
    book.text(row + 1, 1, QStringLiteral("납입합계:"));
    for (int m = 1; m <= 12; ++m) {
        const QString u = ReportCells::amount(unpaid[m]), p = ReportCells::amount(paid[m]);
        if (!u.isEmpty()) book.text(row, 2 * m, u);
        if (!p.isEmpty()) book.text(row + 1, 2 * m, p);
    }

    book.merge(1, 1, 1, kLastColumn);
    book.merge(2, 1, 2, kLastColumn);
    for (int c = 2; c < kLastColumn; c += 2) book.merge(3, c, 3, c + 1);
    book.columns(1, 1, 7);
    for (int c = 2; c <= kLastColumn; ++c) book.columns(c, c, c % 2 == 0 ? 5 : 2);
    book.landscape();
}

// --- every member ---------------------------------------------------------------

// A member's dues of the work year, month by month.
struct MemberYear {
    std::array<qint64, 12> amount{};
    std::array<qint8, 12> state{};  // 0 no row, 1 unpaid, 2 paid
};

// One read of the work year's rows instead of twelve look-ups per member;
// the key is unique, so each member and month has at most one row. Each row
// comes as two values (member, month and paid state; the amount as stored,
// whole at 64 bits), which keeps the read of a long year short.
QHash<qint64, MemberYear> duesOfYear(int year) {
    QHash<qint64, MemberYear> all;
    qint64 last = -1;
    MemberYear* m = nullptr;
    // A Null 납입여부 is not equal to 0 and falls to ELSE, so it counts as paid just as in isPaid. The
    // limits on 월 keep the month inside its four bits and inside the arrays.
    gDbMember.ForEachRow(
        QStringLiteral("SELECT (회원번호 * 16 + 월) * 2 + (CASE WHEN 납입여부 = 0 THEN 0 ELSE 1 END), 금액 FROM 금액 "
                       "WHERE 년도 = ? AND 월 >= 0 AND 월 <= 11"),
        {year}, [&](const QVariantList& v) {
            // Undoes the packing of the query: member 7, April (3), paid gives (7 * 16 + 3) * 2 +
            // 1 = 231; 231 >> 1 is 115, 115 >> 4 is 7, 115 & 15 is 3, and the lowest bit is 1.
            const qint64 packed = v[0].toLongLong();
            const qint64 key = packed >> 1;
            const qint64 member = key >> 4;
            // A member's rows mostly follow each other.
            if (!m || member != last) {
                // A new entry can move the hash's contents, but m is fetched afresh on each change
                // of member and nothing else inserts, so it does not point to an old place.
                m = &all[member];
                last = member;
            }
            const int month = int(key & 15);
            m->amount[month] = ReportCells::wholeAmount(v[1]);
            m->state[month] = (packed & 1) ? 2 : 1;
        });
    return all;
}

struct Column {
    int n;           // member column
    const char* heading;  // nullptr: the caption of column n
};

// firstMonth must be the number of member columns plus 1, here 6 after five and 10 after nine; a
// smaller value would let the months overwrite member columns. The year's sum follows in
// firstMonth + 12.
struct Layout {
    const char* procedure;
    QVector<Column> members;
    int firstMonth;  // column of January
    bool yearHeadingWithYear;
    bool hidesList;
};

const Layout kStandard{"xCmdAll_Click", {{33, nullptr}, {9, nullptr}, {1, nullptr}, {10, nullptr}, {2, nullptr}},
                       6, true, true};
const Layout kMulbit{"psAllMulB",
                     {{18, nullptr}, {1, nullptr}, {14, nullptr}, {10, nullptr}, {11, nullptr}, {16, nullptr},
                      {3, nullptr}, {4, "상세주소"}, {0, nullptr}},
                     10, false, false};
const QVector<Column> kMoreColumns{{0, nullptr}, {16, nullptr}, {19, nullptr}, {3, nullptr}};

// "×" or "○" and the amount; the few amounts of a list are made into text once.
const QString& monthCell(int state, qint64 amount) {
    // Kept between reports. The returned reference points into this hash and is good only until
    // the next call, which may insert or clear; clearing comes before the insert so that the new
    // entry survives.
    static QHash<QPair<qint64, int>, QString> made;
    const QPair<qint64, int> key{amount, state};
    auto it = made.constFind(key);
    if (it == made.constEnd()) {
        if (made.size() > 10000) made.clear();
        it = made.insert(key, (state == 2 ? QStringLiteral("○") : QStringLiteral("×")) +
                                  ReportCells::amount(amount));
    }
    return *it;
}

void fillAllMembers(xl::XlWriter& book, ReportHost& host, const Layout& l, bool moreColumns) {
    const QString yearText = host.workYear();
    const int year = ReportCells::workYear(yearText);
    const int yearCol = l.firstMonth + 12;
    QVector<Column> columns = l.members;
    if (moreColumns) columns += kMoreColumns;

    book.text(1, 4, yearText + QStringLiteral("년 납입내역"));
    dao::Recordset& list = host.listRecordset();
    QVector<int> at;  // list column of each member column
    for (int i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        // Extra columns go to the right of the year's sum: in the standard layout the sum is
        // column 18 and they take 19 to 22.
        const int col = i < l.members.size() ? i + 1 : yearCol + 1 + (i - l.members.size());
        book.text(3, col, c.heading ? QString::fromUtf8(c.heading) : host.fieldCaption(c.n));
        at << c.n;
    }
    for (int m = 0; m < 12; ++m) book.text(3, l.firstMonth + m, kMonth.arg(m + 1));
    book.text(3, yearCol, l.yearHeadingWithYear ? yearText + QStringLiteral("년합계") : QStringLiteral("년합계"));

    const QHash<qint64, MemberYear> dues = duesOfYear(year);
    const int codemanAt = list.FieldIndex(QStringLiteral("codeman"));
    std::array<qint64, 12> billedMonth{}, paidMonth{};
    int row = 3;
    const int count = list.isOpen() ? list.RecordCount() : 0;
    for (int i = 0; i < count; ++i) {
        const QVariantList values = list.ValuesAt(i);
        if (values.isEmpty()) continue;  // a row that has gone since the list was read
        ++row;
        for (int k = 0; k < columns.size(); ++k) {
            const QString v = values.value(at[k]).toString();
            const int col = k < l.members.size() ? k + 1 : yearCol + 1 + (k - l.members.size());
            if (!v.isEmpty()) book.text(row, col, v);
        }
        const auto found = dues.constFind(values.value(codemanAt).toLongLong());
        qint64 billed = 0, paid = 0;
        for (int m = 0; m < 12; ++m) {
            const int state = found == dues.constEnd() ? 0 : found->state[m];
            if (state != 0) {
                const qint64 a = found->amount[m];
                book.text(row, l.firstMonth + m, monthCell(state, a));
                billed += a;
                billedMonth[m] += a;
                if (state == 2) {
                    paid += a;
                    paidMonth[m] += a;
                }
            } else {
                // A month without a dues row gets the unpaid mark but no amount, and enters no
                // total. A member missing from the hash has this in all twelve months.
                book.text(row, l.firstMonth + m, QStringLiteral("×"));
            }
        }
        // Paid less billed: 120,000 billed and 100,000 paid gives -20,000, and a fully paid year
        // leaves the cell empty.
        const QString balance = ReportCells::amount(paid - billed);
        if (!balance.isEmpty()) book.text(row, yearCol, balance);
    }

    const int t = row + 2;
    qint64 billedAll = 0, paidAll = 0;
    for (int m = 0; m < 12; ++m) {
        billedAll += billedMonth[m];
        paidAll += paidMonth[m];
    }
    const auto put = [&](int r, int c, qint64 v) {
        const QString s = ReportCells::amount(v);
        if (!s.isEmpty()) book.text(r, c, s);
    };
    // Each row whole before the next: the writer keeps one row at a time for long lists.
    book.text(t, 1, QStringLiteral("청구합계:"));
    // Billed sums carry a minus sign, so the third total row is the sum of the two above it.
    for (int m = 0; m < 12; ++m) put(t, l.firstMonth + m, -billedMonth[m]);
    put(t, yearCol, -billedAll);
    book.text(t + 1, 1, QStringLiteral("납입합계:"));
    for (int m = 0; m < 12; ++m) put(t + 1, l.firstMonth + m, paidMonth[m]);
    put(t + 1, yearCol, paidAll);
    book.text(t + 2, 1, QStringLiteral("총합계:"));
    for (int m = 0; m < 12; ++m) put(t + 2, l.firstMonth + m, paidMonth[m] - billedMonth[m]);
    put(t + 2, yearCol, paidAll - billedAll);
}

void allMembers(ReportHost& host, const Layout& l, bool moreColumns) {
    ReportOptions o;
    o.procedure = l.procedure;
    o.walksList = true;
    o.hidesList = l.hidesList;
    o.mode = xl::XlWriter::Mode::ConstantMemory;
    runReport(host, o, [&](xl::XlWriter& book) { fillAllMembers(book, host, l, moreColumns); });
}

}  // namespace

void xCmdKaeNae_Click(ReportHost& host) {
    dao::Recordset& list = host.listRecordset();
    if (!list.isOpen() || list.RecordCount() == 0 || list.AbsolutePosition() < 0) return;
    QString name;
    qint64 codeman = 0;
    try {
        // Read before the report starts, so the workbook does not depend on where the list stands
        // later; a failed read ends the click without a workbook.
        name = list.Value(QStringLiteral("성명")).toString();
        codeman = list.Value(QStringLiteral("codeman")).toLongLong();
    } catch (const std::exception&) {
        return;
    }
    const int year = ReportCells::workYear(host.workYear());
    ReportOptions o;
    o.procedure = "xCmdKaeNae_Click";
    runReport(host, o, [&](xl::XlWriter& book) { fillOneMember(book, name, codeman, year); });
}

void xCmdAll_Click(ReportHost& host) {
    // The layout is settled first; psAllMulB adds no extra columns, so the second switch matters
    // only for the standard layout.
    if (AccountLists::on(AccountLists::Switch::AllHistoryMulbit, gUserId, gUserInfo.at(0))) {
        psAllMulB(host);
        return;
    }
    allMembers(host, kStandard, AccountLists::on(AccountLists::Switch::AllHistoryMoreColumns, gUserId, {}));
}

void psAllMulB(ReportHost& host) { allMembers(host, kMulbit, false); }
