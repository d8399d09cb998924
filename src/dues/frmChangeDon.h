#pragma once
// "찾기" (menu "월별 금액 모두바꾸기"): sets one month of the work year for
// every member selected in the list grid, by a typed amount, by a typed
// amount where the row holds an old one, or by each member's standard fee.
// Stays open after a change so that further months can be changed.
#include "dues/BulkAmounts.h"
#include "dues/BulkListHost.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmChangeDon : public QDialog {
public:
    explicit frmChangeDon(BulkListHost& host, QWidget* parent = nullptr);

    std::array<QLabel*, 2> Label2{};
    std::array<QPushButton*, 2> Command1{};  // 0 "닫   기", 1 "바   꿈"
    std::array<QLabel*, 1> Label1{};
    QCheckBox* Check1 = nullptr;
    QFrame* Line1 = nullptr;
    QComboBox* cboFind = nullptr;
    std::array<QLineEdit*, 2> txtFind{};  // 0 old amount, 1 new amount
    QCheckBox* xChkKi = nullptr;

    void Form_Load();
    void Form_Resize();
    void cboFind_Click();
    void Check1_Click();
    void placeCheck1();
    void Command1_Click(int index);

    // The mode the controls stand for now.
    BulkAmounts::ChangeMode mode() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void change();
    BulkListHost& host_;
};

// The find menu's "월별 금액 모두바꾸기": the window over the busy list, which
// then returns to the member that was current before.
void mnuDonChange_Click(BulkListHost& host, QWidget* parent = nullptr);
