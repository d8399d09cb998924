/*
 * Writes two workbooks about the selected members: a count of members per office number, and a
 * list of their addresses with delivery codes. Both jobs first default the delivery place and
 * build the selection, then read the work table into memory with selected() and look up postal
 * codes in the shared recordset gRsJbCode. The first job writes its results back to the work table
 * and the member file, and officeCounts() then counts from the work table, so that order has to
 * stay. The second only puts its codes on the sheet. Database work runs through step(), so a
 * failure there still leaves a workbook, with less in it.
 */
#include "transfer/reports/DeliveryTally.h"

#include "platform/sys/Sys.h"
#include "postal/AddressSearch.h"
#include "postal/DeliveryCode.h"
#include "postal/ZipDb.h"
#include "shared/Account.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/MemberState.h"
#include "shared/Workspace.h"
#include "transfer/reports/ReportCells.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVector>

namespace {

using Style = xl::CellStyle;
using Align = xl::CellStyle::Align;

Style look(Align align, bool border = false, bool bold = false) {
    Style s;
    s.align = align;
    s.border = border;
    s.bold = bold;
    return s;
}

// A member of the work table with the address it receives mail at.
struct Member {
    qint64 rowid = 0;      // in the work table
    qint64 memberRow = 0;  // in 회원명부: the number may be shared
    QString postal;  // as stored
    QString line1, line2;
    QString name, group, company;
    // With an empty line2 the joining blank is trimmed off again, so a one-line address has no
    // trailing space.
    QString address() const { return Gm::Trim(line1 + u' ' + line2); }
};

QString textOf(const dao::Recordset& rs, int column) {
    const QVariant v = rs.Value(column);
    return v.isNull() ? QString() : v.toString();
}

// A step whose failure only goes to the caption: the job goes on.
template <class F>
bool step(DeliveryTallyHost& host, const char* procedure, F&& body) {
    // Only exceptions derived from std::exception are caught; anything else passes through and
    // ends the job.
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        const ErrInfo err = errInfoOf(e);
        ErrLog(QStringLiteral("Top"), QString::fromUtf8(procedure), err);
        host.setCaption(err.description);
        return false;
    }
}

// Steps 2 and 3 of both jobs: the delivery place defaulted, the selection made.
void prepare(DeliveryTallyHost& host, const char* procedure) {
    step(host, procedure, [] {
        // Has to run before the selection is built and read: selected() takes any value but "0" as
        // the second address, so an empty 배달장소 would otherwise pick 우편번호2 and 주소21/22.
        gDbMember.Execute(QStringLiteral("update 회원명부 set 배달장소 = '0' where 배달장소 is null or 배달장소 = ''"));
    });
    step(host, procedure, [&] { host.buildPrintSelection(); });
}

// The selection in the work table's order. A table that cannot be read
// gives no members, so the walk never starts over.
QVector<Member> selected() {
    QVector<Member> out;
    // The numbers passed to rs.Value() below are positions in this select list, 0 for rowid up to
    // 11 for 회사명, so a column added in the middle shifts them. The name is joined on without
    // blanks, so gWorkTable has to bring its own on both sides.
    dao::Recordset rs = gDbWork.OpenRecordset(
        QStringLiteral("select rowid, member_row, 배달장소, 우편번호1, 우편번호2, 주소11, 주소12, 주소21, 주소22, 성명, "
                       "그룹, 회사명 from") +
            gWorkTable + QStringLiteral("order by rowid"),
        dao::RecordsetType::Snapshot);
    for (; !rs.isEOF(); rs.MoveNext()) {
        Member m;
        m.rowid = rs.Value(0).toLongLong();
        m.memberRow = rs.Value(1).toLongLong();
        // A 배달장소 of "0" takes columns 3, 5 and 6 (우편번호1, 주소11, 주소12); any other value takes 4, 7
        // and 8.
        const bool company = textOf(rs, 2) == u"0";
        m.postal = textOf(rs, company ? 3 : 4);
        m.line1 = textOf(rs, company ? 5 : 7);
        m.line2 = textOf(rs, company ? 6 : 8);
        m.name = textOf(rs, 9);
        m.group = textOf(rs, 10);
        m.company = textOf(rs, 11);
        out << m;
    }
    return out;
}

// Reads the row the recordset stands on, so for gRsJbCode it is called only after seekJbCode() has
// returned true.
QString field(const dao::Recordset& rs, const char* name) {
    const QVariant v = rs.Value(QString::fromUtf8(name));
    return v.isNull() ? QString() : v.toString();
}

// The delivery-code table's row of a postal code of exactly five characters
// once trimmed; false when there is none.
bool seekJbCode(const QString& postal) {
    const QString code = Gm::Trim(postal);
    if (code.size() != 5) return false;
    // The seek moves the shared gRsJbCode itself. Callers read the found row straight from it, so
    // no other seek may come in between.
    gRsJbCode.Seek(QStringLiteral("="), {code});
    return !gRsJbCode.NoMatch();
}

// Only the selected members lose their old text: the others keep what was typed for them.
void writeCodes(const QVector<Member>& members, const QVector<QString>& offices, const QVector<QString>& texts) {
    QJsonArray all;
    // The row ids travel as one JSON text, for example [3,8,15], which json_each unpacks, so a
    // single bound value serves a selection of any size.
    for (const Member& m : members) all.append(m.memberRow);
    // Both databases are changed under open transactions, and the two commits come only after the
    // last update. An exception on the way reaches neither commit, so the codes are not half
    // written.
    dao::Transaction memberFile(gDbMember);
    gDbMember.Execute(QStringLiteral("update 회원명부 set 참고12 = '' where rowid in (select value from json_each(?))"),
                      {QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact))});
    dao::Transaction work(gDbWork);
    for (int i = 0; i < members.size(); ++i) {
        // offices, texts and members run in parallel by index. A member without an office is
        // skipped here, but its 참고12 has already been emptied above, so no code from an earlier
        // run remains.
        if (offices[i].isEmpty()) continue;
        gDbWork.Execute(QStringLiteral("update") + gWorkTable + QStringLiteral("set 참고3 = ? where rowid = ?"),
                        {offices[i], members[i].rowid});
        gDbMember.Execute(QStringLiteral("update 회원명부 set 참고12 = ? where rowid = ?"),
                          {texts[i], members[i].memberRow});
    }
    work.commit();
    memberFile.commit();
}

struct Office {
    QString number;
    qint64 count = 0;
};

QVector<Office> officeCounts() {
    QVector<Office> out;
    // Only values of exactly three characters count. A null 참고3 has a null length and drops out,
    // so members without an office appear neither in the rows nor in the total.
    dao::Recordset rs = gDbWork.OpenRecordset(QStringLiteral("select 참고3, count(*) from") + gWorkTable +
                                                  QStringLiteral("where length(참고3) = 3 group by 1 order by 1"),
                                              dao::RecordsetType::Snapshot);
    for (; !rs.isEOF(); rs.MoveNext()) out << Office{textOf(rs, 0), rs.Value(1).toLongLong()};
    return out;
}

ReportOptions options(const char* procedure) {
    ReportOptions o;
    o.procedure = procedure;
    o.fileWord = true;
    o.note = QStringLiteral("엑셀 시트 생성중....");
    return o;
}

// Shows the list again however the walk ends.
struct ListHidden {
    ReportHost& host;
    explicit ListHidden(ReportHost& h) : host(h) { host.showListViews(false); }
    ~ListHidden() { host.showListViews(true); }
};

}  // namespace

void mnuJipK0_Click(DeliveryTallyHost& host) {
    const char* procedure = "mnuJipK0_Click";
    const QString path = runReport(host, options(procedure), [&](xl::XlWriter& book) {
        prepare(host, procedure);
        QVector<Office> offices;
        {
            // The list stays hidden only for this block; it is back before the sheet is filled.
            // offices is declared outside because the sheet needs it afterwards.
            ListHidden hidden(host);
            QVector<Member> members;
            step(host, procedure, [&] { members = selected(); });
            if (!members.isEmpty()) {
                QVector<QString> office(members.size()), text(members.size());
                // A member's own three characters in 참고3 are no office of this run.
                step(host, procedure,
                     [&] { gDbWork.Execute(QStringLiteral("update") + gWorkTable + QStringLiteral("set 참고3 = null")); });
                for (int i = 0; i < members.size(); ++i) {
                    // Each member has a step of its own, so one failing lookup is logged and the
                    // loop goes on with the next.
                    step(host, procedure, [&] {
                        const Member& m = members[i];
                        // Leaves both texts empty, which keeps members without a five-character
                        // postal code away from the lookup and out of the count.
                        if (Gm::Trim(m.postal).size() != 5) return;
                        if (seekJbCode(m.postal)) {
                            office[i] = Gm::Trim(field(gRsJbCode, "bdkuk_no"));
                            text[i] = DeliveryCode::text(gRsJbCode);
                        } else {
                            // No row for this postal code, so the address is used as well. The
                            // office is the part before the first bar: "123|45" gives "123".
                            text[i] = Api::GetJBCode3(m.postal, m.address());
                            office[i] = text[i].section(u'|', 0, 0);
                        }
                    });
                }
                step(host, procedure, [&] { writeCodes(members, office, text); });
            }
            step(host, procedure, [&] { offices = officeCounts(); });
        }

        const Style centred = look(Align::Center, true);
        const Style bold = look(Align::Center, true, true);
        book.text(1, 1, QStringLiteral("우편요금 감액우편물 접수목록표"), look(Align::Center));
        book.merge(1, 1, 1, 3);
        book.text(3, 1, QStringLiteral("작성일 : ") + sys::today().toString(QStringLiteral("yyyy-MM-dd")),
                  look(Align::Left));
        book.text(4, 1, QStringLiteral("일련번호"), bold);
        book.text(4, 2, QStringLiteral("집배코드"), bold);
        book.text(4, 3, QStringLiteral("우편물수(통)"), bold);
        // Row 4 holds the headings and each office moves on by one before writing. Two offices
        // with 12 and 30 members fill rows 5 and 6, and the total of 42 goes to row 7; with no
        // offices the total line is row 5.
        int row = 4;
        qint64 total = 0;
        for (int n = 0; n < offices.size(); ++n) {
            ++row;
            book.number(row, 1, n + 1, centred);
            book.text(row, 2, offices[n].number, centred);
            book.text(row, 3, ReportCells::amount(offices[n].count), centred);
            total += offices[n].count;
        }
        ++row;
        book.text(row, 1, QStringLiteral("총계 :"), bold);
        book.blank(row, 2, bold);
        const QString sum = ReportCells::amount(total);
        // An amount that comes out as empty text still gets its bordered cell, so the table's
        // frame has no gap.
        if (sum.isEmpty()) book.blank(row, 3, centred);
        else book.text(row, 3, sum, centred);
        book.columns(1, 1, 10);
        book.columns(2, 2, 15);
        book.columns(3, 3, 11);
    });
    // An empty path means there is no workbook, and the list is then not read again.
    if (!path.isEmpty()) host.RefreshJuso();
}

void mnuJipK01_Click(DeliveryTallyHost& host) {
    const char* procedure = "mnuJipK01_Click";
    const QString path = runReport(host, options(procedure), [&](xl::XlWriter& book) {
        prepare(host, procedure);
        const bool seven = gUserId == u"rqoz58" || gUserId == u"hoewon2";
        const bool extra = seven || gUserId == u"greenvalleypost";
        // The bordered table ends at this column. A user with extra but not seven still gets the
        // name and company in columns 6 and 7, outside the border.
        const int lastColumn = seven ? 7 : 5;
        const Style cell = look(Align::Left, true);
        const Style heading = look(Align::Left, true, true);
        const Style boldOnly = look(Align::General, false, true);
        const auto put = [&](int row, int col, const QString& value, bool head) {
            const Style& s = col <= lastColumn ? (head ? heading : cell) : (head ? boldOnly : Style{});
            // Beyond the border an empty value writes no cell at all; inside it a blank one is
            // written to carry the border.
            if (value.isEmpty() && s.isPlain()) return;
            if (value.isEmpty()) book.blank(row, col, s);
            else book.text(row, col, value, s);
        };
        const QString gHeading = gUserId == u"rqoz58" ? QStringLiteral("그룹") : QStringLiteral("회사/부서");
        const QStringList headings = {QStringLiteral("구분자"), QStringLiteral("우편번호"), QStringLiteral("주소"),
                                      QStringLiteral("상세주소"), QStringLiteral("집배코드"),
                                      extra ? QStringLiteral("성명") : QString(), extra ? gHeading : QString()};
        for (int c = 0; c < headings.size(); ++c) put(1, c + 1, headings[c], true);

        QVector<Member> members;
        step(host, procedure, [&] { members = selected(); });
        int row = 1;
        for (const Member& m : members) {
            QString code;
            step(host, procedure, [&] {
                // Without a matching row the code stays empty, but the member still gets its line,
                // so the sheet has one row per member below the heading.
                if (!seekJbCode(m.postal)) return;
                // The four trimmed parts are joined without a separator: "1", "234", "05" and "06"
                // give "12340506".
                code = Gm::Trim(field(gRsJbCode, "jjkuk_no")) + Gm::Trim(field(gRsJbCode, "bdkuk_no")) +
                       Gm::Trim(field(gRsJbCode, "jbTeam_no")) + Gm::Trim(field(gRsJbCode, "jbKu_no"));
            });
            ++row;
            const QString g = gUserId == u"rqoz58" ? m.group : m.company;
            // The order has to match headings above, since both are placed by index. The first
            // column is left empty on every row.
            const QStringList values = {QString(), m.postal, m.line1, m.line2, code,
                                        extra ? m.name : QString(), extra ? g : QString()};
            for (int c = 0; c < values.size(); ++c) put(row, c + 1, values[c], false);
        }
        const double widths[] = {7, 7, 30, 30};
        for (int c = 0; c < 4; ++c) book.columns(c + 1, c + 1, widths[c]);
        // The width of 15 goes to the delivery code when the table has five columns, and to the
        // group or company when it has seven.
        book.columns(lastColumn, lastColumn, 15);
    });
    if (!path.isEmpty()) host.RefreshJuso();
}
