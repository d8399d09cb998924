#include "members/frmTop.h"

#include "RecordScreen.h"
#include "print/engine/PrintHost.h"
#include "print/engine/PrintSelection.h"
#include "print/engine/frmPrint.h"
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "shared/SettingsFile.h"
#include "shared/Workspace.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct PrintScreen : fixture::RecordScreen {
    QStringList dialogs;
    dao::Recordset all;
    PrintScreen() {
        gUserId = QStringLiteral("tester");
        gDbPath = QDir(gAppPath).filePath(QStringLiteral("데이타")) + QDir::separator();
        Gm::setWorkTableNames(gUserId);
        ui::setModalHook([this](QDialog& d) {
            dialogs << d.windowTitle();
            return 0;
        });
    }
    ~PrintScreen() {
        ui::setModalHook({});
        selectionYieldHook = {};
        all.Close();
        gRsSelect.Close();
        gDbWork.Close();
    }
    // The list of the members added so far, with the workspace made for it.
    void list() {
        open();
        all = gDbMember.OpenRecordset(QStringLiteral("Select * from [회원명부]"), dao::RecordsetType::Dynaset);
        Gm::gsTableDefX_Select(all);
    }
    void select(std::initializer_list<int> positions) {
        QVector<dao::Bookmark> marks;
        for (int p : positions) marks << top->Data1->Recordset.BookmarkAt(p);
        top->DBGrid1->SelBookmarks = marks;
    }
    QList<qint64> copied() {
        QList<qint64> out;
        dao::Recordset rs = gDbWork.OpenRecordset(
            QStringLiteral("SELECT codeman FROM%1ORDER BY codeman").arg(gWorkTable), dao::RecordsetType::Snapshot);
        for (; !rs.isEOF(); rs.MoveNext()) out << rs.Fields(0).Value().toLongLong();
        return out;
    }
};

}  // namespace

TEST(frmTopPrint, TheHostCountsTheGridsSelectedRows) {
    fixture::RecordScreen s;
    for (int i = 0; i < 4; ++i) s.add(1000000 + i);
    s.showGrid();
    PrintHost& host = s.top->printHost();
    s.clickRow(0, Qt::NoModifier);
    s.clickRow(2, Qt::ControlModifier);
    s.clickRow(3, Qt::ControlModifier);
    EXPECT_EQ(host.selectedCount(), s.top->DBGrid1->SelBookmarks.size());
    EXPECT_EQ(host.selectedCount(), 3);
}

TEST(frmTopPrint, ThePrintMarkDecidesWhoIsCopiedUnlessAllAreChosen) {
    PrintScreen s;
    const QString longAddress(100, u'가');
    s.add(1000000, {{"입력일시", "0"}, {"주소11", longAddress}});
    s.add(1000001, {{"입력일시", "1"}});
    s.add(1000002, {{"입력일시", QVariant()}});
    s.add(1000003, {{"입력일시", ""}});
    s.add(1000004, {{"입력일시", "0"}});
    s.list();
    s.select({3, 2, 1, 0});
    s.top->xCmdPrint->click();
    EXPECT_EQ(s.copied(), (QList<qint64>{1000000, 1000003}));
    EXPECT_EQ(gDbWork.Scalar(QStringLiteral("SELECT 주소11 FROM%1WHERE codeman = 1000000").arg(gWorkTable)).toString(),
              longAddress);
    EXPECT_EQ(s.dialogs, QStringList{"인쇄 종류 선택"});
    // The list stands on the last member of the selection order.
    EXPECT_EQ(s.top->Data1->AbsolutePosition(), 0);
    EXPECT_EQ(s.top->xCmdPrint->property("Tag").toString(), QStringLiteral("0"));
    EXPECT_FALSE(gBusy);
    EXPECT_EQ(gRsWork, &s.top->Data1->Recordset);
    // The sid marks: the selected rows carry the account id.
    EXPECT_EQ(gDbWork.Scalar(QStringLiteral("SELECT count(*) FROM%1WHERE sid = 'tester'").arg(gWorkIdxTable)).toInt(), 4);
    EXPECT_EQ(gDbWork.Scalar(QStringLiteral("SELECT count(*) FROM%1").arg(gWorkIdxTable)).toInt(), 5);

    s.top->mnuSelectAllPrint->setChecked(true);
    s.select({1, 4});
    s.top->xCmdPrint->click();
    EXPECT_EQ(s.copied(), (QList<qint64>{1000001, 1000004}));  // only the second selection
    const QStringList trace = SettingsFile::readLines(QDir(gAppPath).filePath(QStringLiteral("query.txt")));
    ASSERT_EQ(trace.size(), 2);
    EXPECT_TRUE(trace[0].startsWith(QStringLiteral("a.일자,a.성명")));
    EXPECT_TRUE(trace[1].endsWith(QStringLiteral("a.입력일시 <> '1'")));
}

TEST(frmTopPrint, NothingSelectedOrEverybodyExcluded) {
    PrintScreen s;
    s.add(1000000, {{"입력일시", "1"}});
    s.add(1000001);
    s.list();
    s.select({});
    s.top->xCmdPrint->click();
    EXPECT_EQ(s.ui.texts(), (QStringList{"자료가 없습니다", "데이타를 입력하신 후 출력이 가능합니다"}));
    EXPECT_TRUE(s.dialogs.isEmpty());
    s.ui.shown.clear();
    s.select({0});
    s.top->xCmdPrint->click();
    EXPECT_EQ(s.ui.texts(), QStringList{"자료가 없습니다"});
    EXPECT_EQ(s.dialogs, QStringList{"인쇄 종류 선택"});
}

TEST(frmTopPrint, ASortOnTheDeliveryCodeStillCopies) {
    PrintScreen s;
    for (int i = 0; i < 3; ++i) s.add(1000000 + i, {{"참고12", QStringLiteral("10%1|x").arg(3 - i)}});
    s.list();
    s.top->sSort = QStringLiteral("order by 회원명부.val(left(참고12,3))");
    s.select({0, 2});
    s.top->xCmdPrint->click();
    EXPECT_EQ(s.copied(), (QList<qint64>{1000000, 1000002}));
}

TEST(frmTopPrint, TheWalkYieldsEveryHundredRowsAndTheSenderStoreIsCopied) {
    PrintScreen s;
    {
        dao::Transaction t(gDbMember);
        for (int i = 0; i < 250; ++i) s.add(1000000 + i);
        t.commit();
    }
    s.list();
    QVector<dao::Bookmark> marks;
    for (int i = 0; i < 250; ++i) marks << s.top->Data1->Recordset.BookmarkAt(i);
    s.top->DBGrid1->SelBookmarks = marks;
    QList<int> yields;
    selectionYieldHook = [&](int k) { yields << k; };
    s.home.write(QStringLiteral("Send60.mdb"), "sender store");
    s.home.write(QStringLiteral("보내는사람/keep.txt"), "");
    s.top->xCmdPrint->click();
    EXPECT_EQ(yields, (QList<int>{0, 100, 200}));
    EXPECT_EQ(s.copied().size(), 250);
    EXPECT_EQ(s.home.read(QStringLiteral("보내는사람/Send.mdb")), QByteArray("sender store"));
    s.home.write(QStringLiteral("Send60.mdb"), "another");
    s.top->xCmdPrint->click();
    EXPECT_EQ(s.home.read(QStringLiteral("보내는사람/Send.mdb")), QByteArray("sender store"));
}
