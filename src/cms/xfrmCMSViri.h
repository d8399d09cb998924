#pragma once
// "금융결제원 CMS 자동이체 내역": the window of the withdrawal results and the
// automatic-transfer non-payers of one month, opened from the dues tab's
// button "자동이체 미납명단".
#include <QWidget>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class xfrmCMSViri : public QWidget {
public:
    xfrmCMSViri();

    // Shows the window modeless. Loading turns it to the month of gCmsMonth;
    // "미입금처리" stays only when opener's "Tag" reads "1", and the tag is
    // cleared. A window already loaded only comes to the front.
    static xfrmCMSViri* Show(QObject* opener);
    // The loaded window, nullptr when none is.
    static xfrmCMSViri* loaded();

    QLabel* lblViriNo2 = nullptr;
    QDateEdit* xDtJobYear = nullptr;  // year of the month; its "Tag" property holds "yyyy"
    QComboBox* cboMonth = nullptr;    // "1 월내역" .. "12 월내역"
    QFrame* Frame1 = nullptr;
    QPushButton* xCmdIPCheck = nullptr;  // "미입금처리"
    QLineEdit* xTxtNal = nullptr;        // withdrawal day

private:
    void Form_Load(QObject* opener);
};
