/*
 * Drives the ledger menu item from the file dialog through to the member database. Each test
 * writes workbooks into a folder, hands the list's path over through the file dialog hook, then
 * checks the message shown and the rows stored. One run merges a member and a payment; the other
 * meets a list that cannot be opened.
 */
#include "LoadedScreen.h"

#include "XlsxFixture.h"
#include "platform/ui/FileDialog.h"

#include <QAction>

TEST_F(LoadedScreen, TheLedgerMenuLoadsTheListAndTheMonths) {
    members(1);
    load();
    QDir().mkpath(home.file(QStringLiteral("in")));
    {
        XlsxFixture list(home.file(QStringLiteral("in/목록.xls")));
        // The number in this row is also the start of the ledger's file name, which ties the two
        // workbooks together.
        list.text(3, 3, QStringLiteral("555555")).text(3, 4, QStringLiteral("새회원"));
    }
    {
        XlsxFixture ledger(home.file(QStringLiteral("in/555555원장.xls")));
        ledger.text(2, 1, QStringLiteral("2018.03")).text(2, 5, QStringLiteral("12,000")).text(2, 7, QStringLiteral("2018.03.25"));
    }
    ui::FileDialogRequest asked;
    ui::setFileDialogHook([&](const ui::FileDialogRequest& r) -> std::optional<QString> {
        asked = r;
        return home.file(QStringLiteral("in/목록"));  // ".xls" is appended
    });
    top->mnuCheongSol->trigger();
    ui::setFileDialogHook({});
    EXPECT_EQ(asked.title, QStringLiteral("화일 열기"));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("결합이 완료되었습니다.\r\n회원 1명, 금액 1건")});
    dao::Database db = openDefaultFile();
    // The number from the list is kept in 참고14, while codeman is newly given: 1000000 is taken by
    // the seeded member, so this one gets 1000001.
    const qint64 added = db.Scalar(QStringLiteral("SELECT codeman FROM 회원명부 WHERE 참고14 = '555555'")).toLongLong();
    EXPECT_EQ(added, 1000001);
    // Months are stored from zero, so "2018.03" is found under 월 = 2, and "12,000" is stored as
    // the number 12000.
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT 금액 FROM 금액 WHERE 회원번호 = ? AND 년도 = 2018 AND 월 = 2"), {added}).toInt(), 12000);
}

TEST_F(LoadedScreen, AListHeldByAnotherProgramIsTheOpenFileMessageAndNoLedgerIsRead) {
    members(1);
    load();
    // Creates a directory under the list's name, which makes opening it as a file fail.
    QDir().mkpath(home.file(QStringLiteral("in/목록.xls")));  // there, but it cannot be opened
    {
        XlsxFixture ledger(home.file(QStringLiteral("in/000001원장.xls")));
        // A readable ledger lies beside the list, so the zero count below shows it was passed
        // over.
        ledger.text(2, 1, QStringLiteral("2018.03")).text(2, 5, QStringLiteral("12,000"));
    }
    ui::setFileDialogHook([&](const ui::FileDialogRequest&) -> std::optional<QString> {
        return home.file(QStringLiteral("in/목록.xls"));
    });
    top->mnuCheongSol->trigger();
    ui::setFileDialogHook({});
    EXPECT_EQ(ui.texts(), QStringList{QDir::toNativeSeparators(home.file(QStringLiteral("in/목록.xls"))) +
                                      QStringLiteral("화일이 이미 열려 있습니다\r\n화일을 닫고 다시 실행하여 주십시요")});
    // The busy flag has to be lowered on the failure path too.
    EXPECT_FALSE(gBusy);
    dao::Database db = openDefaultFile();
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM 금액")).toInt(), 0);
}
