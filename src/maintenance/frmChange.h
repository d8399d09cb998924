#pragma once
// "찾기": find and replace of one member field, over the whole file or the
// rows selected in the list; stays open for further changes.
#include <QDialog>
#include <array>

class ChangeHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmChange : public QDialog {
    Q_OBJECT
public:
    explicit frmChange(ChangeHost& host, QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;
    std::array<QPushButton*, 2> Command1{};   // 0 close, 1 run
    std::array<QRadioButton*, 2> Option1{};   // "전체데이타", "현재 선택된 데이타"
    std::array<QLabel*, 1> Label1{};
    QCheckBox* Check1 = nullptr;
    QComboBox* cboFind = nullptr;
    std::array<QLineEdit*, 2> txtFind{};      // old word, new word

    void Form_Load();
    void cboFind_Click();
    void Check1_Click();
    void Command1_Click(int index);

    // mnuAllChange_Click: the window over the list, which stands where it
    // stood afterwards.
    static void mnuAllChange_Click(ChangeHost& host);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    ChangeHost& host_;
};
