/*
 * Checks the window that replaces text in one chosen column, for the selected members or for all
 * of them. Host plays the part of the main window and supplies the database, the selection, the
 * captions and the busy flag. The tests set the controls and call the click handlers directly,
 * while ScriptedUi records each message box and gives the prepared answers. The last test goes
 * through the menu command, which wraps the window in the busy flag and the return to the old list
 * position.
 */
#include "maintenance/frmChange.h"

#include "LayoutCheck.h"
#include "MemberFixture.h"
#include "TestSupport.h"
#include "maintenance/ChangeHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Answers from plain members that a test can set beforehand and inspect afterwards, so no real
// main window is needed.
struct Host : ChangeHost {
    TempHome home;
    QWidget parent;
    dao::Database db;
    QVector<qint64> selection;
    bool busy = false;
    int movedBack = 0;
    Host() {
        db = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
        fixture::createMemberTables(db);
    }
    QWidget* window() override { return &parent; }
    dao::Database& memberDb() override { return db; }
    QStringList fieldCaptions() override {
        QStringList c;
        for (int i = 0; i < 34; ++i) c << QStringLiteral("항목 %1").arg(i);
        // The caption has a blank inside, while the window is expected to list the item as 성명.
        c[1] = QStringLiteral("성 명");
        return c;
    }
    QVector<qint64> selectedRows() override { return selection; }
    void setBusy(bool b) override { busy = b; }
    // The returned function stands for moving the list back; counting its calls shows whether the
    // command really ran it.
    std::function<void()> keepPosition() override {
        return [this] { ++movedBack; };
    }
};

// host is declared before w because w is built on a reference to it and must be destroyed first.
struct Window {
    Host host;
    frmChange w{host};
    // whole picks Option1[0], all members; otherwise Option1[1], the selection. The words are set
    // after Check1, because clearing that box also empties the old word.
    void choose(int item, bool partial, bool whole, const char* oldWord, const char* newWord) {
        w.cboFind->setCurrentIndex(item);
        w.Check1->setChecked(partial);
        w.Option1[whole ? 0 : 1]->setChecked(true);
        w.txtFind[0]->setText(QString::fromUtf8(oldWord));
        w.txtFind[1]->setText(QString::fromUtf8(newWord));
    }
};

}  // namespace

TEST(frmChange, OpensOnTheSelectionWithTheItems) {
    Window f;
    layout::show(f.w);
    // The check box stands in the heading line, before "변경할 단어".
    EXPECT_THAT(layout::problems(&f.w, {layout::Overlap{f.w.Check1, f.w.Label1[0]}}), ::testing::IsEmpty());
    // Five items more than the 34 captions the host supplies.
    EXPECT_EQ(f.w.cboFind->count(), 39);
    EXPECT_EQ(f.w.cboFind->itemText(1), QStringLiteral("성명"));
    EXPECT_TRUE(f.w.Option1[1]->isChecked());
    EXPECT_TRUE(f.w.txtFind[0]->isHidden());
    EXPECT_EQ(f.w.txtFind[1]->maxLength(), 50);
    f.w.Check1->setChecked(true);
    EXPECT_FALSE(f.w.txtFind[0]->isHidden());
    f.w.txtFind[0]->setText(QStringLiteral("x"));
    // Unchecking must empty the old word as well as hide it, so that no unseen text is left for a
    // later run.
    f.w.Check1->setChecked(false);
    EXPECT_TRUE(f.w.txtFind[0]->text().isEmpty());
    ScriptedUi ui;
    f.w.cboFind->setCurrentIndex(36);
    // Choosing an item from code shows no message by itself; the handler is called by hand, and
    // each call adds one text.
    f.w.cboFind_Click();
    f.w.cboFind->setCurrentIndex(38);
    f.w.cboFind_Click();
    EXPECT_EQ(ui.texts(), (QStringList{QStringLiteral("인쇄위치가 회사일 경우 '0' 자택일 경우 '1' 입니다"),
                                       QStringLiteral("체크를 안하려면 '0' 체크를 하려면 '1' 입니다")}));
}

TEST(frmChange, RefusalsComeInTheirOrder) {
    Window f;
    fixture::addMember(f.host.db, 1, {{"성명", QStringLiteral("가")}});
    struct Case {
        int item;
        bool partial;
        bool whole;
        const char* oldWord;
        ui::Answer answer;
        const char* box;
    };
    // Each case gets past the check before it. Item 34 is the memo: with Check1 set it lacks the
    // old word, and without it the whole content would be replaced, which the memo does not allow.
    // The third stops at the question because the answer is No; the fourth says Yes and finds no
    // match.
    const Case cases[] = {
        {34, true, true, "", ui::Answer::Yes, "변경할 단어를 입력해 주세요"},
        {34, false, true, "", ui::Answer::Yes, "메모는 전체내용 바꾸기를 할 수 없습니다"},
        {1, false, true, "", ui::Answer::No, "정말로 변경하시겠습니까?"},
        {1, true, true, "없음", ui::Answer::Yes, "해당되는 단어를 찾을 수 없습니다!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        f.choose(c.item, c.partial, c.whole, c.oldWord, "새");
        ScriptedUi ui;
        ui.then(c.answer);
        f.w.Command1_Click(1);
        // back() on an empty list would be undefined, so the test stops here if no box was shown.
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().text, QString::fromUtf8(c.box));
        EXPECT_FALSE(f.host.busy);
    }
    // None of the four attempts may have touched the name.
    EXPECT_EQ(f.host.db.Scalar(QStringLiteral("SELECT 성명 FROM 회원명부")).toString(), QStringLiteral("가"));
}

TEST(frmChange, ARunReportsTheRowsChangedAndTheWindowStays) {
    Window f;
    fixture::addMember(f.host.db, 1, {{"성명", QStringLiteral("김가")}});
    fixture::addMember(f.host.db, 2, {{"성명", QStringLiteral("이가")}});
    // Both names contain 가, so only the selection keeps member 1 from being changed.
    f.host.selection = {2};
    f.w.show();
    f.choose(1, true, false, "가", "나");
    ScriptedUi ui;
    ui.then(ui::Answer::Yes);
    f.w.Command1_Click(1);
    // Two boxes are expected: the question, answered Yes, and then the result with its count.
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].title, QStringLiteral("데이타 변경"));
    EXPECT_EQ(ui.shown[1].text, QStringLiteral("성명의 1개 데이타를 '가'에서\r\n'나'로 변경하였습니다"));
    EXPECT_TRUE(f.w.isVisible());
    EXPECT_EQ(f.host.db.Scalar(QStringLiteral("SELECT 성명 FROM 회원명부 WHERE codeman = 2")).toString(), QStringLiteral("이나"));
    EXPECT_EQ(f.host.db.Scalar(QStringLiteral("SELECT 성명 FROM 회원명부 WHERE codeman = 1")).toString(), QStringLiteral("김가"));
}

TEST(frmChange, TheMenuCommandPutsTheListBackAndClearsBusy) {
    Host host;
    // The hook runs at the point where the dialog would open, so it sees that busy is already set
    // by then.
    ui::setModalHook([&](QDialog& d) {
        EXPECT_TRUE(host.busy);
        EXPECT_NE(dynamic_cast<frmChange*>(&d), nullptr);
        return 0;
    });
    frmChange::mnuAllChange_Click(host);
    // The hook refers to this test's host, so it must be taken out before the host goes away.
    ui::setModalHook({});
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(host.movedBack, 1);
}
