/*
 * Stores one member's form values and the year's dues in a single transaction. save() adds or
 * edits through the list, saveKeepingCode() edits through the member table and leaves the customer
 * code alone. Both store the member row first and then pass the open transaction to finishSave(),
 * which writes the dues, reads back what the form is to show and commits. Returning earlier leaves
 * the transaction uncommitted. Failures of the member row come back in Result, while a month that
 * fails is only listed there.
 */
#include "members/RecordSave.h"

#include "dues/DuesRows.h"
#include "members/MemberDb.h"
#include "members/RecordFlags.h"
#include "postal/DeliveryCode.h"
#include "shared/Gm.h"

#include <cmath>

namespace RecordSave {

namespace {

const QString kCustomerCode = QStringLiteral("참고14");

// Whole doubles below 1e15 go through qint64 and so print without point or exponent: 1235.0 gives
// "1235", 12.5 stays "12.5".
QString numberText(const QVariant& v) {
    if (v.typeId() != QMetaType::Double) return v.toString();
    const double d = v.toDouble();
    if (std::floor(d) == d && std::abs(d) < 1e15) return QString::number(qint64(d));
    return QString::number(d, 'g', 15);
}

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// The flag and memo columns written after the boxes, in the save's order.
void writeNamedColumns(dao::Recordset& row, const MemberValues& v) {
    row.setValue(QStringLiteral("메모1"), v.memo1);
    row.setValue(QStringLiteral("메모2"), v.memo2);
    row.setValue(QStringLiteral("인쇄추가"), flag(v.companyNameMark));
    // The column marks the home address, hence the negation: company is "0".
    row.setValue(QStringLiteral("배달장소"), flag(!v.companyAddress));
    // Index 0 is stored as "A"; -1, no choice, becomes "@", which RecordFlags::kaeIndex reads back
    // as -1.
    row.setValue(QStringLiteral("분기구분"), RecordFlags::kaeStored(v.kaeIndex));
    row.setValue(QStringLiteral("납입유무"), RecordFlags::feeStored(!v.paying));
    row.setValue(QStringLiteral("가입년월일"), RecordFlags::timingStored(!v.payBefore));
}

// last is inclusive: 33 writes the customer code too, 32 stops just before it.
void writeBoxes(dao::Recordset& row, const MemberValues& v, int last) {
    row.setValue(QStringLiteral("입력일시"), flag(v.excludedFromPrint));
    for (int i = 0; i <= last; ++i) row.setValue(i, v.boxes[i]);
    writeNamedColumns(row, v);
}

// Runs inside catch blocks, so its own failure is swallowed and the first error stays the one
// reported.
void dropEdit(dao::Recordset& rs) {
    try {
        if (rs.isOpen() && rs.editMode() != dao::EditMode::None) rs.CancelUpdate();
    } catch (const std::exception&) {
    }
}

// The delivery code never stops a save: without the table it is "".
QString deliveryCodeOf(dao::Recordset& jbCode, const MemberValues& v) {
    try {
        // Box 5 holds the company's postal code, box 8 the home one.
        return DeliveryCode::forPostalCode(jbCode, v.boxes[v.companyAddress ? 5 : 8]);
    } catch (const std::exception&) {
        return {};
    }
}

Result notStored(Result r, const std::exception& e) {
    r.outcome = Outcome::NotStored;
    r.error = errInfoOf(e);
    // Without a commit no month is stored, so single failed months no longer mean anything.
    r.dues = {};
    return r;
}

// The months the save writes: those with an amount or a date.
QVector<int> monthsWritten(const YearDues& dues) {
    QVector<int> months;
    // The same test as in writeYearDues; the two must agree, because the guard and duesAfterSave
    // rely on this list.
    for (int m = 0; m < 12; ++m)
        if (!dues[m].amount.isEmpty() || !dues[m].date.isEmpty()) months << m;
    return months;
}

// The shown months with the ones the save wrote as they now stand.
std::optional<DuesRows::YearRows> duesAfterSave(const Tables& t, qint64 memberNo, int year, const YearDues& dues) {
    if (!t.shown) return std::nullopt;
    DuesRows::YearRows after = DuesRows::yearRows(t.db, memberNo, year);
    const DuesRows::YearRows* shown = t.shown->dues;
    // If only March was written, March comes from the database and the other months stay as the
    // form showed them, even if their rows have changed since. When the form showed another member
    // or year, the twelve months stay as read.
    if (shown && shown->memberNo == memberNo && shown->year == year) {
        const QVector<int> written = monthsWritten(dues);
        for (int m = 0; m < 12; ++m)
            if (!written.contains(m)) after.months[m] = shown->months[m];
    }
    return after;
}

// The member changed is the one the form shows, as it shows it, and so are the months written.
void checkShown(const Tables& t, int year, const YearDues& dues) {
    if (t.shown) WriteGuard::check(t.db, t.list, *t.shown, year, monthsWritten(dues));
}

// The member row stored: the dues go in and the whole save is committed.
Result finishSave(const Tables& t, Result r, dao::Transaction& whole, const YearDues& dues, int year) {
    // Month errors are caught inside, so the commit still follows and the outcome is Saved with
    // the failed months listed. r.codeman must be set by now.
    r.dues = writeYearDues(t.rsAmount, *r.codeman, year, dues);
    try {
        // Read before the commit, so that a failing read still ends as NotStored with nothing
        // committed.
        r.shownDues = duesAfterSave(t, *r.codeman, year, dues);
        whole.commit();
    } catch (const std::exception& e) {
        // The commit may fail after the months were read; they must not reach the form then.
        r.shownDues.reset();
        return notStored(r, e);
    }
    r.outcome = Outcome::Saved;
    return r;
}

}  // namespace

QString nextCustomerCode(dao::Database& db) {
    // The highest code counts by its number: "0012" and "1234" give 1235.
    const QVariant su = db.Scalar(QStringLiteral("Select max(val(참고14))+1 as su from 회원명부"));
    return su.isNull() ? QString() : numberText(su);
}

bool customerCodeTooLong(const QString& code) {
    // Gm::Su works on a copy, so the caller's code cannot change. Ten characters pass, eleven do
    // not.
    QString text = code;
    return Gm::Su(text).size() > 10;
}

int customerCodeHolders(dao::Database& db, const QString& code, std::optional<qint64> except) {
    // except keeps an edited member's own row from counting as another holder.
    const QVariant n =
        except ? db.Scalar(QStringLiteral("Select count(*) from 회원명부 where 참고14 = ? and codeman <> ?"), {code, *except})
               : db.Scalar(QStringLiteral("Select count(*) from 회원명부 where 참고14 = ?"), {code});
    return n.toInt();
}

void writeMemberColumns(dao::Recordset& row, const MemberValues& v, const QString& deliveryCode) {
    writeBoxes(row, v, 33);
    // Must come last: 참고12 is also the column of box 31, whose text this replaces.
    row.setValue(QStringLiteral("참고12"), deliveryCode);
}

void writeMemberColumnsKeepingCode(dao::Recordset& row, const MemberValues& v) { writeBoxes(row, v, 32); }

DuesFailures writeYearDues(dao::Recordset& rsAmount, qint64 memberNo, int year, const YearDues& dues) {
    DuesFailures failed;
    for (int m = 0; m < 12; ++m) {
        const MonthValues& month = dues[m];
        if (month.amount.isEmpty() && month.date.isEmpty()) continue;
        try {
            psWriteDuesMonth(rsAmount, memberNo, year, m, month.paid ? 1 : 0, month.amount, month.date);
        } catch (const std::exception& e) {
            // Closes the edit a failed month may have left open, before the next month uses the
            // same record set.
            dropEdit(rsAmount);
            const ErrInfo err = errInfoOf(e);
            ErrLog(QStringLiteral("Top"), QStringLiteral("xCmdSave_Click"), err);
            // Tested before the month is appended, so first keeps the earliest error: if months 2
            // and 5 fail, it is that of month 2.
            if (failed.months.isEmpty()) failed.first = err;
            failed.months << m;
        }
    }
    return failed;
}

Result save(const Tables& t, bool newRoad, const MemberValues& values, const YearDues& dues, int year) {
    MemberValues v = values;
    Result r;
    // Refers into the copy v, so a code filled in below is also the one written to the row.
    QString& code = v.boxes[33];
    if (code.isEmpty()) {
        try {
            code = nextCustomerCode(t.db);
        } catch (const std::exception&) {
        }
    }
    // Set before any check, so a refused save also tells the screen which code was tried.
    r.customerCode = code;

    dao::Recordset& row = t.list;
    // Declared outside the try block because it must live on until finishSave commits it.
    std::optional<dao::Transaction> whole;
    try {
        whole.emplace(t.db);
        if (newRoad) {
            if (customerCodeHolders(t.db, code) > 0) {
                r.outcome = Outcome::CodeTaken;
                return r;
            }
            const qint64 codeman = MemberDb::NextCodeman(t.db);
            row.AddNew();
            row.setValue(QStringLiteral("codeman"), codeman);
            r.codeman = codeman;
        } else {
            const qint64 codeman = row.Value(QStringLiteral("codeman")).toLongLong();
            const QVariant stored = row.Value(kCustomerCode);
            r.codeman = codeman;
            // Files may already hold a code twice; only a code the user changes must be free.
            if ((stored.isNull() ? QString() : stored.toString()) != code &&
                customerCodeHolders(t.db, code, codeman) > 0) {
                r.outcome = Outcome::CodeTaken;
                return r;
            }
            // Checked before Edit, inside the transaction, so a refused change has not touched the
            // row.
            checkShown(t, year, dues);
            row.Edit();
        }
        if (customerCodeTooLong(code)) {
            // AddNew or Edit is already open here and has to be dropped before returning.
            dropEdit(row);
            r.outcome = Outcome::CodeTooLong;
            return r;
        }
        writeMemberColumns(row, v, deliveryCodeOf(t.rsJbCode, v));
        row.Update();
        if (!newRoad) r.listRow = row.Values();
    } catch (const std::exception& e) {
        dropEdit(row);
        return notStored(r, e);
    }

    return finishSave(t, r, *whole, dues, year);
}

Result saveKeepingCode(const Tables& t, bool editRow, const MemberValues& v, const YearDues& dues, int year) {
    Result r;
    r.customerCode = v.boxes[33];
    // The outcome is still the initial NothingDone.
    if (v.boxes[33].isEmpty() || !editRow) return r;
    std::optional<dao::Transaction> whole;
    try {
        whole.emplace(t.db);
        checkShown(t, year, dues);
        const qint64 codeman = t.list.Value(QStringLiteral("codeman")).toLongLong();
        // The list's row as shown is what the form changes: an Edit there refuses a row changed behind it.
        t.list.Edit();
        t.list.CancelUpdate();
        // Raised as an error so that a vanished member takes the same path as other failures:
        // edits dropped, NotStored returned.
        if (!seekListMember(t.rsMemberTbl, t.list)) dao::raise(dao::err::RecordDeleted);
        r.codeman = codeman;
        t.rsMemberTbl.Edit();
        writeMemberColumnsKeepingCode(t.rsMemberTbl, v);
        t.rsMemberTbl.Update();
        // The list's row, written through the member table, as now stored.
        t.list.setBookmark(t.list.bookmark());
        r.listRow = t.list.Values();
    } catch (const std::exception& e) {
        dropEdit(t.list);
        // Either record set may hold the open edit, depending on where the error arose.
        dropEdit(t.rsMemberTbl);
        return notStored(r, e);
    }
    return finishSave(t, r, *whole, dues, year);
}

bool seekListMember(dao::Recordset& table, const dao::Recordset& list) {
    if (!list.Updatable()) {
        // A list that cannot be updated offers no usable row bookmark, so the number decides
        // through the table's current index.
        table.Seek(QStringLiteral("="), {list.Value(QStringLiteral("codeman"))});
        return !table.NoMatch();
    }
    const dao::Bookmark row = list.bookmark();
    // A row not found in the first pass may only be newer than the table: it is read again and
    // tried once more. A second miss gives false; errors other than RecordDeleted go to the
    // caller.
    for (int pass = 0; pass < 2; ++pass) {
        try {
            table.setBookmark(row);
            return true;
        } catch (const AppError& e) {
            if (e.number != dao::err::RecordDeleted) throw;
        }
        if (pass == 0) table.Requery();  // a member added since the table was read
    }
    return false;
}

}  // namespace RecordSave
