#pragma once
// The sign-in window: the program's only window until a sign-in succeeds.
// Borderless, dragged by its background, its lower frame and its title line.
#include <QString>
#include <QList>
#include <QPair>
#include <QWidget>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;

class xFrmLoginAPI : public QWidget {
    Q_OBJECT
public:
    explicit xFrmLoginAPI(QWidget* parent = nullptr);

    // Creates the window, runs its loading and shows it, without owner and
    // without modality; nullptr when the loading ended the program.
    static xFrmLoginAPI* open();

    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Frame1 = nullptr;
    std::array<QLabel*, 2> gLblid{};
    QLineEdit* txtId = nullptr;
    QLineEdit* txtPassWd = nullptr;
    QPushButton* xcmdOk = nullptr;
    QPushButton* xcmdCancel = nullptr;
    QCheckBox* xChkRem = nullptr;
    QWidget* Image1 = nullptr;
    std::array<QLabel*, 3> gLblOAuth{};
    // Pairs (upper, lower) that lie on one another by design: the title
    // inside its border, the click areas over the social sign-in picture.
    QList<QPair<QWidget*, QWidget*>> overlapsByDesign() const;
    // The scrolling notice runs beyond its label on purpose.
    QList<QWidget*> cutByDesign() const;
    QTextEdit* RichTextBox1 = nullptr;
    QFrame* Frame2 = nullptr;
    QPushButton* xCmdFindiD = nullptr;
    QPushButton* xCmdMember = nullptr;
    QPushButton* xCmdChange = nullptr;
    QPushButton* xCmdRemote = nullptr;
    QPushButton* xCmdAutoUpdate = nullptr;
    QLabel* lblInfo = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

    // Provider code of a remembered or just completed social sign-in.
    QString mOAuthProvider;
    // The account id the remembered sign-in file will hold.
    QString mSignInId;
    // The status of the last sign-in request.
    int mLoginStatus = 0;

    // False when the screen is too small and the program ends.
    bool Form_Load();
    void Form_Resize() {}
    void Form_activate();
    void Form_QueryUnload();
    void Form_Unload();
    void Form_MouseMove(Qt::MouseButtons buttons, QPoint globalPos);
    void Frame2_MouseMove(Qt::MouseButtons buttons, QPoint globalPos);
    void Label1_MouseMove(Qt::MouseButtons buttons, QPoint globalPos);

    void xcmdOk_Click();
    void txtPassWd_KeyUp(int keyCode);
    void txtPassWd_GotFocus();
    void xcmdCancel_Click();
    void xCmdFindiD_Click();
    void xCmdMember_Click();
    void xCmdChange_Click();
    void xCmdRemote_Click();
    void xCmdAutoUpdate_Click();
    void gLblOAuth_Click(int index);

    void Timer1_Timer();
    void Timer2_Timer();
    void lblInfo_Click();
    void txtId_KeyUp(int keyCode);
    void txtId_DblClick();
    void gLblid_Click(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void psApiLogin();
    void afterFailedLogin();

    // The activation's work is done once: a later activation (after the
    // remote-support window closes) would fetch again and overwrite the boxes.
    bool mActivated = false;
    // A social sign-in is waiting for the browser; other areas wait for it.
    bool mOAuthWaiting = false;
    // The key last pressed in the password box; 0 once released.
    int mPassWdPressedKey = 0;
};
