#include "LoadedScreen.h"

#include "maintenance/frmChange.h"
#include "members/FieldRoles.h"
#include "members/frmChangeLbl.h"
#include "members/MemberListModel.h"
#include "platform/ui/Ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct FindAndReplace : LoadedScreen {
    ~FindAndReplace() override { ui::setModalHook({}); }
    // Marks the rows at the list positions; the list stands on the last.
    void select(std::initializer_list<int> positions) {
        top->DBGrid1->SelBookmarks = bookmarksAt(positions);
        top->DataRefresh(float(*(positions.end() - 1)));
    }
    // Sets the item of the selected members to the new word, as typed in the window.
    void change(int item, const QString& newWord) {
        ui::setModalHook([=](QDialog& d) {
            auto& w = dynamic_cast<frmChange&>(d);
            w.cboFind->setCurrentIndex(item);
            w.txtFind[1]->setText(newWord);
            w.Command1[1]->click();
            w.Command1[0]->click();
            return d.result();
        });
        ui.then(ui::Answer::Yes).then(ui::Answer::Ok);
        top->mnuAllChange->trigger();
    }
};

}  // namespace

TEST_F(FindAndReplace, TheScreenShowsTheNewValuesAndASaveKeepsThem) {
    members(4);
    load();
    select({3, 1});
    ASSERT_EQ(top->txtData[19]->text(), QStringLiteral("서울"));
    change(19, QStringLiteral("특별회원"));  // 구분
    ASSERT_EQ(ui.texts().size(), 2);
    EXPECT_EQ(ui.texts()[1], QStringLiteral("구분의 2개 데이타를 \r\n'특별회원'로 변경하였습니다"));

    // The member in the form and the other marked row of the list show what was written.
    EXPECT_EQ(top->Data1->AbsolutePosition(), 1);
    EXPECT_EQ(top->txtData[19]->text(), QStringLiteral("특별회원"));
    const int group = top->Data1->Recordset.FieldIndex(QStringLiteral("그룹"));
    EXPECT_EQ(top->Data1->Recordset.ValuesAt(3)[group].toString(), QStringLiteral("특별회원"));
    EXPECT_EQ(top->Data1->Recordset.ValuesAt(2)[group].toString(), QStringLiteral("서울"));
    EXPECT_EQ(top->gridModel->rowCount(), 4);

    top->txtData[1]->setText(QStringLiteral("새이름"));
    top->xCmdSave->click();
    EXPECT_EQ(column(gDbMember, 1000001, "그룹").toString(), QStringLiteral("특별회원"));
    EXPECT_EQ(column(gDbMember, 1000001, "성명").toString(), QStringLiteral("새이름"));
}

namespace {

// A clean-up job of the menus, run with a member other than the first on view.
struct JobThenSave : LoadedScreen, testing::WithParamInterface<const char*> {};

}  // namespace

// The job reads the list again: the form shows the member the list stands
// on, and a save writes the form into that member and no other.
TEST_P(JobThenSave, TheFormShowsTheListsRowAndASaveWritesOnlyIt) {
    members(6);
    load();
    top->DataRefresh(2);
    ASSERT_EQ(top->txtData[1]->text(), QStringLiteral("회원2"));
    top->findChild<QAction*>(QString::fromUtf8(GetParam()))->trigger();
    dao::Recordset& rs = top->Data1->Recordset;
    const int at = rs.AbsolutePosition();
    ASSERT_GE(at, 0);
    const QString listed = rs.ValuesAt(at)[rs.FieldIndex(QStringLiteral("성명"))].toString();
    EXPECT_EQ(top->txtData[1]->text(), listed);

    top->txtData[1]->setText(QStringLiteral("새이름"));
    top->xCmdSave->click();
    EXPECT_EQ(memberCount(gDbMember), 6);
    for (int i = 0; i < 6; ++i) {
        const QString name = column(gDbMember, 1000000 + i, "성명").toString();
        EXPECT_EQ(name, QStringLiteral("회원%1").arg(i) == listed ? QStringLiteral("새이름") : QStringLiteral("회원%1").arg(i)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(CleanupJobs, JobThenSave, testing::Values("mnuSpace", "mnuNull", "mnuTelChange"));

// The list moved without the form following it (a job that walked it):
// the save writes nothing and says so, and what was typed stays.
TEST_F(FindAndReplace, ASaveIsRefusedWhenTheListStandsOnAnotherMemberThanTheForm) {
    members(4);
    load();
    top->DataRefresh(2);
    gBusy = true;
    top->Data1->setAbsolutePosition(0);
    gBusy = false;
    top->txtData[1]->setText(QStringLiteral("새이름"));
    top->txtData[33]->clear();  // an empty code is given a new one, so no code check stops the save
    top->xCmdSave->click();
    ASSERT_FALSE(ui.texts().isEmpty());
    EXPECT_EQ(ui.texts().last(), QStringLiteral("저장되지 않았습니다."));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(column(gDbMember, 1000000 + i, "성명").toString(), QStringLiteral("회원%1").arg(i));
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("새이름"));
    EXPECT_EQ(memberCount(gDbMember), 4);

    // Nor does a print flag or a photo go into the member the list stands on.
    ui.shown.clear();
    top->ready = true;
    top->xChkPrint->setChecked(!top->xChkPrint->isChecked());
    top->glblPhoto_Click(0);
    ASSERT_EQ(ui.texts().size(), 4) << ui.texts().join(u"|").toStdString();
    EXPECT_EQ(ui.texts()[1], QStringLiteral("저장되지 않았습니다."));
    EXPECT_EQ(ui.texts()[3], QStringLiteral("저장되지 않았습니다."));
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부 WHERE 입력일시 = '1'")).toInt(), 0);
}

// A renamed caption names its column in the search menu from the start on,
// as it does in the headings and choices.
TEST_F(FindAndReplace, AfterARestartTheSearchMenuShowsTheStoredCaptions) {
    members(1);
    load();
    gDbMember.Execute(QStringLiteral("UPDATE 항목이름 SET 항목2 = '직위', 항목9 = '직 장'"));
    top->Form_Unload();
    frame.reset();
    load();
    EXPECT_EQ(top->Label1[2]->text(), QStringLiteral("직위"));
    EXPECT_EQ(top->mnuFindList[2]->text(), QStringLiteral("직위"));
    EXPECT_EQ(top->mnuFindList[9]->text(), QStringLiteral("직장"));
    EXPECT_EQ(top->xCboItem[0]->itemText(4), top->Label1[3]->text() + QStringLiteral("2"));
}

TEST_F(FindAndReplace, TheFileMenuOpensTheCaptionRenameAndTheScreenTakesTheNewCaptions) {
    members(2);
    load();
    ASSERT_TRUE(top->mnuChangeItem);
    EXPECT_EQ(top->mnuChangeItem->text(), QStringLiteral("항목 이름 변경"));
    EXPECT_TRUE(top->mnuFile->actions().contains(top->mnuChangeItem));
    QString title;
    bool readyWhileOpen = true;
    ui::setModalHook([&](QDialog& d) {
        title = d.windowTitle();
        if (auto* rename = dynamic_cast<frmChangeLbl*>(&d)) {
            readyWhileOpen = top->ready;
            rename->txtData[1]->setText(QStringLiteral("회 원 명"));
            rename->Command1[0]->click();
        }
        return 0;
    });
    top->mnuChangeItem->trigger();
    EXPECT_EQ(title, QStringLiteral("항목 이름 변경"));
    EXPECT_FALSE(readyWhileOpen);
    EXPECT_TRUE(top->ready);
    EXPECT_EQ(top->Label1[1]->text(), QStringLiteral("회 원 명"));
    EXPECT_EQ(top->mnuFindList[1]->text(), QStringLiteral("회원명"));
    ASSERT_TRUE(top->roleMenus);
    EXPECT_TRUE(top->roleMenus->mnuSameList[2]->text().startsWith(QStringLiteral("회원명+")))
        << top->roleMenus->mnuSameList[2]->text().toStdString();
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 항목1 FROM 항목이름 ORDER BY 항목34")),
              QVariant(QStringLiteral("회 원 명")));
    EXPECT_TRUE(ui.shown.empty()) << ui.texts().join(u'|').toStdString();
}

