// Where the main screen's controls sit, in one place: the record form on the
// left (main fields and photo, the address group and telephones that the
// extra-fields and memo panels open over, the dues tab strip below with the
// year, balance and fee options beside it, the save row and the commands),
// the member list on the right with its buttons and counters under it.
#include "members/frmTop.h"

#include "dues/BulkAmountPanel.h"
#include "members/PanelFocus.h"
#include "shared/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr double kRow = 330;     // one entry line to the next
constexpr double kH = 300;       // an entry box
constexpr double kLabelA = 120, kBoxA = 1140;   // first column
constexpr double kLabelB = 3450, kBoxB = 4470;  // second column
constexpr double kColC = 6630;                  // photo, fee panel, dues year
constexpr double kListLeft = 8760, kListTop = 60;
constexpr double kTabTop = 4860, kTabHeight = 2640;
constexpr double kSaveRow = 7530, kCommandRow = 7890;

double row(int k) { return 90 + k * kRow; }

// A caption and its box on one line.
void field(QLabel* caption, QLineEdit* box, double labelLeft, double boxLeft, double top, double width,
           double labelWidth = 1000) {
    setTwips(caption, labelLeft, top + 30, labelWidth, 255);
    setTwips(box, boxLeft, top, width, kH);
}

}  // namespace

void frmTop::layOutScreen() {
    // The menu bar takes the height the platform gives it; the content frame
    // lies in the area below it.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setMenuBar(menuBar);
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("frmTopBody"));
    column->addWidget(body_, 1);
    body_->setMouseTracking(true);  // moves over the empty area reach Form_MouseMove
    xFrame->setParent(body_);
    setTwips(xFrame, 0, 0, 13400, 8280);

    // --- the record page ---------------------------------------------------
    // The save row's page holds only that row; the frame's own area around
    // it stays open to the mouse.
    QWidget* page = chkClear->parentWidget();
    setTwips(page, 60, kSaveRow, kListLeft - 120, kCommandRow + 360 - kSaveRow);
    const auto onPage = [&](QWidget* w, double l, double t, double width, double height) {
        setTwips(w, l - 60, t - kSaveRow, width, height);
    };

    field(Label1[0], txtData[0], kLabelA, kBoxA, row(0), 1300);
    field(Label1[1], txtData[1], kLabelA, kBoxA, row(1), 2200);
    field(Label1[2], txtData[2], kLabelA, kBoxA, row(2), 2200);
    field(Label1[9], txtData[9], kLabelA, kBoxA, row(3), 2200);
    setTwips(lblDDD, kBoxA, row(5) + 30, 2200, 255);

    field(Label1[33], txtData[33], kLabelB, kBoxB, row(0), 1500);
    field(Label1[19], txtData[19], kLabelB, kBoxB, row(1), 1500);
    setTwips(xCmdGroup, kBoxB + 1530, row(1), kH, kH);
    setTwips(Label1[38], kLabelB, row(2) + 30, 1000, 255);
    setTwips(xChkPrint, kBoxB, row(2), 1000, 285);
    setTwips(ChkAdd, kLabelB, row(3), 1500, 285);
    setTwips(gLblPos, kLabelB, row(4) + 30, 1000, 255);
    setTwips(OptWhere[0], kBoxB, row(4), 780, 285);
    setTwips(OptWhere[1], kBoxB + 800, row(4), 780, 285);
    setTwips(gLblNo, kLabelB, row(5) + 30, 2800, 255);

    // One photo slot shows at a time; its options sit under it.
    auto* photoChoice = new QButtonGroup(this);
    for (int n = 0; n < 3; ++n) {
        setTwips(photoSlots[n], kColC, row(0), 1500, 1650);
        setTwips(gimgPhoto[n], 0, 0, 1500, 1650);
        setTwips(glblPhoto[n], 300, 700, 900, 255);
        glblPhoto[n]->setAlignment(Qt::AlignCenter);
        setTwips(cmdPDel[n], 850, 1350, 650, kH);
        setTwips(xOptPic[n], kColC + n * 500, row(0) + 1680, 480, 285);
        photoChoice->addButton(xOptPic[n], n);
    }

    // The address group: company and home share one place; the first line
    // widens over its hint while it is typed, short of the switch buttons.
    field(Label1[3], txtData[3], kLabelA, kBoxA, 2100, kNarrowAddress);
    setTwips(txtData[4], kBoxA, 2100 + kRow, kColC - 60 - kBoxA, kH);
    field(Label1[5], txtData[5], kLabelA, kBoxA, 2100 + 2 * kRow, 1000);
    field(Label1[6], txtData[6], kLabelA, kBoxA, 2100, kNarrowAddress);
    setTwips(txtData[7], kBoxA, 2100 + kRow, kColC - 60 - kBoxA, kH);
    field(Label1[8], txtData[8], kLabelA, kBoxA, 2100 + 2 * kRow, 1000);
    setTwips(glblJuso, kBoxA + kNarrowAddress, 2100, kWideAddress - kNarrowAddress, kH);
    glblJuso->stackUnder(txtData[3]);
    for (QPushButton* b : {cmdJuso, cmdJuso2}) setTwips(b, kBoxA + kWideAddress + 60, 2085, 1080, 330);
    setTwips(xCmdEditZip, kBoxA + 1060, 2100 + 2 * kRow, 1000, kH);

    // Telephones and the other main fields, two to a line.
    for (int i = 10; i <= 18; ++i) {
        const int k = i - 10;
        const double top = 3150 + (k / 2) * kRow;
        if (k % 2 == 0) field(Label1[i], txtData[i], kLabelA, kBoxA, top, 2250);
        else field(Label1[i], txtData[i], kLabelB, kBoxB, top, 2100);
    }

    // The extra-fields and memo panels open over the address group and the
    // telephones (the frame places them at the company address caption) and
    // cover them whole while open.
    for (QFrame* panel : {FrameMain2, FrameMain3}) {
        setTwips(panel, kLabelA - 15, 2100, 6495, 2700);
        panel->setAutoFillBackground(true);
        panel->raise();
        panel->installEventFilter(this);
    }
    for (int i = 20; i <= 32; ++i) {
        const int k = i - 20;
        field(Label1[i], txtData[i], 60 + (k % 2) * 3000, 1080 + (k % 2) * 3000, 60 + (k / 2) * kRow, 1800);
    }
    for (int i = 0; i < 2; ++i) {
        setTwips(lblMemo[i], 60, 60 + i * 1320, 1200, 255);
        setTwips(RtxtData[i], 60, 330 + i * 1320, 6345, 1000);
    }

    // "회비관리": the billing cycle and months, beside the telephones.
    setTwips(FrameMain4, kColC, 2460, 2010, 2340);
    setTwips(lblNap, 90, 330, 1860, 255);
    for (int i = 0; i < 4; ++i) setTwips(optBun[i], 90 + (i % 2) * 930, 630 + (i / 2) * 285, 900, 285);
    setTwips(FrameBan, 60, 1230, 1890, 1050);
    for (int m = 0; m < 12; ++m) setTwips(CheckNap[m], (m % 3) * 630, (m / 3) * 255, 630, 255);

    // The dues tab strip below the record form, in the months' frame that a
    // free member's fee status hides; year, balance and fee options beside it.
    setTwips(FrameKum, 60, kTabTop, kColC - 180, kTabHeight);
    setTwips(SSTab1, 0, 0, kColC - 180, kTabHeight);
    for (int m = 0; m < 12; ++m) {
        const double l = 60 + (m % 4) * 1590, t = 60 + (m / 4) * kRow;
        setTwips(xCheckNap[m], l, t, 690, kH);
        setTwips(xtxtDon[m], l + 690, t, 860, kH);
        setTwips(gLblDate[m], l, t + 30, 400, 255);
        setTwips(xTxtDate[m], l + 400, t, 1150, kH);
    }
    const double b1 = 1050, b2 = 1410, b3 = 1770;
    setTwips(xCmdNext, 60, b1, 1900, 330);
    setTwips(xCmdNap, 2000, b1, 600, 330);
    setTwips(xCmdMi, 2640, b1, 760, 330);
    setTwips(xCmdNa, 3440, b1, 760, 330);
    setTwips(xCmdAll, 60, b2, 1000, 330);
    setTwips(xCmdKaeNae, 1100, b2, 1000, 330);
    setTwips(xCmdGetNap, 2140, b2, 1800, 330);
    setTwips(xCmdJaBank, 4240, b1, 1720, 330);
    setTwips(Frame6, 0, b3, 5940, 420);
    setTwips(xCmdJaCms, 60, 45, 2200, 330);
    setTwips(xCmd9, 2300, 45, 1780, 330);
    setTwips(xCmd8, 4120, 45, 1780, 330);
    setTwips(xCheckJun, 60, b1, 2300, kH);
    setTwips(xCmdKasang, 2420, b1, 2300, 330);
    setTwips(xCmdGetCMS, 60, b2, 1900, 330);
    setTwips(xCmdCMS, 2000, b2, 1000, 330);
    setTwips(xCmdCMSViri, 3040, b2, 1900, 330);
    setTwips(xCmdFindIp, 60, b3, 800, 330);
    setTwips(xChkDoubleKum, 920, b3 + 15, 1800, kH);

    setTwips(lblJobYear, kColC, kTabTop + 30, 720, 255);
    setTwips(xDtJobYear, kColC + 750, kTabTop - 15, 900, 345);
    setTwips(lblDefine, kColC, kTabTop + kRow + 30, 1650, 255);
    setTwips(lblFirstUp, kColC + 1680, kTabTop + kRow, 300, 300);
    setTwips(lblFirstDown, kColC + 1680, kTabTop + kRow + 300, 300, 300);
    setTwips(gLblMisu, kColC, kTabTop + 2 * kRow + 30, 1650, 255);
    setTwips(Label1[35], kColC, kTabTop + 3 * kRow + 30, 450, 255);
    setTwips(OptKum[0], kColC + 480, kTabTop + 3 * kRow, 760, 285);
    setTwips(OptKum[1], kColC + 1250, kTabTop + 3 * kRow, 760, 285);
    setTwips(xOptSunNap[0], kColC + 480, kTabTop + 4 * kRow, 760, 285);
    setTwips(xOptSunNap[1], kColC + 1250, kTabTop + 4 * kRow, 760, 285);
    setTwips(Label1[36], kColC, kTabTop + 5 * kRow + 30, 900, 255);
    setTwips(xCboKae, kColC + 930, kTabTop + 5 * kRow, 800, kH);
    // The date box of the dues panel, bound to no member column.
    field(Label1[34], txtData[34], kColC, kColC + 930, kTabTop + 6 * kRow, 1150, 900);

    // The save row and the commands.
    onPage(chkClear, 120, kSaveRow, 1700, kH);
    onPage(xChkNumber, 1880, kSaveRow, 1900, kH);
    onPage(xTxtCount, 3840, kSaveRow, 700, kH);
    onPage(xTxtCount0, 4600, kSaveRow, 400, kH);
    onPage(xCmdMa, 5060, kSaveRow, 1600, 330);
    double left = 120;
    for (QPushButton* b : {xCmdAddNew, xCmdCancel, xCmdCopy, xCmdDelete}) {
        setTwips(b, left, kCommandRow, 1000, 360);
        left += 1060;
    }
    onPage(xCmdSave, left, kCommandRow, 1100, 360);
    onPage(xCmdSaveShort, left, kCommandRow, 1100, 360);
    onPage(xCmdBunJae, left + 1160, kCommandRow, 1080, 360);
    setTwips(xCmdSendTel, left + 2300, kCommandRow, 700, 360);

    // --- the member list -----------------------------------------------------
    QWidget* list = DBGrid1->parentWidget();
    setTwips(list, kListLeft, kListTop, 4575, 8160);
    setTwips(DBGrid1, 0, 660, 4575, 5400);
    placeFindFrame(false);
    setTwips(cmdAllSelect, 0, 6120, 1200, 360);
    setTwips(cmdFirst, 1260, 6120, 900, 360);
    setTwips(CmdTerm, 0, 6510, 1200, 360);
    const auto underList = [&](QWidget* w, double l, double t, double width, double height) {
        setTwips(w, kListLeft + l, kListTop + t, width, height);
    };
    underList(lblCount, 2220, 6170, 2355, 255);
    setTwips(xCmdUnSelect, 1260, 6510, 900, 360);
    underList(lblSelCount, 2220, 6560, 1500, 255);
    underList(PicDialler, 0, 6930, 600, 480);
    setTwips(lblDial[0], 0, 120, 600, 240);
    underList(xCmdMail, 660, 6930, 480, 480);
    underList(xCmdInternet, 1200, 6930, 480, 480);
    underList(xCmdExit, 1740, 6930, 480, 480);
    setTwips(xCmdSheet, 2340, 6990, 1100, 360);
    underList(xCmdPrint, 3500, 6930, 480, 480);
    underList(xCmdExcel, 4040, 6930, 480, 480);
    underList(xCmdSms, 4095, 6510, 480, 360);
    underList(lblHelp, 0, 7470, 4575, 600);
    lblHelp->setWordWrap(true);
    lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    underList(xFrameJK, 0, 5360, 4575, 700);
    xFrameJK->setAutoFillBackground(true);
    xFrameList->setAutoFillBackground(true);

    // Alone (outside the frame) the screen opens at the content frame's size.
    resize(xFrame->width(), menuBar->sizeHint().height() + xFrame->height());
}

QList<QWidget*> frmTop::cutByDesign() const { return {}; }

QList<QPair<QWidget*, QWidget*>> frmTop::overlapsByDesign() const {
    QList<QPair<QWidget*, QWidget*>> out;
    // The panels cover the address group and telephones; the bulk amount
    // panel and the print-place frame open over the foot of the list.
    for (QWidget* panel : {static_cast<QWidget*>(FrameMain2), static_cast<QWidget*>(FrameMain3)}) {
        for (int i = 3; i <= 8; ++i) out.push_back({panel, txtData[i]});
        for (int i = 10; i <= 18; ++i) out.push_back({panel, txtData[i]});
        for (int i : {3, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18}) out.push_back({panel, Label1[i]});
        for (QWidget* w : {static_cast<QWidget*>(glblJuso), static_cast<QWidget*>(xCmdEditZip)})
            out.push_back({panel, w});
    }
    out.push_back({xFrameList, nullptr});
    out.push_back({xCmdSave, xCmdSaveShort});  // the access key's button hides behind the save button
    out.push_back({xFrameNap, nullptr});
    out.push_back({xFrameJK, DBGrid1});
    // The wide list lies over the record form.
    if (!xCmdSheet->property("Tag").toString().isEmpty()) out.push_back({DBGrid1->parentWidget(), nullptr});
    // The first address line widens over its hint while typed.
    out.push_back({txtData[3], glblJuso});
    out.push_back({txtData[6], glblJuso});
    for (int n = 0; n < 3; ++n) out.push_back({glblPhoto[n], gimgPhoto[n]});
    return out;
}

bool frmTop::coveredByPanel(const QWidget* w) const {
    return PanelFocus::covered(w, {FrameMain2, FrameMain3}, this);
}

// Tab and Enter walk the entry order as ever, passing over what an open
// panel hides: nothing is typed into a box nobody can see.
bool frmTop::focusNextPrevChild(bool next) {
    return PanelFocus::moveFocus(this, next, {FrameMain2, FrameMain3}) || QWidget::focusNextPrevChild(next);
}
