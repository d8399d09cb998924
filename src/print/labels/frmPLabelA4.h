#pragma once
// "A4용지 라벨 인쇄": the settings window of A4 label sheets. It is the
// layout the label renderer and the preview read while it is loaded.
#include "print/engine/PrintWindows.h"
#include "print/envelopes/A4LabelSheet.h"
#include "print/envelopes/LineBox.h"

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class PrintHost;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmPLabelA4 : public QDialog, public LabelA4Window {
    Q_OBJECT
public:
    // captions: the main screen's field captions of member columns 0..33.
    frmPLabelA4(PrintHost* host, QStringList captions, QWidget* parent = nullptr);
    ~frmPLabelA4() override;

    QComboBox* xCboKindLabel_ = nullptr;
    QLineEdit *xTxtA = nullptr, *xTxtB = nullptr, *xTxtC = nullptr, *xTxtD = nullptr;
    QLineEdit *xTxtFirst_ = nullptr, *xTxtKind = nullptr;
    QFrame* Shape1 = nullptr;
    std::vector<QFrame*> xShapeLabel;
    std::vector<QRadioButton*> xOptLabel;
    QCheckBox* ChkOne_ = nullptr;
    QLineEdit* txtJang_ = nullptr;
    QCheckBox* xChkJung = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QLineEdit*, 4> txtJung{};
    std::array<QLabel*, 4> gLblJung{};
    QComboBox* xCboColor = nullptr;
    // The dimension arrows of label 1 on the sample sheet and their marks.
    std::array<QWidget*, 4> xLin{};   // xLinA..xLinD
    std::array<QLabel*, 4> gLblMark{};  // gLblA..gLblD
    QPushButton* Command2 = nullptr;
    std::array<QPushButton*, 2> Command1{};
    QFrame* FramePos = nullptr;
    std::array<LineBox*, 7> PicJul{};
    QLineEdit* xTxtJon = nullptr;

    // The preview opened by the print button; tests answer it.
    std::function<void(PrintHost*, QWidget*)> showPreview;

    // LabelA4Window
    int xCboKindLabel() const override;
    bool ChkOne() const override;
    QString txtJang() const override;
    QString xTxtFirst() const override;
    double PicJulFontSize(int index) const override;

    A4LabelLayout layout() const;

    void Form_Load();
    void Form_Resize();
    void xCboKindLabel_Click();
    void xOptLabel_Click(int index);
    void ChkOne_Click();
    void xChkJung_Click();
    void Command2_Click();
    void Command1_Click(int index);
    void Form_Unload();
    void JulPos();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    void placeArrows(double left, double top, double width, double height);
    void writeBarPos();
    QString sampleText(int box) const;
    PrintHost* host_;
    QStringList captions_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool shown_ = false;
    QString displayTag_;
    double frameW_ = 0, frameH_ = 0;  // the label frame in twips, as the measures give it
};

// The window as the print-kind dialog opens it for kind 13, with the main
// screen's field captions.
void registerLabelA4Window();
