#pragma once
// "연속용지 라벨 인쇄" for kind 5: the diary sheet's four positions and its
// single- or double-sided print, kept in 옵션/Diary.opt.
#include "print/engine/PrintWindows.h"

#include <QDialog>
#include <array>
#include <functional>

class PrintHost;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmPDiary : public QDialog, public DiaryWindow {
    Q_OBJECT
public:
    explicit frmPDiary(PrintHost* host, QWidget* parent = nullptr);
    ~frmPDiary() override;

    QGroupBox* Frame1 = nullptr;  // "위치조정"
    std::array<QLineEdit*, 4> txtPos_{};
    std::array<QRadioButton*, 2> OptTwo_{};
    QGroupBox* FrameOdd = nullptr;  // the face frame
    std::array<QRadioButton*, 2> OptOdd_{};
    std::array<QPushButton*, 2> Command1{};

    // The preview opened by the print button; tests answer it.
    std::function<void(PrintHost*, QWidget*)> showPreview;

    // DiaryWindow
    bool OptTwo(int index) const override;
    bool OptOdd(int index) const override;
    QString txtPos(int index) const override;

    void OptTwo_Click(int index);
    void Command1_Click(int index);
    void Form_Unload();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    void Form_Load();
    PrintHost* host_;
    bool unloaded_ = false;
};

// The window as the print-kind dialog opens it for kind 5.
void registerDiaryWindow();
