/*
 * Tests the sender block of the envelope windows against a store file in a temporary home. The
 * fixture copies the template to the store path; a test then fills it with store(), opens a block
 * with open() and calls the block's handlers directly or sends it key events. Results are read
 * from the block's boxes, or from the file through column(), which opens a connection of its own.
 * The globals gDbSend, gRsSend and gRsSendPos outlive a block, so they are closed at the end of a
 * test.
 */
#include "print/envelopes/SenderBlock.h"

#include "LayoutCheck.h"
#include "TestSupport.h"
#include "platform/dao/Dao.h"
#include "print/engine/SendTemplate.h"
#include "print/envelopes/SenderStore.h"
#include "shared/GmSys.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

class SenderBlockTest : public ::testing::Test {
protected:
    // The order matters: QFile::copy creates no folders and needs its source, so the template and
    // the target folder must exist before the copy.
    SenderBlockTest() {
        Gm::GetDir();
        SendTemplate::ensure();
        QDir(gAppPath).mkpath(QStringLiteral("보내는사람"));
        QFile::copy(SendTemplate::templatePath(), SenderStore::path());
    }
    // A destructor's body runs before the members are destroyed, so the shared recordsets are
    // closed while the temporary home still exists.
    ~SenderBlockTest() override {
        gRsSend.Close();
        gRsSendPos.Close();
        gDbSend.Close();
    }
    // Senders whose first line is the name and whose sizes are all "10".
    void store(const QStringList& names, int pos) {
        dao::Database db = dao::Database::Open(SenderStore::path());
        for (const QString& n : names) {
            QVariantList v{n};
            // A sender named A gets A1 to A6 in send1 to send6, so a box's text tells both whose
            // line it shows and which line it is.
            for (int i = 1; i < 7; ++i) v << n + QString::number(i);
            for (int i = 7; i < 14; ++i) v << QStringLiteral("10");
            db.Execute(QStringLiteral("INSERT INTO Send (send0,send1,send2,send3,send4,send5,send6,send7,send8,send9,"
                                      "send10,send11,send12,send13) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                       v);
        }
        // The old position goes first, so that Pos holds a single row. The number counts from 0,
        // while the block's label counts from 1.
        db.Execute(QStringLiteral("DELETE FROM Pos"));
        db.Execute(QStringLiteral("INSERT INTO Pos VALUES (?)"), {QString::number(pos)});
    }
    QStringList column(const QString& sql) {
        dao::Database db = dao::Database::Open(SenderStore::path());
        QStringList out;
        db.ForEachRow(sql, {}, [&](const QVariantList& row) { out << row.value(0).toString(); });
        return out;
    }
    std::unique_ptr<SenderBlock> open(const SenderVariant& v = SenderVariant::putSend()) {
        // The window is the Qt parent, but the block is held by a local of the test and so is
        // destroyed first, which also takes it off the window's list of children.
        auto b = std::make_unique<SenderBlock>(v, &window);
        b->SendData();
        return b;
    }

    TempHome home;
    ScriptedUi boxes;
    QDialog window;
};

TEST_F(SenderBlockTest, EmptyStoreGetsOneSenderFromTheBoxes) {
    auto b = open();
    EXPECT_EQ(b->lblPos->text(), QStringLiteral("1"));
    // The new row has blank text lines and 10 in its sizes: empty send0, bar, empty send6, bar,
    // then 10 from send7 and 10 from send13 give "||1010".
    EXPECT_EQ(column(QStringLiteral("SELECT send0 || '|' || send6 || '|' || send7 || send13 FROM Send")),
              QStringList{QStringLiteral("||1010")});
    EXPECT_EQ(column(QStringLiteral("SELECT Pos FROM Pos")), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SenderBlockTest, RemovingTheLastSenderIsRefused) {
    store({QStringLiteral("A")}, 0);
    auto b = open();
    b->cmdAddName_Click(1);
    EXPECT_THAT(boxes.texts(), ::testing::ElementsAre(QStringLiteral("보내는 사람이 1명밖에 안남았으므로 삭제할 수 없습니다")));
    EXPECT_EQ(column(QStringLiteral("SELECT send0 FROM Send")), QStringList{QStringLiteral("A")});
}

TEST_F(SenderBlockTest, RemovalShowsTheSenderAtTheSavedPosition) {
    struct Case { int pos; int removed; const char* shown; };
    // Sorted by name the senders are A B C D E, and four remain after a removal. Saved position 1
    // still shows B, but saved position 4 lies past the last index 3, so the first sender, A, is
    // shown, whichever sender was removed.
    for (const Case c : {Case{1, 3, "B"}, Case{4, 2, "A"}, Case{4, 4, "A"}}) {
        SCOPED_TRACE(c.pos * 10 + c.removed);
        // QFile::copy does not overwrite an existing file, so the store of the previous pass must
        // be removed to start again from the template.
        QFile::remove(SenderStore::path());
        QFile::copy(SendTemplate::templatePath(), SenderStore::path());
        store({"C", "A", "E", "B", "D"}, c.pos);
        auto b = open();
        b->moveToPosition(c.removed);
        b->cmdAddName_Click(1);
        EXPECT_EQ(b->txtSend[0]->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(column(QStringLiteral("SELECT count(*) FROM Send")), QStringList{QStringLiteral("4")});
        // Closed inside the loop as well, because the next pass replaces the file these recordsets
        // were opened on.
        gRsSend.Close();
        gRsSendPos.Close();
        gDbSend.Close();
    }
}

TEST_F(SenderBlockTest, ArrowsStopAtBothEndsAndDropTypedText) {
    store({"B", "A", "C"}, 0);
    auto b = open();
    b->cmdMove_Click(0);
    EXPECT_EQ(b->lblPos->text(), QStringLiteral("1"));
    EXPECT_EQ(b->txtSend[0]->text(), QStringLiteral("A"));
    b->txtSend[1]->setText(QStringLiteral("typed"));
    // Three steps from A among A, B, C: the first two reach B and C, the third stays on C.
    b->cmdMove_Click(1);
    b->cmdMove_Click(1);
    b->cmdMove_Click(1);
    EXPECT_EQ(b->lblPos->text(), QStringLiteral("3"));
    EXPECT_EQ(b->txtSend[0]->text(), QStringLiteral("C"));
    b->cmdMove_Click(0);
    b->cmdMove_Click(0);
    // Back on A the box shows the stored A1: moving away neither saved the typed text nor kept it.
    EXPECT_EQ(b->txtSend[1]->text(), QStringLiteral("A1"));
}

TEST_F(SenderBlockTest, StoredSenderIsCurrentAndTheSavedPositionFollowsTheOrder) {
    store({"E", "C", "B", "D"}, 0);
    auto b = open();
    b->txtSend[0]->setText(QStringLiteral("A"));
    b->cmdAddName_Click(0);
    // The new sender stands last until the list is loaded again, so the label says 5 and unloading
    // saves index 4.
    EXPECT_EQ(b->lblPos->text(), QStringLiteral("5"));
    EXPECT_EQ(b->txtSend[0]->text(), QStringLiteral("A"));
    b->Form_Unload();
    EXPECT_EQ(column(QStringLiteral("SELECT Pos FROM Pos")), QStringList{QStringLiteral("4")});
    auto again = open();
    EXPECT_EQ(again->lblPos->text(), QStringLiteral("5"));
    // Loading sorts the names again, A B C D E, and index 4 is now E. The saved position is a
    // place in the order and does not follow the sender that was stored.
    EXPECT_EQ(again->txtSend[0]->text(), QStringLiteral("E"));
}

TEST_F(SenderBlockTest, UnloadWritesTheBoxesIntoTheCurrentSender) {
    store({"A", "B"}, 1);
    auto b = open();
    b->txtSend[2]->setText(QStringLiteral("새 주소"));
    b->txtSend[8]->setText(QStringLiteral("12"));
    b->Form_Unload();
    // Position 1 makes B the current sender. A's row keeps A2 and 10, read as "A210", while B's
    // row has the typed address and size.
    EXPECT_EQ(column(QStringLiteral("SELECT send2 || send8 FROM Send ORDER BY send0")),
              (QStringList{QStringLiteral("A210"), QStringLiteral("새 주소12")}));
}

TEST_F(SenderBlockTest, AWindowWhoseStoreFailedLeavesAnotherWindowsSender) {
    store({"A"}, 0);
    auto first = open();
    const QString moved = home.file(QStringLiteral("moved.mdb"));
    QFile::rename(SenderStore::path(), moved);
    // Built without open(), because SendData is expected to throw here and the block is still
    // needed afterwards.
    auto second = std::make_unique<SenderBlock>(SenderVariant::big(), &window);
    EXPECT_ANY_THROW(second->SendData());
    second->txtSend[0]->setText(QStringLiteral("X"));
    // Unloading must not write X through the recordset the first block opened. The check reads the
    // renamed file, where that sender now lives.
    second->Form_Unload();
    dao::Database db = dao::Database::Open(moved);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT send0 FROM Send")).toString(), QStringLiteral("A"));
}

TEST_F(SenderBlockTest, SizeBoxesTakeTwoToThirtyOrZero) {
    struct Case { SenderVariant variant; const char* typed; const char* after; bool message; };
    const SenderVariant env = SenderVariant::putSend(), card = SenderVariant::cardWindow();
    // Text without a leading number counts as 0, which is accepted without a message; "3a" gives 3
    // and "07" gives 7. A value outside 2 to 30 is replaced by 10 and reported. The card variant
    // keeps decimals, so 2.5 stays and 30.5 is too large.
    const Case cases[] = {{env, "", "0", false},   {env, "ab", "0", false}, {env, "1", "10", true},
                          {env, "31", "10", true}, {env, "-5", "10", true}, {env, "2", "2", false},
                          {env, "30", "30", false}, {env, "07", "7", false}, {env, "3a", "3", false},
                          {card, "2.5", "2.5", false}, {card, "30.5", "10", true}};
    store({"A"}, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The recorded messages pile up over the passes, so they are cleared before the next case.
        boxes.shown.clear();
        auto b = open(c.variant);
        b->txtSend[9]->setText(QString::fromUtf8(c.typed));
        b->txtSend_LostFocus(9);
        EXPECT_EQ(b->txtSend[9]->text(), QString::fromUtf8(c.after));
        EXPECT_EQ(boxes.texts(), c.message ? QStringList{QStringLiteral("2에서 30사이의 수치를 입력하셔야 합니다")} : QStringList{});
    }
}

TEST_F(SenderBlockTest, LinesStackByTheirSizesAndAZeroTakesNoRoom) {
    store({"A"}, 0);
    struct Case { SenderVariant variant; double step; };
    for (const Case c : {Case{SenderVariant::cardWindow(), 283.5}, Case{SenderVariant::putSend(), 198.45},
                         Case{SenderVariant::big(), 226.8}, Case{SenderVariant::news(), 283.5}}) {
        SCOPED_TRACE(c.variant.source);
        auto b = open(c.variant);
        b->txtSend[8]->setText(QStringLiteral("0"));
        b->txtSend[9]->setText(QStringLiteral("12"));
        b->SendPos();
        EXPECT_DOUBLE_EQ(b->lineTop(2) - b->lineTop(0), c.step);
        EXPECT_DOUBLE_EQ(b->lineHeight(2), 12 * c.step / 10);
        EXPECT_DOUBLE_EQ(b->lineTop(3) - b->lineTop(2), 12 * c.step / 10);
        EXPECT_EQ(b->lineFontSize(2), 12);
    }
}

TEST_F(SenderBlockTest, CardListKeepsTheOrderOfStoringAtTheSharedPosition) {
    store({"B", "C", "A"}, 1);
    auto envelope = open(SenderVariant::putSend());
    // Both variants read the same saved index 1. The envelope sorts to A B C and shows B; the card
    // keeps the stored order B C A and shows C.
    EXPECT_EQ(envelope->txtSend[0]->text(), QStringLiteral("B"));
    auto card = open(SenderVariant::cardWindow());
    EXPECT_EQ(card->txtSend[0]->text(), QStringLiteral("C"));
}

TEST_F(SenderBlockTest, TickShowsTheStoredSenderOnlyOnceLoaded) {
    store({"A"}, 0);
    auto b = open();
    b->txtSend[1]->setText(QStringLiteral("typed"));
    b->ChkSendMan_Click(0);
    EXPECT_EQ(b->txtSend[1]->text(), QStringLiteral("typed"));
    // This tag, spelled as it is, makes the click handler act. Even then an unticked box leaves
    // the typed text alone; a ticked one reloads the stored line.
    b->setTag(QStringLiteral("Loding"));
    b->ChkSendMan0->setChecked(false);
    b->ChkSendMan_Click(0);
    EXPECT_EQ(b->txtSend[1]->text(), QStringLiteral("typed"));
    b->ChkSendMan0->setChecked(true);
    b->ChkSendMan_Click(0);
    EXPECT_EQ(b->txtSend[1]->text(), QStringLiteral("A1"));
}

TEST_F(SenderBlockTest, LinesHoldFortyNineBytesAndSizeBoxesToggle) {
    store({"A"}, 0);
    auto b = open();
    b->txtSend[0]->clear();
    b->txtSend[0]->setFocus();
    // A Hangul syllable takes two bytes in CP949, so 24 of them make 48 bytes and a 25th would
    // make 50, one over the limit.
    for (int i = 0; i < 30; ++i) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("가"));
        QApplication::sendEvent(b->txtSend[0], &press);
    }
    EXPECT_EQ(b->txtSend[0]->text(), QString(24, QChar(u'가')));
    // The window is not shown in this test, so isVisible() would be false for any box; isHidden()
    // reports the box's own state.
    EXPECT_TRUE(b->txtSend[7]->isHidden());
    b->cmdAddName_Click(2);
    EXPECT_FALSE(b->txtSend[13]->isHidden());
    b->cmdAddName_Click(2);
    EXPECT_TRUE(b->txtSend[13]->isHidden());
}

TEST_F(SenderBlockTest, ArrowKeysAndEnterMoveTheFocus) {
    store({"A"}, 0);
    auto b = open();
    b->setGeometry(0, 0, 361, 141);
    layout::show(window, QSize(400, 200));
    EXPECT_THAT(layout::problems(&window), ::testing::IsEmpty());
    // QApplication::focusWidget() gives a widget only while its window is active, so the window is
    // shown and activated before the keys are sent.
    window.activateWindow();
    struct Case { int from; Qt::Key key; int to; };
    // Up on the first line stays there instead of wrapping round; Enter goes one line down, like
    // the down arrow.
    for (const Case c : {Case{0, Qt::Key_Up, 0}, Case{1, Qt::Key_Up, 0}, Case{1, Qt::Key_Down, 2},
                         Case{2, Qt::Key_Return, 3}}) {
        SCOPED_TRACE(c.from * 100 + c.key);
        b->txtSend[c.from]->setFocus();
        QCoreApplication::processEvents();
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(b->txtSend[c.from], &press);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), b->txtSend[c.to]);
    }
}

}  // namespace
