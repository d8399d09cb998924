/*
 * Turns the text of amount and date boxes into the text to show next, and moves members into
 * another class by their last payment. The box functions keep no state: each takes text or dates
 * and returns the result, leaving the window to the caller. A class change reads its candidates
 * into memory, then compares, rewrites and counts them one by one inside a single transaction. Its
 * counts then go to the message function, which builds the closing text.
 */
#include "dues/DuesPanel.h"

#include "dues/PayDate.h"
#include "shared/AmountText.h"
#include "shared/BulkResult.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

#include <cmath>
#include <vector>

namespace DuesPanel {

namespace {

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The exact product of two digit texts (a leading minus kept), however long.
QString productDigits(const QString& first, const QString& second) {
    // Signs are taken off here so that the loops meet digits alone; one minus comes back at the
    // end when exactly one factor had it.
    const bool negFirst = first.startsWith(u'-'), negSecond = second.startsWith(u'-');
    const QString x = first.mid(negFirst ? 1 : 0), y = second.mid(negSecond ? 1 : 0);
    if (x.isEmpty() || y.isEmpty()) return QStringLiteral("0");
    // A product has at most as many digits as both factors together. Index 0 is the highest place,
    // so 12 x 34 ends as 0,4,0,8 and reads "408".
    std::vector<int> sum(x.size() + y.size(), 0);
    for (qsizetype i = x.size() - 1; i >= 0; --i)
        for (qsizetype j = y.size() - 1; j >= 0; --j) {
            const qsizetype at = i + j + 1;
            const int v = sum[at] + (x[i].unicode() - u'0') * (y[j].unicode() - u'0');
            sum[at] = v % 10;
            // The carry may push the next place above 9 for a moment; a later step of the loops
            // reduces it again.
            sum[at - 1] += v / 10;
        }
    QString digits;
    for (int d : sum)
        if (!digits.isEmpty() || d != 0) digits += QChar(u'0' + d);
    // A product of zeros leaves no digit, and returning here also keeps "-0" from appearing.
    if (digits.isEmpty()) return QStringLiteral("0");
    return negFirst != negSecond ? u'-' + digits : digits;
}

}  // namespace

const ClassChange kClass8 = {
    5,
    "Select codeman,그룹,참고11,rowid from 회원명부 where 그룹='1' or  그룹='3' or 그룹='11' or 그룹='12' ",
    "8", "->8 "};
// Takes class 8 as well, so a member moved there after 5 months can go on to 9 after 12. The
// change to 8 doesn't list 9, so it takes nobody back.
const ClassChange kClass9 = {
    12,
    "Select codeman,그룹,참고11,rowid from 회원명부 where 그룹='1' or  그룹='3' or 그룹='8' or 그룹='11' or 그룹='12' ",
    "9", "->9 "};

int workYear(const QString& tag) {
    const QString t = tag.trimmed();
    qsizetype n = 0;
    while (n < t.size() && t[n].isDigit()) ++n;
    return t.left(n).toInt();
}

QString cmsMonth(const QDate& workingDate, const QString& workYearTag) {
    // Only the month comes from the working date. With tag "2025", a March date gives "202502" and
    // a January date "202412".
    int year = workYear(workYearTag);
    int month = workingDate.month() - 1;
    if (month == 0) {
        month = 12;
        --year;
    }
    return QStringLiteral("%1%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

// A text with letters stays as typed, for the save to refuse it: reading its
// digits alone would show another amount than the one meant.
QString amountForEditing(QString text) { return isAmountText(text) || isBlankAmount(text) ? Gm::Su(text) : text; }

QString amountOnLeaving(QString text) {
    if (isBlankAmount(text)) return QStringLiteral("0");
    return groupedAmountText(text);
}

QString amountProduct(QString first, QString second) {
    return productDigits(Gm::Su(first), Gm::Su(second));
}

QString dateBeforeKey(const QString& text) {
    const QString t = text.trimmed();
    const int length = Gm::LenH(t);
    QString box = text;
    // "2025" becomes "2025." and "2025.03" becomes "2025.03."; "2025.3." already has its dot and
    // stays.
    if (!t.endsWith(u'.') && length == 4) box += u'.';
    if (t.size() >= 7 && t[6] == u'.' && length > 6) return box;
    if (!t.endsWith(u'.') && length == 7) box += u'.';
    return box;
}

QDate cutOff(const QDate& today, int monthsBack) { return today.addMonths(-monthsBack); }

QString classNote(const QString& group, const char* marker, const QDate& today, const QString& oldNote) {
    // The newest change stands in front, so the cut drops the oldest text. "1->8 2025-07-31 "
    // takes 16 bytes and leaves 33 for the old note.
    return Gm::LeftH(group + QString::fromUtf8(marker) + today.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + oldNote,
                     49);
}

ClassChangeResult changeClass(dao::Database& db, const ClassChange& change, const QDate& today,
                              const char* procedure) {
    const QString source = QStringLiteral("Top");
    const QString proc = QString::fromUtf8(procedure);
    const QString cut = cutOff(today, change.monthsBack).toString(QStringLiteral("yyyy.MM.dd"));

    // The members are read first: their rows change under the walk.
    struct Member {
        QVariant codeman, row;
        QString group, note;
    };
    std::vector<Member> members;
    try {
        dao::Recordset rs = db.OpenRecordset(QString::fromUtf8(change.membersSql), dao::RecordsetType::Snapshot);
        // Values are picked by position, so both member queries must keep the column order
        // codeman, 그룹, 참고11, rowid.
        for (; !rs.isEOF(); rs.MoveNext()) members.push_back({rs.Value(0), rs.Value(3), textOf(rs.Value(1)), textOf(rs.Value(2))});
    } catch (const std::exception& e) {
        ErrLog(source, proc, e);
        return {};
    }
    if (members.empty()) return {};

    const QString lastPaid = QStringLiteral("Select max(%1) as nal from 금액 where 납입여부 = 1 and 회원번호 = ?")
                                 .arg(PayDate::sqlKey(QStringLiteral("납입날짜")));
    const QString update = QStringLiteral("UPDATE 회원명부 SET 참고11 = ?, 그룹 = ? WHERE rowid = ?");
    ClassChangeResult result;
    try {
        dao::Transaction tx(db);
        for (const Member& m : members) {
            try {
                const QVariant nal = db.Scalar(lastPaid, {m.codeman});
                // Both sides are year-first text of fixed width, so text order is date order: with
                // a cut of 2025.02.28 that day still moves and 2025.03.01 stays. Null is tested
                // first because its empty text would sort before any cut.
                if (nal.isNull() || nal.toString() > cut) continue;
                const QString note = classNote(m.group, change.marker, today, m.note);
                // The update goes by rowid, so it touches just the row that was read even if
                // another shares its codeman.
                if (db.Execute(update, {note, QString::fromUtf8(change.newClass), m.row}) > 0) ++result.changed;
            } catch (const std::exception& e) {
                ErrLog(source, proc, e);
                // Caught inside the loop, so one member's error leaves the transaction open for
                // the rest.
                ++result.failed;
            }
        }
        tx.commit();
    } catch (const std::exception& e) {
        // Nothing of the walk is kept when it cannot be committed.
        ErrLog(source, proc, e);
        // Members counted as changed are now failures too: 7 changed and 2 failed give 0 and 9.
        return {0, result.changed + result.failed};
    }
    return result;
}

QString classChangeMessage(const ClassChange& change, const ClassChangeResult& result) {
    return withFailureLine(QString::number(result.changed) +
                               QStringLiteral("건의 데이타가 '%1'로 변환되었습니다").arg(QString::fromUtf8(change.newClass)),
                           result.failed);
}

}  // namespace DuesPanel
