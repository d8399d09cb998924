#pragma once
// "SMS 회원가입": signs up a new SMS account or changes one in the operator's
// account database, after the terms; hands the account back to the SMS
// window, which signs in with it. No window of the program opens it.
#include <QDialog>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class frmSms;

class frmMember : public QDialog {
public:
    enum class Mode { SignUp, Edit, SmsEdit };

    // sms: the SMS window to hand the account back to (none: no SMS modes).
    explicit frmMember(frmSms* sms = nullptr, QWidget* parent = nullptr);

    QTextBrowser* RichTextBox1 = nullptr;
    QTextBrowser* RichTextBox2 = nullptr;
    QCheckBox* xChkDong = nullptr;
    QFrame* Picture1 = nullptr;
    QFrame* Picture2 = nullptr;
    std::array<QLineEdit*, 9> xTxtMember{};
    std::array<QLabel*, 3> Label1{};
    std::array<QPushButton*, 2> xCmdNext{};

    Mode mode() const;
    void Form_Activate();
    void xChkDong_Click();
    void xCmdNext_Click(int index);
    void xTxtMember_KeyDown(int index, int keyCode, int shift);
    void xTxtMember_DblClick(int index);
    void sEdit_Login();
    void sEdit();
    bool sServer();

    // The console entry holds: box 0 begins "hoewon", the program folder's first
    // five characters are the developer folder's (hoewon.ini
    // "operatorDb/developerFolder", any case) and box 7 holds the console code
    // ("operatorDb/consoleCode", "26130548").
    bool consoleEntryOpens() const;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load(const QString& id, const QString& password, const char* procedure);
    frmSms* sms_;
};
