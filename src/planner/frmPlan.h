#pragma once
// The schedule planner, shown modeless from the frame's toolbar: a month
// list, the month's entries in a grid, an entry row above it and the
// buttons 저장, 입력, 취소, 삭제 and 종료.
#include "platform/dao/Dao.h"
#include "shared/SqlCond.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class DataBar;
class PlanGridModel;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableView;

class frmPlan : public QWidget {
    Q_OBJECT
public:
    // The planner of this run, made when first asked for; closing unloads it.
    static frmPlan& instance();
    static bool isLoaded();
    ~frmPlan() override;

    // --- controls
    QMenuBar* menuBar = nullptr;
    QMenu* mnuFind = nullptr;
    std::array<QAction*, 5> mnuFindSql{};
    QAction* mnuFindSub3 = nullptr;
    std::array<QLabel*, 5> Label1{};
    std::array<QLineEdit*, 4> txtPlan{};
    QCheckBox* chkEnd = nullptr;
    QLabel* lblFirstUp = nullptr;
    QLabel* lblFirstDown = nullptr;
    QLabel* lblfirst = nullptr;  // "년/월"
    QListWidget* List1 = nullptr;
    QTableView* DBGrid1 = nullptr;
    DataBar* Data1 = nullptr;
    QPushButton* cmdFirst = nullptr;
    std::array<QPushButton*, 5> cmdButton{};

    // --- state
    QString PlanPath, PlanName;
    dao::Database PlanDb;
    dao::Recordset MonthRs;
    QString PlanSql;
    SqlCond WherePrefix{QStringLiteral(" Where "), {}};
    QString LastDate;
    bool Editing = false;
    bool ListArmed = false;

    // --- handlers and helpers
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void DefDbName();
    void PlanDirnameSave();
    void AddYear();
    void newList1();
    void List1_Click();
    void List1_KeyDown(int keyCode);
    void Data1_Reposition();
    void CmdButton_Click(int index);
    void chkEnd_Click();
    void cmdFirst_Click();
    void DataRefresh(float position);
    void txtClear();
    void AddGrid(int column, int field, float width);

    // The entry row's keys and the date steps.
    void txtPlan_GotFocus(int index);
    // Returns the key's character code, 0 when the key is taken.
    int txtPlan_KeyPress(int index, int KeyAscii);
    void txtPlan_LostFocus(int index);
    void lblFirstUp_Click();
    void lblFirstDown_Click(int index);
    void DBGrid1_KeyUp(int KeyCode, int Shift);

    // The search.
    void Label1_MouseDown(int index);
    void mnuFindSql_Click(int index);
    void mnuFindSub3_Click();
    // How the planner shows the main list's period dialog; the main screen sets it.
    static void setPeriodDialog(std::function<void()> show);

    // Browse mode while "입력" shows; new-entry mode while it is hidden.
    bool browseMode() const;
    int viewRows() const;
    PlanGridModel* gridModel() const { return model_; }

    // Whether becoming active after `previous` rebuilds the view: after
    // another window of the program, not after one of the planner's own boxes.
    bool activationRebuilds(const QWidget* previous) const;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    frmPlan();
    void buildControls();
    void openView(const SqlCond& query);
    void onReposition();
    void followInGrid();
    void showPosition();
    void stepDate(int days, const char* procedure);
    // One pass of the search: false when it found nothing and asks again.
    bool searchOnce(int index);

    PlanGridModel* model_ = nullptr;
    bool viewChanged_ = false;
    bool following_ = false;
    bool wentAway_ = false;      // another window had the focus since the last activation
    bool awayInOwnBox_ = false;  // and it was one of the planner's own boxes
};
