#pragma once
// The complex search "복합 검색": up to nine field conditions joined all with
// and or all with or, remembered in 옵션/FindAll.opt. The condition comes
// back in `found` (its text also in gFindText, "-1" when nothing is to be done).
#include "shared/SqlCond.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class frmTop;

struct ComplexRow {
    bool use = false;
    int field = 0;       // member column 0..33; -1 none
    int comparison = 0;  // 0 비슷, 1 아님, 2 같음
    QString word;
};

// "Where (" + the ticked rows' conditions joined + ")", the words bound;
// empty when no row is ticked. column(n) names member column n.
SqlCond complexCondition(const std::vector<ComplexRow>& rows, bool orJoin,
                         const std::function<QString(int)>& column);

class frmFindComplex : public QDialog {
public:
    explicit frmFindComplex(const frmTop& top, QWidget* parent = nullptr);

    std::array<QCheckBox*, 9> chkFind{};
    std::array<QComboBox*, 9> cboHang{};
    std::array<QComboBox*, 9> cboFind{};
    std::array<QLineEdit*, 9> txtFind{};
    std::array<QRadioButton*, 2> Option1{};  // "And(그리고)", "Or (또는)"
    std::array<QPushButton*, 3> Command1{};  // search, cancel, clear
    std::array<QLabel*, 3> Picture1{};
    QTimer* Timer1 = nullptr;
    SqlCond found;

    void Form_Load();
    void DefLabel();
    void Command1_Click(int index);
    void Timer1_Timer();
    static QString settingsPath();  // 옵션/FindAll.opt
    // Esc and the close box cancel.
    void reject() override;

private:
    void resetRows();
    const frmTop& top_;
    bool answered_ = false;
};
