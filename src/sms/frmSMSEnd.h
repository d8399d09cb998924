#pragma once
// "전송결과보기": the messages the SMS account sent in the SMS window's date
// range, with their status and reason; cancelling what is still waiting,
// deleting what is finished, the workbook, and for six accounts the move of
// failed mobile numbers.
#include <QDialog>
#include <QIcon>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class SmsHost;
class frmSms;

class frmSMSEnd : public QDialog {
public:
    frmSMSEnd(frmSms& sms, SmsHost& host, QWidget* parent = nullptr);

    std::array<QRadioButton*, 4> xOptSmSKubun{};
    QComboBox* xCboKun = nullptr;
    QComboBox* xCboFail = nullptr;
    QPushButton* xCmdDeleteYae = nullptr;
    QTableWidget* xGrdSMS = nullptr;
    QPushButton* xCmdExcel = nullptr;
    QPushButton* xCmdExit = nullptr;
    QPushButton* xCmdError = nullptr;
    QLabel* Label1 = nullptr;
    QIcon imgChecked, imgUnchecked;

    void Form_Load();
    void Form_Resize();
    void sCount();
    void sCountApi();
    void xOptSmSKubun_Click(int index);
    // A release on a tick cell (row 0 is the heading row).
    void xGrdSMS_MouseUp(int row);
    // A click on a cell, or on a heading (row 0) of columns 1 to 10.
    void xGrdSMS_Click(int row, int col);
    void xCmdDeleteYae_Click();
    void xCmdExcel_Click();
    void xCmdError_Click();
    void xCmdExit_Click();

    int kubun() const;
    int dataRows() const;  // rows below the heading row
    bool isTicked(int row) const;
    QString cell(int row, int col) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setTick(int row, bool ticked);
    void syncHeading();

    frmSms& sms_;
    SmsHost& host_;
    bool flagged_ = false;        // one of the accounts whose failed numbers move
    bool armed_ = false;          // the combo boxes query once the first query ran
    bool lastWasHeading_ = false; // the previous click sorted
    bool lastDescending_ = false;
};
