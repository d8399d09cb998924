// The search frame above the member list: one field or all fields, a
// comparison and a word; "기억" narrows the current result.
#include "members/frmTop.h"

#include "members/EventHook.h"
#include "members/FieldRoles.h"
#include "members/frmFindComplex.h"
#include "members/MemberDb.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/FindState.h"
#include "shared/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace FindConditions;

// Narrow, the frame ends before "기억"; a shown result widens it over it.
constexpr double kNarrowFind = 3795, kWideFind = 4575;

// The order matters: the position in this list is the index into modes in xCmdFind_Click, where
// entry 0 also has the empty-word test and entry 4 a flag of its own. A change here must be made
// there too.
const char* const kComparisons[5] = {"비슷", "아님", "같음", "시작", "위치"};

}  // namespace

void frmTop::buildFindFrame() {
    QWidget* listPanel = DBGrid1->parentWidget();
    FrameFind = new QFrame(listPanel);
    FrameFind->setObjectName(QStringLiteral("FrameFind"));
    // These controls exist already and are only moved into the frame; from here on their positions
    // count from its corner, as placeFindFrame sets them. The casts give the list a single element
    // type.
    for (QWidget* w : {static_cast<QWidget*>(xCboFindItem), static_cast<QWidget*>(cboFind),
                       static_cast<QWidget*>(txtFind), static_cast<QWidget*>(xChkRem)})
        w->setParent(FrameFind);
    xCmdFind = new QPushButton(QStringLiteral("찾기"), FrameFind);
    xCmdFind->setObjectName(QStringLiteral("xCmdFind"));
    // Being editable, the box can hold text that is none of the five entries; xCmdFind_Click
    // treats that as a comparison of its own.
    cboFind->setEditable(true);
    if (cboFind->count() == 0)
        for (const char* c : kComparisons) cboFind->addItem(QString::fromUtf8(c));
    connect(xCmdFind, &QPushButton::clicked, this, [this] { xCmdFind_Click(); });
    mnuFindAll = mnuFind->addAction(QStringLiteral("복합 검색"));
    connect(mnuFindAll, &QAction::triggered, this, [this] { mnuFindAll_Click(); });
    // Return and the keypad's Enter both press the search button, and true keeps the key from
    // going any further.
    new EventHook(txtFind, [this](QEvent* e) {
        if (e->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
                                              static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter)) {
            xCmdFind->click();
            return true;
        }
        return false;
    });
}

void frmTop::placeFindFrame(bool wide) {
    // The widths fit the controls: the search button ends at 3225 + 570 = 3795, the narrow width,
    // and "기억" at 3840 + 735 = 4575, the wide one.
    setTwips(FrameFind, 0, 330, wide ? kWideFind : kNarrowFind, 300);
    setTwips(xCboFindItem, 0, 0, 1200, 300);
    setTwips(cboFind, 1230, 0, 800, 300);
    setTwips(txtFind, 2060, 0, 1140, 300);
    setTwips(xCmdFind, 3225, 0, 570, 300);
    setTwips(xChkRem, 3840, 0, 735, 300);
    xChkRem->setVisible(wide);
}

void frmTop::xCmdFind_Click() {
    trap("Top", "xCmdFind_Click", [&] {
        // An edited comparison box keeps its last index: its text tells whether an entry is chosen.
        const int entry = cboFind->findText(cboFind->currentText(), Qt::MatchExactly);
        const QString w = txtFind->text();
        // Only the first comparison insists on a word; the others go on with an empty one.
        if (entry == 0 && w.isEmpty()) {
            ui::message(QStringLiteral("찾으실 내용을 입력해 주세요"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            return;
        }
        if (xCmdAddNew->isHidden()) return;
        // True only when a narrowed result is on show. The branches that merely move to a member
        // or hand over to a dialog give false and leave the frame's width alone.
        const bool shown = [&] {
            const auto columnName = [&](int i) {
                return column(Data1->Recordset.isOpen() ? Data1->Recordset.FieldDefs()[i].name
                                                        : MemberDb::memberFields()[i].name);
            };
            if (xCboFindItem->currentIndex() <= 0) {
                // Every field, kept off the stack.
                SqlCond all{QStringLiteral(" where instr(") + columnName(0) + QStringLiteral(", ?)<>0 "), {w}};
                // Each placeholder needs its own value, so the word is added once per field:
                // fields 0 to 33 make 34 tests and 34 equal values.
                for (int i = 1; i <= 33; ++i) {
                    all.text += QStringLiteral(" or instr(") + columnName(i) + QStringLiteral(", ?)<>0 ");
                    all.values << w;
                }
                return FindStack::countAndShow(*this, all, gfByteSearch(), QStringLiteral("xCmdFind_Click")) ==
                       FindStack::Outcome::Shown;
            }
            // Entry 0 means all fields, so entry 1 is field 0.
            const int index = xCboFindItem->currentIndex() - 1;
            const QString f = columnName(index);
            gFindText = w;
            // Without "기억" the earlier conditions are saved and cleared, and the search covers all
            // members; with it they stay and the new condition narrows them.
            if (!xChkRem->isChecked()) FindStack::saveAndClear();
            // "위치" shares kLike with the first entry; only the last argument of fieldWord, true
            // for entry 4, tells them apart.
            static const QString modes[5] = {kLike, kNot, kSame, kStart, kLike};
            gFindMode = entry >= 0 ? modes[entry] : QString();
            if (entry < 0) {
                // A typed-over comparison: the next member whose field ends with the word.
                positionMoveBy(QStringLiteral("jet_like(") + f + QStringLiteral(", ?)"), {u'*' + w}, w);
                return false;
            }
            // Dates and numbers are searched by range, so the typed word is left aside and the
            // caption's own dialog asks for the limits.
            if (roleMenus && (roleMenus->isOn(FieldRole::Nal, index) || roleMenus->isOn(FieldRole::Su, index))) {
                Label1_MouseDown(index);
                return false;
            }
            const QString mode = gFindMode;
            return runSearch([&](int slot) { return fieldWord(slot, index, f, mode, w, true, entry == 4); },
                             gfByteSearch(), QStringLiteral("xCmdFind_Click")) == FindStack::Outcome::Shown;
        }();
        // Only ever widens: a search that shows nothing leaves the frame as it was.
        if (shown) placeFindFrame(true);
    });
}

void frmTop::mnuFindAll_Click() {
    trap("Top", "mnuFindAll_Click", [&] {
        frmFindComplex dialog(*this, this);
        ui::showModal(dialog);
        // Cancelled: the conditions in force and the list stay as they are.
        if (gFindText == QLatin1String("-1")) return;
        // The complex condition alone; the saved set stays.
        gFindCond = {};
        // Slot 0 is filled after all slots were emptied, so no earlier condition is combined with
        // this one. RefreshJuso then brings it into the list.
        gFindCond[0] = dialog.found;
        RefreshJuso();
    });
}
