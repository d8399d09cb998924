/*
 * Walks the selected members, then their years and months, and hands a finished row to write for
 * each month that qualifies. Values come from GiroCarryValues; MemberState lasts for one member
 * and the monthly totals for the whole run. TableWriter is a ready target for write:
 * addRecordColumn must have given the table its codeman column before the writer is constructed,
 * and commit must follow the last row.
 */
#include "print/giro/GiroCarryBuilder.h"

#include "platform/AppError.h"
#include "platform/text/Format.h"
#include "shared/PassOver.h"

#include <algorithm>

namespace GiroCarryBuilder {

namespace {

using GiroCarryValues::MemberState;
using GiroCarryValues::RowState;
using GiroCarryValues::Settings;
using GiroCarryValues::Slip;

const QString kTable = QStringLiteral("임시");

// The member's unpaid dues from a year on, all months; none when no row counts.
std::optional<double> unpaidFrom(dao::Database& db, qint64 codeman, int year, bool skipZero) {
    // With skipZero the Null test is needed as well, since in SQL a Null amount compared with 0 is
    // not true and the row would drop out. Sum ignores Null amounts, so rows holding nothing else
    // also give none.
    const QVariant sum = db.Scalar(QStringLiteral("SELECT sum(금액) FROM [금액] WHERE 회원번호 = ? AND 납입여부 = 0 AND 년도 >= ?") +
                                       (skipZero ? QStringLiteral(" AND (금액 IS NULL OR 금액 <> 0)") : QString()),
                                   {codeman, year});
    if (sum.isNull()) return std::nullopt;
    return sum.toDouble();
}

bool stopsAfterTwo(const QString& userId) {
    return userId == QLatin1String("kpvo7714") || userId == QLatin1String("zemtorin");
}

// Writes one member's rows in month order. The unpaid total is taken first because it covers the
// whole work year and later years, including months before the chosen one, and each slip can reach
// it through state.
void member(dao::Database& db, const GiroMember& m, const QStringList& contents, const Settings& s,
            const std::function<void(const Row&)>& write) {
    const qint64 codeman = m.codeman();
    MemberState state;
    passOver([&] {
        if (const auto misu = unpaidFrom(db, codeman, s.workYear, s.skipZero())) {
            state.unpaidTotal = text::CLng(*misu);
            state.totalFigure = state.unpaidTotal;
        }
    });
    for (int year = s.workYear; year <= s.workYear + 10; ++year) {
        double misu = 0;
        // read tells a query that failed from one that found nothing: both leave misu at 0, but
        // only the second may end the member.
        bool read = false, none = false;
        passOver([&] {
            const std::optional<double> v = unpaidFrom(db, codeman, year, s.skipZero());
            read = true;
            none = !v;
            misu = v.value_or(0);
        });
        // The sum runs from this year onward, so none means that no later year can have unpaid
        // dues either. A sum of 0 proves less, and the next line merely moves on to the following
        // year.
        if (read && none) return;
        if (!(misu > 0) && !s.fixedKind) continue;
        // Only the work year starts at the chosen month. From month 10 of 2024 the run is 10 and
        // 11, then 0 to 11 of 2025.
        for (int month = year == s.workYear ? s.month : 0; month <= 11; ++month) {
            std::optional<GiroDues::Row> dues;
            passOver([&] { dues = GiroDues::row(db, codeman, year, month, s.skipZero()); });
            if (dues) {
                // Counts months that have a dues row, before the values are built, so the first
                // such month sees 1. A paid month that gets no slip advances it too.
                ++state.monthCounter;
                const bool owed = dues->paid == 0 && dues->amount.toDouble() != 0;
                // The fixed kind takes paid and zero months as well; otherwise a Null amount reads
                // as 0 and is not owed.
                if (s.fixedKind || owed) {
                    // A new slip for each month starts with empty caches of its own, while state
                    // carries on to the member's next month.
                    const Slip slip{m, year, month, dues, {}, {}, {}, &state};
                    // Goes through all the items before the first value is made, because itemValue
                    // is given the resulting row state.
                    RowState row = GiroCarryValues::firstPass(contents, db, slip, s);
                    Row out;
                    out.codeman = codeman;
                    for (const QString& c : contents)
                        out.values << GiroCarryValues::itemValue(c, db, slip, state, row, s);
                    out.key = GiroCarryValues::ocrKey(m, year, month, s.organisation);
                    out.largest = GiroCarryValues::largestText(row);
                    write(out);
                }
            }
            if (stopsAfterTwo(s.userId) && state.monthCounter == 2) break;
        }
    }
}

}  // namespace

void BuildMultiMonthGiroRecords(dao::Database& memberDb, int memberCount,
                                const std::function<std::optional<GiroMember>(int)>& members,
                                const QStringList& contents, const Settings& s,
                                const std::function<void(const Row&)>& write,
                                const std::function<void(int done, int total)>& progress) {
    // Stands in when the caller brings no totals map. It must outlive the loop, since kept points
    // to it and members share the totals of a month.
    std::map<int, GiroPageTotals> totals;
    Settings kept = s;
    if (!kept.totals) kept.totals = &totals;
    // The dues of a few hundred members are read under one lock of the member
    // file, not one a statement; other computers may write between batches.
    constexpr int kBatch = 500;
    for (int from = 0; from < memberCount; from += kBatch) {
        if (progress) progress(from, memberCount);
        // Lives for one batch. With 1200 members the batches start at 0, 500 and 1000, and the
        // lock is released between them.
        const dao::ReadTransaction read(memberDb);
        for (int k = from; k < std::min(memberCount, from + kBatch); ++k) {
            std::optional<GiroMember> m;
            passOver([&] { m = members(k); });
            // A member that can no longer be read gets no rows; none go out under another.
            if (!m) continue;
            member(memberDb, *m, contents, kept, write);
        }
    }
    if (progress) progress(memberCount, memberCount);
}

void addRecordColumn(dao::Database& work) {
    const std::optional<dao::TableDef> t = work.GetTableDef(kTable);
    if (!t) throw AppError(3078, QStringLiteral("임시 테이블을 찾을 수 없습니다."));
    // The test lets the call be repeated on a table that already has the column.
    if (t->fieldIndex(QStringLiteral("codeman")) < 0)
        work.Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN codeman INTEGER").arg(dao::quoteName(kTable)));
}

TableWriter::TableWriter(dao::Database& work, int layoutRows) : work_(work) {
    const std::optional<dao::TableDef> t = work.GetTableDef(kTable);
    if (!t) throw AppError(3078, QStringLiteral("임시 테이블을 찾을 수 없습니다."));
    // A table left from another layout would put the values into the wrong fields.
    int fields = 0;
    while (t->fieldIndex(QStringLiteral("필드%1").arg(fields)) >= 0) ++fields;
    // Checked before anything is deleted, so a mismatch leaves the table as it was. Five layout
    // rows need 필드0 to 필드6, the key going to 필드5 and the largest amount to 필드6.
    if (fields != layoutRows + 2 || t->fieldIndex(QStringLiteral("codeman")) < 0)
        throw AppError(3265, QStringLiteral("지로연속출력 작업 파일의 임시 테이블이 지로 항목과 맞지 않습니다."));
    fields_ = fields;
    QStringList names, marks;
    for (int i = 0; i < fields; ++i) {
        names << dao::quoteName(QStringLiteral("필드%1").arg(i));
        marks << QStringLiteral("?");
    }
    names << QStringLiteral("codeman");
    marks << QStringLiteral("?");
    insert_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(dao::quoteName(kTable), names.join(u','), marks.join(u','));
    // Opened before the delete so that emptying the table and filling it belong to one
    // transaction.
    transaction_.emplace(work_);
    work_.Execute(QStringLiteral("DELETE FROM %1").arg(dao::quoteName(kTable)));
}

void TableWriter::operator()(const Row& row) {
    QVariantList values;
    // Every mark in insert_ needs a value: missing ones are filled with empty strings, surplus
    // ones dropped. The three values after them must keep the order of the column names.
    for (int i = 0; i < fields_ - 2; ++i) values << (i < row.values.size() ? row.values[i] : QString());
    values << row.key << row.largest << row.codeman;
    work_.Execute(insert_, values);
}

void TableWriter::commit() {
    if (transaction_) transaction_->commit();
    // A second commit then does nothing.
    transaction_.reset();
}

}  // namespace GiroCarryBuilder
