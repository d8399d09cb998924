#pragma once
// The postal register editor "우편번호수정", shown modeless from the main
// screen: the register addr in a list, one row in four boxes, and buttons
// to save, add, delete, recompute the area codes and select every line.
#include "platform/dao/Dao.h"

#include "shared/SqlCond.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QStringListModel;
class frmChangeDDD;

// The rows behind the editor's list, line i = position i.
inline dao::Recordset gRsZipList;
// The rows of the last address search; pick-list line i + 1 = position i.
inline dao::Recordset gRsZipFind;

class frmZipEdit : public QWidget {
    Q_OBJECT
public:
    // The editor of this run, made when first asked for; closing unloads it.
    static frmZipEdit& instance();
    static bool isLoaded();
    ~frmZipEdit() override;

    QMenuBar* menuBar = nullptr;
    QMenu* mnuFind = nullptr;
    std::array<QAction*, 3> mnuFindList{};
    QAction* mnuFirst = nullptr;
    std::array<QLabel*, 4> Label1{};
    std::array<QLineEdit*, 4> txtData{};
    QLabel* lblCount = nullptr;
    QLabel* lblFind = nullptr;  // "찾    기"
    QPushButton* Command1 = nullptr;
    QPushButton* cmdChange = nullptr;
    QFrame* Frame1 = nullptr;
    std::array<QPushButton*, 5> cmdButton{};  // 0 save, 1 new, 2 delete, 3 cancel, 4 close
    QPushButton* CmdZipChange = nullptr;
    QListView* List1 = nullptr;
    QStringListModel* List1Lines = nullptr;
    QPushButton* cmdAllSelect = nullptr;
    QListWidget* ListZipCode = nullptr;

    dao::Recordset RsRules;  // addr by the index zipcode, for the area-code rules
    QString ListOrder;
    bool SelectingAll = false;
    QString Sql;  // the last list query

    void Form_Load();
    void DefDbName();
    void RefreshJuso();
    void DataRefresh(int position);
    void txtClear();
    void Form_Activate();
    void List1_Click();
    void List1_KeyDown(int keyCode);
    void cmdAllSelect_Click();
    void CmdButton_Click(int index);
    void CmdButton_KeyDown(int index, int keyCode);
    void mnuFirst_Click();
    void cmdChange_Click();
    void CmdZipChange_Click();
    void txtData_GotFocus(int index);
    void txtData_KeyDown(int index, int keyCode);
    int txtdata_KeyPress(int index, int KeyAscii);
    void txtData0_Change();  // the code box after each edit
    void txtData_LostFocus(int index);
    void Form_Unload();

    // The searches.
    void Label1_Click(int index);
    void Command1_Click();
    void mnuFindList_Click(int index);
    void ListZipCode_Click();
    void ListZipCode_KeyPress(int KeyAscii);
    void listZipCode_MouseDown();
    void ListZipCode_LostFocus();
    bool PickArmed = false;
    // How the editor shows the search dialog; the main screen sets it.
    static void setSearchDialog(std::function<void()> show);
    frmChangeDDD* changeWindow() const;

    // The browse state shows the new button; the new-row state hides it.
    bool browseState() const;
    int currentLine() const;
    void selectLine(int line);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    frmZipEdit();
    void buildControls();
    void fillList(const SqlCond& query, bool showNote);
    // False when the search stopped before looking (too short, two blanks).
    bool addressSearch();
    void fillFromFound();
    dao::Database& DbList() { return gDbZipRef(); }
    static dao::Database& gDbZipRef();

    bool noteWasActive_ = false;
    // The empty register was asked about in this activation by the user: the
    // window coming back when its own box closes asks no more.
    bool askedThisActivation_ = false;
    QPointer<frmChangeDDD> change_;
};
