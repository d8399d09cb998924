#pragma once
// "범위 선택": asks for the first and last row of the member list to select
// for printing, keeps them within the list and hands them back through
// gFindFrom and gFindTo ("" for both when cancelled). The last range is
// remembered in 옵션/STerm.opt.
#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class frmSelectTm : public QDialog {
public:
    // recordCount: the rows of the main list.
    explicit frmSelectTm(int recordCount, QWidget* parent = nullptr);

    std::array<QLabel*, 5> Label1{};  // 0 "처음위치", 4 " 끝 위치"
    std::array<QLineEdit*, 2> txtTerm{};
    QLabel* Label2 = nullptr;  // "전체 레코드 수 : " + count
    std::array<QPushButton*, 2> Command1{};  // 0 OK, 1 cancel

    void Form_Load();
    void txtTerm_LostFocus(int index);
    void Command1_Click(int index);

    static QString settingsPath();  // 옵션/STerm.opt

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    double term(int index) const;
    // A first number below 1 becomes 1, a last above the count the count.
    void clampFirst(bool notAboveZero);
    void clampLast();

    int count_;
};
