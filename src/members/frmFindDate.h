#pragma once
// The period dialog "기간별 검색": a first and a last day, handed back in
// gFindFrom and gFindTo ("-1" in gFindFrom when cancelled). "전체 자료"
// saves and empties the main list's condition stack.
#include <QDialog>
#include <array>

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

class frmFindDate : public QDialog {
public:
    explicit frmFindDate(QWidget* parent = nullptr);

    std::array<QRadioButton*, 2> optScope{};  // 0 "전체 자료", 1 "현재 검색된 자료"
    QDateEdit* DTPicker1 = nullptr;           // first day
    QDateEdit* DTPicker2 = nullptr;           // last day
    std::array<QLabel*, 2> Label1{};
    std::array<QPushButton*, 2> Command1{};   // 0 OK, 1 cancel

    void Form_Load();
    void Command1_Click(int index);

    static QString settingsPath();  // 옵션/Date.opt

protected:
    void reject() override;

private:
    bool answered_ = false;
};
