#pragma once
// "기타 양식": the layout editor of the free-form and parcel sheets (kinds
// 16 and 17) over the table 택배1 of 지로/viri.mdb, and the sheet height.
#include "platform/dao/Dao.h"
#include "print/engine/PrintWindows.h"
#include "print/envelopes/FreeFormSheet.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

class LayoutRowGrid;
class PrintHost;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

class frmTak : public QDialog, public FreeFormWindow {
    Q_OBJECT
public:
    // captions: the main screen's field captions of member columns 0..33.
    frmTak(PrintHost* host, QStringList captions, QWidget* parent = nullptr);
    ~frmTak() override;

    QGroupBox* FrameEdit = nullptr;  // "항목 편집"
    QLineEdit* txtTop = nullptr;
    QLineEdit* txtLeft = nullptr;
    QComboBox* cboItem = nullptr;
    QLineEdit* txtInput = nullptr;
    QComboBox* cboFont = nullptr;
    std::array<QPushButton*, 4> cmdButton{};
    QPushButton* cmdFirst = nullptr;
    QTableView* DBGrid1 = nullptr;
    QLineEdit* txtHeight_ = nullptr;
    std::array<QPushButton*, 2> Command1{};

    // The preview opened by the print button; tests answer it.
    std::function<void(PrintHost*, QWidget*)> showPreview;

    // FreeFormWindow
    QString txtHeight() const override;

    // Data1's rows; null before the layout database opened.
    dao::Recordset* Data1();
    FreeFormLayout layout();

    void cmdFirst_Click();
    void cboItem_Click();
    void CmdButton_Click(int index);
    void Data1_Reposition();
    void Command1_Click(int index);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Resize();
    void DefNorDbName();
    void GridSetting();
    void CardDef();
    void UpDateData();
    QString rowContent() const;
    void showRow(dao::Recordset& rs);
    PrintHost* host_;
    QStringList captions_;
    dao::Database db_;
    LayoutRowGrid* rows_ = nullptr;
    bool setUp_ = false;
};

// The window as the print-kind dialog opens it for kinds 16 and 17.
void registerFreeFormWindow();
