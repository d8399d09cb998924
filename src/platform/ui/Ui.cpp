/*
 * Shows message boxes, input boxes and modal dialogs through Qt, or hands them to a hook when one
 * is set. message and askText look for the box hook first and describe the box to it in a Box;
 * without one they build the Qt dialog, put Korean texts on its buttons, widen it to its title and
 * block until it closes. showModal makes the same choice for a finished dialog, with a hook of its
 * own. Both hooks are shared by the whole program, so whoever sets one must put the old one back.
 */
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDialog>
#include <QInputDialog>
#include <QAbstractButton>
#include <QMessageBox>
#include <QFontMetrics>
#include <QBoxLayout>
#include <QGridLayout>
#include <QSpacerItem>

#include <utility>

namespace ui {
namespace {

// The hook is a static made at the first call, so a setter that runs during program start-up still
// finds it constructed. It starts empty, and an empty hook means the real screen.
BoxHook& boxHook() {
    static BoxHook hook;
    return hook;
}

ModalHook& modalHook() {
    static ModalHook hook;
    return hook;
}

QMessageBox::StandardButtons standardButtons(Buttons b) {
    switch (b) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(Icon i) {
    switch (i) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Ok has no case of its own, so a button not listed reads as Ok; one added to standardButtons
// needs a case here too.
Answer toAnswer(int button) {
    switch (button) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Retry: return Answer::Retry;
    default: return Answer::Ok;
    }
}

// The title as the window manager shows it: Qt adds " — <program title>"
// to a title that does not already end with it.
QString shownTitle(const QWidget& w) {
    QString title = w.windowTitle();
    const QString program = QGuiApplication::applicationDisplayName();
    // Qt gives the application name when no display name was set, so equal names mean there is no
    // program title to add. With the program title "Clinic", "Login" becomes "Login — Clinic" and
    // an empty title becomes "Clinic".
    if (program.isEmpty() || program == QCoreApplication::applicationName() || title.endsWith(program)) return title;
    if (!title.isEmpty()) title += QStringLiteral(" \u2014 ");
    return title + program;
}

// The width a box needs for its whole title beside the window manager's
// icon and buttons; a box made as wide, so that a short question under a
// longer title is not shown as "데이타 변…".
int titleWidth(const QWidget& box) {
    // The title bar's icon and its three buttons, with their margins.
    constexpr int kTitleBarControls = 130;
    QFont title = box.font();
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(shownTitle(box)) + kTitleBarControls;
}

void keepTitleWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    // A row of no height across all columns makes the grid ask for this width. A plain resize
    // would not last, because a message box takes its size from its layout. The grid owns the
    // spacer.
    grid->addItem(new QSpacerItem(titleWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

}  // namespace

void koreanButtons(QMessageBox& box) {
    const std::pair<QMessageBox::StandardButton, const char*> texts[] = {
        {QMessageBox::Ok, "확인"}, {QMessageBox::Cancel, "취소"}, {QMessageBox::Yes, "예"},
        {QMessageBox::No, "아니요"}, {QMessageBox::Retry, "다시 시도"}};
    // button() gives null for a button the box does not have, so one table serves every
    // combination.
    for (const auto& [which, text] : texts)
        if (QAbstractButton* b = box.button(which)) b->setText(QString::fromUtf8(text));
}

BoxHook setBoxHook(BoxHook hook) { return std::exchange(boxHook(), std::move(hook)); }
ModalHook setModalHook(ModalHook hook) { return std::exchange(modalHook(), std::move(hook)); }

Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    if (boxHook()) {
        Box box;
        box.kind = Box::Kind::Message;
        box.title = title;
        box.text = text;
        box.buttons = buttons;
        box.icon = icon;
        return boxHook()(box).answer;
    }
    QMessageBox mb(standardIcon(icon), title, text, standardButtons(buttons),
                   QApplication::activeWindow());
    koreanButtons(mb);
    keepTitleWhole(mb);
    return toAnswer(mb.exec());
}

namespace {

QString askText(const QString& prompt, const QString& title, const QString& defaultText, bool masked) {
    if (boxHook()) {
        Box box;
        box.kind = Box::Kind::Input;
        box.title = title;
        box.text = prompt;
        box.defaultText = defaultText;
        box.masked = masked;
        box.buttons = Buttons::OkCancel;
        const Reply r = boxHook()(box);
        // A cancelled box and an empty entry both read as empty text, so a caller cannot tell them
        // apart by isEmpty().
        return r.answer == Answer::Ok ? r.text : QString();
    }
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("확인"));
    dialog.setCancelButtonText(QStringLiteral("취소"));
    // A strut in a vertical box layout sets its least width. The title must be set before this,
    // since titleWidth reads it from the dialog.
    if (auto* lines = qobject_cast<QBoxLayout*>(dialog.layout())) lines->addStrut(titleWidth(dialog));
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

}  // namespace

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return askText(prompt, title, defaultText, false);
}

QString maskedInputBox(const QString& prompt, const QString& title) { return askText(prompt, title, {}, true); }

int showModal(QDialog& dialog) {
    if (modalHook()) return modalHook()(dialog);
    return dialog.exec();
}

bool isBox(const QWidget* window) {
    // qobject_cast passes null through, so a null window is simply no box.
    return qobject_cast<const QMessageBox*>(window) || qobject_cast<const QInputDialog*>(window);
}

}  // namespace ui
