#pragma once
// The main screen: the frame's one child, holding the record form, the
// member list and the work panels inside its content frame xFrame.
#include "shell/MainScreen.h"

#include <QString>
#include <QWidget>
#include <array>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QToolButton;

class frmTop : public QWidget, public MainScreen {
    Q_OBJECT
public:
    explicit frmTop(QWidget* parent = nullptr);

    // Off while the main screen loads; its first activation switches it on.
    bool ready = false;

    QFrame* xFrame = nullptr;
    QFrame* FrameMain2 = nullptr;     // extra fields
    QFrame* FrameMain3 = nullptr;     // memos
    QGroupBox* FrameMain4 = nullptr;  // "회비관리"
    std::array<QLabel*, 39> Label1{};  // the record form adds the others
    struct {
        QString Tag;
    } CommonDialog1;

    void Form_Resize();

    // The menu bar (the frame shows it) and the shell's menu entries and buttons.
    QMenuBar* MenuBar = nullptr;
    QMenu* mnuFile = nullptr;   // "파  일"
    QMenu* mnuPrn = nullptr;    // "옵  션"
    QMenu* mnuWrite = nullptr;  // "등록"
    QMenu* mnuHelp = nullptr;   // "도움말"
    QAction* mnuEnd = nullptr;
    QAction* mnuUser = nullptr;
    QAction* mnuWordLast = nullptr;
    QAction* mnuHelp0 = nullptr;
    QAction* mnuRemote = nullptr;
    QAction* mnuHelp1 = nullptr;
    QAction* mnuJiDo = nullptr;
    QAction* mnuAutoUpdate = nullptr;
    QAction* mnuHelp4 = nullptr;
    QToolButton* xCmdMail = nullptr;
    QToolButton* xCmdInternet = nullptr;
    QToolButton* xCmdExit = nullptr;
    QLabel* PicDialler = nullptr;
    std::array<QLabel*, 1> lblDial{};

    void mnuEnd_Click();
    void mnuUser_Click();
    void mnuWordLast_Click();
    void mnuHelp0_Click();
    void mnuRemote_Click();
    void mnuHelp1_Click();
    void mnuJiDo_Click();
    void mnuAutoUpdate_Click();
    void mnuHelp4_Click();
    void xCmdExit_Click();
    void PicDialler_Click();
    void lblDial_Click(int index);

    // MainScreen
    QWidget* widget() override { return this; }
    QString Tag() const override { return tag_; }
    void setTag(const QString& tag) override { tag_ = tag; }
    QWidget* contentFrame() override;
    QWidget* extraFieldsPanel() override;
    QWidget* memoPanel() override;
    QWidget* duesPanel() override;
    QWidget* panelAnchor() override;
    QString commonDialogTag() const override { return CommonDialog1.Tag; }
    void showPlanner() override;
    QMenuBar* menus() override { return MenuBar; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildShellMenus();

    QString tag_;
};
