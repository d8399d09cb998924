#pragma once
// The telephone dialler "전화 걸기", shown modal from the main screen's dial
// picture: it dials the number of the entry box that last had the focus
// through a modem on a serial port, then hangs the modem up so that the
// call goes on over the telephone set.
#include <QDialog>
#include <array>

class QCheckBox;
class QEventLoop;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace serial {
class Port;
}

class frmDialler : public QDialog {
    Q_OBJECT
public:
    // number: the text of the entry box that last had the focus; name: the
    // member's name (box 1).
    explicit frmDialler(const QString& number, const QString& name, QWidget* parent = nullptr);
    ~frmDialler() override;

    QLabel* Status = nullptr;
    QPushButton* DialButton = nullptr;
    QPushButton* cmdFindModem = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* QuitButton = nullptr;
    QCheckBox* Check1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtPort = nullptr;
    std::array<QLabel*, 3> Picture1{};
    QTimer* Timer1 = nullptr;
    serial::Port* MSComm1 = nullptr;

    bool CancelFlag = false;
    QString PortNo, OutsideLineFlag, OutsideLinePrefix;

    void Form_Load();
    void Form_Unload();
    void Form_Resize();
    void DialButton_Click();
    void Dial(const QString& number);
    void CancelButton_Click();
    void QuitButton_Click();
    void cmdFindModem_Click();
    void Check1_Click();
    void Timer1_Timer();

    static QString settingsPath();  // 옵션/ComPort.opt
    const QString& number() const { return number_; }
    bool waiting() const { return wait_ != nullptr; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    void buildControls();
    bool answersOk(int port);

    QString number_, name_;
    bool shown_ = false;
    bool closeAfterCall_ = false;
    bool unloaded_ = false;
    QEventLoop* wait_ = nullptr;
};
