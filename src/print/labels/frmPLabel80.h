#pragma once
// "연속용지 라벨 인쇄" for kind 14: address labels two across on continuous
// label stock, from a start row, or one member's labels for whole sheets.
#include "print/engine/PrintWindows.h"
#include "print/labels/ContinuousWindow.h"

class QCheckBox;

class frmPLabel80 : public ContinuousWindow, public ContLabelWindow {
    Q_OBJECT
public:
    explicit frmPLabel80(PrintHost* host, QWidget* parent = nullptr);
    ~frmPLabel80() override;

    QCheckBox* ChkOne_ = nullptr;
    QLineEdit* txtJang_ = nullptr;

    // ContLabelWindow
    QString txtHeight() const override;
    QString txtHeight3() const override;
    bool ChkOne() const override;
    QString txtJang() const override;
    QString txtName() const override;

    // The start-row check; false when it answered with a message.
    bool txtName_LostFocus();

protected:
    bool beforePrint() override { return txtName_LostFocus(); }
    void fillLayout(ContinuousLayout& l) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The window as the print-kind dialog opens it for kind 14.
void registerContLabelWindow();
