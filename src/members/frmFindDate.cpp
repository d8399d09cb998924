/*
 * Builds a small modal form in its constructor, whose last steps run Form_Load to fill the pickers
 * from the settings file and then centre the window. OK and cancel both end in Command1_Click,
 * which puts the days in order, stores them and publishes them as text through gFindFrom and
 * gFindTo. The reject override sends Esc and the close box through the same cancel branch, with
 * answered_ marking that a button has already been handled. Callers read the result from the
 * globals, not from the pickers.
 */
#include "members/frmFindDate.h"
#include "platform/ui/Pictures.h"

#include "members/FindConditions.h"
#include "members/MemberList.h"
#include "platform/sys/Sys.h"
#include "platform/text/Format.h"
#include "shared/DateSerial.h"
#include "shared/ErrLog.h"
#include "shared/FindState.h"
#include "shared/GmSys.h"
#include "shared/OptionFolder.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

// Six lines in a fixed order, year, month and day of the first date and then of the last: 5 March
// to 9 April 2024 gives 2024, 03, 05, 2024, 04, 09. Form_Load reads them back by position, so the
// two must change together.
QStringList dateLines(const QDate& first, const QDate& last) {
    QStringList lines;
    for (const QDate& d : {first, last})
        lines << d.toString(QStringLiteral("yyyy")) << d.toString(QStringLiteral("MM")) << d.toString(QStringLiteral("dd"));
    return lines;
}

}  // namespace

QString frmFindDate::settingsPath() { return optionFile(QStringLiteral("Date.opt")); }

frmFindDate::frmFindDate(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("기간별 검색"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipsSize(7380, 1500));
    setFont(QFont(QStringLiteral("굴림체"), 12));

    optScope[0] = new QRadioButton(QStringLiteral("전체 자료"), this);
    optScope[1] = new QRadioButton(QStringLiteral("현재 검색된 자료"), this);
    setTwips(optScope[0], 120, 120, 1755, 330);
    setTwips(optScope[1], 1935, 120, 2295, 330);
    optScope[0]->setChecked(true);
    optScope[1]->setEnabled(false);

    Label1[0] = new QLabel(QStringLiteral("조회시작일자                 ~"), this);
    Label1[1] = new QLabel(QStringLiteral("조회 끝 일자"), this);
    DTPicker1 = new QDateEdit(this);
    DTPicker2 = new QDateEdit(this);
    // The labels stand over their pickers; the first one's "~" falls between the two.
    for (int i = 0; i < 2; ++i) {
        QDateEdit* picker = i == 0 ? DTPicker1 : DTPicker2;
        picker->setDisplayFormat(QStringLiteral("yyyy.MM.dd"));
        picker->setCalendarPopup(true);
        setTwips(picker, i == 0 ? 120 : 3840, 900, 1800, 390);
    }
    setTwips(Label1[0], 120, 540, 3660, 330);
    setTwips(Label1[1], 3840, 540, 1800, 330);

    const char* const pictures[] = {"edit-find", "process-stop"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(ui::picture(pictures[i]), QString(), this);
        Command1[i]->setToolTip(i == 0 ? QStringLiteral("확인") : QStringLiteral("취소"));
        setTwips(Command1[i], 5880, 120 + i * 480, 1305, 405);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command1[0]->setDefault(true);

    // Form_Load touches the pickers and scope buttons, so it has to come after all of them are
    // created.
    trap("FindDate", "Form_Load", [&] { Form_Load(); });
    Gm::CenterForm(*this);
}

void frmFindDate::Form_Load() {
    gFindFrom.clear();
    gFindTo.clear();
    // Until the file is read the pickers show today.
    DTPicker1->setDate(sys::today());
    DTPicker2->setDate(sys::today());
    // Searching within the current result only makes sense when a first condition is already on
    // the stack; otherwise the second choice stays grey.
    optScope[1]->setEnabled(!gFindCond[0].text.isEmpty());
    optScope[0]->setChecked(true);
    const QString path = settingsPath();
    if (!SettingsFile::exists(path)) SettingsFile::writeLines(path, dateLines(sys::today(), sys::today()));
    const QStringList lines = SettingsFile::readLines(path);
    // This check also protects the index below: with fewer than six lines the group start would
    // come out as -6. The pickers already hold today, so they keep a usable date when this throws.
    if (lines.size() < 6) throw AppError(62, QStringLiteral("Input past end of file"));
    // Groups of six to the end of the file: the last whole group counts.
    const int at = (lines.size() / 6 - 1) * 6;
    auto number = [&](int i) { return text::whole<int>(std::trunc(SettingsFile::number(lines[at + i]))); };
    DTPicker1->setDate(DateSerial(number(0), number(1), number(2)));
    DTPicker2->setDate(DateSerial(number(3), number(4), number(5)));
}

void frmFindDate::Command1_Click(int index) {
    trap("FindDate", "Command1_Click", [&] {
        // Set before the dialog closes, so that reject() does not start a second cancel.
        answered_ = true;
        if (index == 0) {
            // Days entered in reverse are exchanged, not refused: 2024.05.10 and 2024.03.01 become
            // 2024.03.01 to 2024.05.10. The earlier day is kept in a local because the next line
            // overwrites its picker.
            if (DTPicker1->date() > DTPicker2->date()) {
                const QDate first = DTPicker2->date();
                DTPicker2->setDate(DTPicker1->date());
                DTPicker1->setDate(first);
            }
            SettingsFile::writeLines(settingsPath(), dateLines(DTPicker1->date(), DTPicker2->date()));
            gFindFrom = DTPicker1->date().toString(QStringLiteral("yyyy.MM.dd"));
            gFindTo = DTPicker2->date().toString(QStringLiteral("yyyy.MM.dd"));
            if (optScope[0]->isChecked()) FindStack::saveAndClear();
            accept();
        } else {
            gFindFrom = QStringLiteral("-1");
            gFindTo.clear();
            // The base class version is called by name; the override would lead back into this
            // method if answered_ were not set.
            QDialog::reject();
        }
    });
}

// Esc and the close box cancel.
void frmFindDate::reject() {
    if (!answered_) Command1_Click(1);
    else QDialog::reject();
}

