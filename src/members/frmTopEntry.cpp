// The entry boxes of the record form while a member is typed: arriving in a
// box, the keys, the mouse over it, the hidden bulk amount entry, and the
// checks made when the box is left.
#include "maintenance/AmountFields.h"
#include "shared/PassOver.h"
#include "shared/AccountLists.h"
#include "members/EntryRules.h"
#include "members/FieldRoles.h"
#include "shared/FindState.h"
#include "members/MemberDb.h"
#include "members/frmDoubleInput.h"
#include "members/frmTop.h"
#include "platform/AppError.h"
#include "platform/sys/Sys.h"
#include "platform/ui/ScreenLook.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/CharLimit.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"
#include "shared/UserInfo.h"
#include "shared/Account.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>

namespace {

using EntryRules::BoxRoles;

// The literal on the right holds blue, green, red from left to right, so its last byte F4 is the
// red given first here.
const QColor kFocusColour(0xF4, 0xF9, 0xF9);  // &H00F9F9F4&

// Before the role menus are built only box 34 has a role.
BoxRoles rolesOf(const frmTop& top, int i) {
    if (top.roleMenus) return EntryRules::boxRoles(*top.roleMenus, i);
    BoxRoles r;
    r.nal = i == EntryRules::kDateBox;
    return r;
}

// "우편번호 자동입력 안함": unticked at every start.
bool zipCheckTicked(const frmTop& top) { return top.roleMenus && top.roleMenus->mnuZipCheck->isChecked(); }

bool isAddressLine(int i) { return i == 3 || i == 4 || i == 6 || i == 7; }

void showOk(const QString& text) { ui::message(text, ui::Buttons::Ok, ui::Icon::None, gAppTitle); }

void setBackground(QLineEdit* box, const QColor& colour) {
    // Works on a copy of the box's own palette, so text and selection colours stay as they were.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

void setWidthTwips(QWidget* w, double width) { w->resize(twipsToPx(width), w->height()); }

// Focus straight to a box, as the form's own focus calls do: a box that is
// not shown cannot take it.
void focusBox(QLineEdit* box) {
    // isVisibleTo asks about the box inside its window, so a window not yet on screen does not
    // count against it. The throw ends up in the log by way of the catch in txtData_KeyDown.
    if (!box->isVisibleTo(box->window()) || !box->isEnabled())
        throw AppError(5, QStringLiteral("Invalid procedure call or argument"));
    box->setFocus(Qt::OtherFocusReason);
}

// Moves that a message box or a popup makes are no arrival and no departure.
bool countsAsMove(Qt::FocusReason reason) {
    // A message shown by one of the leaving checks would otherwise run the arrival and departure
    // code of whichever box holds the focus at that moment.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The record boxes' events, handed to the main screen's handlers.
class EntryBoxFilter : public QObject {
public:
    explicit EntryBoxFilter(frmTop& top) : top_(top) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Every event looks its box up again; an object that is no record box gets -1 and its
        // event passes untouched.
        const int index = indexOf(watched);
        if (index < 0) return false;
        QLineEdit* box = top_.txtData[index];
        switch (e->type()) {
        case QEvent::FocusIn:
            // The box's own handling first (it selects on a Tab), then ours on top.
            box->event(e);
            if (countsAsMove(static_cast<QFocusEvent*>(e)->reason())) top_.txtData_GotFocus(index);
            // The box has already had the event through the direct call, which goes round the
            // event filters; true keeps Qt from delivering it a second time.
            return true;
        case QEvent::FocusOut:
            box->event(e);
            if (countsAsMove(static_cast<QFocusEvent*>(e)->reason())) top_.txtData_LostFocus(index);
            return true;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(e);
            // The moves are tried for every key. The character rules follow only when keyAscii
            // gives a code other than 0, and the key is swallowed when txtData_KeyPress answers
            // false.
            top_.txtData_KeyDown(index, key->key(), key->modifiers());
            const int ascii = EntryRules::keyAscii(key->key(), key->modifiers(), key->text());
            return ascii != 0 && !top_.txtData_KeyPress(index, ascii);
        }
        case QEvent::InputMethod: {
            // Text composed by an input method meets the same rules as typed keys.
            const QString commit = static_cast<QInputMethodEvent*>(e)->commitString();
            // One refused character drops the whole commit. While text is still being composed the
            // commit string is empty, so the loop does nothing and the event goes on to the box.
            for (QChar c : commit)
                if (!top_.txtData_KeyPress(index, c.unicode())) return true;
            return false;
        }
        case QEvent::MouseMove: top_.txtData_MouseMove(index); return false;
        case QEvent::MouseButtonDblClick: top_.txtData_DblClick(index); return false;
        default: return false;
        }
    }

private:
    int indexOf(QObject* o) const {
        for (int i = 0; i < EntryRules::kBoxCount; ++i)
            if (top_.txtData[i] == o) return i;
        return -1;
    }

    // The form owns this filter through entryBoxFilter, so the reference points back to the owner.
    frmTop& top_;
};

}  // namespace

// The hidden Add button is the mark of a new entry; there is no separate flag. isHidden looks at
// the button's own state, so a hidden parent does not count, and before the button exists the
// answer is false.
bool frmTop::newRecordMode() const { return xCmdAddNew && xCmdAddNew->isHidden(); }

void frmTop::installEntryHandlers() {
    // Runs after the grid controls, which make the help line lblHelp.
    if (!glblJuso) {
        // Under the right part of the first address line: the narrowed box uncovers it.
        glblJuso = new QLabel(xFrame);
        glblJuso->setObjectName(QStringLiteral("glblJuso"));
    }
    // Made once and kept hidden; txtData_GotFocus shows it for a telephone box. The test lets this
    // method run again without a second button.
    if (!xCmdSendTel) {
        xCmdSendTel = new QPushButton(QStringLiteral("전화"), xFrame);
        xCmdSendTel->setObjectName(QStringLiteral("xCmdSendTel"));
        setTwips(xCmdSendTel, 5880, 3600, 600, 300);
        xCmdSendTel->hide();
    }
    entryBoxFilter = std::make_unique<EntryBoxFilter>(*this);
    for (QLineEdit* box : txtData) {
        // Without tracking, Qt sends mouse moves only while a button is held, and the help line
        // would not follow the pointer.
        box->setMouseTracking(true);
        box->installEventFilter(entryBoxFilter.get());
    }
}

// --- arriving in a box ---------------------------------------------------------

void frmTop::txtData_GotFocus(int Index) {
    QLineEdit* box = txtData[Index];
    const BoxRoles roles = rolesOf(*this, Index);
    passOver([&] { setBackground(box, kFocusColour); });
    // Hidden on every arrival and shown again only by the last step, for a box below 20 with the
    // telephone role; for boxes from 20 up it stays hidden.
    passOver([&] { xCmdSendTel->hide(); });
    passOver([&] {
        // Entry 0 of the search combo stands for all fields, so each box sits one further on: box
        // 5 selects entry 6, if the combo has that many.
        if (Index <= 33 && AccountLists::on(AccountLists::Switch::FindFollowsFocus, gUserId, gUserInfo[0]) &&
            Index + 1 < xCboFindItem->count())
            xCboFindItem->setCurrentIndex(Index + 1);
    });
    passOver([&] {
        // The text on arrival is what duplicateCheck and zipLookup compare with on leaving, so
        // passing through a box unchanged starts neither.
        if (Index < 20) focusText[Index] = box->text();
    });
    gFocusBox = Index;
    passOver([&] {
        // An empty box is narrowed to uncover the hint beneath it, a filled one keeps the wide
        // size. txtData_LostFocus widens it again.
        if ((Index == 3 || Index == 6) && !zipCheckTicked(*this)) {
            setWidthTwips(box, box->text().trimmed().isEmpty() ? kNarrowAddress : kWideAddress);
            glblJuso->setText(QStringLiteral("   ◀- 주소 일부만 입력&엔터"));
        }
    });
    passOver([&] {
        if (isAddressLine(Index)) {
            // With an address already there, typing should add to it, so the caret goes to the
            // end. Only in a new entry that has no filled address and with chkClear unticked is
            // the text selected, and then the first key replaces it.
            if (chkClear->isChecked() || addressFilled || !newRecordMode()) {
                box->deselect();
                box->setCursorPosition(box->text().size());
            } else {
                box->selectAll();
            }
            lblHelp->setText(QStringLiteral("동명/구명등 일부만 입력시키면 나머지 주소와 우편번호가 나옵니다"));
        } else {
            box->selectAll();
        }
    });
    passOver([&] {
        if (Index == EntryRules::kDateBox || roles.tel || roles.nal || roles.jumin) setImeMode(box, ImeMode::Alpha);
    });
    passOver([&] {
        if (Index < 20) xCmdSendTel->setVisible(roles.tel);
    });
}

// --- keys --------------------------------------------------------------------

void frmTop::txtData_KeyDown(int Index, int KeyCode, Qt::KeyboardModifiers) {
    try {
        // keyDownMove picks the target without touching a widget; these two callbacks are how it
        // learns which boxes take the Tab key and which are in sight, a box under a panel counting
        // as out of sight.
        const auto tabStop = [&](int i) { return bool(txtData[i]->focusPolicy() & Qt::TabFocus); };
        const auto visible = [&](int i) { return txtData[i]->isVisibleTo(this) && !coveredByPanel(txtData[i]); };
        const EntryRules::Move move = EntryRules::keyDownMove(Index, KeyCode, tabStop, visible);
        switch (move.kind) {
        case EntryRules::Move::Focus: focusBox(txtData[move.box]); break;
        case EntryRules::Move::Save: ui::focusByKey(xCmdSave); break;
        // As the Tab key moves, once the key is done: past what a panel covers.
        case EntryRules::Move::Tab: QTimer::singleShot(0, this, [this] { focusNextPrevChild(true); }); break;
        // The form is the timer's context object, so a move still waiting is dropped if the form
        // is destroyed first.
        case EntryRules::Move::BackTab: QTimer::singleShot(0, this, [this] { focusNextPrevChild(false); }); break;
        case EntryRules::Move::Cancel:
            // Does nothing on an existing record, or while no cancelNewEntry callback has been
            // set.
            if (newRecordMode() && cancelNewEntry) cancelNewEntry();
            break;
        case EntryRules::Move::None: break;
        }
    } catch (const std::exception& e) {
        // The key is dropped; only the log hears of it.
        ErrLog(QStringLiteral("Top.frm"), QStringLiteral("txtData_KeyDown"), e);
    }
}

bool frmTop::txtData_KeyPress(int Index, int KeyAscii) {
    // True lets the box take the character. Only an explicit discard below turns it to false, and
    // eventFilter then swallows the key.
    bool keep = true;
    trap("Top.frm", "txtdata_KeyPress", [&] {
        QLineEdit* box = txtData[Index];
        const BoxRoles roles = rolesOf(*this, Index);
        // The rules see the text as it stands before this character is added.
        const EntryRules::KeyOutcome out = EntryRules::keyPress(Index, roles, box->text(), KeyAscii);
        // The rules may rewrite the text first. The caret is put at the end so that the character,
        // if kept, lands behind the new text.
        if (out.text) {
            box->setText(*out.text);
            box->setCursorPosition(box->text().size());
        }
        if (out.discard) {
            // Set ahead of the message, so the refusal already stands while the message is open.
            keep = false;
            showOk(out.message);
        }
    });
    return keep;
}

void frmTop::txtData_MouseMove(int Index) {
    trap("Top.frm", "txtData_MouseMove", [&] {
        // Cleared on every move, so the hint of box 3 goes away once the pointer passes over
        // another record box.
        lblHelp->clear();
        if (Index == 3) lblHelp->setText(QStringLiteral("시도 선택후 '도로명 space 번지' 를 입력시키면 우편번호가 나옵니다"));
    });
}

void frmTop::txtData_DblClick(int Index) {
    trap("Top.frm", "txtData_DblClick", [&] {
        if (Index != 17) return;
        const QString answer = ui::inputBox(QStringLiteral("비밀번호를 입력해 주세요\r\n\r\n"), QStringLiteral("금액넣기"));
        // An empty or unmatched answer ends without a message and nothing is changed.
        if (answer.isEmpty() || !EntryRules::amountCodeMatches(answer)) return;
        Maintenance::SumAmountFields(gDbMember, Data1->Recordset, gBusy, [this] { RefreshJuso(); });
    });
}

// --- leaving a box -------------------------------------------------------------

namespace {

// The members that already hold the new record's text in box i; a pick shows
// the picked member alone in the list and drops the new entry.
void duplicateCheck(frmTop& top, int i) {
    if (!top.newRecordMode()) return;
    const QString text = top.txtData[i]->text();
    // Leaving the box without a change asks nothing, so a user who has closed the dialog is not
    // asked again on each pass.
    if (text == top.focusText[i]) return;
    const auto members = gDbMember.GetTableDef(QStringLiteral("회원명부"));
    // Box i is taken as field i of the table itself. A missing table, or one with fewer fields,
    // ends the check before the index is used.
    if (!members || i >= members->fields.size()) return;
    const SqlCond query = EntryRules::duplicateQuery(members->fields[i].name, text);
    // The text and its values are also left in the shared globals, as a pair: the values fill the
    // placeholders of this text.
    gSql = query.text;
    gSqlValues = query.values;
    dao::Recordset found = gDbMember.OpenRecordset(query.text, dao::RecordsetType::Dynaset, query.values);
    if (found.isEOF() || !top.newRecordMode()) return;
    // The table behind the dialog is defined anew, filled from the matches, and the result set
    // closed, all before the dialog opens.
    TableDefX(gDbMember.Name(), members->fields);
    EntryRules::fillDuplicateTable(gDbMember, found);
    found.Close();

    frmDoubleInput dialog(&top);
    ui::showModal(dialog);
    // An empty gFindFrom means that no member was picked; the new entry then goes on undisturbed.
    if (gFindFrom.isEmpty()) return;
    // Read into a local first, ahead of the cancel and the refresh, so that neither can change
    // which member is shown.
    const qint64 codeman = gFindFrom.toLongLong();
    // The entry is given up before the list is refreshed, so the picked member appears with the
    // form out of entry mode.
    if (top.cancelNewEntry) top.cancelNewEntry();
    gFindCond[0] = EntryRules::memberAlone(codeman);
    // Conditions left in the other slots would be combined with this one and could hide the picked
    // member.
    for (int k = 1; k < int(gFindCond.size()); ++k) gFindCond[k] = {};
    top.RefreshJuso();
}

// The start of the postal lookup; false when it declines to search.
bool zipLookup(frmTop& top, int b) {
    const QString text = top.txtData[b]->text();
    // Text that is unchanged since arrival counts as declined, and the help line then keeps its
    // words; only a changed text clears it.
    if (EntryRules::zipLookupUnchanged(text, top.focusText[b])) return false;
    top.lblHelp->clear();
    if (EntryRules::zipLookupDeclinesText(text)) return false;
    // True is returned even with no zipSearch callback set, so the caller goes on with its
    // remaining checks.
    if (top.zipSearch) top.zipSearch(b);
    return true;
}

void dateCheck(QLineEdit* box) {
    // Only warns: the text stays as typed and the focus is not brought back.
    if (!EntryRules::dateAccepted(box->text())) showOk(EntryRules::dateMessage(sys::today()));
}

}  // namespace

void frmTop::txtData_LostFocus(int Index) {
    QLineEdit* box = txtData[Index];
    const BoxRoles roles = rolesOf(*this, Index);
    // Qt reports the departure before the arrival, so this names the box just left until the next
    // txtData_GotFocus overwrites it.
    gFocusBox = Index;
    // The colour is taken from the application palette, not from a remembered value, so a box
    // always returns to the standard look.
    passOver([&] { setBackground(box, QApplication::palette(box).color(QPalette::Base)); });
    passOver([&] {
        const int limit = Index == EntryRules::kDateBox ? EntryRules::kDateBoxLength : charLimit(box);
        // The cut comes first, so every later check sees the shortened text. lengthCut gives a
        // value only when there is something to cut.
        if (const auto cut = EntryRules::lengthCut(box->text(), limit)) {
            showOk(QStringLiteral("길이의 범위가 넘었습니다"));
            box->setText(*cut);
        }
    });
    // Moving between address lines keeps the flag. Leaving any other box drops it, and the next
    // arrival in an address line of a new entry may select the text again.
    if (!isAddressLine(Index)) addressFilled = false;
    if (Index == 3 || Index == 6) {
        bool declined = false;
        passOver([&] {
            // With the check ticked the box was not narrowed on arrival, and with the postal list
            // open a second lookup must not start. Both leave declined false, so the checks below
            // still run.
            if (zipCheckTicked(*this) || (ListZipCode && !ListZipCode->isHidden())) return;
            setWidthTwips(box, kWideAddress);
            declined = !zipLookup(*this, Index);
        });
        // A declined lookup ends here, without the role checks and the caret reset below.
        if (declined) return;
    }
    // Boxes from 20 up get the date check alone. Telephone, duplicate and resident number checks
    // belong to the boxes below 20, the same range for which focusText is kept.
    if (Index >= 20) {
        passOver([&] {
            if (Index == EntryRules::kDateBox || roles.nal) dateCheck(box);
        });
    } else {
        passOver([&] {
            if (!roles.tel) return;
            // Completed before the duplicate check, so the query looks for the number in its
            // finished form. The text is set only if it differs, because setText also empties the
            // box's undo history.
            const QString completed = EntryRules::completeTelephone(box->text());
            if (completed != box->text()) box->setText(completed);
        });
        passOver([&] {
            if (roles.sametxt) duplicateCheck(*this, Index);
        });
        passOver([&] {
            if (roles.nal) dateCheck(box);
        });
        passOver([&] {
            if (roles.jumin && EntryRules::residentNumberRejected(box->text()))
                showOk(QStringLiteral("주민등록번호가 올바르지 않습니다"));
        });
    }
    passOver([&] {
        if (Index == 19) listGroup->hide();
    });
    passOver([&] {
        // With the caret back at the start, a text longer than the box shows its beginning again.
        box->deselect();
        box->setCursorPosition(0);
    });
}
