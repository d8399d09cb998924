/*
 * Runs the three payment status buttons against the fake screen, with a hook that plays the user
 * in the month dialog. A test queues the dialog answer first, and the reply to the workbook
 * question where one is asked, and then clicks. Afterwards it compares the list, the messages and
 * the order of screen calls. The fixture keeps opened files in a list, so no outside program
 * starts.
 */
#include "dues/PayStatusSearch.h"

#include "PayStatusHostFake.h"
#include "TestSupport.h"
#include "dues/frmFindMon.h"
#include "shared/FindState.h"
#include "platform/sys/Sys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <gtest/gtest.h>

using namespace duesfx;

namespace {

// What the user does in the month dialog.
struct Answer {
    // Counted from 1, while the combo box index starts at 0.
    int month = 1;
    bool paid = false;
    bool upTo = false;
    bool cancel = false;
};

class PayStatusSearch : public ::testing::Test {
protected:
    // The home must stay declared before the host, whose database file is created inside it.
    TempHome home;
    ScriptedUi boxes;
    FakeHost host{home.file(u("Member.mdb"))};
    QStringList offered;  // what each dialog offered: tag of the caller
    QList<QUrl> opened;

    void SetUp() override {
        QDir().mkpath(home.file(u("옵션")));
        sys::setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    // Both hooks capture this fixture, so they have to be removed before it is destroyed.
    void TearDown() override {
        ui::setModalHook({});
        sys::setUrlOpener({});
    }
    void answer(const Answer& a) {
        // The answer is captured by value because the hook runs later, when the argument may be
        // gone. It stays set, so a further dialog gets the same answer until a new one is given.
        ui::setModalHook([this, a](QDialog& d) {
            auto& dlg = dynamic_cast<frmFindMon&>(d);
            // Noted before the controls are touched, so it shows the state in which the caller
            // opened the dialog.
            offered << (dlg.Check1->isHidden() ? u("no box") : u("box"));
            dlg.cboFind[0]->setCurrentIndex(a.month - 1);
            if (a.paid) dlg.OptNap[1]->setChecked(true);
            dlg.Check1->setChecked(a.upTo);
            // The second button cancels. The result is read after the click, as the click is what
            // closes the dialog.
            dlg.Command1[a.cancel ? 1 : 0]->click();
            return d.result();
        });
    }
    QStringList listNames() { return names(host.list); }
};

TEST_F(PayStatusSearch, SearchButtonListsTheSingleMonthAndReportsTheCount) {
    // The box is ticked, yet this button searches January alone. A search up to January would also
    // find 마, who still owes December of the year before.
    answer({1, false, true});
    xCmdNap_Click(host);
    EXPECT_EQ(host.tag, QString());
    EXPECT_EQ(listNames(), QStringList{u("가")});
    EXPECT_EQ(boxes.texts(), QStringList{u("1건이 검색되었습니다")});
    EXPECT_TRUE(host.dateMark.isEmpty());
    EXPECT_FALSE(host.calls.contains(u("selectAll")));
    EXPECT_EQ(host.calls.last(), u("refresh"));

    // The same button lists payers when they are chosen; the new list replaces the old.
    answer({1, true});
    xCmdNap_Click(host);
    // The screen's own order is used, by name descending, so 마 comes before 나.
    EXPECT_EQ(listNames(), (QStringList{u("마"), u("나")}));
    EXPECT_EQ(boxes.texts().last(), u("2건이 검색되었습니다"));
    EXPECT_EQ(host.calls.filter(u("list:")), (QStringList{u("list:가"), u("list:마")}));
}

TEST_F(PayStatusSearch, NonPayersUpToTheMonthAreSelectedAndOfferedAsWorkbook) {
    answer({3, false, true});
    // The reply has to be queued before the click, since the question is asked during it.
    boxes.then(ui::Answer::No);
    xCmdMi_Click(host);
    EXPECT_EQ(host.tag, u("0"));
    EXPECT_EQ(offered, QStringList{u("box")});
    // Only who was found matters here, so the names are sorted before comparing.
    QStringList found = listNames();
    found.sort();
    EXPECT_EQ(found, (QStringList{u("가"), u("마"), u("바")}));
    // The rows are selected before the grid is redrawn.
    EXPECT_EQ(host.calls.mid(host.calls.size() - 2), (QStringList{u("selectAll"), u("refresh")}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, u("미납자 내역을 엑셀파일로 만드시겠습니까?"));
    EXPECT_EQ(boxes.shown[0].title, u("엑셀파일생성"));
    EXPECT_EQ(boxes.shown[0].buttons, ui::Buttons::YesNo);
    // Declined: no workbook, the list stays.
    EXPECT_TRUE(opened.isEmpty());
    // The folder is not created either when the user declines.
    EXPECT_FALSE(QDir(home.file(u("Excel"))).exists());
    EXPECT_EQ(host.list.RecordCount(), 3);
}

TEST_F(PayStatusSearch, PayersAreSelectedAndTheWorkbookIsMadeOnYes) {
    answer({1, true});
    boxes.then(ui::Answer::Yes);
    xCmdNa_Click(host);
    EXPECT_EQ(host.tag, u("1"));
    // The search for payers hides the box, as it has no search up to a month.
    EXPECT_EQ(offered, QStringList{u("no box")});
    EXPECT_EQ(listNames(), (QStringList{u("마"), u("나")}));
    EXPECT_EQ(boxes.texts(), QStringList{u("납입자 내역을 엑셀파일로 만드시겠습니까?")});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith(u(".xlsx")));
    EXPECT_TRUE(QFile::exists(opened[0].toLocalFile()));
}

TEST_F(PayStatusSearch, NobodyFoundLeavesTheListAsItWas) {
    // A group with no members, so the search runs but finds nobody.
    host.conditions[0] = {u(" where 회원명부.그룹 = ?"), {u("9")}};
    answer({1, false});
    xCmdMi_Click(host);
    EXPECT_EQ(boxes.texts(), QStringList{u("일치되는 데이타가 없습니다.")});
    EXPECT_TRUE(host.calls.filter(u("list:")).isEmpty());
    EXPECT_FALSE(host.calls.contains(u("selectAll")));
    // The date mark is cleared only when a new list is put in, so it survives an empty result.
    EXPECT_EQ(host.dateMark, u("날짜로검색"));
    EXPECT_EQ(host.list.RecordCount(), 6);
    // The stored conditions are read, never changed.
    EXPECT_EQ(host.conditions[0].text, u(" where 회원명부.그룹 = ?"));
}

TEST_F(PayStatusSearch, CancelChangesNothing) {
    answer({5, false, false, true});
    xCmdNa_Click(host);
    EXPECT_TRUE(boxes.shown.empty());
    // Cancelling makes no screen call at all, not even a refresh.
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(host.list.RecordCount(), 6);
}

TEST_F(PayStatusSearch, FailureIsLoggedAndShown) {
    answer({1, false});
    // A closed database makes the query fail inside the click. The error must end in one message
    // and a log line naming the handler, and must not reach the caller.
    host.db.Close();
    xCmdNap_Click(host);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString log = QString::fromUtf8(home.read(u("Log/") + sys::today().toString(u("yyyyMMdd")) + u(".log")));
    EXPECT_TRUE(log.contains(u("Top\txCmdNap_Click")));
}

}  // namespace
