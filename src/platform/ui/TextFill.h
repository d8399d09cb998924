#pragma once
// Filling the same text boxes again and again from one record after another
// (a walk over a list): a box that shows the text and was not touched since
// it was filled is left as it is. What each box was given is kept here, side
// by side, so that telling costs no look into the box.
#include <QObject>
#include <QString>
#include <vector>

class QLineEdit;
class QTextDocument;
class QTextEdit;

namespace ui {

class TextFill {
public:
    TextFill() = default;
    TextFill(const TextFill&) = delete;
    TextFill& operator=(const TextFill&) = delete;

    // The box the caller knows by `slot` (a small number of its own, one a
    // box) shows `text`, its caret at the start and nothing on its undo stack.
    void line(int slot, QLineEdit* box, const QString& text);
    // A plain text memo shows `text`, its cursor and its view at the start.
    void memo(int slot, QTextEdit* box, const QString& text);

private:
    struct Filled {
        QObject* box = nullptr;
        QTextDocument* document = nullptr;
        QString text;
        bool touched = true;  // changed since it was filled, or never filled here
    };
    Filled& watched(int slot, QObject* box);
    void touch(int slot) { filled_[size_t(slot)].touched = true; }

    std::vector<Filled> filled_;
    QObject context_;  // the watches end with the fill
};

}  // namespace ui
