#pragma once
// "금융결제원 CMS 자동이체 내역": the window of one month's withdrawal results
// (GW84), listing the payers whose withdrawal failed, opened from the dues
// tab's button "자동이체 미납명단"; "미입금처리" books the month.
#include <QWidget>

#include <array>

class CmsHost;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TransferGrid;

class xfrmCMSViri : public QWidget {
public:
    xfrmCMSViri();

    // Shows the window modeless. Loading turns it to the month of gCmsMonth;
    // "미입금처리" stays only when opener's "Tag" reads "1", and the tag is
    // cleared. A window already loaded only comes to the front.
    static xfrmCMSViri* Show(CmsHost& host, QObject* opener);
    // The loaded window, nullptr when none is.
    static xfrmCMSViri* loaded();

    QPushButton* xCmdFind = nullptr;
    QLineEdit* xTxtFind = nullptr;
    QLabel* lblViriNo2 = nullptr;
    QDateEdit* xDtJobYear = nullptr;  // year of the month; its "Tag" property holds "yyyy"
    QComboBox* cboMonth = nullptr;    // "1 월내역" .. "12 월내역"
    QPushButton* cmdFirst = nullptr;
    QPushButton* xCmdExit = nullptr;
    QTableWidget* xGrdSMS2 = nullptr;
    QPushButton* xCmdExcel = nullptr;
    QFrame* Frame1 = nullptr;
    QPushButton* xCmdIPCheck = nullptr;  // "미입금처리"
    QLineEdit* xTxtNal = nullptr;        // withdrawal day
    QLabel* Label1 = nullptr;
    QLabel* lblSelCount = nullptr;
    std::array<QRadioButton*, 2> xOptJong{};
    QComboBox* xCboFail = nullptr;
    QComboBox* xCboKun = nullptr;

    TransferGrid* grid = nullptr;

    void cboMonth_Click();
    void xDtJobYear_Change();
    void cmdFirst_Click();
    void xCmdIPCheck_Click();
    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load(CmsHost& host, QObject* opener);
    void sCount();
    void resetList(int rows);
    void showMonth();
    CmsHost* host_ = nullptr;
    bool loading_ = false;
    bool badFile_ = false;
};
