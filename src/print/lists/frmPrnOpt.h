#pragma once
// "인쇄할 항목 선택": the column choice of the chosen-column address book,
// read by its renderer, the preview's paging and the Excel export while the
// window stays loaded.
#include "print/lists/ColumnBook.h"
#include "print/lists/ColumnLayoutFile.h"

#include <QDialog>
#include <array>

class PrintHost;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTimer;

class frmPrnOpt : public QDialog, public ColumnChoiceWindow {
    Q_OBJECT
public:
    explicit frmPrnOpt(PrintHost* host, QWidget* parent = nullptr);
    ~frmPrnOpt() override;

    QMenuBar* mnuFile = nullptr;
    QWidget* client = nullptr;  // everything below the menu bar
    std::array<QLabel*, 2> Label1{}, Label2{};
    std::array<QComboBox*, 20> cboHang{}, cboHang2{};
    std::array<QCheckBox*, 20> chkPrint_{}, chkPrint2_{};
    std::array<QLineEdit*, 20> txtCol{}, txtCol2{};
    QFrame* Line1 = nullptr;
    std::array<QPushButton*, 3> Command1{};  // preview, close, reset
    QPushButton* xCmdExcel = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr;
    std::array<QLabel*, 3> Picture1{};
    QCheckBox* chkLine_ = nullptr;
    QTimer* Timer1 = nullptr;

    // The choice as its readers see it.
    bool chkPrint2(int index) const override;
    bool chkLine() const override;
    ColumnRow row(int line, int i) const override;
    bool ready() const { return ready_; }

    void Form_Load();
    void DefLabel();
    void chkPrint_Click(int line, int i);
    void Command1_Click(int index);
    void xCmdExcel_Click();
    void mnuFileOpen_Click(int index);
    void Timer1_Timer();
    void Form_Unload();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* itemBox(int line, int i) const { return line == 0 ? cboHang[i] : cboHang2[i]; }
    QCheckBox* mark(int line, int i) const { return line == 0 ? chkPrint_[i] : chkPrint2_[i]; }
    QLineEdit* widthBox(int line, int i) const { return line == 0 ? txtCol[i] : txtCol2[i]; }
    ColumnLayout controls() const;
    void setItem(int line, int i, int item);

    PrintHost* host_;
    bool ready_ = false;
    bool unloaded_ = false;
    ColumnLayout read_;  // the values read last, from the settings file or a named layout
};

// The kind-4 opener in the print-kind dialog.
void registerPrnOptWindow();
