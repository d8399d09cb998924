#pragma once
// The search dialog "찾기": a word and a comparison for the item gFindItem,
// handed back in gFindText ("-1" when cancelled) and gFindMode. With
// gFindItem of 1000 or more it serves the postal register editor: its
// caption is the editor's field caption and its box takes the editor's
// address box's input mode. "전체 자료" saves and empties the main list's
// condition stack, whoever asked.
#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmSmallFind : public QDialog {
public:
    explicit frmSmallFind(QWidget* parent = nullptr);

    std::array<QRadioButton*, 2> optScope{};  // 0 "전체 자료", 1 "현재 검색된 자료"
    QLabel* lblFind = nullptr;
    QComboBox* cboFind = nullptr;
    QLineEdit* txtFind = nullptr;
    std::array<QPushButton*, 2> Command1{};  // 0 OK, 1 cancel

    void Form_Load();
    void Command1_Click(int index);

protected:
    void reject() override;

private:
    bool answered_ = false;
};
