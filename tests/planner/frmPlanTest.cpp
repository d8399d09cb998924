#include "planner/frmPlan.h"

#include "PlanFixture.h"
#include "LayoutCheck.h"
#include "planner/DataBar.h"
#include "planner/PlanGridModel.h"
#include "planner/PlanSearch.h"
#include "planner/frmPlanFind.h"
#include "shared/FindState.h"
#include "shared/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <deque>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The planner of one test, unloaded at its end.
struct Planner {
    ScriptedUi ui;  // made first: the load's boxes come here
    frmPlan& w = frmPlan::instance();
    ~Planner() { unload(); }
    static void unload() {
        if (frmPlan::isLoaded()) frmPlan::instance().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList months() const {
        QStringList out;
        for (int i = 0; i < w.List1->count(); ++i) out << w.List1->item(i)->text();
        return out;
    }
    // The grid's rows as "date|content|time|remark|done".
    QStringList grid() const {
        QStringList out;
        const PlanGridModel& m = *w.gridModel();
        for (int r = 0; r < m.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m.columnCount(); ++c) cells << m.data(m.index(r, c)).toString();
            out << cells.join(u'|');
        }
        return out;
    }
    QString entry() const {
        QStringList cells;
        for (QLineEdit* t : w.txtPlan) cells << t->text();
        cells << (w.chkEnd->isChecked() ? QStringLiteral("완결") : QString());
        return cells.join(u'|');
    }
    int at() const { return w.Data1->data.AbsolutePosition(); }
};

const QDateTime kToday(QDate(2024, 3, 10), QTime(14, 7, 9));

// Two March entries and one in April.
void seedTwoMonths(const TempHome& home) {
    plan::seed(home, {plan::row("2024.03.05", "회의", "10:00", "2024.03.01 09:00:00"),
                      plan::row("2024.03.01", "점심", "12:00", "2024.03.01 09:00:01"),
                      plan::row("2024.04.02", "출장", "", "2024.03.01 09:00:02")});
}

TEST(frmPlan, AnEmptyDatabaseShowsTodayAndSaveAddsTheFirstEntryThatOutlivesARestart) {
    TempHome home;
    FixedClock clock(kToday);
    {
        Planner p;
        EXPECT_TRUE(p.months().isEmpty());
        EXPECT_EQ(p.w.txtPlan[0]->text(), QStringLiteral("2024.03.10"));
        EXPECT_EQ(p.w.viewRows(), 0);
        EXPECT_EQ(p.w.Data1->Caption(), p.w.PlanPath + p.w.PlanName);
        p.w.txtPlan[1]->setText(QStringLiteral("첫 일정"));
        p.w.CmdButton_Click(0);
        EXPECT_TRUE(p.w.browseMode());
        EXPECT_EQ(p.months(), QStringList{QStringLiteral("2024.03")});
        EXPECT_EQ(p.grid(), QStringList{QStringLiteral("2024.03.10|첫 일정|||")});
        EXPECT_EQ(p.w.LastDate, QStringLiteral("2024.03.10"));
    }
    dao::Database db = dao::Database::Open(plan::defaultDb(home));
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT datetime FROM plan")).toString(), QStringLiteral("2024.03.10 14:07:09"));
    Planner again;
    EXPECT_EQ(again.grid(), QStringList{QStringLiteral("2024.03.10|첫 일정|||")});
}

TEST(frmPlan, TheGridHasItsFiveColumnsAndOpensOnTheMonthOfToday) {
    TempHome home;
    FixedClock clock(kToday);
    seedTwoMonths(home);
    Planner p;
    QStringList captions;
    for (int c = 0; c < p.w.gridModel()->columnCount(); ++c)
        captions << p.w.gridModel()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{"날짜", "내용", "시간", "비고", "완결"}));
    const int widths[] = {1215, 4395, 795, 1935, 915};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(p.w.DBGrid1->columnWidth(c), twipsToPx(widths[c])) << c;
    EXPECT_EQ(p.months(), (QStringList{"2024.04", "2024.03"}));
    EXPECT_EQ(p.w.List1->currentRow(), 1);
    EXPECT_EQ(p.grid(), (QStringList{"2024.03.01|점심|12:00||", "2024.03.05|회의|10:00||"}));
    EXPECT_EQ(p.entry(), QStringLiteral("2024.03.01|점심|12:00||"));
    EXPECT_EQ(p.w.Data1->Caption(), p.w.PlanPath + p.w.PlanName + QStringLiteral("(1/2)"));
    QStringList menu;
    for (QAction* a : p.w.mnuFindSql) menu << a->text();
    EXPECT_EQ(menu, (QStringList{"날짜", "내용", "시간", "비고", "완결"}));
}

TEST(frmPlan, NewEntryModeSwapsTheButtonsAndCancelWritesNothing) {
    TempHome home;
    FixedClock clock(kToday);
    seedTwoMonths(home);
    Planner p;
    p.w.Data1->data.setAbsolutePosition(1);
    p.w.CmdButton_Click(1);
    EXPECT_FALSE(p.w.browseMode());
    EXPECT_FALSE(p.w.cmdButton[3]->isHidden());
    EXPECT_FALSE(p.w.cmdButton[2]->isEnabled());
    EXPECT_FALSE(p.w.cmdButton[4]->isEnabled());
    EXPECT_FALSE(p.w.List1->isEnabled());
    EXPECT_EQ(p.entry(), QStringLiteral("2024.03.10||||"));
    p.w.txtPlan[1]->setText(QStringLiteral("버릴 일정"));
    p.w.CmdButton_Click(3);
    EXPECT_TRUE(p.w.browseMode());
    EXPECT_TRUE(p.w.List1->isEnabled());
    EXPECT_EQ(p.entry(), QStringLiteral("2024.03.05|회의|10:00||"));
    EXPECT_EQ(plan::stored(home).size(), 3);
}

TEST(frmPlan, ANewEntryInTheMonthShownBecomesTheLastCurrentRow) {
    TempHome home;
    FixedClock clock(kToday);
    seedTwoMonths(home);
    Planner p;
    p.w.CmdButton_Click(1);
    p.w.txtPlan[1]->setText(QStringLiteral("새 일정"));
    p.w.chkEnd->setChecked(true);  // held for the save, not written alone
    p.w.CmdButton_Click(0);
    EXPECT_EQ(p.grid().size(), 3);
    EXPECT_EQ(p.at(), 2);
    EXPECT_EQ(p.entry(), QStringLiteral("2024.03.10|새 일정|||완결"));
    EXPECT_EQ(p.w.Data1->Caption(), p.w.PlanPath + p.w.PlanName + QStringLiteral("(3/3)"));
    EXPECT_EQ(plan::stored(home).last(), QStringLiteral("2024.03.10|새 일정|||완결"));
}

TEST(frmPlan, ANewEntryInAnotherMonthRebuildsTheListWhileTheGridStays) {
    TempHome home;
    FixedClock clock(kToday);
    seedTwoMonths(home);
    Planner p;
    p.w.CmdButton_Click(1);
    p.w.txtPlan[0]->setText(QStringLiteral("2024.06.01"));
    p.w.txtPlan[1]->setText(QStringLiteral("여름 일정"));
    p.w.CmdButton_Click(0);
    EXPECT_EQ(p.months(), (QStringList{"2024.06", "2024.04", "2024.03"}));
    EXPECT_EQ(p.grid().size(), 2) << "still March";
    EXPECT_EQ(p.w.LastDate, QStringLiteral("2024.06.01"));
    p.w.Form_Activate();
    EXPECT_EQ(p.grid(), QStringList{QStringLiteral("2024.06.01|여름 일정|||")});
}

TEST(frmPlan, BrowseModeSaveAndTheDoneBoxRewriteTheCurrentEntryOnly) {
    TempHome home;
    FixedClock clock(kToday);
    seedTwoMonths(home);
    Planner p;
    p.w.Data1->data.setAbsolutePosition(1);
    p.w.txtPlan[2]->setText(QStringLiteral("11:30"));
    p.w.CmdButton_Click(0);
    p.w.chkEnd->click();
    EXPECT_EQ(plan::stored(home), (QStringList{"2024.03.05|회의|11:30||완결", "2024.03.01|점심|12:00||",
                                               "2024.04.02|출장|||"}));
    dao::Database db = dao::Database::Open(plan::defaultDb(home));
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT datetime FROM plan WHERE plancontent = '회의'")).toString(),
              QStringLiteral("2024.03.01 09:00:00"))
        << "the stamp is never rewritten";
    EXPECT_EQ(p.grid()[1], QStringLiteral("2024.03.05|회의|11:30||완결"));
    p.w.chkEnd->click();
    EXPECT_EQ(plan::stored(home)[0], QStringLiteral("2024.03.05|회의|11:30||"));
}

TEST(frmPlan, NullsAreShownAndStoredAsEmptyText) {
    TempHome home;
    FixedClock clock(kToday);
    plan::seed(home, {{QStringLiteral("2024.03.02"), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}});
    Planner p;
    EXPECT_EQ(p.entry(), QStringLiteral("2024.03.02||||"));
    EXPECT_EQ(plan::stored(home), QStringList{QStringLiteral("2024.03.02||||")});
}

TEST(frmPlan, DeleteAsksAndShowsTheRowThatFollowed) {
    TempHome home;
    FixedClock clock(kToday);
    plan::seed(home, {plan::row("2024.03.01", "가", "", "1"), plan::row("2024.03.02", "나", "", "2"),
                      plan::row("2024.03.03", "다", "", "3")});
    Planner p;
    ScriptedUi& ui = p.ui;
    p.w.Data1->data.setAbsolutePosition(1);
    ui.then(ui::Answer::No);
    p.w.CmdButton_Click(2);
    EXPECT_EQ(plan::stored(home).size(), 3);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].title, QStringLiteral("삭   제"));
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("현재 선택된 데이타를 정말로 삭제 하시겠습니까?"));
    ui.then(ui::Answer::Yes);
    p.w.CmdButton_Click(2);
    EXPECT_EQ(p.entry(), QStringLiteral("2024.03.03|다|||"));
    EXPECT_EQ(p.grid().size(), 2);
    ui.then(ui::Answer::Yes);
    p.w.CmdButton_Click(2);  // the last row of the view
    EXPECT_EQ(p.entry(), QStringLiteral("2024.03.01|가|||"));
    EXPECT_EQ(p.at(), 0);
}

TEST(frmPlan, AMonthEmptiedByDeletesLeavesTheListAtTheNextDelete) {
    TempHome home;
    FixedClock clock(kToday);
    seedTwoMonths(home);
    Planner p;
    ScriptedUi& ui = p.ui;
    for (int i = 0; i < 2; ++i) {
        ui.then(ui::Answer::Yes);
        p.w.CmdButton_Click(2);
    }
    EXPECT_EQ(p.w.viewRows(), 0);
    EXPECT_EQ(p.entry(), QStringLiteral("||||"));
    EXPECT_EQ(p.months(), (QStringList{"2024.04", "2024.03"}));
    ui.then(ui::Answer::Yes);
    p.w.CmdButton_Click(2);
    EXPECT_EQ(p.months(), QStringList{QStringLiteral("2024.04")});
}

TEST(frmPlan, TheDeleteKeyOnAMonthDeletesOnlyWhatTheSearchMatches) {
    TempHome home;
    FixedClock clock(kToday);
    seedTwoMonths(home);
    Planner p;
    ScriptedUi& ui = p.ui;
    p.w.WherePrefix = {QStringLiteral(" where (plancontent = ?)  and "), {QStringLiteral("점심")}};
    p.w.List1->setCurrentRow(1);
    ui.then(ui::Answer::Yes);
    QTest::keyClick(p.w.List1, Qt::Key_Delete);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("현재 선택된 년/월의 모든 데이타를 정말로 삭제 하시겠습니까?")});
    EXPECT_EQ(plan::stored(home), (QStringList{"2024.03.05|회의|10:00||", "2024.04.02|출장|||"}));
    p.w.cmdFirst_Click();
    EXPECT_EQ(p.grid(), QStringList{QStringLiteral("2024.03.05|회의|10:00||")});
}

TEST(frmPlan, TwoSelectedRowsStayWhileOneFollowsTheCurrentRow) {
    TempHome home;
    FixedClock clock(kToday);
    plan::seed(home, {plan::row("2024.03.01", "가"), plan::row("2024.03.02", "나"), plan::row("2024.03.03", "다")});
    Planner p;
    auto selected = [&] {
        QList<int> rows;
        for (const QModelIndex& i : p.w.DBGrid1->selectionModel()->selectedRows()) rows << i.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    p.w.Data1->data.setAbsolutePosition(2);
    EXPECT_EQ(selected(), QList<int>{2});
    EXPECT_EQ(p.w.DBGrid1->currentIndex().row(), 2);
    p.w.DBGrid1->selectionModel()->select(p.w.gridModel()->index(0, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    p.w.Data1->data.setAbsolutePosition(1);
    EXPECT_EQ(selected(), (QList<int>{0, 2}));
    EXPECT_EQ(p.entry(), QStringLiteral("2024.03.02|나|||"));
}

TEST(frmPlan, PickingAMonthShowsItUntilThePlannerIsActivatedAgain) {
    TempHome home;
    FixedClock clock(kToday);
    seedTwoMonths(home);
    Planner p;
    p.w.List1->setCurrentRow(0);
    EXPECT_EQ(p.grid(), QStringList{QStringLiteral("2024.04.02|출장|||")});
    EXPECT_EQ(p.w.LastDate, QStringLiteral("2024.03.10"));
    p.w.Form_Activate();
    EXPECT_EQ(p.grid().size(), 2);
    EXPECT_EQ(p.w.List1->currentRow(), 1);

    QMessageBox own(QMessageBox::Information, QString(), QString(), QMessageBox::Ok, &p.w);
    QMessageBox other(QMessageBox::Information, QString(), QString(), QMessageBox::Ok);
    QWidget mainScreen;
    EXPECT_FALSE(p.w.activationRebuilds(&own));
    EXPECT_TRUE(p.w.activationRebuilds(&other));
    EXPECT_TRUE(p.w.activationRebuilds(&mainScreen));
}

TEST(frmPlan, AGridEditIsWrittenToItsRow) {
    TempHome home;
    FixedClock clock(kToday);
    seedTwoMonths(home);
    Planner p;
    EXPECT_TRUE(p.w.gridModel()->setData(p.w.gridModel()->index(1, 3), QStringLiteral("준비물")));
    EXPECT_EQ(plan::stored(home)[0], QStringLiteral("2024.03.05|회의|10:00|준비물|"));
}

}  // namespace

// --- the entry row's keys ------------------------------------------------------

namespace {

void activate(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

TEST(frmPlanKeys, TypingPutsTheSeparatorsInAndEnterMovesAlongTheTabOrder) {
    TempHome home;
    FixedClock clock(kToday);
    Planner p;
    activate(p.w);
    p.w.txtPlan[0]->clear();
    QTest::keyClicks(p.w.txtPlan[0], QStringLiteral("20240105"));
    EXPECT_EQ(p.w.txtPlan[0]->text(), QStringLiteral("2024.01.05"));
    QTest::keyClicks(p.w.txtPlan[2], QStringLiteral("1430"));
    EXPECT_EQ(p.w.txtPlan[2]->text(), QStringLiteral("14:30"));
    QTest::keyClick(p.w.txtPlan[2], Qt::Key_Backspace);
    QTest::keyClick(p.w.txtPlan[2], Qt::Key_Backspace);
    EXPECT_EQ(p.w.txtPlan[2]->text(), QStringLiteral("14:")) << "Backspace passes unchanged";

    p.w.txtPlan[1]->setText(QStringLiteral("회의"));
    p.w.txtPlan[1]->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.w.txtPlan[1]->selectedText(), QStringLiteral("회의"));
    EXPECT_EQ(p.w.txtPlan[1]->cursorPosition(), 0);
    p.w.txtPlan[0]->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(p.w.txtPlan[0]->hasSelectedText()) << "the date box keeps its caret";

    p.w.txtPlan[3]->setFocus();
    QTest::keyClick(p.w.txtPlan[3], Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), p.w.chkEnd);
    p.w.txtPlan[0]->setFocus();
    QTest::keyClick(p.w.txtPlan[0], Qt::Key_Enter);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), p.w.txtPlan[1]);
    EXPECT_TRUE(p.ui.shown.empty());
}

TEST(frmPlanKeys, LeavingABadDateWarnsAndKeepsTheText) {
    TempHome home;
    FixedClock clock(kToday);
    Planner p;
    const char* cases[] = {"2024.1.5", "2024-01-05", "", "2024.01.5", "2024.13.45"};
    for (const char* text : cases) {
        p.w.txtPlan[0]->setText(QString::fromUtf8(text));
        p.w.txtPlan_LostFocus(0);
        EXPECT_EQ(p.w.txtPlan[0]->text(), QString::fromUtf8(text));
    }
    const QString warning = QStringLiteral("날짜표기가 잘못 되었습니다\r\n'2024.03.10'과 같은 형태로 입력해 주세요");
    EXPECT_EQ(p.ui.texts(), (QStringList{warning, warning}));
}

TEST(frmPlanKeys, TheStepsMoveTheDateOrPutTodayInAfterAWarning) {
    TempHome home;
    FixedClock clock(kToday);
    Planner p;
    p.w.txtPlan[0]->setText(QStringLiteral("2024.01.31"));
    QTest::mouseClick(p.w.lblFirstUp, Qt::LeftButton);
    EXPECT_EQ(p.w.txtPlan[0]->text(), QStringLiteral("2024.02.01"));
    p.w.txtPlan[0]->setText(QStringLiteral("2024.03.01"));
    QTest::mouseClick(p.w.lblFirstDown, Qt::LeftButton);
    EXPECT_EQ(p.w.txtPlan[0]->text(), QStringLiteral("2024.02.29"));
    EXPECT_TRUE(p.ui.shown.empty());
    for (const char* bad : {"2024.1.5", ""}) {
        p.w.txtPlan[0]->setText(QString::fromUtf8(bad));
        p.w.lblFirstUp_Click();
        EXPECT_EQ(p.w.txtPlan[0]->text(), QStringLiteral("2024.03.10"));
    }
    EXPECT_EQ(p.ui.texts(), QStringList(2, QStringLiteral("날짜 표기형식이 맞지 않습니다. '2024.03.10'과 같은 형식으로 입력하세요")));
}

TEST(frmPlanKeys, AKeyUpInTheGridRefillsTheEntryRowButNotWhileEditing) {
    TempHome home;
    FixedClock clock(kToday);
    seedTwoMonths(home);
    Planner p;
    activate(p.w);
    p.w.DBGrid1->setFocus();
    QTest::keyClick(p.w.DBGrid1, Qt::Key_Down);
    EXPECT_EQ(p.entry(), QStringLiteral("2024.03.05|회의|10:00||"));
    p.w.CmdButton_Click(1);
    p.w.txtPlan[1]->setText(QStringLiteral("입력중"));
    p.w.DBGrid1->setFocus();
    QTest::keyClick(p.w.DBGrid1, Qt::Key_Up);
    EXPECT_EQ(p.w.txtPlan[1]->text(), QStringLiteral("입력중"));
}

// --- the search ----------------------------------------------------------------

// Answers each word dialog in turn: a word, a combo index, the whole data or
// not; an empty script entry cancels.
struct WordAnswer {
    const char* word;
    int mode = 0;
    bool whole = true;
    int doneState = -1;  // 0 완결, 1 미결 for the done column
};

struct SearchPlanner : Planner {
    std::deque<std::optional<WordAnswer>> answers;
    int dialogs = 0;
    SearchPlanner() {
        gPlanCond.fill({});
        gPlanCondOld.fill({});
        ui::setModalHook([this](QDialog& d) {
            ++dialogs;
            auto& find = dynamic_cast<frmPlanFind&>(d);
            std::optional<WordAnswer> a;
            if (!answers.empty()) {
                a = answers.front();
                answers.pop_front();
            }
            if (!a) {
                find.Command1_Click(1);
                return int(QDialog::Rejected);
            }
            find.txtFind->setText(QString::fromUtf8(a->word));
            find.cboFind->setCurrentIndex(a->mode);
            find.optScope[a->whole ? 0 : 1]->setChecked(true);
            if (a->doneState >= 0) find.OptEnd[a->doneState]->setChecked(true);
            find.Command1_Click(0);
            return int(QDialog::Accepted);
        });
    }
    ~SearchPlanner() {
        ui::setModalHook({});
        frmPlan::setPeriodDialog({});
        gPlanCond.fill({});
        gPlanCondOld.fill({});
    }
};

void seedSearch(const TempHome& home) {
    plan::seed(home, {plan::row("2024.03.01", "주간 회의", "09:00", "1", "완결"),
                      plan::row("2024.03.02", "거래처 전화", "", "2"),
                      plan::row("2024.03.03", "회의록 정리", "14:00", "3"),
                      plan::row("2024.03.04", "it's done", "", "4", "완결")});
}

QStringList contents(const Planner& p) {
    QStringList out;
    for (const QString& row : p.grid()) out << row.section(u'|', 1, 1);
    return out;
}

TEST(frmPlanSearch, ConditionsStackAndNarrowTheGrid) {
    TempHome home;
    FixedClock clock(kToday);
    seedSearch(home);
    SearchPlanner p;
    p.answers = {WordAnswer{"회의"}, WordAnswer{"09", 1, false}};
    p.w.Label1_MouseDown(1);
    EXPECT_EQ(gPlanCond[0].text, QStringLiteral(" where (plancontent like ?) "));
    EXPECT_EQ(contents(p), (QStringList{"주간 회의", "회의록 정리"}));
    p.w.mnuFindSql_Click(2);
    EXPECT_EQ(gPlanCond[1].text, QStringLiteral(" and  not (plantime like ?) "));
    EXPECT_EQ(p.w.WherePrefix.text, gPlanCond[0].text + gPlanCond[1].text + QStringLiteral(" and "));
    EXPECT_EQ(contents(p), QStringList{QStringLiteral("회의록 정리")});
    EXPECT_EQ(p.months(), QStringList{QStringLiteral("2024.03")}) << "the month list is not filtered";

    p.w.mnuFindSub3_Click();
    EXPECT_EQ(contents(p).size(), 4) << "원래상태로 shows the whole month";
    p.answers = {WordAnswer{"정리", 0, false}};
    p.w.Label1_MouseDown(1);
    EXPECT_EQ(gPlanCond[2].text, QStringLiteral(" and (plancontent like ?) ")) << "it builds on the earlier stack";
    EXPECT_EQ(contents(p), QStringList{QStringLiteral("회의록 정리")});
    EXPECT_TRUE(p.ui.shown.empty());
}

TEST(frmPlanSearch, NoMatchRestoresTheSavedStackAndAsksAgainUntilACancel) {
    TempHome home;
    FixedClock clock(kToday);
    seedSearch(home);
    SearchPlanner p;
    p.answers = {WordAnswer{"회의"}, WordAnswer{"없는말", 0, false}, std::nullopt};
    p.w.Label1_MouseDown(1);
    p.w.Label1_MouseDown(1);
    EXPECT_EQ(p.dialogs, 3);
    EXPECT_EQ(p.ui.texts(), QStringList{QStringLiteral("일치되는 데이타가 없습니다.")});
    EXPECT_TRUE(gPlanCond[0].text.isEmpty()) << "the stack before the last whole-data search was empty";
    EXPECT_EQ(contents(p), (QStringList{"주간 회의", "회의록 정리"})) << "the grid keeps the last result";
}

TEST(frmPlanSearch, TheComparisonsMeanWhatTheDialogSays) {
    struct Case {
        int column;
        WordAnswer answer;
        QStringList found;
    } cases[] = {
        {4, {"", 0, true, 1}, {"거래처 전화", "회의록 정리"}},
        {4, {"", 1, true, 0}, {"거래처 전화", "회의록 정리"}},
        {4, {"", 2, true, 0}, {"주간 회의", "it's done"}},
        {2, {"", 0}, {"거래처 전화", "it's done"}},
        {1, {"it's", 0}, {"it's done"}},
        {1, {"회의?", 0}, {"회의록 정리"}},
        {1, {"거래처 전화", 2}, {"거래처 전화"}},
    };
    for (const Case& c : cases) {
        TempHome home;
        FixedClock clock(kToday);
        seedSearch(home);
        SearchPlanner p;
        p.answers = {c.answer};
        p.w.Label1_MouseDown(c.column);
        EXPECT_EQ(contents(p), c.found) << c.column << " " << c.answer.word;
    }
}

TEST(frmPlanSearch, TheDateColumnAsksForAPeriodAndACancelChangesNothing) {
    TempHome home;
    FixedClock clock(kToday);
    seedSearch(home);
    SearchPlanner p;
    QString from = QStringLiteral("2024.03.02"), to = QStringLiteral("2024.03.03");
    frmPlan::setPeriodDialog([&] {
        EXPECT_EQ(gFindItem, 0);
        gFindFrom = from;
        gFindTo = to;
    });
    gFindText = QStringLiteral("-1");  // an earlier cancelled word search does not matter
    p.w.Label1_MouseDown(0);
    EXPECT_EQ(gPlanCond[0].text, QStringLiteral(" where (plandate >= ? and plandate <= ?) "));
    EXPECT_EQ(contents(p), (QStringList{"거래처 전화", "회의록 정리"}));
    from = QStringLiteral("-1");
    p.w.Label1_MouseDown(0);
    EXPECT_TRUE(gPlanCond[1].text.isEmpty());
    EXPECT_EQ(p.dialogs, 0);
    p.w.CmdButton_Click(1);
    p.w.Label1_MouseDown(1);
    EXPECT_EQ(p.dialogs, 0) << "no search while a new entry is typed";
}

TEST(frmPlanSearch, AnEleventhConditionAddsNothing) {
    TempHome home;
    FixedClock clock(kToday);
    seedSearch(home);
    SearchPlanner p;
    for (int i = 0; i < 11; ++i) p.answers.push_back(WordAnswer{"회의", 0, i == 0});
    for (int i = 0; i < 11; ++i) p.w.Label1_MouseDown(1);
    for (const SqlCond& c : gPlanCond) EXPECT_FALSE(c.text.isEmpty());
    EXPECT_EQ(contents(p), (QStringList{"주간 회의", "회의록 정리"}));
    EXPECT_TRUE(p.ui.shown.empty());
}

}  // namespace

namespace {

TEST(frmPlanLayout, NothingIsClippedHiddenOrOverlapping) {
    TempHome home;
    FixedClock clock(kToday);
    seedTwoMonths(home);
    Planner p;
    layout::show(p.w);
    // The refresh button lies over the free left end of the navigator bar.
    // "취소" lies beneath "입력" until a new entry hides it.
    EXPECT_THAT(layout::problems(&p.w, {{p.w.cmdFirst, p.w.Data1}, {p.w.cmdButton[1], p.w.cmdButton[3]}}),
                ::testing::IsEmpty());
    p.w.CmdButton_Click(1);
    EXPECT_THAT(layout::problems(&p.w, {{p.w.cmdFirst, p.w.Data1}}), ::testing::IsEmpty());
}

}  // namespace
