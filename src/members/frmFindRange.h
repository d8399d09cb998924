#pragma once
// The number dialog "번호별 검색" (a first and a last number, 옵션/no8.opt)
// and the print-place dialog "인쇄위치 찾기". Both offer the scope choice: OK
// with "전체 자료" saves and empties the main list's conditions.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmFindNo8 : public QDialog {
public:
    explicit frmFindNo8(QWidget* parent = nullptr);

    std::array<QRadioButton*, 2> optScope{};
    std::array<QLineEdit*, 1> txtFirstNal{};
    std::array<QLineEdit*, 1> txtLastNal{};
    std::array<QLabel*, 2> Label1{};
    std::array<QPushButton*, 2> Command1{};

    void Form_Load();
    void Command1_Click(int index);
    static QString settingsPath();  // 옵션/no8.opt

    // Esc and the close box cancel.
    void reject() override;

private:
    bool answered_ = false;
};

class frmFindPos : public QDialog {
public:
    explicit frmFindPos(QWidget* parent = nullptr);

    std::array<QRadioButton*, 2> optScope{};
    std::array<QRadioButton*, 2> OptNap{};  // "회사", "자택"
    std::array<QLabel*, 2> Label1{};
    std::array<QPushButton*, 2> Command1{};

    void Form_Load();
    void Command1_Click(int index);

    // Esc and the close box cancel.
    void reject() override;

private:
    bool answered_ = false;
};
