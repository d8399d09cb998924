/*
 * Fills line boxes and memo boxes through a ui::TextFill, disturbs them, fills them again with the
 * same text and compares the result with a box that was given the text directly. The comparison
 * goes through one string of state per box, so text, cursor, selection, undo history and scroll
 * position are judged together and a mismatch shows which part differs. The number passed to a
 * fill is a slot, and the last test puts different boxes into one slot to see that a new box is
 * not taken for the old one.
 */
#include "platform/ui/TextFill.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What a line box shows or keeps beyond its text.
QString lineState(const QLineEdit& box) {
    // Chained arg() calls replace the lowest marker left, so a box text holding something like %2
    // would itself be filled in; the texts used here hold no percent sign.
    return QStringLiteral("%1|cursor %2 selected %3 modified %4 undo %5 redo %6")
        .arg(box.text())
        .arg(box.cursorPosition())
        .arg(box.selectedText())
        .arg(box.isModified())
        .arg(box.isUndoAvailable())
        .arg(box.isRedoAvailable());
}

QString memoState(QTextEdit& box) {
    // Anchor and position are both recorded, so a selection shows as two different numbers: the
    // first three characters selected from the start give "0-3".
    const QTextCursor c = box.textCursor();
    const QTextDocument* doc = box.document();
    return QStringLiteral("%1|cursor %2-%3 modified %4 undo %5 redo %6 scrolled %7 %8")
        .arg(box.toPlainText())
        .arg(c.anchor())
        .arg(c.position())
        .arg(doc->isModified())
        .arg(doc->isUndoAvailable())
        .arg(doc->isRedoAvailable())
        .arg(box.verticalScrollBar()->value())
        .arg(box.horizontalScrollBar()->value());
}

const QString kText = QStringLiteral("홍길동 서울시 종로구 세종대로 175");

}  // namespace

// Whatever happened to a box since it was filled, the next fill with the same
// text leaves it as a box freshly given that text.
TEST(TextFill, ALineBoxTouchedSinceItsFillIsFilledAfresh) {
    // Several touches leave one sign unchanged. setSelection(3, -3) selects backwards and leaves
    // the cursor at 0, the undone typing gives the old text back but leaves a redo step, and
    // setting the same text elsewhere moves the cursor to the end.
    const std::vector<std::pair<const char*, std::function<void(QLineEdit&)>>> touches = {
        {"nothing", [](QLineEdit&) {}},
        {"selected, the caret left at the start", [](QLineEdit& b) { b.setSelection(3, -3); }},
        {"selected", [](QLineEdit& b) { b.setSelection(2, 3); }},
        {"caret moved", [](QLineEdit& b) { b.setCursorPosition(4); }},
        {"typed over", [](QLineEdit& b) { b.selectAll(); b.insert(QStringLiteral("김")); }},
        {"typed then undone", [](QLineEdit& b) { b.end(false); b.insert(QStringLiteral("번지")); b.undo(); }},
        {"set elsewhere", [](QLineEdit& b) { b.setText(QStringLiteral("다른 값")); }},
        {"set elsewhere alike", [](QLineEdit& b) { b.setText(kText); }},
        {"cleared", [](QLineEdit& b) { b.clear(); }},
    };
    for (const auto& [name, touch] : touches) {
        ui::TextFill fill;
        QLineEdit box, fresh;
        fresh.setText(kText);
        // setText leaves the cursor at the end, while a filled box is expected to stand at its
        // start.
        fresh.setCursorPosition(0);
        fill.line(3, &box, kText);
        touch(box);
        fill.line(3, &box, kText);
        EXPECT_EQ(lineState(box).toStdString(), lineState(fresh).toStdString()) << name;
    }
}

TEST(TextFill, AMemoTouchedSinceItsFillIsFilledAfresh) {
    // One line of 400 characters and 40 short ones outgrow the unwrapped 200 by 80 box in both
    // directions, so that both scroll positions count.
    const QString memo = QStringLiteral("첫 줄\n") + QString(400, u'긴') + QStringLiteral("\n") +
                         QStringLiteral("줄\n").repeated(40);
    const std::vector<std::pair<const char*, std::function<void(QTextEdit&)>>> touches = {
        {"nothing", [](QTextEdit&) {}},
        {"selected", [](QTextEdit& b) { QTextCursor c = b.textCursor(); c.setPosition(3, QTextCursor::KeepAnchor); b.setTextCursor(c); }},
        {"cursor moved", [](QTextEdit& b) { b.moveCursor(QTextCursor::NextWord); }},
        {"scrolled down", [](QTextEdit& b) { b.verticalScrollBar()->setValue(b.verticalScrollBar()->maximum()); }},
        {"typed", [](QTextEdit& b) { b.insertPlainText(QStringLiteral("덧")); }},
        {"typed then undone", [](QTextEdit& b) { b.insertPlainText(QStringLiteral("덧")); b.undo(); }},
        {"marked modified", [](QTextEdit& b) { b.document()->setModified(true); }},
        {"set elsewhere", [](QTextEdit& b) { b.setPlainText(QStringLiteral("다른 메모")); }},
    };
    for (const auto& [name, touch] : touches) {
        ui::TextFill fill;
        QTextEdit box, fresh;
        for (QTextEdit* b : {&box, &fresh}) {
            b->setAcceptRichText(false);
            b->setLineWrapMode(QTextEdit::NoWrap);
            b->resize(200, 80);
        }
        fresh.setPlainText(memo);
        // Another text goes in first, so the fill that follows has to replace something.
        fill.memo(0, &box, QStringLiteral("앞 회원의 메모"));
        fill.memo(0, &box, memo);
        touch(box);
        fill.memo(0, &box, memo);
        EXPECT_EQ(memoState(box).toStdString(), memoState(fresh).toStdString()) << name;
    }
}

// A box in the place of one that is gone is filled, even at the old one's address.
TEST(TextFill, ABoxInTheSlotOfOneGoneIsFilled) {
    ui::TextFill fill;
    for (int round = 0; round < 3; ++round) {
        // The box dies at the end of each round and the next may get its address. Slot, address
        // and text would then all match the last fill, yet the new box is empty.
        auto box = std::make_unique<QLineEdit>();
        fill.line(0, box.get(), kText);
        EXPECT_EQ(box->text(), kText) << round;
    }
    QLineEdit first, second;
    // Here both boxes are alive, and the same slot and text pass from one to the other.
    fill.line(1, &first, kText);
    fill.line(1, &second, kText);
    EXPECT_EQ(second.text(), kText);
}
