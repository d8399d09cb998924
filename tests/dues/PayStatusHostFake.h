/*
 * Answers the searches from public fields and notes screen actions in one ordered list of calls. A
 * test sets the fields, runs a search and then reads fields and calls back. Simple settings
 * overwrite their field, while actions whose order matters are added to the calls.
 */
#pragma once
// A main screen for the payment status searches: a member database with its
// list, and a record of what the searches asked of the screen.
#include "DuesFixture.h"
#include "dues/PayStatusHost.h"

#include <QStringList>

namespace duesfx {

class FakeHost : public PayStatusHost {
public:
    explicit FakeHost(const QString& path) : db(make(path)) {
        list = db.OpenRecordset(u("Select * from 회원명부 order by 성명"));
    }

    // Keep this before the list, which is opened from it: members are destroyed in reverse order,
    // so the recordset goes first.
    dao::Database db;
    dao::Recordset list;
    QVector<DuesSearch::Sql> conditions = QVector<DuesSearch::Sql>(10);
    QString sort = u("order by 성명 desc");
    QString year = u("2024");
    // A value no search is expected to set, so a tag set to empty can be told from one never
    // touched.
    QString tag = u("unset");
    QString dateMark = u("날짜로검색");
    QStringList calls;
    bool busy = false;
    QVector<bool> busyWhileHidden;
    QString printTag;

    dao::Database& memberDb() override { return db; }
    QVector<DuesSearch::Sql> listConditions() const override { return conditions; }
    QString listOrder() const override { return sort; }
    QString workYear() const override { return year; }
    QString findAllTag() const override { return tag; }
    void setFindAllTag(const QString& t) override { tag = t; }
    void setCurrentSql(const DuesSearch::Sql& s) override { calls << u("sql:") + s.text; }
    dao::Recordset& listRecordset() override { return list; }
    void setListRecordset(dao::Recordset rs) override {
        // The new list has to be in place first, because the entry names the member on its current
        // row.
        list = std::move(rs);
        calls << u("list:") + list.Value(u("성명")).toString();
    }
    void clearDateSearchMark() override { dateMark.clear(); }
    void selectAllForPrinting() override { calls << u("selectAll"); }
    void refreshGrid() override { calls << u("refresh"); }
    void setBusy(bool on) override { busy = on; }
    QString fieldCaption(int n) const override { return u("항목%1").arg(n); }
    void setPrintTag(const QString& t) override { printTag = t; }
    void showListViews(bool shown) override {
        // Notes the busy flag at hiding and at showing, so a test can see that both happened while
        // busy.
        busyWhileHidden << busy;
        calls << (shown ? u("shown") : u("hidden"));
    }
};

}  // namespace duesfx
