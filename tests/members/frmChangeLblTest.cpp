/*
 * Renames captions in the dialog over a temporary caption file, then compares the stored row, the
 * main screen's labels and lists, and the dialog's own boxes. A box has the same number as its
 * caption in the stored row. FieldCaptions::DefLabel loads the captions onto the screen first, the
 * dialog is then built on that screen and file, and a save updates both. Later tests share this
 * preparation through Rename.
 */
#include "members/frmChangeLbl.h"

#include "CaptionFixture.h"

#include "LayoutCheck.h"
#include "platform/dao/Dao.h"
#include "OtherOffice.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

using namespace captionfixture;

namespace {

TEST(frmChangeLbl, SaveStoresTheCaptionsAndPutsThemOnTheMainScreen) {
    TempHome home;
    QStringList row;
    // Captions c0 to c33, plus a 35th value at index 34 that the save has to leave as it was.
    // Index and text agree, so box 1 must open with c1.
    for (int i = 0; i < 34; ++i) row << QStringLiteral("c%1").arg(i);
    row << u("가");
    const QString path = captionFile(home, {row});
    Screen sc;
    // The numbers 1 and 10 select the entries of the two xCboItem lists; the save renames entries
    // but must leave those selections standing.
    FieldCaptions::DefLabel(sc.s, path, 1, 10, {});
    frmChangeLbl dlg(sc.s, path);
    EXPECT_EQ(dlg.txtData[1]->text(), u("c1"));
    EXPECT_TRUE(dlg.txtData[4]->isHidden());
    dlg.txtData[1]->setText(u("회 원 명"));
    dlg.txtData[2]->setText(u("직위"));
    dlg.Command1[2]->click();

    const QStringList stored = storedRow(path);
    EXPECT_EQ(stored[1], u("회 원 명"));
    EXPECT_EQ(stored[2], u("직위"));
    EXPECT_EQ(stored[34], u("가"));
    EXPECT_EQ(sc.s.Label1[1]->text(), u("회 원 명"));
    EXPECT_EQ(sc.s.xCboItem[0]->currentText(), u("회 원 명"));
    EXPECT_EQ(sc.s.xCboItem[1]->currentIndex(), 10);
    EXPECT_EQ(sc.env->text(), u("존칭/인쇄크기/직위 인쇄여부 변경"));
    EXPECT_EQ(sc.s.mnuFindList[1]->text(), u("회원명"));

    // Closing changes nothing.
    dlg.txtData[1]->setText(u("버림"));
    dlg.Command1[1]->click();
    EXPECT_EQ(sc.s.Label1[1]->text(), u("회 원 명"));
    EXPECT_EQ(storedRow(path)[1], u("회 원 명"));
}

TEST(frmChangeLbl, FailedSaveIsShown) {
    TempHome home;
    ScriptedUi boxes;
    Screen sc;
    // No caption file of this name was made, so the save fails; it must report once and leave the
    // screen's caption alone.
    frmChangeLbl dlg(sc.s, home.file("missing.mdb"));
    dlg.Command1[2]->click();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(sc.s.Label1[1]->text(), u("성명"));
}

// Members are destroyed in reverse order, so the dialog goes before the screen it works on, and
// the screen before the temporary folder. Keep dlg last.
struct Rename {
    TempHome home;
    QString path;
    Screen sc;
    std::unique_ptr<frmChangeLbl> dlg;
    // Without a row the caption table is empty and the load is skipped, so the screen keeps the
    // captions it was built with.
    explicit Rename(bool withRow = true) {
        QStringList row;
        for (int i = 0; i < 34; ++i) row << QStringLiteral("c%1").arg(i);
        row << u("가");
        path = captionFile(home, withRow ? std::vector<QStringList>{row} : std::vector<QStringList>{});
        if (withRow) FieldCaptions::DefLabel(sc.s, path, 3, 35, {});
        dlg = std::make_unique<frmChangeLbl>(sc.s, path);
    }
};

TEST(frmChangeLbl, TwoPagesOfBoxesInTheRecordFormsArrangement) {
    Rename r;
    layout::show(*r.dlg);
    EXPECT_THAT(layout::problems(r.dlg.get(), {layout::Overlap{r.dlg->FrameMain2}}), ::testing::IsEmpty());
    EXPECT_EQ(r.dlg->txtData[1]->maxLength(), 49);
    EXPECT_EQ(r.dlg->txtData[33]->maxLength(), 20);
    EXPECT_EQ(r.dlg->txtData[25]->maxLength(), 45);
    for (int slot : {4, 6, 7, 8, 32}) EXPECT_TRUE(r.dlg->txtData[slot]->isHidden()) << slot;
    EXPECT_FALSE(r.dlg->FrameMain2->isVisible());
    r.dlg->xCmdEtc->click();
    EXPECT_EQ(r.dlg->xCmdEtc->text(), u("메인항목바꾸기"));
    EXPECT_TRUE(r.dlg->FrameMain2->isVisible());
    EXPECT_THAT(layout::problems(r.dlg.get(), {layout::Overlap{r.dlg->FrameMain2}}), ::testing::IsEmpty());
    r.dlg->xCmdEtc->click();
    EXPECT_EQ(r.dlg->xCmdEtc->text(), u("기타항목바꾸기"));
    EXPECT_FALSE(r.dlg->FrameMain2->isVisible());
}

TEST(frmChangeLbl, TabPassesOverTheBoxesTheOtherFieldsPanelCovers) {
    Rename r;
    frmChangeLbl& d = *r.dlg;
    layout::show(d);
    d.activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, and the Tab
    // presses below are sent to that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // The boxes Tab reaches in one round from box 1.
    const auto round = [&] {
        QSet<QWidget*> reached;
        d.txtData[1]->setFocus();
        // 80 presses are more than there are boxes, so the focus comes round again; the set drops
        // the repeats.
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        return reached;
    };
    d.xCmdEtc->click();
    const QSet<QWidget*> open = round();
    for (int i = 20; i <= 31; ++i) EXPECT_TRUE(open.contains(d.txtData[i])) << i;
    for (int i : {3, 5, 9, 10, 19}) {
        // Without this overlap the next check would say nothing about covered boxes.
        ASSERT_TRUE(d.txtData[i]->geometry().intersects(d.FrameMain2->geometry())) << i;
        EXPECT_FALSE(open.contains(d.txtData[i])) << i;
    }
    EXPECT_TRUE(open.contains(d.txtData[0]));
    d.xCmdEtc->click();
    EXPECT_TRUE(round().contains(d.txtData[3]));
}

TEST(frmChangeLbl, SlotsFourAndSevenAreNeverWrittenAndTheListsCarryTheirOwnEntries) {
    Rename r;
    r.dlg->txtData[3]->setText(u("직장 주소"));
    // Text can be set in a hidden box, so this shows that the save ignores box 4 rather than
    // finding it unchanged.
    r.dlg->txtData[4]->setText(u("버림"));
    r.dlg->Command1[2]->click();
    const QStringList stored = storedRow(r.path);
    EXPECT_EQ(stored[3], u("직장 주소"));
    EXPECT_EQ(stored[4], u("c4"));
    for (int slot : {6, 8, 32}) EXPECT_EQ(stored[slot], QStringLiteral("c%1").arg(slot)) << slot;
    // Index 35, after the captions, holds 고유번호순. Entries 4 and 7 take the caption before them with
    // a 2 added: c6 gives c62.
    ASSERT_EQ(r.sc.s.xCboItem[0]->count(), 36);
    // As the start-up loader names them: one column never goes by two names.
    EXPECT_EQ(r.sc.s.xCboItem[0]->itemText(4), u("직장 주소2"));
    EXPECT_EQ(r.sc.s.xCboItem[0]->itemText(7), u("c62"));
    EXPECT_EQ(r.sc.s.xCboItem[0]->itemText(35), u("고유번호순"));
    EXPECT_EQ(r.sc.s.xCboItem[0]->currentIndex(), 3);
    EXPECT_EQ(r.sc.s.xCboItem[1]->currentIndex(), 35);
    // 전체 takes index 0 here, so captions sit one place further on than in xCboItem: entry 4 there
    // is entry 5 here.
    ASSERT_EQ(r.sc.s.xCboFindItem->count(), 35);
    EXPECT_EQ(r.sc.s.xCboFindItem->itemText(0), u("전체"));
    EXPECT_EQ(r.sc.s.xCboFindItem->itemText(5), u("직장 주소2"));
    EXPECT_EQ(r.sc.s.xCboFindItem->currentIndex(), 1);
    EXPECT_EQ(r.dlg->Label1[3]->text(), u("직장 주소"));  // the window's own heading too
}

TEST(frmChangeLbl, ACaptionTooLongForItsColumnChangesNothing) {
    Rename r;
    ScriptedUi ui;
    // The box takes up to 49 characters, so these 21 go in uncut and it is the save that must
    // refuse them.
    r.dlg->txtData[1]->setText(QString(21, u'가'));
    EXPECT_FALSE(r.dlg->DefLabel());
    EXPECT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(storedRow(r.path)[1], u("c1"));
    EXPECT_EQ(r.sc.s.Label1[1]->text(), u("c1"));
}

TEST(frmChangeLbl, AnEmptyCaptionTableWritesNothing) {
    Rename r(false);
    const QString before = r.sc.s.Label1[1]->text();
    r.dlg->txtData[1]->setText(u("새이름"));
    // With no row to update the save still returns true, but the screen must not show a name that
    // was not stored.
    EXPECT_TRUE(r.dlg->DefLabel());
    EXPECT_EQ(r.sc.s.Label1[1]->text(), before);
}

TEST(frmChangeLbl, TheMainPageFitsTheBuiltInCaptions) {
    TempHome home;
    QStringList row;
    for (const QString& c : FieldCaptions::toStore(FieldCaptions::defaults())) row << c;
    const QString path = captionFile(home, {row});
    Screen sc;
    FieldCaptions::DefLabel(sc.s, path, 1, 10, {});
    frmChangeLbl dlg(sc.s, path);
    layout::show(dlg);
    EXPECT_EQ(dlg.txtData[5]->text(), u("우편(회사)"));
    EXPECT_THAT(layout::problems(&dlg, {layout::Overlap{dlg.FrameMain2}}), ::testing::IsEmpty());
}

// Another office renames while the window is open: what it stored stands
// unless this window changed the same caption, which is then refused.
TEST(frmChangeLbl, ASaveWritesOnlyWhatThisWindowChangedAndRefusesARenameBehindIt) {
    Rename r;
    ScriptedUi ui;
    dao::Database other = dao::Database::Open(r.path);
    other.Execute(u("UPDATE 항목이름 SET 항목3 = '첫째사무실3'"));

    // Box 3 still holds c3 from before the other rename. This window did not change it, so the
    // save leaves that column alone and brings the stored caption to the screen.
    r.dlg->txtData[5]->setText(u("우편 번호"));
    EXPECT_TRUE(r.dlg->DefLabel());
    EXPECT_TRUE(ui.shown.empty());
    QStringList stored = storedRow(r.path);
    EXPECT_EQ(stored[3], u("첫째사무실3"));
    EXPECT_EQ(stored[5], u("우편 번호"));
    EXPECT_EQ(r.sc.s.Label1[3]->text(), u("첫째사무실3")) << "the main screen shows what is stored";

    other.Execute(u("UPDATE 항목이름 SET 항목9 = '다른곳'"));
    r.dlg->txtData[9]->setText(u("이쪽"));
    r.dlg->txtData[10]->setText(u("전화 1"));
    EXPECT_FALSE(r.dlg->DefLabel());
    EXPECT_EQ(ui.texts(), (QStringList{dao::errorText(dao::err::WriteConflict), u("저장되지 않았습니다.")}));
    stored = storedRow(r.path);
    EXPECT_EQ(stored[9], u("다른곳"));
    EXPECT_EQ(stored[10], u("c10")) << "nothing of a refused save is written";
    EXPECT_EQ(r.dlg->txtData[9]->text(), u("이쪽")) << "what was typed stays";
    // The heading moves to the stored caption while the box keeps the typed one. The window now
    // knows 다른곳, so the same save is accepted next time.
    EXPECT_EQ(r.dlg->Label1[9]->text(), u("다른곳"));
    EXPECT_EQ(r.sc.s.Label1[10]->text(), u("c10"));

    // Saved again, knowing: the clerk's caption goes in.
    ui.shown.clear();
    EXPECT_TRUE(r.dlg->DefLabel());
    EXPECT_EQ(storedRow(r.path)[9], u("이쪽"));
    EXPECT_EQ(storedRow(r.path)[10], u("전화 1"));
}

TEST(frmChangeLbl, OnAHeldFileTheSaveWaitsWithTheNoteAndThenWrites) {
    Rename r;
    ScriptedUi ui;
    // Another program holds the file for a second and a half.
    fixture::OtherOffice other(r.path);
    // The hold ends by itself, so DefLabel has to wait inside the call instead of failing on the
    // held file.
    other.holdFor(1.5);

    r.dlg->txtData[2]->setText(u("직위"));
    {
        const fixture::NoteWatch note;
        EXPECT_TRUE(r.dlg->DefLabel());
        EXPECT_EQ(note.first, fixture::kWaitNote);
    }
    EXPECT_EQ(frmMsg::loaded(), nullptr);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(storedRow(r.path)[2], u("직위"));
}

}  // namespace
