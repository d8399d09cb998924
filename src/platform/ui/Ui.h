#pragma once
// Every message box, input box and modal window goes through here, so that a
// test can read what the program showed and give the user's answer.
#include <QString>
#include <functional>

class QDialog;
class QMessageBox;
class QWidget;

namespace ui {

enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct Box {
    enum class Kind { Message, Input };
    Kind kind = Kind::Message;
    QString title;
    QString text;
    QString defaultText;  // input box only
    bool masked = false;  // input box only: the typed characters shown as "*"
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

struct Reply {
    Answer answer = Answer::Ok;
    QString text;  // what was typed into an input box
};

// A box shown while a hook is set goes to the hook instead of the screen.
// Setting one gives back the hook it replaces, for its setter to put back.
using BoxHook = std::function<Reply(const Box&)>;
BoxHook setBoxHook(BoxHook hook);

// A modal window shown while this hook is set is handed to it instead of
// being run; the hook drives it and returns its result code.
using ModalHook = std::function<int(QDialog&)>;
ModalHook setModalHook(ModalHook hook);

Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title);
inline void info(const QString& text, const QString& title) {
    message(text, Buttons::Ok, Icon::Information, title);
}
inline void warn(const QString& text, const QString& title) {
    message(text, Buttons::Ok, Icon::Exclamation, title);
}
inline bool askYesNo(const QString& text, const QString& title) {
    return message(text, Buttons::YesNo, Icon::Question, title) == Answer::Yes;
}

// The typed text, or "" when the user cancels (as an input box answers).
QString inputBox(const QString& prompt, const QString& title, const QString& defaultText = {});
// The same with the typed characters hidden (a password).
QString maskedInputBox(const QString& prompt, const QString& title);

int showModal(QDialog& dialog);

// Whether a window is a message or input box of the kind this service shows.
bool isBox(const QWidget* window);

// The buttons of a message box in Korean: "확인", "취소", "예", "아니요".
void koreanButtons(QMessageBox& box);

}  // namespace ui
