// The record form of the main screen: the entry boxes of the member's
// columns, their captions, the flag controls, the memos, the dues months and
// the photo slots.
#include "members/frmTop.h"

#include "members/EventHook.h"
#include "members/MemberList.h"
#include "shared/DbPath.h"
#include "shared/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// The captions the form shows before the caption table is read.
const char* const kDesignCaptions[39] = {
    "가입 일자", "성명", "직책", "주소(회사)", "상세주소 주소(회사)", "우편(회사)", "주소(자택)",
    "상세주소 주소(자택)", "우편(자택)", "회사/부서", "전화(회사)", "전화(자택)", "팩스",
    "전화(기타)", "휴대폰", "홈페이지", "E-Mail", "회비", "소속", "구분", "정의1", "정의2",
    "정의3", "정의4", "정의5", "정의6", "정의7", "정의8", "정의9", "정의10", "정의11",
    "집배코드", "", "고객코드", "가입년월일", "구분", "분 기 구분", "", "인쇄여부"};

constexpr int kRow = 330;  // twips from one entry line to the next

// The parent owns the label, so the pointer handed back is for use only and must not be deleted.
QLabel* label(QWidget* parent, const QString& text, double l, double t, double w) {
    auto* lb = new QLabel(text, parent);
    setTwips(lb, l, t, w, 255);
    return lb;
}

QLineEdit* box(QWidget* parent, const QString& name, double l, double t, double w) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    setTwips(e, l, t, w, 300);
    return e;
}

// Each pair gets its own button group because several pairs share xFrame as parent. Without the
// group Qt would treat all radio buttons of that frame as one choice, and picking 무료 would clear
// 회사 or 자택.
std::array<QRadioButton*, 2> optionPair(QWidget* parent, const QString& name, const char* first,
                                        const char* second, double l, double t) {
    auto* group = new QButtonGroup(parent);
    std::array<QRadioButton*, 2> pair{};
    const char* texts[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        pair[i] = new QRadioButton(QString::fromUtf8(texts[i]), parent);
        pair[i]->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        // The second button starts 800 twips to the right of the first, so a pair at 3400 has its
        // buttons at 3400 and 4200 with a gap of 20.
        setTwips(pair[i], l + i * 800, t, 780, 285);
        group->addButton(pair[i], i);
    }
    // Checked before any caller connects to the pair, so the default choice runs no handler.
    pair[0]->setChecked(true);
    return pair;
}

}  // namespace

// xFrame and FrameMain2 to FrameMain4 must exist before this runs, since they become the parents
// of the controls. The indexes given here are the contract with the save, which reads the boxes
// and options by number.
void frmTop::buildRecordForm() {
    // A caption that already stands in its slot is kept; only empty slots are filled with the
    // design text.
    for (int i = 0; i < 39; ++i)
        if (!Label1[i]) Label1[i] = new QLabel(QString::fromUtf8(kDesignCaptions[i]), xFrame);
    // Boxes 0 to 33 are the ones memberOnScreen copies into a save; box 34 belongs to the dues
    // line placed further down.
    for (int i = 0; i < 35; ++i) txtData[i] = box(xFrame, QStringLiteral("txtData_%1").arg(i), 0, 0, 1000);
    // The tag starts empty. flagWritable compares that of box 0 with "Clear" and blocks the flag
    // writes while it matches.
    for (QLineEdit* e : txtData) e->setProperty("Tag", QString());

    // Where each control sits: layOutScreen (frmTopLayout.cpp).
    Label1[37]->hide();
    Label1[4]->hide();
    Label1[7]->hide();
    // Boxes 3 to 5 hold the company address and 6 to 8 the home address. OptWhere_MouseUp asks
    // whether box 3 is hidden to learn which group shows, so a group has to be hidden or shown as
    // a whole.
    for (int i : {6, 7, 8}) {
        Label1[i]->hide();
        txtData[i]->hide();
    }
    cmdJuso = new QPushButton(QStringLiteral("자택주소"), xFrame);
    cmdJuso->setObjectName(QStringLiteral("cmdJuso"));
    cmdJuso2 = new QPushButton(QStringLiteral("회사주소"), xFrame);
    cmdJuso2->setObjectName(QStringLiteral("cmdJuso2"));
    cmdJuso2->hide();  // the company group shows first
    connect(cmdJuso, &QPushButton::clicked, this, [this] { cmdJuso_Click(); });
    connect(cmdJuso2, &QPushButton::clicked, this, [this] { cmdJuso2_Click(); });
    lblDDD = label(xFrame, {}, 3000, 120 + 2 * kRow, 600);

    // Flags beside the main fields.
    xChkPrint = new QCheckBox(QStringLiteral("제외"), xFrame);
    // A tick means left out of printing, the reverse of what the name suggests; the save reads it
    // as excludedFromPrint.
    xChkPrint->setObjectName(QStringLiteral("xChkPrint"));
    ChkAdd = new QCheckBox(QStringLiteral("상호인쇄"), xFrame);
    ChkAdd->setObjectName(QStringLiteral("ChkAdd"));
    ChkAdd->setToolTip(QStringLiteral("주소 인쇄시 회사/부서 포함"));
    // Index 0 is the company and 1 the home address, an order both the save and OptWhere_MouseUp
    // rely on. installPrintMarks hooks the mouse release instead of the toggle, so setting an
    // option from code writes nothing.
    OptWhere = optionPair(xFrame, QStringLiteral("OptWhere"), "회사", "자택", 3400, 120 + 5 * kRow);
    OptWhere[0]->setToolTip(QStringLiteral("인쇄시 회사 주소 인쇄"));
    OptWhere[1]->setToolTip(QStringLiteral("인쇄시 자택 주소 인쇄"));
    gLblNo = label(xFrame, {}, 3400, 120 + 6 * kRow, 2400);
    gLblNo->setObjectName(QStringLiteral("gLblNo"));

    // Extra fields: the user-defined columns 20..32 and the delivery code.
    for (int i = 20; i <= 32; ++i) {
        // Box and caption move together, because positions count from the parent's corner.
        txtData[i]->setParent(FrameMain2);
        Label1[i]->setParent(FrameMain2);
    }

    // Memos.
    for (int i = 0; i < 2; ++i) {
        lblMemo[i] = label(FrameMain3, QString::fromUtf8(i == 0 ? "인물메모" : "기타메모"), 60, 60 + i * 1770, 1200);
        RtxtData[i] = new QTextEdit(FrameMain3);
        RtxtData[i]->setObjectName(QStringLiteral("RtxtData_%1").arg(i));
        // Pasted formatting is dropped on entry, which fits the save: it takes the memos as plain
        // text.
        RtxtData[i]->setAcceptRichText(false);
    }

    // Dues: the work year, the fee status, timing and billing period, the
    // unpaid balance; the billing months in the fee panel FrameMain4.
    xDtJobYear = new QDateEdit(QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1), xFrame);
    xDtJobYear->setObjectName(QStringLiteral("xDtJobYear"));
    // Only the year shows, but the control holds a full date. The first of the month exists in
    // every year, so stepping the year cannot run into a missing 29 February.
    xDtJobYear->setDisplayFormat(QStringLiteral("yyyy"));
    // The work year's tag, read at every record move, is kept as it is set.
    new EventHook(xDtJobYear, [this](QEvent* e) {
        // Qt sends this event after the property has changed, so reading it here gives the new
        // value.
        if (e->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == QByteArrayLiteral("Tag"))
            jobYearTag_ = xDtJobYear->property("Tag").toString();
        return false;
    });
    // Set after the hook is in place; set earlier, the first year would never reach jobYearTag_.
    xDtJobYear->setProperty("Tag", xDtJobYear->date().toString(QStringLiteral("yyyy")));
    setTwips(xDtJobYear, 60, 240, 900, 300);
    connect(xDtJobYear, &QDateEdit::dateChanged, this, [this] { xDtJobYear_Change(); });
    Label1[35]->setParent(xFrame);
    setTwips(Label1[35], 1020, 270, 500, 255);
    OptKum = optionPair(xFrame, QStringLiteral("OptKum"), "유료", "무료", 1500, 240);
    // A change of choice toggles both buttons, one off and one on. The test of "on" lets the
    // handler run once, for the button now chosen.
    for (int i = 0; i < 2; ++i)
        connect(OptKum[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) OptKum_Click(i); });
    xOptSunNap = optionPair(xFrame, QStringLiteral("xOptSunNap"), "선납", "후납", 3150, 240);
    Label1[36]->setParent(xFrame);
    setTwips(Label1[36], 4800, 270, 900, 255);
    xCboKae = new QComboBox(xFrame);
    xCboKae->setObjectName(QStringLiteral("xCboKae"));
    // The save takes the list index, not the text: 1 is index 0 and 30 is index 29. An item put in
    // front would shift the meaning of every stored choice.
    for (int n = 1; n <= 30; ++n) xCboKae->addItem(QString::number(n));
    xCboKae->setCurrentIndex(0);
    setTwips(xCboKae, 4800, 540, 900, 300);
    Label1[34]->setParent(xFrame);
    setTwips(Label1[34], 60, 600, 1000, 255);
    txtData[34]->setParent(xFrame);
    setTwips(txtData[34], 1080, 570, 1300, 300);
    gLblMisu = label(xFrame, {}, 2500, 600, 2200);
    gLblMisu->setObjectName(QStringLiteral("gLblMisu"));

    // The billing cycle and months: design-time controls no handler reads.
    lblNap = label(FrameMain4, QStringLiteral("납 입 내역 (단위:월)"), 0, 0, 1800);
    auto* cycle = new QButtonGroup(FrameMain4);
    const char* const cycles[4] = {"월", "분기", "반기", "년"};
    for (int i = 0; i < 4; ++i) {
        optBun[i] = new QRadioButton(QString::fromUtf8(cycles[i]), FrameMain4);
        optBun[i]->setObjectName(QStringLiteral("optBun_%1").arg(i));
        cycle->addButton(optBun[i], i);
    }
    optBun[0]->setChecked(true);
    FrameBan = new QFrame(FrameMain4);
    FrameBan->setObjectName(QStringLiteral("FrameBan"));
    FrameKum = new QFrame(xFrame);
    FrameKum->setObjectName(QStringLiteral("FrameKum"));
    // Controls are numbered from 0, so m = 0 is January. xCheckNap, xtxtDon and xTxtDate in
    // FrameKum are what duesOnScreen reads; CheckNap in FrameBan is not part of the save.
    for (int m = 0; m < 12; ++m) {
        CheckNap[m] = new QCheckBox(QString::number(m + 1), FrameBan);
        xtxtDon[m] = box(FrameKum, QStringLiteral("xtxtDon_%1").arg(m), 0, 0, 900);
        xTxtDate[m] = box(FrameKum, QStringLiteral("xTxtDate_%1").arg(m), 0, 0, 1100);
        xCheckNap[m] = new QCheckBox(FrameKum);
        xCheckNap[m]->setObjectName(QStringLiteral("xCheckNap_%1").arg(m));
        // toggled also fires when code changes the tick, so the handler runs while a record is
        // being filled in and not just on a click.
        connect(xCheckNap[m], &QCheckBox::toggled, this, [this, m] { xCheckNap_Click(m); });
    }
    lblJobYear = new QLabel(QStringLiteral("작업년도"), xFrame);

    // Photo slots: one shows at a time, chosen with xOptPic.
    for (int n = 0; n < 3; ++n) {
        // The three slots lie on the same spot, so two visible at once would cover each other.
        photoSlots[n] = new QWidget(xFrame);
        setTwips(photoSlots[n], 6200, 120, 1500, 2250);
        gimgPhoto[n] = new QLabel(photoSlots[n]);
        gimgPhoto[n]->setObjectName(QStringLiteral("gimgPhoto_%1").arg(n));
        gimgPhoto[n]->setScaledContents(true);
        setTwips(gimgPhoto[n], 0, 0, 1500, 1900);
        glblPhoto[n] = label(photoSlots[n], QStringLiteral("사진 입력"), 300, 780, 900);
        cmdPDel[n] = new QPushButton(QStringLiteral("-"), photoSlots[n]);
        setTwips(cmdPDel[n], 850, 1930, 650, 300);
        cmdPDel[n]->hide();
        // These buttons need no group: Qt makes ungrouped radio buttons of one parent exclude each
        // other, and the option pairs in xFrame stay apart through their own groups.
        xOptPic[n] = new QRadioButton(QString::number(n + 1), xFrame);
        setTwips(xOptPic[n], 6200 + n * 450, 2400, 450, 285);
        connect(xOptPic[n], &QRadioButton::toggled, this, [this, n](bool on) { if (on) xOptPic_Click(n); });
    }
    wirePhotoSlots();
    xOptPic[0]->setChecked(true);
    xOptPic_Click(0);

    // Counters and the new-record button under the list.
    lblCount = label(xFrame, QStringLiteral("현위치/총인원 : 0/0"), 7900, 6600, 2000);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblSelCount = label(xFrame, QStringLiteral("선 택 : 0"), 9950, 6600, 1300);
    lblSelCount->setObjectName(QStringLiteral("lblSelCount"));
    // Whether this button is hidden is the screen's state: hidden means a new member is being
    // typed. The saves, the flag writes and the whole-list marks all test it, so hiding it for
    // looks alone would change what they do. isHidden() stays false when just the surrounding
    // frame is hidden.
    xCmdAddNew = new QPushButton(QStringLiteral("신규"), xFrame);
    xCmdAddNew->setObjectName(QStringLiteral("xCmdAddNew"));
    setTwips(xCmdAddNew, 120, 7620, 1000, 400);

    // Made after the controls, so that a Reposition finds the whole form built.
    Data1 = new DataControl(this);
    connect(Data1, &DataControl::Reposition, this, [this] { Data1_Reposition(); });
}
