#pragma once
// "단문-90자, 장문-2000자 문자메시지 보내기": the SMS window over the main
// screen, with its recipient lists, its settings files and the message
// editor. The sign-in corner, the provider choice, pictures and the send
// are wired by their own units; their controls are placed here.
#include "sms/SmsHost.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QImage>
#include <array>
#include <vector>

class CheckList;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

// One member handed over by the opener.
struct SmsRecipient {
    QString name;          // 성명
    QString mobileDigits;  // the digits of 전화5
    int position = 0;      // 0-based position in the main screen's member list
    qint64 codeman = 0;
    QString nick;          // 참고13
    QString title;         // 직책
};

class frmSms : public QDialog {
public:
    explicit frmSms(SmsHost& host, QWidget* parent = nullptr);
    ~frmSms() override;

    // The opener's fill: hides List1, empties the four lists, appends every
    // recipient ticked, shows List1 and sets the prices "19" and "49".
    void fillRecipients(const std::vector<SmsRecipient>& recipients);

    // Recipients
    CheckList* List1 = nullptr;
    QListWidget* xListSungM = nullptr;
    QListWidget* xListA = nullptr;
    QListWidget* xListB = nullptr;
    QCheckBox* xChkAll = nullptr;
    QCheckBox* xChkMess = nullptr;
    std::array<QLabel*, 3> gLblHang{};
    QLineEdit* xTxtSendNo = nullptr;
    QPushButton* xCmdSendEnd = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QLabel* gLblDash = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    QPushButton* xCmdAdd = nullptr;
    QComboBox* xCboName = nullptr;

    // Message editor
    QPlainTextEdit* xTxtMessage = nullptr;
    QLabel* gLblCount = nullptr;
    QFrame* xPicScroll = nullptr;
    QPushButton* xCmdSung = nullptr;
    QPushButton* xCmdClear = nullptr;
    QPushButton* xCmdMsg = nullptr;
    QListWidget* xListSaveNae = nullptr;
    QCheckBox* xChkYaeY = nullptr;
    QLabel* lblYaeY = nullptr;
    QDateEdit* DTPicker3 = nullptr;
    QTimeEdit* DTPicker4 = nullptr;
    QLineEdit* xTxtRecevNo = nullptr;
    QPushButton* xCmdListAdd = nullptr;

    // Picture panel
    QFrame* xPicAdd = nullptr;
    QLabel* Picture1 = nullptr;  // the hidden canvas the picture is drawn on
    QPushButton* cmdPDel = nullptr;
    QLabel* xImgPic = nullptr;
    QPushButton* xCmdPic = nullptr;

    // Sign-in and signed-in panels (their tags hold the LMS and SMS prices)
    QFrame* xPicLogin = nullptr;
    QLineEdit* xTxtId = nullptr;
    QLineEdit* xTxtPass = nullptr;
    QCheckBox* xChkRem = nullptr;
    QPushButton* XbtLogin = nullptr;
    std::array<QLabel*, 3> gLblOAuth{};
    QLabel* Image1 = nullptr;
    QFrame* xPicLogout = nullptr;
    std::array<QLabel*, 4> gLblOut{};
    QPushButton* XBtEdit = nullptr;
    QPushButton* XBtLogOut = nullptr;
    // The provider choice, made by psProvControls inside xPicLogout.
    QRadioButton* optProvTS = nullptr;
    QRadioButton* optProvAL = nullptr;
    QLabel* cmdAligo = nullptr;
    QLabel* lblAligoCnt = nullptr;

    QPushButton* XBtSend = nullptr;
    QPushButton* xCmdMoney = nullptr;
    QPushButton* xCmdReg_phone = nullptr;

    bool mQuietLogin = false;
    bool mProvSetting = false;
    int mBalance = 0;  // the own sending's credit in won

    // The controls the window lays over others on purpose (upper, lower).
    QList<QPair<QWidget*, QWidget*>> overlapsByDesign() const;

    // The message box's text with CR LF line breaks, as the files and the
    // byte counts take it.
    QString messageText() const;
    void setMessageText(const QString& text);
    // The text the editor counted last.
    const QString& currentText() const { return mCurrent; }
    bool longMessage() const;
    // The reservation moment: DTPicker3's date, DTPicker4's hours and
    // minutes, the seconds of the opening.
    QDateTime reservationTime() const;

    // Handlers
    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload();
    void List1_Click();
    void xChkAll_Click();
    void xCmdSendEnd_Click();
    void xTxtSendNo_DblClick();
    void xCmdAdd_Click();
    void xTxtMessage_Change();
    void xTxtMessage_KeyUp(int keyCode, int shift);
    void xTxtMessage_LostFocus();
    void xCmdClear_Click();
    void xCmdSung_Click();
    void xCmdMsg_Click();
    void xListSaveNae_DblClick();
    void xListSaveNae_KeyDown(int keyCode, int shift);
    void lblYaeY_Click();
    void xChkYaeY_Click();
    void xCmdListAdd_Click();

    // SMS account sign-in (frmSmsSignIn.cpp)
    void XbtLogin_Click();
    void gLblOAuth_Click(int index);
    void XBtLogOut_Click();
    void XBtEdit_Click();
    void xTxtId_KeyDown(int keyCode, int shift);
    void xTxtPass_KeyDown(int keyCode, int shift);
    void xChkRem_KeyDown(int keyCode, int shift);
    bool signedIn() const;           // the tag of xTxtId reads "Login"
    bool socialSignInWaiting() const { return socialWaiting_; }

    // Picture messages (frmSmsPicture.cpp)
    void xCmdPic_Click();
    void cmdPDel_Click();
    void xImgPic_Click();
    void SetPictureWithScale(const QString& path);
    bool pictureAttached() const;  // xPicAdd shown with a picture name

    // Building and sending (frmSmsSend.cpp)
    void XBtSend_Click();
    void psSMS();
    void psLMS();
    bool bTelnoOk(const QString& number);

    // Credit payment and sender registration (frmSmsPages.cpp)
    void xCmdMoney_Click();
    void xCmdReg_phone_Click();

    // Provider choice (frmSmsProvider.cpp)
    void psProvControls();
    QString pfSmsProvider() const;   // "aligo" or ""
    void psProvLoad();
    void psAligoBalanceShow();
    void psProvSave();
    void optProvTS_Click();
    void optProvAL_Click();
    void cmdAligo_Click();
    bool bAligoSetup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    void buildControls();
    void nameControls();
    void loadStep(const std::function<void()>& step);
    void untickRepeatedNumbers();
    void setLongFlag(bool on);
    void afterSignIn(int balance, const QString& mphone, const QString& email);
    void selectProvider(QRadioButton* option);
    void placeBalance();
    void pictureLayout(bool withPicture);
    void sendBatch(bool longKind);
    void tickQuietly(int row, bool ticked);

    SmsHost& host_;
    QString mCurrent;
    int mOpenSeconds = 0;
    bool unloaded_ = false;
    bool repeatsChecked_ = false;
    bool socialWaiting_ = false;
    bool closing_ = false;
    bool sending_ = false;
    bool quietTicks_ = false;  // the window's own ticks during a send move nothing
    QImage canvas_;
};

// The recipient-list click: the caption with the ticked count, and the
// current member shown behind the window.
namespace Api {
void gsSmsListClick(CheckList& list, QWidget& window, SmsHost& host);
}
