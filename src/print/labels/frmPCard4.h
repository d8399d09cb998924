#pragma once
// "연속용지 라벨 인쇄" for kind 11: postcards two across on continuous paper;
// its seventh box keeps the name's font size.
#include "print/engine/PrintWindows.h"
#include "print/labels/ContinuousWindow.h"

class frmPCard4 : public ContinuousWindow, public PostcardWindow {
    Q_OBJECT
public:
    explicit frmPCard4(PrintHost* host, QWidget* parent = nullptr);
    ~frmPCard4() override;

    // PostcardWindow
    QString txtHeight() const override;
    QString txtHeight3() const override;
    QString txtName() const;
};

// The window as the print-kind dialog opens it for kind 11.
void registerPostcardWindow();
