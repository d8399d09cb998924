// Searching from the main screen: a field caption, a memo caption or the
// print-place caption asks through its dialog and narrows the list, or moves
// to the next member that holds the word.
#include "members/frmTop.h"

#include "members/FieldRoles.h"
#include "members/MemberDb.h"
#include "members/frmFindDate.h"
#include "members/frmFindRange.h"
#include "members/frmSmallFind.h"
#include "members/EventHook.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/FindState.h"
#include "shared/SettingsFile.h"
#include "shared/Account.h"
#include "shared/UserInfo.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

using namespace FindConditions;

// The accounts whose reference fields 20..29 match any of 참고1..참고10.
bool anyReferenceAccount() { return gUserId == QLatin1String("daram514") || gUserId == QLatin1String("hoewon2"); }

}  // namespace

void frmTop::buildCaptionSearch() {
    gLblPos = new QLabel(QStringLiteral("인쇄위치"), xFrame);
    gLblPos->setObjectName(QStringLiteral("gLblPos"));
    // Shared by the three kinds of caption. The hook returns false, so the label still gets the
    // press itself.
    const auto onPress = [](QWidget* w, std::function<void()> f) {
        w->setMouseTracking(true);
        new EventHook(w, [f = std::move(f)](QEvent* e) {
            if (e->type() == QEvent::MouseButtonPress) f();
            return false;
        });
    };
    // Every caption gets both hooks; Label1_MouseDown itself turns away indexes from 35 up.
    for (int i = 0; i < 39; ++i) {
        onPress(Label1[i], [this, i] { Label1_MouseDown(i); });
        new EventHook(Label1[i], [this, i](QEvent* e) {
            if (e->type() == QEvent::MouseMove) Label1_MouseMove(i);
            return false;
        });
    }
    for (int i = 0; i < 2; ++i) onPress(lblMemo[i], [this, i] { lblMemo_MouseDown(i); });
    onPress(gLblPos, [this] { gLblPos_MouseDown(); });
}

void frmTop::mnuFindList_Click(int index) {
    // The menu entry takes the same path as a press on the caption, with the same index.
    trap("Top", "mnuFindList_Click", [&] { Label1_MouseDown(index); });
}

void frmTop::Label1_MouseMove(int index) {
    trap("Top", "Label1_MouseMove", [&] {
        // While a new member is being entered the Add button is hidden; searching is off then, so
        // the hint to click is not shown either.
        if (xCmdAddNew->isHidden()) return;
        lblHelp->setText(Label1[index]->text() + QStringLiteral("(으)로 찾기") +
                         QStringLiteral("  -- 지금 클릭하세요(비슷한 단어 가능)"));
    });
}

void frmTop::positionMove(const QString& column, const QString& word) {
    // Only the column name goes into the text, the word travels as a bound value, so quotes in it
    // need no escaping. For 메모1 the criterion reads "instr(메모1, ?) <> 0".
    positionMoveBy(QStringLiteral("instr(") + column + QStringLiteral(", ?) <> 0"), {word}, word);
}

void frmTop::positionMoveBy(const QString& criterion, const QVariantList& values, const QString& word) {
    dao::Recordset& rs = Data1->Recordset;
    const auto none = [] {
        ui::message(QStringLiteral("일치되는 자료가 없습니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
    };
    // A closed or empty recordset has nothing to move in, so it gets the same message as a miss.
    if (!rs.isOpen() || rs.RecordCount() == 0) return none();
    // The same word as last time goes on from the current member; a new word, or no current
    // member, starts from the first.
    if (xCmdFindTag == word && rs.AbsolutePosition() >= 0) {
        rs.FindNext(criterion, values);
        if (rs.NoMatch()) return none();
    } else {
        rs.FindFirst(criterion, values);
        if (rs.NoMatch()) none();
        // The word is remembered after a miss too. A miss returns before DataRefresh, so the
        // display does not follow it.
        xCmdFindTag = word;
        if (rs.NoMatch()) return;
    }
    DataRefresh(static_cast<float>(rs.AbsolutePosition()));
}

void frmTop::Label1_MouseDown(int index) {
    trap("Top", "Label1_MouseDown", [&] {
        // An empty result opens the same dialog again, until it is cancelled.
        for (;;) {
            // Indexes 0 to 33 are fields of the recordset and 34 is the joining date. The test
            // stands inside the loop, so it holds for each new round of the dialog as well.
            if (xCmdAddNew->isHidden() || index < 0 || index >= 35) return;
            gFindItem = index;
            // Field names come from the open recordset when there is one, otherwise from the
            // standard field list; 34 has a fixed name and needs neither.
            const QString name = index == 34 ? QStringLiteral("가입년월일")
                                 : Data1->Recordset.isOpen() ? Data1->Recordset.FieldDefs()[index].name
                                                             : MemberDb::memberFields()[index].name;
            const QString f = column(name);
            // The date role wins over the number role. Until the role menus exist only 34 is a
            // date, and every other field is searched as a word.
            const bool date = index == 34 || (index < 34 && roleMenus && roleMenus->isOn(FieldRole::Nal, index));
            const bool number = !date && index < 34 && roleMenus && roleMenus->isOn(FieldRole::Su, index);
            if (date) {
                frmFindDate dialog(this);
                ui::showModal(dialog);
                // The dialogs report a cancel differently: here gFindFrom is "-1", the number
                // dialog leaves it empty, and the word dialog writes gFindText itself. All are
                // brought to one sign, "-1" in gFindText; the dot merely means go on.
                gFindText = gFindFrom != QLatin1String("-1") ? QStringLiteral(".") : QStringLiteral("-1");
            } else if (number) {
                frmFindNo8 dialog(this);
                ui::showModal(dialog);
                gFindText = !gFindFrom.isEmpty() ? QStringLiteral(".") : QStringLiteral("-1");
            } else {
                frmSmallFind dialog(this, this);
                ui::showModal(dialog);
            }
            if (gFindText == QLatin1String("-1")) return;
            // Position mode moves to a member within the present list and adds no condition. Dates
            // and numbers skip it, since gFindMode may still hold the mode of an earlier word
            // search.
            if (!date && !number && gFindMode == kPosition) {
                positionMove(f, gFindText);
                return;
            }
            // The builder below reads these copies, so a change to the globals during the search
            // cannot alter the condition.
            const QString word = gFindText, mode = gFindMode, from = gFindFrom, to = gFindTo;
            const auto build = [&](int slot) -> SqlCond {
                if (date) return dateRange(slot, f, from, to);
                if (number) return numberRange(slot, f, SettingsFile::number(from), SettingsFile::number(to));
                // For these accounts a word asked of one reference field is looked for in all ten,
                // whichever of the captions 20 to 29 was pressed.
                if (anyReferenceAccount() && index >= 20 && index <= 29) return anyReference(slot, word);
                return fieldWord(slot, index, f, mode, word);
            };
            // Only NoMatch goes round again; any other outcome ends the search.
            if (runSearch(build, gfByteSearch(), QStringLiteral("Label1_MouseDown")) != FindStack::Outcome::NoMatch)
                return;
        }
    });
}

void frmTop::lblMemo_MouseDown(int index) {
    trap("Top", "lblMemo_MouseDown", [&] {
        for (;;) {
            if (xCmdAddNew->isHidden()) return;
            // The memos lie outside the field indexes, so they carry item numbers of their own for
            // the dialog.
            gFindItem = static_cast<qint16>(index == 0 ? 37 : 38);
            const QString c = index == 0 ? QStringLiteral("메모1") : QStringLiteral("메모2");
            {
                // The inner block destroys the dialog before the search starts and before the loop
                // can open another.
                frmSmallFind dialog(this, this);
                ui::showModal(dialog);
            }
            if (gFindText == QLatin1String("-1")) return;
            if (gFindMode == kPosition) {
                positionMove(c, gFindText);
                return;
            }
            const QString word = gFindText, mode = gFindMode;
            // The condition is built for whatever slot the stack hands over, and as with the
            // captions only an empty result asks again.
            if (FindStack::pushAndShow(*this, [&](int slot) { return memo(slot, c, mode, word); }, false,
                                       QStringLiteral("lblMemo_MouseDown"), true) != FindStack::Outcome::NoMatch)
                return;
        }
    });
}

void frmTop::gLblPos_MouseDown() {
    trap("Top", "gLblPos_MouseDown", [&] {
        if (xCmdAddNew->isHidden()) return;
        {
            frmFindPos dialog(this);
            ui::showModal(dialog);
        }
        if (gFindText == QLatin1String("-1")) return;
        const QString place = gFindFrom;
        // Asked once only: the outcome is not looked at, so an empty result does not bring the
        // dialog back.
        FindStack::pushAndShow(*this, [&](int slot) { return printPlace(slot, place); }, false,
                               QStringLiteral("gLblPos_MouseDown"), true);
    });
}
