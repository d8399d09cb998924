/*
 * Asks for a month and for paid or unpaid members, and hands the answer to the caller through the
 * shared values gFindFrom, gFindTo, gFindMode and gFindText. Form_Load restores the last month
 * from the settings file and narrows the choice by the mode tag. The buttons write the answer and
 * then close; accept, reject and the close box all end in done(), which enters a cancel if no
 * button has answered and saves the month.
 */
#include "dues/frmFindMon.h"
#include "platform/ui/Pictures.h"

#include "shared/FindState.h"
#include "shared/OptionFolder.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <cmath>

namespace {

constexpr int kMonths = 12;

// Load and save share this one layout, so the key written on closing is the key read on the next
// opening.
const SettingsLayout& searchMonthLayout() {
    static const SettingsLayout layout = {{"month", "0", NumberLine}};
    return layout;
}

}  // namespace

QString frmFindMon::settingsPath() { return optionFile(QStringLiteral("검색월.opt")); }

frmFindMon::frmFindMon(const QString& xCmdAllTag, QWidget* parent) : QDialog(parent), modeTag_(xCmdAllTag) {
    setObjectName(QStringLiteral("frmFindMon"));
    setWindowTitle(QStringLiteral("찾기"));
    setFixedSize(twipsSize(4800, 2490));
    setFont(QFont(QStringLiteral("굴림체"), 12));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);

    QFont small = font();
    small.setPointSizeF(9.75);

    Label2[0] = new QLabel(QStringLiteral("조회하시는 조건을 선택해 주세요"), this);
    Label2[0]->setFont(small);
    setTwips(Label2[0], 120, 120, 3300, 255);

    Command1[0] = new QPushButton(this);
    Command1[0]->setIcon(ui::picture("edit-find"));
    setTwips(Command1[0], 3960, 60, 720, 420);
    Command1[1] = new QPushButton(this);
    Command1[1]->setIcon(ui::picture("process-stop"));
    setTwips(Command1[1], 3960, 540, 720, 420);
    for (int i = 0; i < 2; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });

    Label1[0] = new QLabel(QStringLiteral("     월                 구   분"), this);
    Label1[0]->setFrameShape(QFrame::Box);
    // Two pixels taller than drawn in the design, down to the rule below it:
    // the fixed-pitch face stands taller than 굴림체 did.
    setTwips(Label1[0], 120, 1020, 4560, 330);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    setTwips(line, 120, 1350, 4560, 30);

    cboFind[0] = new QComboBox(this);
    cboFind[0]->setEditable(true);
    // Without this, Enter would add the typed text to the list, and an index would no longer stand
    // for its month.
    cboFind[0]->setInsertPolicy(QComboBox::NoInsert);
    cboFind[0]->setCompleter(nullptr);
    setTwips(cboFind[0], 240, 1440, 900, 375);
    // A typed text stands for no chosen entry until an entry is chosen again.
    connect(cboFind[0]->lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(cboFind[0], &QComboBox::activated, this, [this] { typed_ = false; });
    Label3[0] = new QLabel(QStringLiteral("월 "), this);
    setTwips(Label3[0], 1200, 1470, 360, 300);

    // Radio buttons exclude each other among the children of one parent, so the pair gets its own
    // frame; their positions count from its corner.
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    setTwips(frame, 1800, 1410, 2880, 390);
    OptNap[0] = new QRadioButton(QStringLiteral("미납자"), frame);
    setTwips(OptNap[0], 0, 30, 1300, 330);
    OptNap[1] = new QRadioButton(QStringLiteral("납입자"), frame);
    setTwips(OptNap[1], 1440, 30, 1300, 330);
    OptNap[0]->setChecked(true);

    Check1 = new QCheckBox(QStringLiteral("이전미납모두검색"), this);
    Check1->setFont(small);
    setTwips(Check1, 120, 1950, 2600, 300);

    trap("FindMon", "Form_Load", [&] { Form_Load(); });
}

// setCurrentIndex does not emit activated, so typed_ has to be cleared here as well.
void frmFindMon::chooseMonth(int index) {
    cboFind[0]->setCurrentIndex(index);
    typed_ = false;
}

// 0-based month, or -1 while typed text stands in the box, even if that text is a month's number.
int frmFindMon::monthIndex() const { return typed_ ? -1 : cboFind[0]->currentIndex(); }

void frmFindMon::Form_Load() {
    cboFind[0]->clear();
    for (int m = 1; m <= kMonths; ++m) cboFind[0]->addItem(QString::number(m));
    // January is set first and stays if the stored value is turned down below.
    chooseMonth(0);

    SettingsValues v(searchMonthLayout());
    SettingsFile::load(settingsPath(), searchMonthLayout(), v);
    // A damaged file (not a whole number from -1 to 11) keeps January.
    const double stored = v.number(QStringLiteral("month"));
    // -1 is valid because Form_Unload stores it for typed text; it leaves no entry chosen. 2
    // selects March, while 2.5 and 12 are passed over. The cast comes after the tests, so it only
    // meets whole numbers in range.
    if (stored == std::floor(stored) && stored >= -1 && stored < kMonths) chooseMonth(int(stored));

    // "0" fixes the search to unpaid members and "1" to paid ones; any other tag leaves both
    // buttons open. Under "1" the checkbox is hidden and still unticked, so gFindTo becomes "0".
    if (modeTag_ == QLatin1String("0")) {
        Check1->show();
        OptNap[0]->setChecked(true);
        OptNap[1]->setEnabled(false);
    } else if (modeTag_ == QLatin1String("1")) {
        Check1->hide();
        OptNap[1]->setChecked(true);
        OptNap[0]->setEnabled(false);
    }
    Gm::CenterForm(*this);
}

void frmFindMon::Command1_Click(int index) {
    trap("FindMon", "Command1_Click", [&] {
        if (index == 0) {
            gFindText.clear();
            // 1-based for the caller: March, index 2, gives "3". Typed text gives "0", which stays
            // distinct from the "-1" of a cancel.
            gFindFrom = QString::number(monthIndex() + 1);
            gFindTo = Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            gFindMode = OptNap[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
        } else {
            gFindFrom = QStringLiteral("-1");
            gFindMode.clear();
        }
        // Must be set before accept or reject, since both run done(), which would otherwise
        // overwrite the answer with a cancel.
        answered_ = true;
        index == 0 ? accept() : reject();
    });
}

void frmFindMon::done(int result) {
    // The close box and Escape count as cancel: otherwise the caller would
    // run again on whatever the previous search left behind.
    if (!answered_) {
        gFindFrom = QStringLiteral("-1");
        gFindMode.clear();
        answered_ = true;
    }
    // Runs for every result, so the month is remembered after a cancel too.
    Form_Unload();
    QDialog::done(result);
}

void frmFindMon::Form_Unload() {
    trap("FindMon", "Form_Unload", [&] {
        SettingsValues v(searchMonthLayout());
        // Stored 0-based, as Form_Load expects it: March is written as 2.
        v.set("month", monthIndex());
        SettingsFile::save(settingsPath(), searchMonthLayout(), v);
    });
}
