#include "shared/ReportWorkbook.h"

#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "platform/xl/SheetReader.h"
#include "shared/frmMsg.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A list of five rows and a record of what the frame asked of the screen.
class Host : public ReportHost {
public:
    // Fills the list with 0 to 4 and leaves it on position 3, which is neither end, so a report
    // that fails to put the list back is noticed.
    Host() {
        db = dao::Database::Create(home.file(QStringLiteral("list.mdb")));
        db.Execute(QStringLiteral("CREATE TABLE t (x)"));
        for (int i = 0; i < 5; ++i) db.Execute(QStringLiteral("INSERT INTO t VALUES (?)"), {i});
        list = db.OpenRecordset(QStringLiteral("SELECT * FROM t"));
        list.setAbsolutePosition(3);
        // The opener captures this, so the destructor has to clear it; otherwise sys would keep a
        // callback into a destroyed Host.
        sys::setUrlOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return handlerPresent;
        });
    }
    ~Host() override { sys::setUrlOpener({}); }
    dao::Recordset& listRecordset() override { return list; }
    void setBusy(bool on) override { calls << (on ? QStringLiteral("busy") : QStringLiteral("idle")); }
    void showListViews(bool shown) override { calls << (shown ? QStringLiteral("shown") : QStringLiteral("hidden")); }
    QString workYear() const override { return QStringLiteral("2024"); }
    QString fieldCaption(int) const override { return {}; }
    void setPrintTag(const QString& tag) override { printTag = tag; }
    // The log is stored in code page 949 and named after the fixed clock's day.
    QString log() const { return Cp949::decode(home.read(QStringLiteral("Log/20261220.log"))); }

    // Members are destroyed in reverse order, so the recordset goes before its database and both
    // go before the home folder that holds the file. Keep home first.
    TempHome home;
    ScriptedUi boxes;
    FixedClock clock{QDateTime(QDate(2026, 12, 20), QTime(13, 16, 48))};
    dao::Database db;
    dao::Recordset list;
    QStringList calls;
    QStringList opened;
    QString printTag;
    bool handlerPresent = true;
};

TEST(ReportWorkbook, WritesTheWorkbookPutsTheListBackAndOpensIt) {
    Host host;
    ReportOptions o;
    o.procedure = "test";
    o.walksList = true;
    o.hidesList = true;
    o.note = QStringLiteral("엑셀 시트 생성중....");
    bool noteShown = false;
    const QString path = runReport(host, o, [&](xl::XlWriter& book) {
        // Sampled inside the callback, because the note window is up only while the report is
        // being written.
        noteShown = frmMsg::loaded() != nullptr;
        // Positions count from 0 and sheet rows from 1, so the value 4 at position 4 lands in row
        // 5, which is read back below.
        for (host.list.MoveFirst(); !host.list.isEOF(); host.list.MoveNext())
            book.text(host.list.AbsolutePosition() + 1, 1, host.list.Value(0).toString());
    });
    EXPECT_EQ(path, host.home.file(QStringLiteral("Excel/20261220131648.xlsx")));
    EXPECT_TRUE(noteShown);
    EXPECT_EQ(frmMsg::loaded(), nullptr);
    // The order matters: the list comes back before the busy state ends.
    EXPECT_EQ(host.calls, (QStringList{"busy", "hidden", "shown", "idle"}));
    EXPECT_EQ(host.list.AbsolutePosition(), 3);
    EXPECT_EQ(host.printTag, QStringLiteral("3"));
    EXPECT_EQ(host.opened, QStringList{path});
    EXPECT_EQ(xl::SheetReader::openFirstSheet(path).text(5, 1), QStringLiteral("4"));
    EXPECT_TRUE(host.boxes.shown.empty());

    // A second report in the same second gets its own file.
    const QString second = runReport(host, o, [](xl::XlWriter& book) { book.text(1, 1, QStringLiteral("둘")); });
    // The clock has not moved, so the time stamp is the same and the suffix _2 keeps the names
    // apart. The first workbook is read again to show that it was not overwritten.
    EXPECT_EQ(second, host.home.file(QStringLiteral("Excel/20261220131648_2.xlsx")));
    EXPECT_EQ(xl::SheetReader::openFirstSheet(path).text(5, 1), QStringLiteral("4"));
}

TEST(ReportWorkbook, AFileThatCannotBeWrittenNamesItselfInTheReportsWord) {
    for (bool fileWord : {false, true}) {
        Host host;
        ReportOptions o;
        o.procedure = "mnuJipK1_Click";
        o.fileWord = fileWord;
        o.walksList = true;
        QString path;
        // The callback succeeds and the failure comes when the book is saved: a folder now sits at
        // the book's path. runReport then returns an empty path, shows one box and still restores
        // the list, which the callback had moved to the first row.
        EXPECT_TRUE(runReport(host, o, [&](xl::XlWriter& book) {
                        path = book.path();
                        host.list.MoveFirst();
                        QDir().mkpath(path);  // something holds the name
                    }).isEmpty());
        const QString word = fileWord ? QStringLiteral("파일") : QStringLiteral("화일");
        ASSERT_EQ(host.boxes.shown.size(), 1u);
        EXPECT_EQ(host.boxes.shown[0].text, QDir::toNativeSeparators(path) + word + QStringLiteral("이 이미 열려 있습니다\r\n") +
                                                word + QStringLiteral("을 닫고 다시 실행하여 주십시요"));
        EXPECT_EQ(host.calls.last(), QStringLiteral("idle"));
        EXPECT_EQ(host.list.AbsolutePosition(), 3);
        EXPECT_TRUE(host.opened.isEmpty());
        EXPECT_TRUE(host.log().contains(QStringLiteral("Top\tmnuJipK1_Click\t70\t")));
    }
}

TEST(ReportWorkbook, OtherErrorsShowTheirDescription) {
    Host host;
    ReportOptions o;
    o.procedure = "xCmdAll_Click";
    o.hidesList = true;
    // An AppError thrown by the callback stops inside runReport. Its description becomes the
    // message, the views are shown again and no workbook is left behind.
    runReport(host, o, [](xl::XlWriter&) { throw AppError(3078, QStringLiteral("입력 테이블이 없습니다")); });
    ASSERT_EQ(host.boxes.shown.size(), 1u);
    EXPECT_EQ(host.boxes.shown[0].text, QStringLiteral("입력 테이블이 없습니다"));
    EXPECT_EQ(host.boxes.shown[0].icon, ui::Icon::Information);
    EXPECT_EQ(host.calls, (QStringList{"busy", "hidden", "shown", "idle"}));
    EXPECT_TRUE(QDir(host.home.file(QStringLiteral("Excel"))).entryList(QDir::Files).isEmpty());
}

TEST(ReportWorkbook, WithoutAHandlerTheFileStaysAndTheUserIsToldWhere) {
    Host host;
    host.handlerPresent = false;
    ReportOptions o;
    o.procedure = "xCmdKaeNae_Click";
    const QString path = runReport(host, o, [](xl::XlWriter& book) {
        book.text(1, 1, QStringLiteral("x"));
        // An xlsx cell holds at most 32767 characters, so 40000 are refused. Only that cell is
        // lost: it is logged with its row and column, and the file is still saved.
        book.text(2, 1, QString(40000, u'가'));  // refused, logged, the rest goes on
    });
    ASSERT_EQ(host.boxes.shown.size(), 1u);
    EXPECT_EQ(host.boxes.shown[0].text, QStringLiteral("엑셀을 설치하신 후 보실 수 있습니다.\n엑셀파일을 만들었습니다: ") +
                                            QDir::toNativeSeparators(path));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(host.log().contains(QStringLiteral("Top\txCmdKaeNae_Click\t3000\tcell (2, 1)")));
}

}  // namespace
