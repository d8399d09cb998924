#include "platform/ui/TextFill.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace ui {

TextFill::Filled& TextFill::watched(int slot, QObject* box) {
    if (size_t(slot) >= filled_.size()) filled_.resize(size_t(slot) + 1);
    Filled& f = filled_[size_t(slot)];
    if (f.box != box) {
        f = Filled{box, nullptr, {}, true};
        QObject::connect(box, &QObject::destroyed, &context_, [this, slot] { filled_[size_t(slot)] = Filled{}; });
        const auto touched = [this, slot] { touch(slot); };
        if (auto* edit = qobject_cast<QLineEdit*>(box)) {
            // Every change of text, caret, selection or undo stack tells one of these.
            QObject::connect(edit, &QLineEdit::textChanged, &context_, touched);
            QObject::connect(edit, &QLineEdit::cursorPositionChanged, &context_, touched);
            QObject::connect(edit, &QLineEdit::selectionChanged, &context_, touched);
        } else if (auto* memo = qobject_cast<QTextEdit*>(box)) {
            QObject::connect(memo, &QTextEdit::textChanged, &context_, touched);
            QObject::connect(memo, &QTextEdit::cursorPositionChanged, &context_, touched);
            QObject::connect(memo, &QTextEdit::selectionChanged, &context_, touched);
            QObject::connect(memo, &QTextEdit::currentCharFormatChanged, &context_, touched);
            QObject::connect(memo->verticalScrollBar(), &QScrollBar::valueChanged, &context_, touched);
            QObject::connect(memo->horizontalScrollBar(), &QScrollBar::valueChanged, &context_, touched);
        }
    }
    return f;
}

void TextFill::line(int slot, QLineEdit* box, const QString& text) {
    Filled& f = watched(slot, box);
    if (!f.touched && f.text == text) return;
    // A box filled elsewhere that shows the text, untouched, is left too:
    // setting it again would only lay it out anew.
    const bool shows = box->text() == text && !box->isModified() && !box->hasSelectedText() &&
                       box->cursorPosition() == 0 && !box->isUndoAvailable() && !box->isRedoAvailable();
    if (!shows) {
        box->setText(text);
        box->setCursorPosition(0);
    }
    Filled& now = filled_[size_t(slot)];
    now.text = text;
    now.touched = false;
}

void TextFill::memo(int slot, QTextEdit* box, const QString& text) {
    QTextDocument* doc = box->document();
    Filled& f = watched(slot, box);
    if (f.document != doc) {
        // A document of its own: its modified mark and undo stack are watched as well.
        f.document = doc;
        f.touched = true;
        const auto touched = [this, slot] { touch(slot); };
        QObject::connect(doc, &QTextDocument::modificationChanged, &context_, touched);
        QObject::connect(doc, &QTextDocument::undoAvailable, &context_, touched);
        QObject::connect(doc, &QTextDocument::redoAvailable, &context_, touched);
    }
    if (!f.touched && f.text == text) return;
    const QTextCursor cursor = box->textCursor();
    const bool untouched = !f.touched || (!doc->isModified() && !doc->isUndoAvailable() && !doc->isRedoAvailable() &&
                                          !cursor.hasSelection() && cursor.position() == 0 &&
                                          box->verticalScrollBar()->value() == 0 &&
                                          box->horizontalScrollBar()->value() == 0);
    // Filled here, the box shows what it was given; filled elsewhere, it is asked.
    const bool shows = untouched && (f.touched ? box->toPlainText() == text : f.text == text);
    const int old = doc->characterCount() - 1;
    if (!shows && (!untouched || old == 0)) {
        box->setPlainText(text);
    } else if (!shows) {
        // Clearing the document and laying it out for a select-all costs more than
        // the text itself. A box as setPlainText leaves it takes the new text
        // behind the old in the box's own format, then loses the old: the box's
        // cursor stays at the start, nothing goes on the undo stack.
        const QTextCharFormat format = cursor.charFormat();
        const bool undo = doc->isUndoRedoEnabled();
        doc->setUndoRedoEnabled(false);
        QTextCursor edit(doc);
        edit.beginEditBlock();
        edit.setPosition(old);
        if (!text.isEmpty()) edit.insertText(text, format);
        // Taken from its end back to the start, the old text goes without moving
        // the box's cursor at the start, which would tell the input method and
        // accessibility of a move.
        edit.setPosition(old);
        edit.setPosition(0, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
        edit.endEditBlock();
        doc->setUndoRedoEnabled(undo);
        doc->setModified(false);
    }
    Filled& now = filled_[size_t(slot)];
    now.text = text;
    now.touched = false;
}

}  // namespace ui
