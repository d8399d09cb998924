/*
 * Sets the postal code or the area code of many register rows to one new value. The user picks the
 * field, the scope and, by ticking the check box, an old value that must match; the change button
 * then walks either a fresh query on addr or the lines selected in the editor's list. The selected
 * lines are matched to gRsZipList by position, so that set and the list must be in step. The
 * chosen field is remembered in a settings file, read when the window is built and written when it
 * closes.
 */
#include "postal/frmChangeDDD.h"
#include "platform/ui/Pictures.h"

#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "platform/ui/Ui.h"
#include "postal/ZipDb.h"
#include "postal/frmZipEdit.h"
#include "shared/AppTitle.h"
#include "shared/BulkResult.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/OptionFolder.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

QString frmChangeDDD::settingsPath() { return optionFile(QStringLiteral("ZipFind.mse")); }

// Being a child of the editor, the window cannot outlive the editor_ pointer it uses.
frmChangeDDD::frmChangeDDD(frmZipEdit* editor) : QWidget(editor, Qt::Window), editor_(editor) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("찾기"));
    setFixedSize(twipsSize(5685, 2370));
    setFont(QFont(QStringLiteral("굴림체"), 12));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);

    Label2 = new QLabel(QStringLiteral("변경하실 항목과 내용을 적어주세요"), this);
    setTwips(Label2, 60, 120, 4095, 315);
    QFont bold = font();
    bold.setBold(true);
    const char* texts[] = {"닫기", "변경"};
    const char* const pictures[] = {"system-log-out", "edit-find-replace"};
    for (int i = 0; i < 2; ++i) {
        // Index 0 closes and index 1 changes, yet the change button stands on top: 90 twips
        // against 600.
        Command1[i] = new QPushButton(ui::picture(pictures[i]), QString::fromUtf8(texts[i]), this);
        Command1[i]->setFont(bold);
        Command1[i]->setAutoDefault(false);
        setTwips(Command1[i], 4230, i == 1 ? 90 : 600, 1335, 405);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    auto* scope = new QButtonGroup(this);
    Option1[0] = new QRadioButton(QStringLiteral("전체데이타"), this);
    Option1[1] = new QRadioButton(QStringLiteral("현재 선택된 데이타"), this);
    setTwips(Option1[0], 120, 540, 1515, 315);
    setTwips(Option1[1], 120, 900, 2655, 315);
    scope->addButton(Option1[0]);
    scope->addButton(Option1[1]);
    // The narrower scope is the default, so changing the whole register takes a deliberate choice.
    Option1[1]->setChecked(true);

    Label1 = new QLabel(QStringLiteral("   항  목        변경할 단어    변경될 단어"), this);
    Label1->setFrameShape(QFrame::Box);
    setTwips(Label1, 60, 1380, 5535, 315);
    Check1 = new QCheckBox(this);
    setTwips(Check1, 1860, 1410, 195, 240);
    // The check box lies within the rectangle of Label1 and must stay above it to be seen and
    // clicked.
    Check1->raise();
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setLineWidth(2);
    setTwips(Line1, 60, 1785, 5580, 30);

    Frame1 = new QFrame(this);
    setTwips(Frame1, 240, 1860, 1575, 495);
    auto* item = new QButtonGroup(this);
    Option2[0] = new QRadioButton(QStringLiteral("우편번호"), Frame1);
    Option2[2] = new QRadioButton(QStringLiteral("DDD"), Frame1);
    // 9.75 points: the 12 of the window do not fit the rows of 240 twips.
    QFont choice(QStringLiteral("굴림체"));
    choice.setPointSizeF(9.75);
    // Option2[1] stays null, so loops over this array have to name 0 and 2.
    for (int i : {0, 2}) Option2[size_t(i)]->setFont(choice);
    setTwips(Option2[0], 0, 0, 1335, 240);
    setTwips(Option2[2], 0, 240, 1335, 240);
    item->addButton(Option2[0]);
    item->addButton(Option2[2]);
    item->setExclusive(true);

    txtFind[0] = new QLineEdit(this);
    txtFind[1] = new QLineEdit(this);
    setTwips(txtFind[0], 1920, 1860, 1755, 375);
    setTwips(txtFind[1], 3720, 1860, 1875, 375);
    for (QLineEdit* t : txtFind) t->installEventFilter(this);
    // Hidden to match the unticked Check1. Command1_Click reads this state to decide whether an
    // old value counts.
    txtFind[0]->hide();

    trap("ChangeDDD", "Form_Load", [&] { Form_Load(); });
    Gm::CenterForm(*this);
}

void frmChangeDDD::Form_Load() {
    txtFind[0]->clear();
    txtFind[1]->clear();
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    // On first use the file is created with "0", which selects the postal code.
    if (!SettingsFile::exists(settingsPath())) SettingsFile::writeLines(settingsPath(), {QStringLiteral("0")});
    const QStringList lines = SettingsFile::readLines(settingsPath());
    // A fraction is dropped and a number that does not fit an int becomes -1. Anything but 0 or 2
    // is refused here, 1 included, because Option2 has no button to check for it.
    const int item = text::wholeIfFits<int>(std::trunc(text::Val(lines.value(0)))).value_or(-1);
    if (item != 0 && item != 2) throw AppError(340, QStringLiteral("Control array element does not exist"));
    Option2[size_t(item)]->setChecked(true);
}

void frmChangeDDD::Form_Unload() {
    trap("ChangeDDD", "Form_Unload", [&] {
        SettingsFile::writeLines(settingsPath(), {Option2[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("2")});
    });
}

// The choice is saved before the base class handles the close, while the radio buttons still
// exist; the window deletes itself on closing.
void frmChangeDDD::closeEvent(QCloseEvent* e) {
    Form_Unload();
    QWidget::closeEvent(e);
}

void frmChangeDDD::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    txtFind[1]->setFocus();  // Form_Resize
}

// Enter moves on as Tab would. Returning true keeps the key from the line edit and from the
// window.
bool frmChangeDDD::eventFilter(QObject* watched, QEvent* e) {
    if ((watched == txtFind[0] || watched == txtFind[1]) && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            trap("ChangeDDD", "txtFind_KeyPress", [] { Gm::ShellSendKeys(QStringLiteral("{tab}"), false); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void frmChangeDDD::Check1_Click() {
    trap("ChangeDDD", "Check1_Click", [&] {
        if (Check1->isChecked()) {
            txtFind[0]->show();
        } else {
            // The old value is cleared as well as hidden, so ticking the box again starts with an
            // empty condition.
            txtFind[0]->clear();
            txtFind[0]->hide();
        }
    });
}

void frmChangeDDD::Command1_Click(int index) {
    if (index == 0) {
        close();
        return;
    }
    // The number serves both as index into Option2 and as column position in addr: 0 is the postal
    // code, 2 the area code.
    const int field = Option2[0]->isChecked() ? 0 : 2;
    const QString itemName = field == 0 ? Option2[0]->text() : Option2[2]->text();
    if (!ui::askYesNo(QStringLiteral("정말로 변경하시겠습니까?"), QStringLiteral("데이타 변경"))) return;
    // isHidden reports the explicit hide() of the box, whatever the state of the window around it.
    const bool withOld = !txtFind[0]->isHidden();
    const QString oldValue = txtFind[0]->text(), newValue = txtFind[1]->text();
    int changed = 0, failed = 0;
    // One row that cannot be saved keeps its value; the others are still changed.
    auto setRow = [&](dao::Recordset& rs) {
        try {
            rs.Edit();
            rs.setValue(field, newValue);
            rs.Update();
            ++changed;
        } catch (const std::exception& e) {
            try {
                // Without the cancel the row would stay in edit mode when the walk moves on to the
                // next one.
                if (rs.editMode() != dao::EditMode::None) rs.CancelUpdate();
            } catch (...) {
            }
            ErrLog(QStringLiteral("ChangeDDD"), QStringLiteral("Command1_Click"), e);
            ++failed;
        }
    };
    try {
        // The commit comes only after the whole walk. The return on an empty result and an
        // exception both leave this scope without it.
        dao::Transaction t(gDbZip);
        if (Option1[0]->isChecked()) {
            // The column name can only be one of these two literals; the old value is bound as a
            // parameter.
            const QString column = field == 0 ? QStringLiteral("zipcode") : QStringLiteral("ddd");
            dao::Recordset rs =
                withOld ? gDbZip.OpenRecordset(QStringLiteral("Select * from addr where %1 = ?").arg(dao::quoteName(column)),
                                               dao::RecordsetType::Dynaset, {oldValue})
                        : gDbZip.OpenRecordset(QStringLiteral("Select * from addr"), dao::RecordsetType::Dynaset);
            if (rs.RecordCount() == 0) {
                ui::info(QStringLiteral("해당되는 단어를 찾을 수 없습니다!!!"), gAppTitle);
                return;
            }
            for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) setRow(rs);
        } else if (gRsZipList.isOpen()) {
            QItemSelectionModel* selection = editor_->List1->selectionModel();
            const int lines = editor_->List1->model()->rowCount();
            // Line p of the list stands for position p of gRsZipList. Positions beyond the last
            // line have no selection to ask about and are skipped.
            for (int p = 0; p < gRsZipList.RecordCount(); ++p) {
                if (p >= lines || !selection->isRowSelected(p, {})) continue;
                gRsZipList.setAbsolutePosition(p);
                const QVariant value = gRsZipList.Value(field);
                if (value.isNull()) continue;
                // With an old value only equal rows are changed; without one, rows that already
                // hold the new value are left out of the count. Selected rows with 031, 02 and 031
                // and the new value 02 give 2 changed. The walk over the whole register makes no
                // such exception and counts all three.
                if (withOld ? value.toString() == oldValue : value.toString() != newValue) setRow(gRsZipList);
            }
        }
        t.commit();
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("ChangeDDD"), QStringLiteral("Command1_Click"), e);
        showError(errInfoOf(e));
        return;
    }
    // Old and new value go into one arg call, so a "%4" typed as the old value is not itself
    // replaced by the new one. Only rows whose Update succeeded are counted in the report.
    const QString report =
        withOld ? QStringLiteral("%1의 %2개 데이타를 '%3'에서\r\n'%4'로 변경하였습니다").arg(itemName).arg(changed).arg(oldValue, newValue)
                : QStringLiteral("%1의 %2개 데이타를 \r\n'%3'로 변경하였습니다").arg(itemName).arg(changed).arg(newValue);
    ui::info(withFailureLine(report, failed), gAppTitle);
}
