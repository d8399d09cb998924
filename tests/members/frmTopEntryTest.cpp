/*
 * Types into the text boxes of the main member screen and moves the focus between them, checking
 * what the boxes do on arrival, on each key and on leaving. A test fills the member file, calls
 * open() to load the list and activate the window, and then acts through focus(), key() and
 * typeInto(), which also let queued events run. The role menus decide how a box treats its text,
 * and a hidden add button marks a new entry. Much of the checking hangs on focus changes, so
 * setting a text before or after the focus arrives can change the result.
 */
#include "members/frmTop.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "members/EntryRules.h"
#include "members/FieldRoles.h"
#include "shared/FindState.h"
#include "members/MemberDb.h"
#include "members/frmDoubleInput.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/Twips.h"
#include "shared/UserInfo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The main screen over a member file, its role menus read from fresh role
// files (telephone 10, 11, 12, 14; date 0; duplicate check 1), tab order set,
// shown and active so that the focus moves as it would for the user.
struct Entry {
    // Declared first and so destroyed last: the temporary folder outlives the window and the
    // database that use it.
    TempHome home;
    ScriptedUi boxes;
    std::unique_ptr<frmTop> top;

    // The order matters: the member folder is opened first, the option folder is made before the
    // role menus are built, and the menus take their actions and boxes from a finished window.
    Entry() {
        fixture::openMemberFolder(home.file(QString()));
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        top = std::make_unique<frmTop>();
        // The menus cover boxes 0 to 33. Box 34, the dues date, lies outside this span.
        top->roleMenus = std::make_unique<FieldRoleMenus>(
            top->mnuOption, top->mnuFind, top->mnuFile, std::span<QLineEdit* const>(top->txtData.data(), 34), top.get());
        top->roleMenus->sMenuAdd(FieldCaptions::shown(top->captionScreen()));
    }
    // The window goes first, while its recordsets and the database are still open. The globals are
    // then emptied so that no search condition, organisation name or busy mark reaches the next
    // test.
    ~Entry() {
        ui::setModalHook({});
        top.reset();
        gRsMemberTbl.Close();
        gRsAmount.Close();
        gRsAmount2.Close();
        gDbMember.Close();
        for (SqlCond& c : gFindCond) c = {};
        gFindFrom.clear();
        gUserInfo[0].clear();
        gBusy = false;
    }

    void add(qint64 codeman, const QVariantMap& columns = {}) { fixture::addMember(gDbMember, codeman, columns); }
    // Opens the list, gives the boxes their tab order and sizes, and shows the screen.
    void open() {
        // Set before the list is read, so rows come in the order of their numbers, as the
        // duplicate-name test expects.
        top->sSort = QStringLiteral("ORDER BY codeman");
        top->RefreshJuso();
        // Takes the recordset of the loaded list, so it has to follow RefreshJuso().
        DefTab(std::span<QLineEdit* const>(top->txtData.data(), 34), top->Data1->Recordset, top->xCmdSave,
               top->xCmdAddNew);
        top->show();
        top->activateWindow();
        // Focus arrives only in an active window. A failed assertion leaves open() but not the
        // test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(top.get()));
    }
    // Puts the screen into the state of a new entry without clicking the button: add button
    // hidden, boxes 0 to 34 empty.
    void newRecord() {
        top->xCmdAddNew->hide();
        for (int i = 0; i < 35; ++i) top->txtData[i]->clear();
    }
    QLineEdit* box(int i) { return top->txtData[i]; }
    // Afterwards the handlers for leaving the old box and reaching the new one have run, with
    // whatever they queued.
    void focus(int i) {
        box(i)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // A key and the queued moves it makes.
    void key(int i, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(box(i), k, m);
        QApplication::processEvents();
    }
    void typeInto(int i, const QString& text) {
        QTest::keyClicks(box(i), text);
        QApplication::processEvents();
    }
    // Gives the index of the box with the focus, 100 for the save button and -1 for anything else.
    int focused() const {
        for (int i = 0; i < 35; ++i)
            if (top->txtData[i]->hasFocus()) return i;
        return top->xCmdSave->hasFocus() ? 100 : -1;
    }
    // Leaves box i for box `to`.
    void leave(int i, int to) {
        // A text set before this call is already there when the focus arrives, so steps that
        // compare with the text on arrival see no change. Tests that need a change set the text
        // between two focus() calls.
        focus(i);
        focus(to);
    }
};

}  // namespace

// The role of a box shapes its text while it is typed: 021 becomes 02-1 in a telephone box, and a
// letter is refused with a message.
TEST(frmTopEntry, TypingFollowsTheBoxRoles) {
    Entry s;
    s.open();
    s.focus(10);
    s.typeInto(10, QStringLiteral("021"));
    EXPECT_EQ(s.box(10)->text(), QStringLiteral("02-1"));
    s.typeInto(10, QStringLiteral("a"));
    EXPECT_EQ(s.box(10)->text(), QStringLiteral("02-1"));
    ASSERT_EQ(s.boxes.shown.size(), 1u);
    EXPECT_EQ(s.boxes.shown[0].text,
              QStringLiteral("숫자만 입력가능합니다.\r\n해제하시려면 [옵션]-[전화번호필드로 지정]을 눌러 체크를 해제하세요"));
    EXPECT_EQ(s.boxes.shown[0].title, gAppTitle);
    // Backspace takes the last digit only, and the hyphen in front of it stays.
    s.key(10, Qt::Key_Backspace);
    EXPECT_EQ(s.box(10)->text(), QStringLiteral("02-"));
    // Composed Korean text reaches a box as an input method event and not as key presses, so it
    // needs a check of its own. It is refused in the same way.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("가"));
    QApplication::sendEvent(s.box(10), &composed);
    EXPECT_EQ(s.box(10)->text(), QStringLiteral("02-"));
    EXPECT_EQ(s.boxes.shown.size(), 2u);

    s.focus(0);
    s.typeInto(0, QStringLiteral("2024"));
    // The dot after the year is put in when the next key arrives, and Enter counts as one.
    s.key(0, Qt::Key_Return);
    EXPECT_EQ(s.box(0)->text(), QStringLiteral("2024."));

    // Gives box 13 a role that sets a hyphen after the sixth digit: 8001011 becomes 800101-1.
    s.top->roleMenus->mnuJuMinField[13]->setChecked(true);
    s.focus(13);
    s.typeInto(13, QStringLiteral("8001011"));
    EXPECT_EQ(s.box(13)->text(), QStringLiteral("800101-1"));

    // A hidden box cannot take the focus, so its panel has to be shown first.
    s.top->FrameMain4->show();
    s.focus(34);
    s.typeInto(34, QStringLiteral("202405"));
    EXPECT_EQ(s.box(34)->text(), QStringLiteral("2024.05"));
    EXPECT_EQ(imeMode(s.box(34)), ImeMode::Alpha);
}

// The entry order is not the order of the indexes: box 33 stands between 0 and 1. Up stays put on
// the first box, and Enter on box 19 ends at the save button.
TEST(frmTopEntry, EnterAndArrowsMoveInEntryOrder) {
    Entry s;
    s.open();
    struct Step {
        int from;
        Qt::Key key;
        int to;  // 100: the save button
    };
    const Step steps[] = {{0, Qt::Key_Return, 33}, {33, Qt::Key_Return, 1}, {1, Qt::Key_Down, 2},
                          {2, Qt::Key_Up, 1},      {1, Qt::Key_Up, 33},      {33, Qt::Key_Up, 0},
                          {0, Qt::Key_Up, 0},      {19, Qt::Key_Return, 100}};
    for (const Step& st : steps) {
        s.focus(st.from);
        s.key(st.from, st.key);
        EXPECT_EQ(s.focused(), st.to) << st.from;
    }

    // A skipped box is passed over by Tab but reached straight by Up.
    s.top->roleMenus->mnuTabField_Click(9);
    s.focus(10);
    s.key(10, Qt::Key_Up);
    EXPECT_EQ(s.focused(), 9);
    s.focus(5);  // the home address boxes after it are hidden
    // Enter passes the hidden boxes 6 to 8 and then box 9, skipped since the menu click above, and
    // so lands on 10.
    s.key(5, Qt::Key_Return);
    EXPECT_EQ(s.focused(), 10);
}

// Boxes under an open panel cannot be seen, so Enter, Tab and Shift+Tab have to jump over them: 2
// to 9 to 19, and the same way back.
TEST(frmTopEntry, AnOpenPanelIsPassedOverInEntryOrder) {
    Entry s;
    s.open();
    struct Step {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int to;
    };
    // The panels cover the address group and the telephones, boxes 3..8 and 10..18.
    const Step steps[] = {{2, Qt::Key_Return, Qt::NoModifier, 9}, {2, Qt::Key_Tab, Qt::NoModifier, 9},
                          {9, Qt::Key_Return, Qt::NoModifier, 19}, {19, Qt::Key_Backtab, Qt::ShiftModifier, 9},
                          {9, Qt::Key_Backtab, Qt::ShiftModifier, 2}};
    for (QFrame* panel : {s.top->FrameMain2, s.top->FrameMain3}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        panel->show();
        for (const Step& st : steps) {
            s.focus(st.from);
            s.key(st.from, st.key, st.mods);
            EXPECT_EQ(s.focused(), st.to) << st.from;
        }
        // A panel that opens over the box being typed in moves the typing on.
        panel->hide();
        // Box 11 can take the focus only while the panel is closed. When the panel opens over it,
        // the typing goes on in 19, the first box after the covered telephones.
        s.focus(11);
        panel->show();
        QApplication::processEvents();
        EXPECT_EQ(s.focused(), 19);
        panel->hide();
    }
    // Closed, the panels leave the order as it was.
    s.focus(2);
    // With the panel open, Enter led from here to 9. Now it leads to 3 again.
    s.key(2, Qt::Key_Return);
    EXPECT_EQ(s.focused(), 3);
}

TEST(frmTopEntry, EscCancelsOnlyANewEntry) {
    Entry s;
    s.open();
    int cancels = 0;
    // A counter takes the place of the real cancelling, so the test sees only whether Esc asks for
    // it.
    s.top->cancelNewEntry = [&] { ++cancels; };
    s.focus(1);
    s.key(1, Qt::Key_Escape);
    EXPECT_EQ(cancels, 0);
    s.newRecord();
    s.focus(1);
    s.key(1, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
}

// Arriving in an existing record puts the cursor behind the text, while in a new entry the whole
// text is selected, so that typing replaces it. The first address line is wide for the stored
// record and narrow for the new, empty one.
TEST(frmTopEntry, ArrivalHighlightsAndShapesTheAddressBox) {
    Entry s;
    s.add(1, {{QStringLiteral("주소11"), QStringLiteral("서울 중구")}, {QStringLiteral("주소12"), QStringLiteral("예시빌딩")}});
    s.open();
    s.focus(4);
    EXPECT_EQ(s.box(4)->palette().color(QPalette::Base), QColor(0xF4, 0xF9, 0xF9));
    EXPECT_FALSE(s.box(4)->hasSelectedText());
    EXPECT_EQ(s.box(4)->cursorPosition(), s.box(4)->text().size());
    EXPECT_EQ(s.top->lblHelp->text(), QStringLiteral("동명/구명등 일부만 입력시키면 나머지 주소와 우편번호가 나옵니다"));
    EXPECT_EQ(gFocusBox, 4);
    s.focus(3);
    EXPECT_EQ(s.box(3)->width(), twipsToPx(frmTop::kWideAddress));
    EXPECT_EQ(s.top->glblJuso->text(), QStringLiteral("   ◀- 주소 일부만 입력&엔터"));
    // The highlight belongs to the box with the focus and is taken off the one just left.
    EXPECT_NE(s.box(4)->palette().color(QPalette::Base), QColor(0xF4, 0xF9, 0xF9));

    s.newRecord();
    s.box(4)->setText(QStringLiteral("예시빌딩"));
    s.focus(4);
    EXPECT_EQ(s.box(4)->selectedText(), QStringLiteral("예시빌딩"));
    s.focus(3);
    EXPECT_EQ(s.box(3)->width(), twipsToPx(frmTop::kNarrowAddress));

    // With this option on, arriving leaves the width alone. 4000 twips is set by hand and has to
    // survive.
    s.top->roleMenus->mnuZipCheck->setChecked(true);
    s.box(3)->resize(twipsToPx(4000), s.box(3)->height());
    // Box 3 still has the focus, so it must be left once before arriving can be tested again.
    s.focus(2);
    s.focus(3);
    EXPECT_EQ(s.box(3)->width(), twipsToPx(4000));
}

TEST(frmTopEntry, TelephoneButtonAndFindFieldFollowTheFocus) {
    Entry s;
    s.open();
    // The entries 0 to 35 give each box a place to select. The first one added becomes current,
    // hence the 0 further down.
    s.top->xCboFindItem->clear();
    for (int i = 0; i <= 35; ++i) s.top->xCboFindItem->addItem(QString::number(i));
    s.focus(11);
    EXPECT_FALSE(s.top->xCmdSendTel->isHidden());
    EXPECT_EQ(s.top->xCboFindItem->currentIndex(), 0);
    s.focus(2);
    EXPECT_TRUE(s.top->xCmdSendTel->isHidden());

    // The find field follows the focus only under this organisation name. Box i selects entry i +
    // 1, so box 9 gives 10.
    gUserInfo[0] = QStringLiteral("보미회");
    s.focus(9);
    EXPECT_EQ(s.top->xCboFindItem->currentIndex(), 10);
}

TEST(frmTopEntry, LeavingCompletesAndChecks) {
    // The date message quotes today's date as its sample, so the clock is fixed. It is set before
    // the screen is built.
    FixedClock clock(QDateTime(QDate(2024, 3, 7), QTime(9, 0)));
    Entry s;
    s.open();
    // Leaving fills in the missing hyphen and keeps the ending after the tilde. The cursor goes
    // back to the start of the text.
    s.box(10)->setText(QStringLiteral("02-5551778~9"));
    s.leave(10, 2);
    EXPECT_EQ(s.box(10)->text(), QStringLiteral("02-555-1778~9"));
    EXPECT_EQ(s.box(10)->cursorPosition(), 0);

    s.focus(1);
    s.box(1)->setText(QString(30, u'가'));  // 60 bytes in a column of 50
    s.focus(2);
    // Each of these characters counts as two bytes, so 50 bytes hold 25 of them.
    EXPECT_EQ(s.box(1)->text(), QString(25, u'가'));
    ASSERT_EQ(s.boxes.shown.size(), 1u);
    EXPECT_EQ(s.boxes.shown[0].text, QStringLiteral("길이의 범위가 넘었습니다"));

    s.top->FrameMain4->show();
    s.focus(34);
    // The month has one digit, so the date does not match the required form. The message only
    // warns: the text stays and the focus still moves on.
    s.box(34)->setText(QStringLiteral("2024.5.12"));
    s.focus(2);
    ASSERT_EQ(s.boxes.shown.size(), 2u);
    EXPECT_EQ(s.boxes.shown[1].text, QStringLiteral("날짜표기가 잘못 되었습니다\r\n2024.03.07와 같은 형태로 입력해 주세요"));
    EXPECT_EQ(s.box(34)->text(), QStringLiteral("2024.5.12"));
    EXPECT_TRUE(s.box(2)->hasFocus());

    s.top->roleMenus->mnuJuMinField[13]->setChecked(true);
    s.box(13)->setText(QStringLiteral("800101-1234567"));
    s.leave(13, 2);
    ASSERT_EQ(s.boxes.shown.size(), 3u);
    EXPECT_EQ(s.boxes.shown[2].text, QStringLiteral("주민등록번호가 올바르지 않습니다"));
    EXPECT_EQ(s.box(13)->text(), QStringLiteral("800101-1234567"));

    // The dues date box holds 49 bytes.
    s.focus(34);
    // 10 + 40 = 50 bytes, one more than fits, so 39 of the added letters remain. Only the length
    // message appears, although the rest is no plain date either.
    s.box(34)->setText(QStringLiteral("2024.05.12") + QString(40, u'x'));
    s.focus(2);
    ASSERT_EQ(s.boxes.shown.size(), 4u);
    EXPECT_EQ(s.boxes.shown[3].text, QStringLiteral("길이의 범위가 넘었습니다"));
    EXPECT_EQ(s.box(34)->text(), QStringLiteral("2024.05.12") + QString(39, u'x'));

    // Box 19 has the group list beside it, which has to close when the box is left.
    s.top->listGroup->show();
    s.leave(19, 2);
    EXPECT_TRUE(s.top->listGroup->isHidden());
}

// Leaving box 3 looks for an address and then applies the box's other roles, but only if the text
// changed since the focus arrived.
TEST(frmTopEntry, AnUnchangedFirstAddressLineEndsTheLeaveHandling) {
    Entry s;
    s.open();
    s.top->roleMenus->mnuTelField[3]->setChecked(true);  // so that a later step would show
    QList<int> searched;
    // Records the box number in place of a real search.
    s.top->zipSearch = [&](int b) { searched << b; };
    // Set before the focus arrives, so it counts as unchanged. Had the telephone step run, the
    // text would read 555-1778.
    s.box(3)->setText(QStringLiteral("5551778"));
    s.focus(3);
    s.focus(2);
    EXPECT_EQ(s.box(3)->text(), QStringLiteral("5551778"));
    EXPECT_TRUE(searched.isEmpty());

    s.focus(3);
    // Changed while the box has the focus: the search is called once, and the telephone step then
    // sets the hyphen behind the place name.
    s.box(3)->setText(QStringLiteral("서울 5551778"));
    s.focus(2);
    EXPECT_EQ(searched, QList<int>{3});
    EXPECT_EQ(s.box(3)->text(), QStringLiteral("서울 555-1778"));
    EXPECT_EQ(s.box(3)->width(), twipsToPx(frmTop::kWideAddress));
}

// The names hold an apostrophe, which must not break the lookup. A match ignores upper and lower
// case, as the second spelling shows.
TEST(frmTopEntry, DuplicateNameOffersTheExistingMembers) {
    Entry s;
    s.add(7, {{QStringLiteral("성명"), QStringLiteral("O'Neil")}, {QStringLiteral("주소11"), QString(100, u'나')}});
    s.add(8, {{QStringLiteral("성명"), QStringLiteral("O'Neil")}});
    s.add(9, {{QStringLiteral("성명"), QStringLiteral("김영희")}});
    s.open();
    int cancels = 0;
    s.top->cancelNewEntry = [&] { ++cancels; };
    QStringList listed;
    int pickRow = -1;
    // Stands in for the user in the modal dialog. It fills the grid by calling Form_Activate()
    // itself, notes the first letter of each address, and then picks a row or declines.
    ui::setModalHook([&](QDialog& d) {
        auto& dlg = static_cast<frmDoubleInput&>(d);
        dlg.Form_Activate();
        for (int r = 0; r < dlg.DBGrid1->rowCount(); ++r) listed << dlg.DBGrid1->item(r, 4)->text().left(1);
        // pickRow is captured by reference, so changing it later changes what the same hook does.
        if (pickRow >= 0) {
            dlg.DBGrid1->setCurrentCell(pickRow, 0);
            dlg.cmdGet_Click(2);
        } else {
            dlg.cmdGet_Click(1);
        }
        return 0;
    });

    // An existing record is never looked up.
    s.box(1)->setText(QStringLiteral("O'Neil"));
    s.leave(1, 2);
    EXPECT_TRUE(listed.isEmpty());

    s.newRecord();
    s.focus(1);
    s.box(1)->setText(QStringLiteral("O'Neil"));
    s.focus(2);
    // Members 7 and 8 are offered in the order of their numbers. The second has no address, hence
    // the empty text.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("나"), QString()}));
    EXPECT_EQ(cancels, 0);
    // Declining leaves the list and the new entry as they were.
    EXPECT_EQ(s.top->Data1->RecordCount(), 3);

    // Unchanged since the focus came: nothing is offered again.
    listed.clear();
    s.leave(1, 2);
    EXPECT_TRUE(listed.isEmpty());

    pickRow = 1;
    // A condition left from an earlier search. Picking a member has to remove it, or it would
    // narrow the list further.
    gFindCond[3] = {QStringLiteral(" And 그룹 = ? "), {QStringLiteral("1")}};
    s.focus(1);
    s.box(1)->setText(QStringLiteral("o'neil"));
    s.focus(2);
    EXPECT_EQ(listed.size(), 2);
    EXPECT_EQ(cancels, 1);
    // The pick cancels the new entry and searches for the chosen number alone: row 1 of the grid
    // is member 8, and the other conditions are empty.
    EXPECT_EQ(gFindCond[0].text, QStringLiteral(" Where codeman = ? "));
    EXPECT_EQ(gFindCond[0].values, QVariantList{8});
    for (int i = 1; i <= 9; ++i) EXPECT_TRUE(gFindCond[i].text.isEmpty() && gFindCond[i].values.isEmpty()) << i;
    EXPECT_EQ(s.top->Data1->RecordCount(), 1);
    EXPECT_EQ(s.top->Data1->Recordset.Value(QStringLiteral("codeman")).toLongLong(), 8);
}

// After the password, the fee of every member becomes the sum of two other columns: 30000 + 5000 =
// 35000, with the unit behind the first number ignored. A member with neither gets 0.
TEST(frmTopEntry, DoubleClickOnTheFeeBoxRunsTheBulkAmountEntry) {
    Entry s;
    s.add(1, {{QStringLiteral("이메일"), QStringLiteral("30000원")}, {QStringLiteral("비고2"), QStringLiteral("5000")},
              {QStringLiteral("비고1"), QStringLiteral("9")}});
    s.add(2);
    s.open();
    const auto fee = [](qint64 codeman) {
        return gDbMember.Scalar(QStringLiteral("SELECT 비고1 FROM 회원명부 WHERE codeman = ?"), {codeman}).toString();
    };
    // One answer for each double click on box 17, in this order: cancelled, wrong password, right
    // password.
    s.boxes.then(ui::Answer::Cancel).then(ui::Answer::Ok, QStringLiteral("1234")).then(ui::Answer::Ok, QStringLiteral("5087"));
    // Box 16 must not ask anything. If it did, it would use up the first answer.
    QTest::mouseDClick(s.box(16), Qt::LeftButton);
    EXPECT_TRUE(s.boxes.shown.empty());
    for (int i = 0; i < 2; ++i) QTest::mouseDClick(s.box(17), Qt::LeftButton);
    ASSERT_EQ(s.boxes.shown.size(), 2u);
    EXPECT_EQ(s.boxes.shown[0].title, QStringLiteral("금액넣기"));
    EXPECT_EQ(s.boxes.shown[0].text, QStringLiteral("비밀번호를 입력해 주세요\r\n\r\n"));
    // Neither the cancelled nor the wrong password has touched the stored fee.
    EXPECT_EQ(fee(1), QStringLiteral("9"));
    QTest::mouseDClick(s.box(17), Qt::LeftButton);
    EXPECT_EQ(fee(1), QStringLiteral("35000"));
    EXPECT_EQ(fee(2), QStringLiteral("0"));
    EXPECT_FALSE(gBusy);
}

// A box clicked with the mouse, then Enter: 저장 takes the focus and shows
// its focus frame, as after Tab.
TEST(frmTopEntry, EnterThatMovesToTheSaveButtonShowsItsFocusFrame) {
    Entry s;
    s.add(1000000, {{QStringLiteral("성명"), QStringLiteral("갑")}});
    s.open();
    // A real mouse click, because it leaves the window without the mark for keyboard focus that a
    // Tab would set.
    QTest::mouseClick(s.box(19), Qt::LeftButton, {}, s.box(19)->rect().center());
    QApplication::processEvents();
    ASSERT_TRUE(s.box(19)->hasFocus());
    ASSERT_FALSE(s.top->testAttribute(Qt::WA_KeyboardFocusChange)) << "a click shows no frame";
    s.key(19, Qt::Key_Return);
    ASSERT_EQ(s.focused(), 100);
    QStyleOptionButton look;
    // initFrom copies the button's present state, including the window's keyboard mark, into the
    // option a style draws from. Both flags are needed for the frame to show.
    look.initFrom(s.top->xCmdSave);
    EXPECT_TRUE(look.state & QStyle::State_HasFocus);
    EXPECT_TRUE(look.state & QStyle::State_KeyboardFocusChange);
}
