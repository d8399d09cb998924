// The record form of the main screen: the entry boxes of the member's
// columns, their captions, the flag controls, the memos, the dues months and
// the photo slots.
#include "members/frmTop.h"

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

std::array<QRadioButton*, 2> optionPair(QWidget* parent, const QString& name, const char* first,
                                        const char* second, double l, double t) {
    auto* group = new QButtonGroup(parent);
    std::array<QRadioButton*, 2> pair{};
    const char* texts[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        pair[i] = new QRadioButton(QString::fromUtf8(texts[i]), parent);
        pair[i]->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        setTwips(pair[i], l + i * 800, t, 780, 285);
        group->addButton(pair[i], i);
    }
    pair[0]->setChecked(true);
    return pair;
}

}  // namespace

void frmTop::buildRecordForm() {
    for (int i = 0; i < 39; ++i)
        if (!Label1[i]) Label1[i] = new QLabel(QString::fromUtf8(kDesignCaptions[i]), xFrame);
    for (int i = 0; i < 35; ++i) txtData[i] = box(xFrame, QStringLiteral("txtData_%1").arg(i), 0, 0, 1000);
    for (QLineEdit* e : txtData) e->setProperty("Tag", QString());

    // Main fields, left column: join date, name, title, then the address
    // group (company and home share one place), then company and telephones.
    const auto place = [&](int i, double l, double t, double w) {
        setTwips(Label1[i], l, t + 30, 1050, 255);
        setTwips(txtData[i], l + 1080, t, w, 300);
    };
    place(0, 120, 120, 1300);
    place(1, 120, 120 + kRow, 2000);
    place(2, 120, 120 + 2 * kRow, 2000);
    place(33, 3400, 120, 1400);
    place(9, 120, 120 + 3 * kRow, 3500);
    place(19, 3400, 120 + kRow, 1400);
    place(3, 120, 2460, 3540);
    setTwips(txtData[4], 1200, 2460 + kRow, 4650, 300);
    place(5, 120, 2460 + 2 * kRow, 1000);
    place(6, 120, 2460, 3540);
    setTwips(txtData[7], 1200, 2460 + kRow, 4650, 300);
    place(8, 120, 2460 + 2 * kRow, 1000);
    for (int i = 10; i <= 18; ++i) place(i, 120 + ((i - 10) % 2) * 2900, 3600 + ((i - 10) / 2) * kRow, 1750);
    Label1[37]->hide();
    Label1[4]->hide();
    Label1[7]->hide();
    for (int i : {6, 7, 8}) {
        Label1[i]->hide();
        txtData[i]->hide();
    }
    cmdJuso = new QPushButton(QStringLiteral("자택주소"), xFrame);
    cmdJuso->setObjectName(QStringLiteral("cmdJuso"));
    setTwips(cmdJuso, 4770, 2460, 1080, 330);
    cmdJuso2 = new QPushButton(QStringLiteral("회사주소"), xFrame);
    cmdJuso2->setObjectName(QStringLiteral("cmdJuso2"));
    setTwips(cmdJuso2, 4770, 2460, 1080, 330);
    cmdJuso->raise();
    connect(cmdJuso, &QPushButton::clicked, this, [this] { cmdJuso_Click(); });
    connect(cmdJuso2, &QPushButton::clicked, this, [this] { cmdJuso2_Click(); });
    lblDDD = label(xFrame, {}, 3000, 120 + 2 * kRow, 600);

    // Flags beside the main fields.
    xChkPrint = new QCheckBox(QStringLiteral("제외"), xFrame);
    xChkPrint->setObjectName(QStringLiteral("xChkPrint"));
    setTwips(Label1[38], 3400, 150 + 2 * kRow, 900, 255);
    setTwips(xChkPrint, 4350, 120 + 2 * kRow, 900, 285);
    ChkAdd = new QCheckBox(QStringLiteral("상호인쇄"), xFrame);
    ChkAdd->setObjectName(QStringLiteral("ChkAdd"));
    setTwips(ChkAdd, 3400, 120 + 3 * kRow + kRow, 1200, 285);
    ChkAdd->setToolTip(QStringLiteral("주소 인쇄시 회사/부서 포함"));
    OptWhere = optionPair(xFrame, QStringLiteral("OptWhere"), "회사", "자택", 3400, 120 + 5 * kRow);
    OptWhere[0]->setToolTip(QStringLiteral("인쇄시 회사 주소 인쇄"));
    OptWhere[1]->setToolTip(QStringLiteral("인쇄시 자택 주소 인쇄"));
    gLblNo = label(xFrame, {}, 3400, 120 + 6 * kRow, 2400);
    gLblNo->setObjectName(QStringLiteral("gLblNo"));

    // Extra fields: the user-defined columns 20..32 and the delivery code.
    for (int i = 20; i <= 32; ++i) {
        txtData[i]->setParent(FrameMain2);
        Label1[i]->setParent(FrameMain2);
        const int k = i - 20;
        setTwips(Label1[i], 60 + (k % 2) * 2880, 90 + (k / 2) * kRow, 1000, 255);
        setTwips(txtData[i], 1080 + (k % 2) * 2880, 60 + (k / 2) * kRow, 1750, 300);
    }

    // Memos.
    for (int i = 0; i < 2; ++i) {
        lblMemo[i] = label(FrameMain3, QString::fromUtf8(i == 0 ? "인물메모" : "기타메모"), 60, 60 + i * 1770, 1200);
        RtxtData[i] = new QTextEdit(FrameMain3);
        RtxtData[i]->setObjectName(QStringLiteral("RtxtData_%1").arg(i));
        RtxtData[i]->setAcceptRichText(false);
        setTwips(RtxtData[i], 60, 330 + i * 1770, 5640, 1440);
    }

    // Dues: the fee status, timing and billing period on top; the whole-year
    // ticks in FrameBan; the twelve months of the work year in FrameKum.
    xDtJobYear = new QDateEdit(QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1), FrameMain4);
    xDtJobYear->setObjectName(QStringLiteral("xDtJobYear"));
    xDtJobYear->setDisplayFormat(QStringLiteral("yyyy"));
    xDtJobYear->setProperty("Tag", xDtJobYear->date().toString(QStringLiteral("yyyy")));
    setTwips(xDtJobYear, 60, 240, 900, 300);
    connect(xDtJobYear, &QDateEdit::dateChanged, this, [this] { xDtJobYear_Change(); });
    Label1[35]->setParent(FrameMain4);
    setTwips(Label1[35], 1020, 270, 500, 255);
    OptKum = optionPair(FrameMain4, QStringLiteral("OptKum"), "유료", "무료", 1500, 240);
    for (int i = 0; i < 2; ++i)
        connect(OptKum[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) OptKum_Click(i); });
    xOptSunNap = optionPair(FrameMain4, QStringLiteral("xOptSunNap"), "선납", "후납", 3150, 240);
    Label1[36]->setParent(FrameMain4);
    setTwips(Label1[36], 4800, 270, 900, 255);
    xCboKae = new QComboBox(FrameMain4);
    xCboKae->setObjectName(QStringLiteral("xCboKae"));
    for (int n = 1; n <= 30; ++n) xCboKae->addItem(QString::number(n));
    xCboKae->setCurrentIndex(0);
    setTwips(xCboKae, 4800, 540, 900, 300);
    Label1[34]->setParent(FrameMain4);
    setTwips(Label1[34], 60, 600, 1000, 255);
    txtData[34]->setParent(FrameMain4);
    setTwips(txtData[34], 1080, 570, 1300, 300);
    gLblMisu = label(FrameMain4, {}, 2500, 600, 2200);
    gLblMisu->setObjectName(QStringLiteral("gLblMisu"));

    FrameBan = new QFrame(FrameMain4);
    FrameBan->setObjectName(QStringLiteral("FrameBan"));
    setTwips(FrameBan, 60, 900, 5680, 300);
    FrameKum = new QFrame(FrameMain4);
    FrameKum->setObjectName(QStringLiteral("FrameKum"));
    setTwips(FrameKum, 60, 1230, 5680, 2000);
    for (int m = 0; m < 12; ++m) {
        CheckNap[m] = new QCheckBox(QString::number(m + 1), FrameBan);
        setTwips(CheckNap[m], m * 470, 0, 470, 285);
        const double l = (m / 6) * 2840, t = (m % 6) * kRow;
        label(FrameKum, QStringLiteral("%1월").arg(m + 1), l, t + 30, 420);
        xtxtDon[m] = box(FrameKum, QStringLiteral("xtxtDon_%1").arg(m), l + 420, t, 900);
        xTxtDate[m] = box(FrameKum, QStringLiteral("xTxtDate_%1").arg(m), l + 1350, t, 1100);
        xCheckNap[m] = new QCheckBox(FrameKum);
        xCheckNap[m]->setObjectName(QStringLiteral("xCheckNap_%1").arg(m));
        setTwips(xCheckNap[m], l + 2480, t, 285, 285);
        connect(xCheckNap[m], &QCheckBox::toggled, this, [this, m] { xCheckNap_Click(m); });
    }

    // Photo slots: one shows at a time, chosen with xOptPic.
    for (int n = 0; n < 3; ++n) {
        photoSlots[n] = new QWidget(xFrame);
        setTwips(photoSlots[n], 6200, 120, 1500, 2250);
        gimgPhoto[n] = new QLabel(photoSlots[n]);
        gimgPhoto[n]->setObjectName(QStringLiteral("gimgPhoto_%1").arg(n));
        gimgPhoto[n]->setScaledContents(true);
        setTwips(gimgPhoto[n], 0, 0, 1500, 1900);
        glblPhoto[n] = label(photoSlots[n], QStringLiteral("사진%1").arg(n + 1), 300, 780, 900);
        cmdPDel[n] = new QPushButton(QStringLiteral("삭제"), photoSlots[n]);
        setTwips(cmdPDel[n], 850, 1930, 650, 300);
        cmdPDel[n]->hide();
        xOptPic[n] = new QRadioButton(QString::number(n + 1), xFrame);
        setTwips(xOptPic[n], 6200 + n * 450, 2400, 450, 285);
        connect(xOptPic[n], &QRadioButton::toggled, this, [this, n](bool on) { if (on) xOptPic_Click(n); });
    }
    xOptPic[0]->setChecked(true);
    xOptPic_Click(0);

    // Counters and the new-record button under the list.
    lblCount = label(xFrame, QStringLiteral("현위치/총인원 : 0/0"), 7900, 6600, 2000);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblSelCount = label(xFrame, QStringLiteral("선 택 : 0"), 9950, 6600, 1300);
    lblSelCount->setObjectName(QStringLiteral("lblSelCount"));
    xCmdAddNew = new QPushButton(QStringLiteral("신규"), xFrame);
    xCmdAddNew->setObjectName(QStringLiteral("xCmdAddNew"));
    setTwips(xCmdAddNew, 120, 7620, 1000, 400);

    Data1 = new DataControl(this);
    connect(Data1, &DataControl::Reposition, this, [this] { Data1_Reposition(); });
}
