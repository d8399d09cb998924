/*
 * Turns search choices into SQL condition pieces with bound values, keeps them on a stack of slots
 * and runs them against the member list. A builder gets a slot number, because the slot decides
 * how its piece is joined to the text before it. pushAndShow fills the free slot, joins the stack
 * and passes it to countAndShow, which opens the list and hands it to the host. The stack lives in
 * the globals gFindCond and gFindCondOld, so a search from all records has to call saveAndClear
 * before it pushes. Placeholders are positional, so a piece must list its values in the order of
 * its question marks.
 */
#include "members/FindConditions.h"

#include "members/MemberList.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/AccountLists.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/MemberState.h"

namespace FindConditions {

namespace {

QString dashed(QString date) { return date.replace(u'.', u'-'); }

// 시작: every position test of the finished text asks for position 1.
SqlCond finished(SqlCond c, const QString& mode) {
    // kStart is two blanks, so it can stand in the SQL text where " not " would, and only this
    // replacement gives it a meaning. For example (instr(f, ?)<>0) becomes (instr(f, ?)=1); an
    // address condition has both of its tests changed.
    if (mode == kStart) c.text.replace(QStringLiteral(")<>0)"), QStringLiteral(")=1)"));
    return c;
}

struct AddressColumns {
    QString first, detail, comma;  // the home group's position tests carry a blank after the comma
};
AddressColumns addressColumns(bool home) {
    return home ? AddressColumns{QStringLiteral("주소21"), QStringLiteral("주소22"), QStringLiteral(", ")}
                : AddressColumns{QStringLiteral("주소11"), QStringLiteral("주소12"), QStringLiteral(",")};
}

// A negated address must fail in both halves, hence And: with Or, a member whose first line holds
// the word would still be found through a detail line without it.
QString joinOf(const QString& mode) { return mode == kNot ? QStringLiteral(" And ") : QStringLiteral(" Or "); }

// Both halves compared equal to the word: an empty word, or 같음. trim()
// gives up the column's case-blind collation, so the detail line names it.
SqlCond addressEqual(int slot, bool home, const QString& mode, const QString& w) {
    const AddressColumns a = addressColumns(home);
    // "Same" is a marker and not SQL, so it is dropped here; " not " stays and goes before both
    // comparisons.
    const QString m = mode == kSame ? QString() : mode;
    return {connective(slot) + u'(' + m + u'(' + a.first + QStringLiteral(" = ?) ") + joinOf(mode) + m +
                QStringLiteral(" (trim(") + a.detail + QStringLiteral(") = ? COLLATE NOCASE)) "),
            {w, w}};
}

}  // namespace

QString connective(int slot) { return slot == 0 ? QStringLiteral(" where ") : QStringLiteral(" and "); }

QString column(const QString& name) {
    // Always quoted: a plain-looking name ("1", "ORDER") is a literal or a
    // keyword when it stands bare.
    return dao::quoteName(name);
}

SqlCond word(int slot, const QString& f, const QString& mode, const QString& w) {
    const QString p = connective(slot);
    if (mode == kSame) return {p + u'(' + f + QStringLiteral(" = ?) "), {w}};
    if (w.isEmpty()) return {p + mode + u'(' + f + QStringLiteral(" = ?) "), {w}};
    return finished({p + mode + QStringLiteral("(instr(") + f + QStringLiteral(", ?)<>0) "), {w}}, mode);
}

// With the ends 0 and 10, a field worth 3 matches and a field worth 0 does not, although 0 lies
// inside the range.
SqlCond numberRange(int slot, const QString& f, double from, double to) {
    const QString v = QStringLiteral("val(") + f + u')';
    return {connective(slot) + v + QStringLiteral(" >= ? and ") + v + QStringLiteral(" <= ? and ") + v +
                QStringLiteral(" <> 0 "),
            {from, to}};
}

SqlCond dateRange(int slot, const QString& f, const QString& from, const QString& to) {
    // SQL binds and tighter than or, so this reads as two whole ranges, the dotted ends first and
    // then the dashed ones, such as 2024.01.05 and 2024-01-05. The outer brackets keep the or from
    // splitting the conditions joined before and after it.
    return {connective(slot) + u'(' + f + QStringLiteral(" >= ? and ") + f + QStringLiteral(" <= ? or ") + f +
                QStringLiteral(" >= ? and ") + f + QStringLiteral(" <= ?) "),
            {from, to, dashed(from), dashed(to)}};
}

SqlCond addressWord(int slot, bool home, const QString& mode, const QString& w) {
    if (mode == kSame || w.isEmpty()) return addressEqual(slot, home, mode, w);
    const AddressColumns a = addressColumns(home);
    // finished() looks for the exact characters )<>0), so both tests must keep that spelling;
    // otherwise 시작 would go on finding the word at any position.
    return finished({connective(slot) + u'(' + mode + QStringLiteral("(instr(") + a.first + a.comma +
                         QStringLiteral("?)<>0) ") + joinOf(mode) + mode + QStringLiteral(" (instr(trim(") +
                         a.detail + u')' + a.comma + QStringLiteral("?)<>0)) "),
                     {w, w}},
                    mode);
}

SqlCond addressPattern(int slot, bool home, const QString& mode, const QString& w, bool fromStart) {
    if (mode == kSame || w.isEmpty()) return addressEqual(slot, home, mode, w);
    const AddressColumns a = addressColumns(home);
    // The word kim gives *kim*, or kim* with fromStart, and both halves are tested against that
    // pattern. The mode does not shape it here, unlike in memo().
    const QString pattern = (fromStart ? QString() : QStringLiteral("*")) + w + u'*';
    return {connective(slot) + u'(' + mode + QStringLiteral("(jet_like(") + a.first + QStringLiteral(", ?)) ") +
                joinOf(mode) + mode + QStringLiteral(" (jet_like(trim(") + a.detail + QStringLiteral("), ?))) "),
            {pattern, pattern}};
}

SqlCond fieldWord(int slot, int field, const QString& f, const QString& mode, const QString& w, bool pattern,
                  bool fromStart) {
    const bool group = (field == 3 || field == 6) &&
                       !AccountLists::on(AccountLists::Switch::AddressOwnColumn, gUserId, QString());
    if (!group) return word(slot, f, mode, w);
    return pattern ? addressPattern(slot, field == 6, mode, w, fromStart) : addressWord(slot, field == 6, mode, w);
}

SqlCond anyReference(int slot, const QString& w) {
    QStringList each;
    SqlCond c;
    for (int i = 1; i <= 10; ++i) {
        each << QStringLiteral("참고%1 = ?").arg(i);
        c.values << w;
    }
    // The brackets hold the ten alternatives together; without them a condition from a
    // neighbouring slot would bind to one alternative only.
    c.text = connective(slot) + u'(' + each.join(QStringLiteral(" or ")) + QStringLiteral(" )");
    return c;
}

SqlCond memo(int slot, const QString& f, const QString& mode, const QString& w) {
    const QString p = connective(slot);
    if (mode == kSame) return {p + u'(' + f + QStringLiteral(" = ?) "), {w}};
    if (w.isEmpty()) return {p + mode + u'(' + f + QStringLiteral(" = ?) "), {w}};
    const QString pattern = (mode == kStart ? QString() : QStringLiteral("*")) + w + u'*';
    // There is no instr( in this text, so byteSwitched() leaves it as it is.
    return {p + mode + QStringLiteral("(jet_like(") + f + QStringLiteral(", ?)) "), {pattern}};
}

SqlCond printPlace(int slot, const QString& place) {
    return {connective(slot) + QStringLiteral(" 배달장소 = ? "), {place}};
}

bool gfByteSearch() {
    // The account excepted here can still qualify through the list or the option level below.
    if (gOsBits == QLatin1String("64-bit") && gUserId != QLatin1String("solmaru")) return true;
    // The listed ids and those beginning "quoz" or "vekt".
    if (AccountLists::on(AccountLists::Switch::ByteSearch, gUserId, QString())) return true;
    return gOptLevel == 8;
}

// The result no longer contains instr(, so a second pass changes nothing.
QString byteSwitched(QString text) { return text.replace(QStringLiteral("instr("), QStringLiteral("instrb(")); }

}  // namespace FindConditions

namespace FindStack {

void saveAndClear() {
    // One level is kept: a second call overwrites the earlier copy. The copy has to come before
    // the clearing.
    gFindCondOld = gFindCond;
    gFindCond = {};
}

int freeSlot() {
    for (int i = 0; i < 10; ++i)
        if (gFindCond[i].text.isEmpty()) return i;
    return -1;
}

SqlCond stacked() {
    SqlCond all;
    for (const SqlCond& c : gFindCond) {
        // Slots fill from the front, so the first empty one ends the stack. Text and values are
        // appended together, which keeps the placeholders matched.
        if (c.text.isEmpty()) break;
        all.text += c.text;
        all.values += c.values;
    }
    return all;
}

void restore() { gFindCond = gFindCondOld; }

void noMatch() {
    ui::message(QStringLiteral("일치되는 데이타가 없습니다."), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
    restore();
}

void full() { ui::message(QStringLiteral("검색 조건은 10개까지만 가능합니다."), ui::Buttons::Ok, ui::Icon::None, gAppTitle); }

Outcome pushAndShow(Host& host, const std::function<SqlCond(int slot)>& build, bool byteSwitch,
                    const QString& procedure, bool reportListFailure) {
    const int slot = freeSlot();
    if (slot < 0) {
        full();
        return Outcome::Full;
    }
    // Stored before the query runs; when countAndShow() ends without a list, it puts the saved
    // stack back through restore().
    gFindCond[slot] = build(slot);
    return countAndShow(host, stacked(), byteSwitch, procedure, reportListFailure);
}

Outcome countAndShow(Host& host, const SqlCond& conditions, bool byteSwitch, const QString& procedure,
                     bool reportListFailure) {
    QString count = QStringLiteral("Select count(*) as su from 회원명부 ") + conditions.text;
    if (byteSwitch) count = FindConditions::byteSwitched(count);
    // Swapping the head of the count text gives the list text with the same conditions, so one set
    // of values serves both queries. The byte switch is already done by then, so the sort order
    // added below keeps its own instr( calls.
    QString list = count;
    list.replace(QStringLiteral("count(*) as su"), QStringLiteral("*"));
    list += host.listOrder();
    moveDeliveryCodeCalls(list);
    // The list counts its own members: one pass over the file, not a count
    // and then the list. The count runs only to tell why a list failed.
    const auto failed = [&](const std::exception& e) {
        ErrLog(QStringLiteral("Top"), procedure, e);
        restore();
        if (reportListFailure) ui::info(errInfoOf(e).description, gAppTitle);
        return Outcome::Failed;
    };
    dao::Recordset rs;
    try {
        rs = gDbMember.OpenRecordset(list, dao::RecordsetType::Dynaset, conditions.values);
    } catch (const std::exception& e) {
        try {
            // A count of 0 is reported as no match, and e is then not logged. A count of 5, say,
            // proves that members match, so the list itself failed and e goes to failed().
            if (gDbMember.Scalar(count, conditions.values).toLongLong() == 0) {
                noMatch();
                return Outcome::NoMatch;
            }
        } catch (const std::exception& countError) {
            ErrLog(QStringLiteral("Top"), procedure, countError);
            noMatch();
            return Outcome::NoMatch;
        }
        return failed(e);
    }
    if (rs.RecordCount() == 0) {
        noMatch();
        return Outcome::NoMatch;
    }
    try {
        // The list text is of use only with its values, so both are set together, before the host
        // is called.
        gSql = list;
        gSqlValues = conditions.values;
        host.showSearchList(std::move(rs));
    } catch (const std::exception& e) {
        return failed(e);
    }
    return Outcome::Shown;
}

}  // namespace FindStack
