#pragma once
// A main screen for the report workbooks: a member file as gDbMember with
// gRsAmount open on it, the list over it, and what the reports asked of the
// screen. Workbooks "opened" are caught and read back.
#include "MemberFixture.h"
#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "platform/xl/SheetReader.h"
#include "shared/MemberState.h"
#include "shared/ReportWorkbook.h"

#include <QUrl>
#include <optional>

namespace reportfx {

inline QString u(const char* s) { return QString::fromUtf8(s); }

class FakeHost : public virtual ReportHost {
public:
    FakeHost() {
        fixture::openMemberFolder(home.file(QString()));
        sys::setUrlOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return handlerPresent;
        });
    }
    ~FakeHost() override {
        sys::setUrlOpener({});
        list.Close();
        gRsAmount.Close();
        gDbMember.Close();
    }
    // The list as the main screen opens it, and the dues record set beside it.
    void openList(const QString& sql = u("SELECT * FROM 회원명부 ORDER BY codeman")) {
        list = gDbMember.OpenRecordset(sql);
        gRsAmount = gDbMember.OpenRecordset(u("금액"), dao::RecordsetType::Table);
        gRsAmount.setIndex(u("PrimaryKey"));
    }
    // The last workbook opened, read back.
    xl::SheetReader lastBook() const { return xl::SheetReader::openFirstSheet(opened.last()); }
    QString log() const {
        return Cp949::decode(home.read(u("Log/") + sys::today().toString(u("yyyyMMdd")) + u(".log")));
    }

    dao::Recordset& listRecordset() override { return list; }
    void setBusy(bool on) override {
        busy = on;
        calls << (on ? u("busy") : u("idle"));
    }
    void showListViews(bool shown) override { calls << (shown ? u("shown") : u("hidden")); }
    QString workYear() const override { return year; }
    QString fieldCaption(int n) const override { return u("항목%1").arg(n); }
    void setPrintTag(const QString& tag) override { printTag = tag; }

    TempHome home;
    ScriptedUi boxes;
    dao::Recordset list;
    QString year = u("2024");
    QString printTag;
    bool busy = false;
    bool handlerPresent = true;
    QStringList calls;
    QStringList opened;
};

}  // namespace reportfx
