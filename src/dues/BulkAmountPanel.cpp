/*
 * Collects the first month, month count, amount mode and amount of a bulk entry and hands them as
 * one BulkRun to BulkAmounts::applyBulk. The dues tab's button opens the panel through
 * xCmdNext_Click; xCmdNew_Click runs ApplyBulkAmounts inside withListKept. BulkListHost supplies
 * the selected rows, the member database and the fee text, and wraps the writing.
 */
#include "dues/BulkAmountPanel.h"

#include "shared/AmountText.h"
#include "shared/WaitCursor.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

BulkAmountPanel::BulkAmountPanel(BulkListHost& host, QWidget* parent, QComboBox* monthCount)
    : QGroupBox(QStringLiteral("블럭으로 선택된 인원만 변경됩니다."), parent), host_(host) {
    setObjectName(QStringLiteral("xFrameList"));
    setAutoFillBackground(true);
    setTwips(this, kLeft, kTop, 3600, 2160);

    xDtMiN1 = new QDateEdit(this);
    xDtMiN1->setDisplayFormat(QStringLiteral("yyyy-MM"));
    setTwips(xDtMiN1, 120, 270, 1320, 345);
    lblMonth = new QLabel(QStringLiteral("월"), this);
    setTwips(lblMonth, 1500, 330, 300, 255);

    lblKumA = new QLabel(QStringLiteral("금액"), this);
    setTwips(lblKumA, 120, 690, 480, 255);
    xCboKumA = new QComboBox(this);
    xCboKumA->addItems({QStringLiteral("기본금액적용"), QStringLiteral("총금액"), QStringLiteral("월금액"),
                        QStringLiteral("전월금액복사")});
    setTwips(xCboKumA, 600, 660, 1560, 315);
    // Connected after addItems, whose first entry already changes the index: the handler would
    // then run while xTxtKumA is still null.
    connect(xCboKumA, &QComboBox::currentIndexChanged, this, [this] { xCboKumA_Click(); });
    xTxtKumA = new QLineEdit(this);
    xTxtKumA->setAlignment(Qt::AlignRight);
    setTwips(xTxtKumA, 2220, 660, 1260, 315);
    xTxtKumA->hide();

    if (monthCount) {
        xCboKae2 = monthCount;
        // setParent makes the box a child the panel will delete, and also hides it, hence the
        // show() after it.
        xCboKae2->setParent(this);
        xCboKae2->show();
    } else {
        xCboKae2 = new QComboBox(this);
        for (int n = 1; n <= 30; ++n) xCboKae2->addItem(QString::number(n));
        xCboKae2->setCurrentIndex(0);
    }
    // A typed count is read by its leading number.
    xCboKae2->setEditable(true);
    setTwips(xCboKae2, 120, 1020, 900, 315);
    lblKae2 = new QLabel(QStringLiteral("개월분"), this);
    setTwips(lblKae2, 1080, 1050, 720, 255);

    xChkJon = new QCheckBox(QStringLiteral("해당월에 금액이 존재하면 바꾸지 않음"), this);
    xChkJon->setChecked(true);
    setTwips(xChkJon, 120, 1380, 3420, 255);

    xCmdNew = new QPushButton(QStringLiteral("적용"), this);
    setTwips(xCmdNew, 1080, 1680, 1140, 375);
    connect(xCmdNew, &QPushButton::clicked, this, [this] { xCmdNew_Click(); });
    xCmdKumExit = new QPushButton(QStringLiteral("닫기"), this);
    setTwips(xCmdKumExit, 2340, 1680, 1140, 375);
    connect(xCmdKumExit, &QPushButton::clicked, this, [this] { xCmdKumExit_Click(); });

    // Hidden explicitly, so that showing the parent does not show the panel with it.
    hide();
}

void BulkAmountPanel::setOpenButtonBold(bool bold) {
    // The button is optional; without setOpenButton the panel works and nothing turns bold.
    if (!xCmdNext_) return;
    QFont f = xCmdNext_->font();
    f.setBold(bold);
    xCmdNext_->setFont(f);
}

// Opens the panel with the current month, the default-amount mode and the host's fee text. Month
// count and check box keep what the user last set.
void BulkAmountPanel::xCmdNext_Click() {
    trap("Top", "xCmdNext_Click", [&] {
        moveTwips(this, kLeft, kTop);
        setOpenButtonBold(true);
        show();
        raise();
        const QDate today = sys::today();
        xDtMiN1->setDate(QDate(today.year(), today.month(), 1));
        xCboKumA->setCurrentText(QStringLiteral("기본금액적용"));
        // Called by hand because setCurrentText sends no signal when the mode was already the
        // default one.
        xCboKumA_Click();
        xTxtKumA->hide();
        xTxtKumA->setText(host_.feeText());
    });
}

void BulkAmountPanel::xCmdKumExit_Click() {
    trap("Top", "xCmdKumExit_Click", [&] {
        setOpenButtonBold(false);
        hide();
    });
}

void BulkAmountPanel::xCboKumA_Click() {
    trap("Top", "xCboKumA_Click", [&] { xTxtKumA->setVisible(BulkAmounts::modeUsesAmountBox(xCboKumA->currentText())); });
}

void BulkAmountPanel::xCmdNew_Click() {
    trap("Top", "xCmdNew_Click", [&] { withListKept(host_, [&] { ApplyBulkAmounts(); }); });
}

// Checks the count, then the amount, then asks, so that nothing is written before the user agrees.
void BulkAmountPanel::ApplyBulkAmounts() {
    if (!BulkAmounts::monthCountAllowed(xCboKae2->currentText())) {
        ui::message(BulkAmounts::kMonthCountRefusal, ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return;
    }
    // Modes without an amount box yield no refusal, so text left in the hidden box does not stop
    // them.
    const QString refusal = BulkAmounts::amountBoxRefusal(xCboKumA->currentText(), xTxtKumA->text());
    if (!refusal.isEmpty()) {
        ui::warn(refusal, gAppTitle);
        return;
    }
    if (!ui::askYesNo(QStringLiteral("정말로 변경하시겠습니까?"), QStringLiteral("금액 변경"))) return;
    QString message;
    {
        // This block ends the wait cursor before the closing message appears.
        WaitCursor wait;
        BulkAmounts::BulkRun run;
        run.startMonth = xDtMiN1->date();
        run.monthCount = xCboKae2->currentText();
        run.mode = BulkAmounts::amountModeOf(xCboKumA->currentText());
        run.amount = xTxtKumA->text();
        run.keepFilled = xChkJon->isChecked();
        run.userId = gUserId;
        // Read once, so that writeSelection and applyBulk work on the same rows.
        const QVector<qint64> rows = host_.selectedRows();
        BulkAmounts::BulkOutcome o;
        // Said at once when not written, before the list is shown again.
        if (!host_.writeSelection("ApplyBulkAmounts", rows, [&] { o = BulkAmounts::applyBulk(host_.memberDb(), rows, run); }))
            return;
        message = BulkAmounts::bulkMessage(run, o);
    }
    ui::message(message, ui::Buttons::Ok, ui::Icon::None, gAppTitle);
}
