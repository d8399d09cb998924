#pragma once
// A window of the operator's pages (payment, remote support). The page opens
// in the desktop's browser, once per address; the window keeps its exit
// button and closes itself 300 seconds after it was last sized.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTimer;

class WebPageWindow : public QDialog {
public:
    // source: the file name its errors are logged under. quietResize: a
    // failing resize is passed over without a word.
    WebPageWindow(const char* source, const QString& caption, bool quietResize, QWidget* parent = nullptr);

    QLabel* WebBrowser1 = nullptr;  // the address the browser shows
    QPushButton* xCmdExit = nullptr;
    QTimer* Timer1 = nullptr;
    int mTick = 0;

    void Form_Resize();
    void Timer1_Timer();
    void xCmdExit_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Lays the controls out over the window's width and height in twips.
    virtual void placeControls(double width, double height);

private:
    const char* source_;
    bool quietResize_;
    QString opened_;  // the address already handed to the browser
};
