#pragma once
// The main screen: the frame's one child, holding the record form, the
// member list and the work panels inside its content frame xFrame.
#include "shell/MainScreen.h"

#include <QString>
#include <QWidget>
#include <array>

// The record form's controls and display.
#include "members/DataControl.h"
#include <QVector>
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

class QFrame;
class QGroupBox;
class QLabel;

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

    // --- Record form (frmTopRecord.cpp) and record display (frmTopDisplay.cpp)
    DataControl* Data1 = nullptr;  // the member list
    struct {
        QVector<dao::Bookmark> SelBookmarks;  // the rows selected in the grid
    } DBGrid1;
    QDateEdit* xDtJobYear = nullptr;  // work year; its "Tag" property holds "yyyy"
    QPushButton* xCmdAddNew = nullptr;  // hidden while a new member is typed
    std::array<QLineEdit*, 35> txtData{};  // 0..33 the member's columns; 34 no column
    QCheckBox* xChkPrint = nullptr;        // 입력일시: ticked = excluded from printing
    QCheckBox* ChkAdd = nullptr;           // 인쇄추가
    std::array<QRadioButton*, 2> OptWhere{};    // 배달장소: "회사" / "자택"
    std::array<QRadioButton*, 2> OptKum{};      // 납입유무: "유료" / "무료"
    std::array<QRadioButton*, 2> xOptSunNap{};  // 가입년월일: "선납" / "후납"
    QComboBox* xCboKae = nullptr;               // 분기구분: "1".."30"
    std::array<QTextEdit*, 2> RtxtData{};       // 메모1, 메모2
    std::array<QLabel*, 2> lblMemo{};
    QLabel* gLblNo = nullptr;    // "고유번호 " + codeman
    QLabel* gLblMisu = nullptr;  // unpaid balance
    QLabel* lblCount = nullptr;
    QLabel* lblSelCount = nullptr;
    QLabel* lblDDD = nullptr;  // area code of the telephone box being typed
    QPushButton* cmdJuso = nullptr;   // show the home address boxes
    QPushButton* cmdJuso2 = nullptr;  // show the company address boxes
    QFrame* FrameBan = nullptr;
    QFrame* FrameKum = nullptr;
    std::array<QLineEdit*, 12> xtxtDon{};
    std::array<QLineEdit*, 12> xTxtDate{};
    std::array<QCheckBox*, 12> xCheckNap{};
    std::array<QCheckBox*, 12> CheckNap{};
    std::array<QLabel*, 3> gimgPhoto{};
    std::array<QLabel*, 3> glblPhoto{};
    std::array<QPushButton*, 3> cmdPDel{};
    std::array<QRadioButton*, 3> xOptPic{};
    std::array<QWidget*, 3> photoSlots{};  // each slot's picture, label and button
    // True while code sets the month ticks, so that their handler writes nothing.
    bool bSettingMonths = false;

    void buildRecordForm();
    void Data1_Reposition();
    void DataRefresh(float pos);
    void txtClear();
    void psShowUnpaid(qint64 memberNo);
    void cmdJuso_Click();
    void cmdJuso2_Click();
    void OptKum_Click(int index);
    void xCheckNap_Click(int index);
    void xDtJobYear_Change();
    void xOptPic_Click(int index);
    // The photo file of a slot without extension.
    QString photoBaseName(qint64 codeman, int slot) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QString tag_;
};
