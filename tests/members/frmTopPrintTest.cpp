#include "members/frmTop.h"

#include "RecordScreen.h"
#include "print/engine/PrintHost.h"
#include "print/engine/PrintSelection.h"
#include "print/engine/SmsHandOver.h"
#include "sms/CheckList.h"
#include "sms/frmSms.h"
#include "print/engine/frmPrint.h"
#include "print/lists/frmPrintName.h"
#include <QLabel>
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "shared/SettingsFile.h"
#include "shared/Workspace.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QListWidget>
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

// Two members may share one number: the copy is the chosen member's row, and
// it carries that row so that a later write reaches that member alone.
TEST(frmTopPrint, TwoMembersSharingANumberAreCopiedOnlyAsChosen) {
    PrintScreen s;
    s.add(1000000, {{"성명", "갑"}});
    s.add(1000000, {{"성명", "을"}});
    s.add(1000001, {{"성명", "병"}});
    s.list();
    const qint64 second = gDbMember.Scalar(QStringLiteral("SELECT rowid FROM 회원명부 WHERE 성명 = '을'")).toLongLong();
    s.top->DBGrid1->SelBookmarks = {second};
    s.top->xCmdPrint->click();
    EXPECT_FALSE(s.ui.texts().contains(QStringLiteral("자료가 없습니다"))) << s.ui.texts().join(u'|').toStdString();
    dao::Recordset rs = gDbWork.OpenRecordset(QStringLiteral("SELECT 성명, member_row FROM%1").arg(gWorkTable),
                                              dao::RecordsetType::Snapshot);
    QStringList copied;
    for (; !rs.isEOF(); rs.MoveNext()) copied << rs.Value(0).toString() + u':' + rs.Value(1).toString();
    EXPECT_EQ(copied, QStringList{QStringLiteral("을:%1").arg(second)});
    EXPECT_EQ(gDbWork.Scalar(QStringLiteral("SELECT count(*) FROM%1").arg(gWorkIdxTable)).toInt(), 3);
}

// The list hides while the print table is made; hiding it with the focus on
// it must not move its cursor and so narrow the chosen rows to one.
TEST(frmTopPrint, PrintingFromTheFocusedListKeepsEveryChosenMember) {
    PrintScreen s;
    for (int i = 0; i < 5; ++i) s.add(1000000 + i);
    s.list();
    s.showGrid();
    s.clickRow(2, Qt::NoModifier);
    s.clickRow(4, Qt::ControlModifier);
    s.top->activateWindow();
    s.top->DBGrid1->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(s.top->DBGrid1->hasFocus());
    s.top->xCmdPrint->click();
    EXPECT_EQ(s.copied(), (QList<qint64>{1000002, 1000004}));
    EXPECT_EQ(s.top->DBGrid1->SelBookmarks.size(), 2);
    EXPECT_EQ(s.top->lblSelCount->text(), QStringLiteral("선 택 : 2"));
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

namespace {

struct SmsScreen : PrintScreen {
    std::vector<QStringList> lists;  // List1, xListSungM, xListA, xListB as the window opened
    QList<QVariant> list1Data, sungData;
    QStringList tags;
    SmsScreen() {
        ui::setModalHook([this](QDialog& d) {
            dialogs << d.windowTitle();
            if (auto* sms = dynamic_cast<frmSms*>(&d)) {
                lists.clear();
                for (QListWidget* l : {static_cast<QListWidget*>(sms->List1), sms->xListSungM, sms->xListA, sms->xListB}) {
                    QStringList texts;
                    for (int i = 0; i < l->count(); ++i) texts << l->item(i)->text();
                    lists.push_back(texts);
                }
                for (int i = 0; i < sms->List1->count(); ++i) {
                    list1Data << sms->List1->item(i)->data(Qt::UserRole);
                    sungData << sms->xListSungM->item(i)->data(Qt::UserRole);
                    EXPECT_EQ(sms->List1->item(i)->checkState(), Qt::Checked);
                }
                tags << sms->xPicLogout->property("Tag").toString() << sms->xPicLogin->property("Tag").toString();
                EXPECT_TRUE(gBusy);
            }
            return 0;
        });
    }
};

}  // namespace

TEST(frmTopSms, OnlyMobileStyleNumbersBecomeRecipientsInAllFourLists) {
    SmsScreen s;
    s.add(1000000, {{"성명", "가나다"}, {"전화5", "010-1234-5678"}, {"참고13", "별명"}, {"직책", "회장"}});
    s.add(1000001, {{"성명", "서울"}, {"전화5", "02-123-4567"}});
    s.add(1000002, {{"성명", QVariant()}, {"전화5", "0111234567"}, {"참고13", QVariant()}, {"직책", QVariant()}});
    s.add(1000003, {{"성명", "빈번호"}, {"전화5", ""}});
    s.add(1000004, {{"성명", "인터넷"}, {"전화5", "070-1234-5678"}});
    s.list();
    s.top->Data1->setAbsolutePosition(3);
    s.select({4, 0, 1, 2, 3});
    s.top->xCmdSms->click();
    ASSERT_EQ(s.lists.size(), 4u);
    EXPECT_EQ(s.lists[0], (QStringList{"인터넷     07012345678", "가나다     01012345678", "           0111234567"}));
    EXPECT_EQ(s.lists[1], (QStringList{"인터넷", "가나다", ""}));
    EXPECT_EQ(s.lists[2], (QStringList{"", "별명", ""}));
    EXPECT_EQ(s.lists[3], (QStringList{"", "회장", ""}));
    EXPECT_EQ(s.list1Data, (QList<QVariant>{4, 0, 2}));
    EXPECT_EQ(s.sungData, (QList<QVariant>{1000004LL, 1000000LL, 1000002LL}));
    EXPECT_EQ(s.tags, (QStringList{"19", "49"}));
    EXPECT_FALSE(gBusy);
    EXPECT_EQ(s.top->Data1->AbsolutePosition(), 3);  // back on the member current before
    EXPECT_TRUE(s.ui.shown.empty());
}

TEST(frmTopSms, AtMostFiveThousandRecipients) {
    for (int members : {6000, 5000}) {
        SmsScreen s;
        {
            dao::Transaction t(gDbMember);
            for (int i = 0; i < members; ++i)
                s.add(1000000 + i, {{"성명", QStringLiteral("회원%1").arg(i)}, {"전화5", QStringLiteral("010%1").arg(10000000 + i)}});
            t.commit();
        }
        s.list();
        QVector<dao::Bookmark> marks;
        for (int i = 0; i < members; ++i) marks << s.top->Data1->Recordset.BookmarkAt(i);
        s.top->DBGrid1->SelBookmarks = marks;
        QList<int> yields;
        smsYieldHook = [&](int i) { yields << i; };
        s.top->xCmdSms->click();
        smsYieldHook = {};
        ASSERT_EQ(s.lists.size(), 4u) << members;
        EXPECT_EQ(s.lists[0].size(), 5000) << members;
        EXPECT_EQ(s.lists[3].size(), 5000) << members;
        EXPECT_EQ(s.ui.texts(), QStringList{"최대 5000건까지 보낼 수 있습니다"}) << members;
        EXPECT_EQ(yields.size(), 50) << members;
    }
}

TEST(frmTopSms, TheNumberRule) {
    struct Case {
        const char* digits;
        bool ok;
    };
    for (const Case& c : {Case{"01012345678", true}, Case{"0111234567", true}, Case{"07012345678", true},
                          Case{"05051234567", true}, Case{"0311234567", false}, Case{"021234567", false},
                          Case{"821012345678", false}, Case{"1012345678", false}})
        EXPECT_EQ(isMobileStyle(QString::fromUtf8(c.digits)), c.ok) << c.digits;
}

TEST(frmTopEnv, TheOptionMenuOpensBothSettingsWindows) {
    PrintScreen s;
    EXPECT_EQ(s.top->mnuJulSu->text(), QStringLiteral("인쇄되는 줄수 변경"));
    s.top->mnuEnv->trigger();
    s.top->mnuJulSu->trigger();
    EXPECT_EQ(s.dialogs, (QStringList{"환경설정", "환경설정(주소인쇄)"}));
}

TEST(frmTopPrint, TheBadgeEntryOpensTheBadgeSheetsOnTheSelection) {
    PrintScreen s;
    for (int i = 0; i < 6; ++i) s.add(1000000 + i, {{"성명", QStringLiteral("m%1").arg(i)}});
    s.list();
    gRsWork = nullptr;
    s.select({5, 0});
    QString title;
    long sheets = -1;
    QString firstName;
    ui::setModalHook([&](QDialog& d) {
        title = d.windowTitle();
        if (auto* w = qobject_cast<frmPrintName*>(&d)) {
            sheets = w->pageCount();
            firstName = w->gLblSu[1]->text();
        }
        return 0;
    });
    ASSERT_NE(s.top->mnuPrintName, nullptr);
    EXPECT_EQ(s.top->mnuPrintName->text(), QStringLiteral("명찰 인쇄"));
    s.top->mnuPrintName->trigger();
    EXPECT_EQ(title, QStringLiteral("☎ Telephone"));
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(firstName, QStringLiteral("m5"));
    EXPECT_EQ(gRsWork, &s.top->Data1->Recordset);
}
