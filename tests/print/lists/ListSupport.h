/*
 * Builds a member table in a scratch database and runs one list renderer at a time against
 * recording surfaces, so a test can ask what was drawn where. A test first fills the table with
 * members() or fullMembers(), then calls draw1() for a page, then reads texts and rules back in
 * millimetres. ListHost hands out the recordset and the selection, while gRsWork and gItemsPerPage
 * carry state as globals until the destructor resets them. The reading helpers look at screen
 * alone; a test of printed output goes through paper itself.
 */
#pragma once
// A member list of n members in a scratch file, selected in list order, and
// the primitives drawing on a recording surface for the list renderers.
#include "MemberFixture.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "platform/dao/Dao.h"
#include "platform/printing/RecordingSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/Renderers.h"
#include "shared/MemberState.h"

#include <QStringList>
#include <QVariantMap>
#include <cmath>

// The order matters: the table is created from this list, and members() inserts by position
// without naming columns.
inline const QStringList kListColumns = {"일자",   "성명",   "직책",    "전화1",    "전화2",   "전화3",
                                         "전화4",  "전화5",  "주소11",  "주소12",   "주소21",  "주소22",
                                         "우편번호1", "우편번호2", "회사명", "그룹",   "홈페이지", "비고1",
                                         "비고2",  "이메일"};

// The grid's selection over a real member list.
struct ListHost : CountHost {
    // Not owned. While it is null, listRecordset() falls back to the base's none and the position
    // is -1.
    dao::Recordset* list = nullptr;
    QVector<dao::Bookmark> selected;
    long selectedCount() const override { return selected.size(); }
    QVector<dao::Bookmark> selection() const override { return selected; }
    void setSelection(const QVector<dao::Bookmark>& rows) override { selected = rows; }
    dao::Recordset& listRecordset() override { return list ? *list : none; }
    int listPosition() const override { return list ? list->AbsolutePosition() : -1; }
};

class ListFixture {
public:
    ListFixture() {
        db = dao::Database::Create(home.file("members.mdb"));
        QStringList defs;
        for (const QString& c : kListColumns) defs << dao::quoteName(c) + QStringLiteral(" TEXT");
        db.Execute(QStringLiteral("CREATE TABLE 회원명부 (%1)").arg(defs.join(u',')));
        // The blanks around and inside each caption let tests see them stripped: caption 13 goes
        // in with three blanks and is expected as 칸13.
        for (int k = 0; k < 34; ++k) host.captions << QStringLiteral(" 칸 %1 ").arg(k);
        // host and gRsWork both hold the address of the member list, so reopening it later by
        // assignment leaves them valid.
        host.list = &list;
        gRsWork = &list;
        draw.PicWorker = &screen;
        draw.Printer = &paper;
        page.host = &host;
        page.LineUnit = 4;
        page.cboFontSize = {"12", "10", "", "", ""};
    }
    ~ListFixture() {
        // draw1 sets the page size by hand; the next test pages its own.
        gItemsPerPage = 0;
        gRsWork = nullptr;
        list.Close();
        db.Close();
    }
    // n members "m1".."mn" (each column "<column><i>" unless set), all selected.
    void members(int n, const QVariantMap& set = {}) {
        // Rows are added to those already there, so a second call selects the older ones too.
        db.BeginTrans();
        QStringList marks;
        for (int c = 0; c < kListColumns.size(); ++c) marks << QStringLiteral("?");
        for (int i = 1; i <= n; ++i) {
            QVariantList values;
            // A value in set goes to all n rows; otherwise member 3 gets m3 as 성명 and 직책3 as 직책.
            for (const QString& c : kListColumns)
                values << (set.contains(c) ? set.value(c) : QVariant(c == u"성명" ? QStringLiteral("m%1").arg(i) : c + QString::number(i)));
            db.Execute(QStringLiteral("INSERT INTO 회원명부 VALUES (%1)").arg(marks.join(u',')), values);
        }
        db.CommitTrans();
        list = db.OpenRecordset(QStringLiteral("Select * from 회원명부"), dao::RecordsetType::Dynaset);
        host.selected.clear();
        for (int i = 0; i < list.RecordCount(); ++i) host.selected << list.BookmarkAt(i);
    }
    // n members in the program's own member table (43 columns), each column
    // "" unless set, 성명 "m<i>"; all selected.
    void fullMembers(int n, const QVariantMap& set = {}) {
        // The full table replaces the simple one under the same name, and the list is closed
        // before its table is dropped.
        list.Close();
        db.Execute(QStringLiteral("DROP TABLE 회원명부"));
        fixture::createMemberTables(db);
        db.BeginTrans();
        for (int i = 1; i <= n; ++i) {
            QVariantMap row = set;
            if (!row.contains(QStringLiteral("성명"))) row.insert(QStringLiteral("성명"), QStringLiteral("m%1").arg(i));
            // Member i gets the number 1000000 + i, by which the badge tests choose who has a
            // photo.
            fixture::addMember(db, 1000000 + i, row);
        }
        db.CommitTrans();
        list = db.OpenRecordset(QStringLiteral("Select * from 회원명부"), dao::RecordsetType::Dynaset);
        host.selected.clear();
        for (int i = 0; i < list.RecordCount(); ++i) host.selected << list.BookmarkAt(i);
    }
    // Draws page pageNo, counted from 1: with 18 a page, page 3 of the table book starts at member
    // 37. Earlier calls on screen are cleared, those on paper are not.
    void draw1(void (*render)(RenderContext&), long pageNo, short perPage) {
        gItemsPerPage = perPage;
        page.CurPage = pageNo;
        screen.calls.clear();
        RenderContext c{draw, page, nullptr};
        render(c);
    }

    struct Text {
        double y, x;
        QString text;
    };
    struct Rule {
        double y, x1, x2;
        int width;
    };
    // Rounded to hundredths, so 4890 twips give 86.24 mm and 1701 give 30.
    static double mm(double twips) { return std::round(twips / 56.7 * 100) / 100; }
    std::vector<Text> texts() const {
        std::vector<Text> out;
        for (const auto& c : screen.only(printing::RecordedCall::Text)) out.push_back({mm(c.at.top()), mm(c.at.left()), c.text});
        return out;
    }
    std::vector<Rule> rules() const {
        std::vector<Rule> out;
        for (const auto& c : screen.only(printing::RecordedCall::Line))
            out.push_back({mm(c.at.top()), mm(c.at.left()), mm(c.at.right()), c.state.lineWidth});
        return out;
    }
    // The y of every text at x.
    std::vector<double> rowsAt(double x) const {
        std::vector<double> out;
        for (const Text& t : texts())
            if (std::abs(t.x - x) < 0.01) out.push_back(t.y);
        return out;
    }
    QString textAt(double y, double x) const {
        // The first text drawn at the place wins. The fallback word tells a place without a text
        // from one where an empty text was drawn.
        for (const Text& t : texts())
            if (std::abs(t.x - x) < 0.01 && std::abs(t.y - y) < 0.01) return t.text;
        return QStringLiteral("<none>");
    }
    std::vector<double> ruleRows() const {
        std::vector<double> out;
        for (const Rule& r : rules()) out.push_back(r.y);
        return out;
    }

    // Declared first because the database file lies in it: members die in reverse order, so the
    // folder outlives db and list.
    TempHome home;
    dao::Database db;
    dao::Recordset list;
    ListHost host;
    printing::RecordingSurface screen{100000};
    printing::RecordingSurface paper{16838};
    DrawPrimitives draw;
    PageModel page;
};
