#pragma once
// "금융결제원 CMS 자동이체 내역": the window of the CMS application, answer
// and withdrawal-request files, opened from the dues tab's button "자동이체".
#include "cms/CmsRecords.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class CmsHost;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TransferGrid;

class xfrmCMS : public QWidget {
public:
    xfrmCMS();
    // Shows the window modeless, loading it on first use. A loaded window
    // only comes to the front.
    static xfrmCMS* Show(CmsHost& host);
    // The loaded window, nullptr when none is.
    static xfrmCMS* loaded();

    QLabel* lblViriNo2 = nullptr;
    QComboBox* xCboFile = nullptr;
    QPushButton* cmdFirst = nullptr;     // "신규신청Load"
    QPushButton* xCmdSave = nullptr;     // "신규저장"
    QCheckBox* xChkLoad = nullptr;       // "신규신청 이어서 저장"
    QPushButton* xCmdExit = nullptr;
    QComboBox* xCboGW = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* xCmdAll = nullptr;      // "전체조회"
    QLabel* Label2 = nullptr;
    QLineEdit* xtxtNapH = nullptr;       // desired payment date "MMdd"
    QLineEdit* xTxtNae = nullptr;        // memo of the request records
    QPushButton* xCmdEDI = nullptr;      // "GW83파일생성"
    QPushButton* xCmd83Get = nullptr;    // "GW83파일가져오기"
    QPushButton* xCmd83Save = nullptr;   // "GW83저장"
    QComboBox* xCboFail = nullptr;
    std::array<QRadioButton*, 2> xOptJong{};
    QTableWidget* xGrdHeader = nullptr;
    QTableWidget* xGrdSMS2 = nullptr;
    QPushButton* xCmdExcel = nullptr;
    QPushButton* xCmdFind = nullptr;
    QLineEdit* xTxtFind = nullptr;
    QFrame* Frame1 = nullptr;
    QPushButton* xCmdIPCheck = nullptr;  // "미입금처리"
    QLabel* gLblHap = nullptr;
    QLabel* glblCount = nullptr;
    QLabel* lblSelCount = nullptr;
    QLabel* gLblCodeman = nullptr;
    QComboBox* xCboKun = nullptr;

    QPushButton* xCmdInst = nullptr;     // "기관정보"

    TransferGrid* grid = nullptr;

    // Row 1 of the header grid (the table's only row), column col.
    QString headerCell(int col) const;

    void xCboGW_Click();
    void xCboKun_Click();
    void Form_Resize();
    void xCmdFind_Click();
    void xCmdExcel_Click();
    void xCmdExit_Click();
    void xOptJong_Click(int index);
    void xCmdAll_Click();
    void xCmdEDI_Click();
    void xCmdInst_Click();
    void cmdFirst_Click();
    void xCmdIPCheck_Click();
    void xCmd83Get_Click();
    // Reads the month's request file back into the list beside each member's
    // unpaid amount and restores the members' account data from it.
    void sCount83Get();
    // Imports the virtual accounts of a workbook into the register bankno and
    // lists the account's register. Nothing on the screen starts it.
    void psGetBankNo(const QString& path);
    // The register psGetBankNo writes; the installation's when none is set.
    void setBanknoRegister(std::unique_ptr<class BanknoRegister> r);
    void xCmdSave_Click();
    // The loaders of application files: a fresh list, and one more file below it.
    void sCount81();
    void sCount82();

    // The first list row of the file loaded last, and the answer records made
    // for the files loaded before it in continue mode.
    int mStartRow = 1;
    QList<QByteArray> mAnswerText;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load(CmsHost& host);
    void sCount83();
    // The first steps of the withdrawal list and the read-back: the month-day,
    // the late-fee rate, the list emptied, the giro number and the folder;
    // nothing when a message stopped them.
    struct Listing {
        QString year, napH;
        int month;
        double rate;
        QString giro;
    };
    std::optional<Listing> startListing();
    // The request file from the list's rows in their shown order; sets gLblHap.
    cms::Gw83Built psaddtext(const QString& giro, const cms::Gw83Institution& inst, const QDate& processing);
    void resetHeaderGrid(const QStringList& row);
    void psSaveYesterday();
    void loadApplications(bool append);
    // Stores list rows from..last in the member file in one transaction;
    // beforeCommit sees their answer records and may still refuse them all.
    QList<QByteArray> storeRows(int from, int& unmatched,
                                const std::function<void(const QList<QByteArray>&)>& beforeCommit = {});
    bool isMonthDay(const QString& napH) const;
    // What the application list keeps of the file loaded last.
    QByteArray mLastHeader, mLastTrailer;
    bool mBadFile = false;
    int mUnmatched = 0;
    std::shared_ptr<class BanknoRegister> bankno_;
    void resetList();
    CmsHost* host_ = nullptr;
};
