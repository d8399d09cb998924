#pragma once
// "일반봉투,카드,엽서 인쇄": the settings window of kind 9, one letter
// envelope, card or postcard a page, placed on paper by how it is fed.
#include "print/engine/PrintWindows.h"
#include "print/envelopes/CardLayout.h"
#include "print/envelopes/EnvelopeRun.h"
#include "print/envelopes/LineBox.h"
#include "print/envelopes/NamedLayout.h"

#include <QDialog>
#include <array>
#include <functional>

class MarkPicture;
class PrintHost;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class SenderBlock;

class frmCard : public QDialog, public CardWindow {
    Q_OBJECT
public:
    explicit frmCard(PrintHost* host, QWidget* parent = nullptr);
    ~frmCard() override;

    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    std::array<QAction*, 2> mnuFileOpen{};
    QWidget* card = nullptr;  // the drawn sample card the controls stand on
    std::array<QLineEdit*, 10> Text1_{};  // 4..9 used
    std::array<QLabel*, 10> Label2{};     // range captions of Text1(5..9)
    SenderBlock* FrameSend = nullptr;
    std::array<QCheckBox*, 3> ChkSendMan{};
    MarkPicture* Picture1 = nullptr;
    std::array<QLineEdit*, 2> Text2{};
    std::array<QPushButton*, 1> cmdSuPost{};
    QGroupBox* FramePos = nullptr;  // "봉투 넣는 위치"
    std::array<QRadioButton*, 4> OptPos_{};
    QCheckBox* ChkJung = nullptr;
    std::array<QLineEdit*, 4> txtJung{};
    std::array<QLabel*, 3> gLblJung{};
    std::array<LineBox*, 7> PicJul{};
    QLineEdit* txtMan_ = nullptr;
    std::array<QPushButton*, 2> Command1{};

    // The preview the print button opens; tests answer it.
    std::function<void(PrintHost*, QWidget*)> showPreview;

    // CardWindow
    QString Text1(int index) const override;
    QString txtMan() const override;
    bool OptPos(int index) const override;

    // The window as a saved layout holds it, and as the card renderer reads it.
    CardLayoutRecord current() const;
    EnvelopeLayout envelopeLayout() const;

    void Form_Resize();
    void CardDef();
    void JulPos();
    void ChkJung_Click();
    void PicJul_MouseMove(int index);
    void Text2_LostFocus(int index);
    void cmdSuPost_Click(int index);
    void Command1_Click(int index);
    void mnuFileOpen_Click(int index);
    void Form_Unload();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void placeCompanions(int box);
    void placeBoxes(const std::array<double, 14>& boxes);
    int feed() const;
    PrintHost* host_;
    bool shown_ = false, unloaded_ = false;
};

// The window as the print-kind dialog opens it for kind 9.
void registerCardWindow();
