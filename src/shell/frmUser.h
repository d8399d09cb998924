#pragma once
// "사용자설정": the organisation settings of this computer (Viri35.txt).
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class frmUser : public QDialog {
    Q_OBJECT
public:
    explicit frmUser(QWidget* parent = nullptr);

    std::array<QLabel*, 7> Label1{};
    std::array<QLineEdit*, 7> txtData{};
    QCheckBox* Check1 = nullptr;
    std::array<QPushButton*, 2> CmdButton{};
    std::array<QLabel*, 3> Picture1{};
    QTimer* Timer1 = nullptr;

    void Form_Load();
    void CmdButton_Click(int index);
    void txtdata_KeyDown(int index, int keyCode);
    void txtdata_KeyPress(int index, int keyAscii);
    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
