#pragma once
// The print environment settings windows: "환경설정" (honorific, title,
// postal-code spacing, postage mark, network settings) and "환경설정(주소인쇄)"
// (address lines and the member column of each line). Their OK rewrites
// 옵션/Env70.opt and changes the run's print environment at once.
#include <QDialog>
#include <QStringList>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmEnv20 : public QDialog {
    Q_OBJECT
public:
    // captions: the main screen's field captions Label1(0..33).
    explicit frmEnv20(const QStringList& captions, QWidget* parent = nullptr);

    std::array<QLineEdit*, 1> Text1{};
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    std::array<QRadioButton*, 2> optDan{}, optPos{}, optZip{}, OptRound{}, xOptClient{};
    std::array<QLineEdit*, 4> txtWoo{};
    std::array<QCheckBox*, 2> chkHipon{};
    QLabel* gLblMainName = nullptr;
    QLineEdit* xTxtMainName = nullptr;
    QLabel* gLblMainFolder = nullptr;
    QLineEdit* xTxtMainFolder = nullptr;
    std::array<QPushButton*, 2> Command1{};

    void Form_Resize();
    void Command1_Click(int index);
    void Form_Unload();
    void xOptClient_Click(int index);
    void psClient();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    QStringList captions_;
    bool filled_ = false;
    bool unloaded_ = false;
};

class frmEnv49 : public QDialog {
    Q_OBJECT
public:
    explicit frmEnv49(const QStringList& captions, QWidget* parent = nullptr);

    std::array<QRadioButton*, 3> optJul{};
    std::array<QComboBox*, 6> cboJul{};
    std::array<QPushButton*, 2> Command1{};

    void Form_Resize();
    void Command1_Click(int index);
    void optJul_Click(int index);
    void JulSet();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QStringList captions_;
    bool filled_ = false;
};

// The 34 entries of frmEnv49's lists: each caption without blanks; an empty
// one after the first takes the previous entry with " #2".
QStringList julSetTexts(const QStringList& captions);
