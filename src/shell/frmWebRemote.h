#pragma once
// "원격지원요청": the remote-support page. The page opens in the desktop's
// browser; this window keeps the exit button and closes itself after five
// minutes.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTimer;

class frmWebRemote : public QDialog {
    Q_OBJECT
public:
    explicit frmWebRemote(QWidget* parent = nullptr);

    QLabel* WebBrowser1 = nullptr;  // the address the browser shows
    QPushButton* xCmdExit = nullptr;
    QTimer* Timer1 = nullptr;
    int mTick = 0;

    void Form_Resize();
    void Timer1_Timer();
    void xCmdExit_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString opened_;  // the address already handed to the browser
};
