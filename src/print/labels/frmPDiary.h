#pragma once
// "연속용지 라벨 인쇄" of the diary pages: the four positions and the sides,
// kept in 옵션/Diary.opt, read by the diary renderer while it is loaded.
#include "print/engine/PrintWindows.h"

#include <QDialog>
#include <array>

class PrintHost;
class QGroupBox;
class QLabel;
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
    std::array<QLabel*, 4> Label1{};
    QLabel* lblTwo = nullptr;  // "양면인쇄여부 :"
    std::array<QRadioButton*, 2> OptTwo_{};
    QGroupBox* FrameOdd = nullptr;  // the face frame, shown with "양면"
    std::array<QRadioButton*, 2> OptOdd_{};
    std::array<QPushButton*, 2> Command1{};  // 0 close, 1 print

    bool OptTwo(int index) const override;
    bool OptOdd(int index) const override;
    QString txtPos(int index) const override;

    void Form_Load();
    void OptTwo_Click(int index);
    void Command1_Click(int index);
    void Form_Unload();

protected:
    void done(int result) override;

private:
    PrintHost* host_;
    bool unloaded_ = false;
};

// The diary kind's opener in the print-kind dialog.
void registerDiaryWindow();
