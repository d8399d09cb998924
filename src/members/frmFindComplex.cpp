/*
 * Turns up to nine rows of field, comparison and word into one SQL condition and tries it on 회원명부
 * before closing. Opening fills the field lists from the main screen's labels, sets defaults and
 * then restores the last search from the settings file. A search saves the rows, builds the
 * condition and leaves it in gFindText and gSql, with the words for its ? marks in found.
 * gFindText holds "-1" whenever no search is to be made, and answered_ tells reject whether a
 * button has already settled the outcome.
 */
#include "members/frmFindComplex.h"
#include "platform/ui/Pictures.h"

#include "members/FindConditions.h"
#include "members/FindDialogParts.h"
#include "members/MemberDb.h"
#include "members/frmTop.h"
#include "platform/AppError.h"
#include "platform/text/Format.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/FindState.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/OptionFolder.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

// Comparison 0 means contains, 1 does not contain, 2 equals. Two used rows on columns A and B,
// with comparisons 0 and 1 joined by And, give "Where ((instr(A, ?)<>0)  and (instr(B, ?)=0) )"
// and two values. Values are added in the order of their ? marks, which binding depends on.
SqlCond complexCondition(const std::vector<ComplexRow>& rows, bool orJoin, const std::function<QString(int)>& column) {
    SqlCond c;
    for (const ComplexRow& r : rows) {
        // Skipped before the field check, so an unused row may hold an invalid field without
        // stopping the search.
        if (!r.use) continue;
        if (r.field < 0 || r.field > 33) throw AppError(3265, QStringLiteral("Item not found in this collection."));
        if (!c.text.isEmpty()) c.text += orJoin ? QStringLiteral(" or ") : QStringLiteral(" and ");
        const QString f = column(r.field);
        if (r.comparison == 2) {
            c.text += f + QStringLiteral(" = ? ");
            c.values << r.word;
        } else if (r.comparison == 1 && r.word.trimmed().isEmpty()) {
            c.text += QStringLiteral("(trim(") + f + QStringLiteral(") <> '' )");
        } else {
            c.text += QStringLiteral("(instr(") + f + (r.comparison == 1 ? QStringLiteral(", ?)=0) ") : QStringLiteral(", ?)<>0) "));
            c.values << r.word;
        }
    }
    // Without a used row the text stays empty, which Command1_Click takes as "no search".
    if (!c.text.isEmpty()) c.text = QStringLiteral("Where (") + c.text + u')';
    return c;
}

QString frmFindComplex::settingsPath() { return optionFile(QStringLiteral("FindAll.opt")); }

frmFindComplex::frmFindComplex(const frmTop& top, QWidget* parent) : QDialog(parent), top_(top) {
    FindDialogParts::fixedDialog(*this, QStringLiteral("복합 검색"), 8040, 4560);
    auto* header = new QLabel(QStringLiteral("포함   항   목     옵션    단어            "), this);
    setTwips(header, 120, 120, 5400, 255);
    for (int i = 0; i < 9; ++i) {
        const double t = 450 + i * 360;
        chkFind[i] = new QCheckBox(this);
        setTwips(chkFind[i], 120, t, 300, 300);
        cboHang[i] = new QComboBox(this);
        setTwips(cboHang[i], 480, t, 1800, 315);
        cboFind[i] = new QComboBox(this);
        setTwips(cboFind[i], 2340, t, 900, 315);
        txtFind[i] = new QLineEdit(this);
        setTwips(txtFind[i], 3300, t, 2400, 315);
    }
    auto* join = new QButtonGroup(this);
    Option1[0] = new QRadioButton(QStringLiteral("And(그리고)"), this);
    Option1[1] = new QRadioButton(QStringLiteral("Or (또는)"), this);
    for (int i = 0; i < 2; ++i) {
        join->addButton(Option1[i]);
        setTwips(Option1[i], 5880, 1560 + i * 330, 1950, 300);
    }
    Option1[0]->setChecked(true);
    const char* const pictures[] = {"edit-find", "process-stop",
                                               "edit-clear"};
    const char* const tips[] = {"검색", "취소", "지우기"};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(ui::picture(pictures[i]), QString(), this);
        Command1[i]->setToolTip(QString::fromUtf8(tips[i]));
        setTwips(Command1[i], 5880 + (i == 2 ? 0 : 0), 120 + i * 480, 1305, 405);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    // Three small pictures of our own, shown one at a time.
    const char* const faces[] = {"◐", "◓", "◑"};
    // All three share one place, so exactly one may be visible; Timer1_Timer keeps to that.
    for (int i = 0; i < 3; ++i) {
        Picture1[i] = new QLabel(QString::fromUtf8(faces[i]), this);
        Picture1[i]->setAlignment(Qt::AlignCenter);
        setTwips(Picture1[i], 7200, 3900, 450, 450);
        Picture1[i]->setVisible(i == 0);
    }
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
    trap("FindComplex", "Form_Load", [&] { Form_Load(); });
}

void frmFindComplex::Form_Load() {
    // Set before anything that can fail, so a load that stops midway still leaves "no search"
    // behind.
    gFindText = QStringLiteral("-1");
    Gm::CenterForm(*this);
    QStringList fields;
    // The position in this list is the field number, 0 to 33, that complexCondition checks and the
    // settings file stores. Entries 4 and 7 borrow the label before them and add a 2: if Label1[3]
    // reads 주소, entry 4 reads 주소2.
    for (int n = 0; n < 34; ++n)
        fields << (n == 4 || n == 7 ? top_.Label1[n - 1]->text() + u'2' : top_.Label1[n]->text());
    for (int i = 0; i < 9; ++i) {
        cboHang[i]->clear();
        cboHang[i]->addItems(fields);
        cboFind[i]->clear();
        cboFind[i]->addItems({QStringLiteral("비슷"), QStringLiteral("아님"), QStringLiteral("같음")});
    }
    // The defaults come first, so rows that DefLabel does not reach because it throws still hold
    // usable values.
    resetRows();
    DefLabel();
}

void frmFindComplex::resetRows() {
    for (int i = 0; i < 9; ++i) {
        chkFind[i]->setChecked(false);
        // Row i starts on field i, so the nine rows begin with nine different fields.
        cboHang[i]->setCurrentIndex(i);
        cboFind[i]->setCurrentIndex(0);
        txtFind[i]->clear();
    }
    Option1[0]->setChecked(true);
}

void frmFindComplex::DefLabel() {
    const QString path = settingsPath();
    if (!SettingsFile::exists(path)) {
        QStringList lines;
        for (int i = 0; i < 9; ++i) lines << QStringLiteral("0");
        for (int i = 0; i < 9; ++i) lines << QString::number(i);
        for (int i = 0; i < 9; ++i) lines << QStringLiteral("=");
        for (int i = 0; i < 9; ++i) lines << QString();
        lines << QStringLiteral("0");
        SettingsFile::writeLines(path, lines);
    }
    // Read whole before anything is applied: a short file applies none.
    const QStringList lines = SettingsFile::readLines(path);
    if (lines.size() < 37) throw AppError(62, QStringLiteral("Input past end of file"));
    for (int i = 0; i < 9; ++i) {
        // A fraction is cut off, so 2.7 gives 2; a number too large for an int becomes -1 and
        // fails the range check below.
        const int field = text::wholeIfFits<int>(std::trunc(SettingsFile::number(lines[9 + i]))).value_or(-1);
        const int comparison =
            text::wholeIfFits<int>(std::trunc(SettingsFile::number(lines[18 + i]))).value_or(-1);
        if (field < 0 || field > 33 || comparison < 0 || comparison > 2)
            throw AppError(380, QStringLiteral("Invalid property value"));
        chkFind[i]->setChecked(SettingsFile::number(lines[i]) == 1);
        cboHang[i]->setCurrentIndex(field);
        cboFind[i]->setCurrentIndex(comparison);
        txtFind[i]->setText(lines[27 + i]);
    }
    // Anything but exactly "0" selects Or.
    Option1[lines[36] == QLatin1String("0") ? 0 : 1]->setChecked(true);
}

// Index 0 searches, 1 cancels and 2 resets the boxes without touching the saved file.
void frmFindComplex::Command1_Click(int index) {
    trap("FindComplex", "Command1_Click", [&] {
        if (index == 1) {
            answered_ = true;
            gFindText = QStringLiteral("-1");
            // Calls the base class directly, because this class's own reject leads back here.
            QDialog::reject();
            return;
        }
        if (index == 2) {
            resetRows();
            return;
        }
        QStringList lines;
        std::vector<ComplexRow> rows;
        for (int i = 0; i < 9; ++i) lines << (chkFind[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        for (int i = 0; i < 9; ++i) lines << QString::number(cboHang[i]->currentIndex());
        for (int i = 0; i < 9; ++i) lines << QString::number(cboFind[i]->currentIndex());
        for (int i = 0; i < 9; ++i) lines << txtFind[i]->text();
        lines << (Option1[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
        // Saved before the search is tried, so the rows come back next time even if nothing is
        // found or the condition is refused.
        SettingsFile::writeLines(settingsPath(), lines);
        for (int i = 0; i < 9; ++i) {
            // A field box typed over holds no entry of its list.
            const int field = cboHang[i]->findText(cboHang[i]->currentText(), Qt::MatchExactly) >= 0
                                  ? cboHang[i]->currentIndex() : -1;
            // A field of -1 makes complexCondition throw, but only if the row is checked.
            rows.push_back({chkFind[i]->isChecked(), field, cboFind[i]->currentIndex(), txtFind[i]->text()});
        }
        const dao::Recordset& list = top_.Data1->Recordset;
        // Field numbers are turned into names through the open list's columns, or through the
        // member fields when no list is open, so both must have the same order for 0 to 33.
        found = complexCondition(rows, Option1[1]->isChecked(), [&](int n) {
            return FindConditions::column(list.isOpen() ? list.FieldDefs()[n].name : MemberDb::memberFields()[n].name);
        });
        // With no row checked the window closes as accepted, but with "-1".
        if (found.text.isEmpty()) {
            answered_ = true;
            gFindText = QStringLiteral("-1");
            accept();
            return;
        }
        gFindText = found.text;
        gSql = QStringLiteral("Select * from 회원명부 ") + found.text;
        // Only this trial query is switched for the byte search; gSql keeps the unswitched text.
        const QString check = FindConditions::gfByteSearch() ? FindConditions::byteSwitched(gSql) : gSql;
        if (gDbMember.OpenRecordset(check, dao::RecordsetType::Dynaset, found.values).RecordCount() == 0) {
            ui::message(QStringLiteral("해당되는 데이타가 없습니다."), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            // The window stays open for another try. answered_ is still false, so closing it now
            // counts as a cancel.
            gFindText = QStringLiteral("-1");
            return;
        }
        answered_ = true;
        accept();
    });
}

void frmFindComplex::Timer1_Timer() {
    // Picture 0 is followed by 2, then 1, then 0 again.
    const int next = Picture1[1]->isVisible() ? 0 : Picture1[2]->isVisible() ? 1 : 2;
    for (int i = 0; i < 3; ++i) Picture1[i]->setVisible(i == next);
}

// Escape and the close box arrive here. Unanswered, they take the cancel path, which sets
// gFindText to "-1" and then closes through the base class.
void frmFindComplex::reject() {
    if (!answered_) Command1_Click(1);
    else QDialog::reject();
}
