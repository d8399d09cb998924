// The dues panel of the main screen: the tab strip with the twelve months of
// the work year, its entry handlers, the whole-year tick, the member-class
// changes and the buttons of the deposit imports and automatic transfers.
#include "members/frmTop.h"

#include "cms/CmsMonth.h"
#include "cms/xfrmCMS.h"
#include "cms/xfrmCMSViri.h"
#include "dues/DuesPanel.h"
#include "dues/DuesRows.h"
#include "dues/GiroOcrCommand.h"
#include "dues/ResultSheetCommands.h"
#include "shared/WaitCursor.h"
#include "shared/AccountLists.h"
#include "members/MemberList.h"
#include "members/RecordFlags.h"
#include "members/StartupRules.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"
#include "shared/Twips.h"
#include "shared/UserInfo.h"
#include "shell/MainForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

namespace {

const QString kDateFormat = QStringLiteral("yyyy.MM.dd");

template <class W>
W* placed(W* w, double left, double top, double width, double height) {
    setTwips(w, left, top, width, height);
    return w;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, double l, double t, double w) {
    auto* b = placed(new QPushButton(QString::fromUtf8(caption), parent), l, t, w, 360);
    b->setObjectName(QString::fromUtf8(name));
    return b;
}

template <std::size_t N>
int indexOf(const std::array<QLineEdit*, N>& boxes, const QObject* o) {
    for (std::size_t i = 0; i < N; ++i)
        if (boxes[i] == o) return static_cast<int>(i);
    return -1;
}

// Focus that comes and goes with the window's activation is no entry into a box.
bool byUser(const QEvent* e) {
    const auto reason = static_cast<const QFocusEvent*>(e)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The events of the amount and date boxes, handed to the main screen's handlers.
class DuesBoxEvents : public QObject {
public:
    explicit DuesBoxEvents(frmTop& top) : QObject(&top), top_(top) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (const int i = indexOf(top_.xtxtDon, o); i >= 0) {
            if (e->type() == QEvent::FocusIn && byUser(e)) top_.xtxtDon_GotFocus(i);
            else if (e->type() == QEvent::FocusOut && byUser(e)) top_.xtxtDon_LostFocus(i);
            else if (e->type() == QEvent::MouseButtonDblClick) top_.xtxtDon_DblClick(i);
        } else if (const int d = indexOf(top_.xTxtDate, o); d >= 0) {
            // Only keys that type something, as a key press of the old boxes.
            if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty())
                top_.xTxtDate_KeyPress(d);
        }
        return false;  // the box goes on with the event as usual
    }

private:
    frmTop& top_;
};

int workYearOf(const QDateEdit* picker) {
    return static_cast<int>(RecordFlags::numericValue(picker->property("Tag").toString()));
}

void runClassChange(frmTop& f, const DuesPanel::ClassChange& change, const char* procedure) {
    const WaitCursor wait;
    gBusy = true;
    const DuesPanel::ClassChangeResult result = DuesPanel::changeClass(gDbMember, change, sys::today(), procedure);
    gBusy = false;
    try {
        f.RefreshJuso();
    } catch (const std::exception&) {
    }
    ui::message(DuesPanel::classChangeMessage(change, result), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
}

void stepWorkYear(frmTop& f, int by, const char* procedure) {
    trap("Top", procedure, [&] {
        const int year = workYearOf(f.xDtJobYear) + by;
        f.changeWorkYear([&] {
            f.lblDefine->setText(Startup::duesYearLabel(QDate(year, 1, 1)));
            f.xDtJobYear->setProperty("Tag", QString::number(year));
            f.DataRefresh(static_cast<float>(f.Data1->AbsolutePosition()));
        });
    });
}

}  // namespace

void frmTop::buildDuesPanel() {
    // The fee panel is in view from the start; the frame's panel labels hide it.
    FrameMain4->show();
    SSTab1 = new QTabWidget(FrameKum);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* amounts = new QWidget;
    auto* dates = new QWidget;
    SSTab1->addTab(amounts, QStringLiteral("금액(원)"));
    SSTab1->addTab(dates, QStringLiteral("입금 날짜"));

    static const char* const kTicks[12] = {"1월", " 2월", " 3월", " 4월", "5월", " 6월",
                                           " 7월", " 8월", "9월", "10월", "11월", "12월"};
    auto* events = new DuesBoxEvents(*this);
    for (int m = 0; m < 12; ++m) {
        const double l = 60 + (m % 4) * 1400, t = 60 + (m / 4) * 330;
        xCheckNap[m]->setParent(amounts);
        xCheckNap[m]->setText(QString::fromUtf8(kTicks[m]));
        setTwips(xCheckNap[m], l, t, 680, 300);
        xtxtDon[m]->setParent(amounts);
        xtxtDon[m]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTwips(xtxtDon[m], l + 680, t, 690, 300);
        gLblDate[m] = placed(new QLabel(QStringLiteral("%1월").arg(m + 1), dates), l, t + 30, 420, 255);
        gLblDate[m]->setObjectName(QStringLiteral("gLblDate_%1").arg(m));
        xTxtDate[m]->setParent(dates);
        xTxtDate[m]->setMaxLength(10);
        setTwips(xTxtDate[m], l + 420, t, 940, 300);
        for (QWidget* w : {static_cast<QWidget*>(xCheckNap[m]), static_cast<QWidget*>(xtxtDon[m]),
                           static_cast<QWidget*>(xTxtDate[m])})
            w->show();
        xtxtDon[m]->installEventFilter(events);
        xTxtDate[m]->installEventFilter(events);
    }

    // "금액(원)": the amount tools, the searches, the reports and the imports.
    xCmdNext = button(amounts, "xCmdNext", "금액일괄입력(월단위)", 60, 1110, 1760);
    xCmdNap = button(amounts, "xCmdNap", "검색", 1860, 1110, 560);
    xCmdMi = button(amounts, "xCmdMi", "미납자", 2460, 1110, 680);
    xCmdNa = button(amounts, "xCmdNa", "납입자", 3180, 1110, 680);
    xCmdGetNap = button(amounts, "xCmdGetNap", "자동입금처리(OCR)", 3900, 1110, 1680);
    xCmdAll = button(amounts, "xCmdAll", "전체내역", 60, 1500, 1000);
    xCmdKaeNae = button(amounts, "xCmdKaeNae", "개인내역", 1100, 1500, 1000);
    // The bank-statement button and the frame of the automatic-transfer
    // buttons come here from the record page; the activation shows them for
    // the accounts of their lists.
    xCmdJaBank->setParent(amounts);
    setTwips(xCmdJaBank, 2140, 1500, 1800, 360);
    Frame6->setParent(amounts);
    setTwips(Frame6, 0, 1860, 5560, 480);
    setTwips(xCmdJaCms, 60, 60, 2100, 360);
    setTwips(xCmd9, 2200, 60, 1600, 360);
    setTwips(xCmd8, 3840, 60, 1600, 360);
    xCmd8->setToolTip(QStringLiteral("회원구분 1,3,11,12를 5개월 미납시 회원구분 8로 변경"));
    xCmd9->setToolTip(QStringLiteral("회원구분 1,3,8,11,12가 1년 미납시 장기미납 9"));

    // "입금 날짜": the whole-year tick, the deposit and transfer buttons, the date search.
    xCheckJun = placed(new QCheckBox(QStringLiteral("전체월 입금으로 변경"), dates), 60, 1140, 2300, 300);
    xCheckJun->setObjectName(QStringLiteral("xCheckJun"));
    xCmdKasang = button(dates, "xCmdKasang", "자동입금처리(가상계좌)", 2440, 1110, 2300);
    xCmdGetCMS = button(dates, "xCmdGetCMS", "자동입금처리(CMS)", 60, 1500, 1900);
    xCmdCMS = button(dates, "xCmdCMS", "자동이체", 2000, 1500, 1000);
    xCmdCMSViri = button(dates, "xCmdCMSViri", "자동이체 미납명단", 3040, 1500, 1900);
    xCmdCMSViri->setProperty("Tag", QString());
    xCmdFindIp = button(dates, "xCmdFindIp", "찾기", 60, 1890, 800);
    xChkDoubleKum = placed(new QCheckBox(QStringLiteral("찾기 중복허용"), dates), 900, 1920, 1800, 300);
    xChkDoubleKum->setObjectName(QStringLiteral("xChkDoubleKum"));

    // Below the tabs: the dues year with its arrows.
    setTwips(lblDefine, 1200, 4290, 1700, 300);
    lblFirstUp = placed(new QPushButton(QStringLiteral("▲"), xFrame), 2920, 4250, 255, 195);
    lblFirstDown = placed(new QPushButton(QStringLiteral("▼"), xFrame), 2920, 4445, 255, 195);
    lblFirstUp->setObjectName(QStringLiteral("lblFirstUp"));
    lblFirstDown->setObjectName(QStringLiteral("lblFirstDown"));
    for (QPushButton* b : {lblFirstUp, lblFirstDown}) b->setFlat(true);

    connect(xCheckJun, &QCheckBox::clicked, this, [this] { xCheckJun_Click(); });
    connect(xCmd8, &QPushButton::clicked, this, [this] { xCmd8_Click(); });
    connect(xCmd9, &QPushButton::clicked, this, [this] { xCmd9_Click(); });
    connect(xCmdCMS, &QPushButton::clicked, this, [this] { xCmdCMS_Click(); });
    connect(xCmdCMSViri, &QPushButton::clicked, this, [this] { xCmdCMSViri_Click(); });
    connect(xCmdKasang, &QPushButton::clicked, this, [this] { xCmdKasang_Click(); });
    connect(lblFirstUp, &QPushButton::clicked, this, [this] { lblFirstUp_Click(); });
    connect(lblFirstDown, &QPushButton::clicked, this, [this] { lblFirstDown_Click(); });
    // The form shows the member as the booking left it (months and note): a
    // save of what it still showed would undo the payments just booked.
    const auto afterBooking = [this](bool booked) {
        if (!booked || !Data1->Recordset.isOpen() || Data1->RecordCount() == 0) return;
        passOver([&] { rereadList(Data1->AbsolutePosition()); });
    };
    connect(xCmdGetCMS, &QPushButton::clicked, this, [afterBooking] { afterBooking(xCmdGetCMS_Click(gDbMember)); });
    connect(xCmdJaBank, &QPushButton::clicked, this, [afterBooking] { afterBooking(xCmdJaBank_Click(gDbMember)); });
    connect(xCmdJaCms, &QPushButton::clicked, this, [afterBooking] { afterBooking(xCmdJaCms_Click(gDbMember)); });
    connect(xCmdGetNap, &QPushButton::clicked, this, [this] { xCmdGetNap_Click([this] { RefreshJuso(); }); });
}

QDate frmTop::workingDate() const {
    MainForm* frame = MainForm::instance();
    return frame && frame->DTPicker1 ? frame->DTPicker1->date() : sys::today();
}

qint64 frmTop::duesMemberNo() const {
    QString number = gLblNo->text();
    return Gm::Su(number).toLongLong();
}

void frmTop::xCheckNap_Click(int index) {
    if (bSettingMonths) return;
    trap("Top", "xCheckNap_Click", [&] {
        if (xCmdAddNew->isHidden() || Data1->RecordCount() == 0) return;
        const bool paid = xCheckNap[index]->isChecked();
        if (!paid && AccountLists::on(AccountLists::Switch::DuesUntickAsks, gUserId, gUserInfo[0]) &&
            ui::message(QStringLiteral("저장 하시겠습니까?"), ui::Buttons::YesNo, ui::Icon::Question,
                        QStringLiteral("저장여부")) != ui::Answer::Yes)
            return;
        xTxtDate[index]->setText(paid ? workingDate().toString(kDateFormat) : QString());
        if (writeShownMonths("xCheckNap_Click", {index})) psShowUnpaid(duesMemberNo());
    });
}

bool frmTop::writeShownMonths(const char* procedure, const QVector<int>& months) {
    // The number and year of what the form shows; the guard holds them to the file.
    const qint64 memberNo = WriteGuard::memberNo(Data1->Recordset, shownOnForm());
    const int year = shownWorkYear();
    std::optional<DuesRows::YearRows> now;
    Guard guard;
    guard.months = months;
    const bool written = writeGuarded(procedure, guard, [&] {
        for (int m : months)
            psWriteDuesMonth(gRsAmount, memberNo, year, m, xCheckNap[m]->isChecked() ? 1 : 0, xtxtDon[m]->text(),
                             xTxtDate[m]->text());
        now = DuesRows::yearRows(gDbMember, memberNo, year);
    });
    if (written) {
        for (int m : months) shownDues.months[m] = now->months[m];
        return true;
    }
    // Nothing was written: the months show what the file held when the member was shown.
    for (int m : months) showMonth(m, shownDues.months[m]);
    return false;
}

void frmTop::xtxtDon_GotFocus(int index) {
    trap("Top", "xtxtDon_GotFocus", [&] {
        // Eleven characters while typing; a longer stored amount still shows whole.
        xtxtDon[index]->setText(DuesPanel::amountForEditing(xtxtDon[index]->text()));
        xtxtDon[index]->setMaxLength(std::max<int>(11, xtxtDon[index]->text().size()));
    });
}

void frmTop::xtxtDon_LostFocus(int index) {
    trap("Top", "xtxtDon_LostFocus", [&] {
        xtxtDon[index]->setMaxLength(32767);
        xtxtDon[index]->setText(DuesPanel::amountOnLeaving(xtxtDon[index]->text()));
    });
}

void frmTop::xtxtDon_DblClick(int index) {
    trap("Top", "xtxtDon_DblClick", [&] {
        if (!AccountLists::on(AccountLists::Switch::DuesAmountProduct, gUserId, gUserInfo[0])) return;
        xtxtDon[index]->setText(DuesPanel::amountProduct(txtData[12]->text(), txtData[17]->text()));
    });
}

void frmTop::xTxtDate_KeyPress(int index) {
    trap("Top", "xTxtDate_KeyPress", [&] {
        QLineEdit* box = xTxtDate[index];
        const QString before = DuesPanel::dateBeforeKey(box->text());
        if (before == box->text()) return;
        box->setText(before);
        box->setCursorPosition(static_cast<int>(before.size()));
    });
}

void frmTop::xCheckJun_Click() {
    trap("Top", "xCheckJun_Click", [&] {
        // Cleared on every way out: left set, it would silence every single tick.
        bSettingMonths = true;
        struct Clear {
            bool& flag;
            ~Clear() { flag = false; }
        } clear{bSettingMonths};
        if (xCmdAddNew->isHidden() || Data1->RecordCount() == 0) return;
        const bool tick = xCheckJun->isChecked();
        QVector<int> months;
        for (int m = 0; m < 12; ++m) {
            if (xtxtDon[m]->text().isEmpty() || (tick && xCheckNap[m]->isChecked())) continue;
            xCheckNap[m]->setChecked(tick);
            xTxtDate[m]->setText(tick ? workingDate().toString(kDateFormat) : QString());
            months << m;
        }
        if (!writeShownMonths("xCheckJun_Click", months)) {
            xCheckJun->setChecked(!tick);
            return;
        }
        psShowUnpaid(duesMemberNo());
    });
}

void frmTop::xCmd8_Click() { runClassChange(*this, DuesPanel::kClass8, "xCmd8_Click"); }

void frmTop::xCmd9_Click() { runClassChange(*this, DuesPanel::kClass9, "xCmd9_Click"); }

void frmTop::xCmdCMS_Click() {
    trap("Top", "xCmdCMS_Click", [&] { xfrmCMS::Show(cmsHost()); });
}

void frmTop::xCmdCMSViri_Click() {
    trap("Top", "xCmdCMSViri_Click", [&] {
        gCmsMonth = DuesPanel::cmsMonth(workingDate(), xDtJobYear->property("Tag").toString());
        xCmdCMSViri->setProperty("Tag", QStringLiteral("1"));
        xfrmCMSViri::Show(cmsHost(), xCmdCMSViri);
    });
}

void frmTop::xCmdKasang_Click() {
    trap("Top", "xCmdKasang_Click", [&] {
        gCmsMonth = DuesPanel::cmsMonth(workingDate(), xDtJobYear->property("Tag").toString());
    });
}

void frmTop::lblFirstUp_Click() { stepWorkYear(*this, 1, "lblFirstUp_Click"); }

void frmTop::lblFirstDown_Click() { stepWorkYear(*this, -1, "lblFirstDown_Click"); }
