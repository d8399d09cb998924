#pragma once
// xFrameList, "블럭으로 선택된 인원만 변경됩니다.": the main screen's panel that
// writes a run of consecutive months for the members selected in the list
// grid. The dues tab's button "금액일괄입력(월단위)" opens it; it stays open
// after a run until "닫기".
#include "dues/BulkAmounts.h"
#include "dues/BulkListHost.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class BulkAmountPanel : public QGroupBox {
public:
    // Where it opens in the content area, in twips: beside the fee options
    // rather than over them, just under the list (its grid ends at 6120), so
    // that the block is picked in a list seen whole, scroll bar and all.
    static constexpr double kLeft = 8760, kTop = 6120;

    // parent: the main screen's content area, where the panel opens.
    // monthCount: the main screen's xCboKae2, which its start-up fills; the
    // panel takes it in. Without one the panel makes its own.
    explicit BulkAmountPanel(BulkListHost& host, QWidget* parent = nullptr, QComboBox* monthCount = nullptr);

    QDateEdit* xDtMiN1 = nullptr;     // first month
    QComboBox* xCboKae2 = nullptr;    // number of months, "1" .. "30"
    QComboBox* xCboKumA = nullptr;    // amount mode
    QLineEdit* xTxtKumA = nullptr;    // amount of "총금액" and "월금액"
    QCheckBox* xChkJon = nullptr;     // leave months that hold an amount
    QPushButton* xCmdNew = nullptr;   // "적용"
    QPushButton* xCmdKumExit = nullptr;  // "닫기"
    QLabel* lblMonth = nullptr;
    QLabel* lblKumA = nullptr;
    QLabel* lblKae2 = nullptr;

    // The dues tab's opening button, shown bold while the panel is open.
    void setOpenButton(QPushButton* xCmdNext) { xCmdNext_ = xCmdNext; }

    void xCmdNext_Click();
    void xCmdKumExit_Click();
    void xCmdNew_Click();
    void xCboKumA_Click();
    void ApplyBulkAmounts();

private:
    void setOpenButtonBold(bool bold);
    BulkListHost& host_;
    QPushButton* xCmdNext_ = nullptr;
};
