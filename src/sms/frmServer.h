#pragma once
// The operator's account console: the SMS accounts of the account database,
// find, delete, credit top-up, export, the opt-out sheet and its blacklist,
// and the sender registration. Opened only from the sign-up window.
#include <QDialog>
#include <QIcon>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
namespace odbc {
class Connection;
}

class frmServer : public QDialog {
public:
    explicit frmServer(QWidget* parent = nullptr);
    ~frmServer() override;

    QTableWidget* hGrid = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* xTxtFind = nullptr;
    QPushButton* xCmdFind = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* xCmdExcel = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QLineEdit* xTxtMoney3 = nullptr;
    QPushButton* xCmdMoney3 = nullptr;
    QLabel* gLblID = nullptr;
    QLineEdit* xtxtID = nullptr;
    QLabel* glblTel = nullptr;
    QLineEdit* xtxtTel = nullptr;
    QPushButton* Command5 = nullptr;
    QIcon imgChecked, imgUnchecked;

    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void sCount(bool find);
    void DefColWidth();
    void xCmdFind_Click();
    void Command4_Click();
    void hGrid_MouseUp(int row, int col);
    void hGrid_Click(int row, int col);
    void xCmdMoney3_Click();
    void xCmdExcel_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();

    bool showsAccounts() const { return accounts_; }
    bool isChecked(int row) const;
    QString cell(int row, int col) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setCell(int row, int col, const QString& text);
    void setMark(int row, bool checked);
    void syncHeading();

    std::unique_ptr<odbc::Connection> acct_;
    bool accounts_ = false;   // the grid holds the account list (not an opt-out sheet)
    bool loading_ = false;    // a load runs: no second load or list action meanwhile
    bool headerMarked_ = false;
    bool nextDescending_ = false;
};
