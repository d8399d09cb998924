#pragma once
// "결재 화면": the operator's payment page for SMS credit, with the prices per
// message and the operator's deposit details below it.
#include "shell/WebPageWindow.h"

class QFrame;

class frmWeb : public WebPageWindow {
    Q_OBJECT
public:
    // The SMS and LMS prices as the SMS window's two tags hold them.
    frmWeb(const QString& smsPrice, const QString& lmsPrice, QWidget* parent = nullptr);

    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;        // deposit bank, account and telephone (hoewon.ini "operator/depositAccount")
    QLabel* Label2 = nullptr;        // the account's holder ("operator/depositHolder")
    QLabel* gLblOneMoney = nullptr;

    void Form_Load(const QString& smsPrice, const QString& lmsPrice);

protected:
    void placeControls(double width, double height) override;
};
