/*
 * Checks the look and keyboard habits that the program lays over Qt: fonts, Korean texts and
 * dates, the place of the calendar popup, and what Enter and Space do on a focused control. The
 * tests set up none of this themselves but rely on the running application having it, except for
 * message boxes, whose buttons are renamed by ui::koreanButtons. The keyboard tests share focusIn,
 * which must give a control real focus before pressOnFocus sends the key.
 */
#include "platform/ui/ScreenLook.h"
#include "platform/ui/Ui.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QDateEdit>
#include <QScreen>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QThread>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace {

// The test main sets the look up as the program does.
TEST(ScreenLook, WindowsFacesAreDrawnInTheKoreanScreenFace) {
    // QFontInfo tells which face is really used, whereas QFont would only repeat the name that was
    // asked for.
    for (const char* face : {"굴림", "돋움", "MS Sans Serif"})
        EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(face), 9)).family(), QStringLiteral("NanumGothic")) << face;
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("NanumGothic"));
    EXPECT_EQ(QApplication::font().pointSize(), 9);
}

TEST(ScreenLook, QtsOwnDialogsSpeakKorean) {
    QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    // No text is set here, so the words have to come from the application's own set-up.
    EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), QStringLiteral("열기"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("취소"));
}

TEST(ScreenLook, CalendarsAndDatesSpeakKorean) {
    // The date pickers' drop-down calendars named December and Mon in English.
    QDateEdit picker;
    picker.setCalendarPopup(true);
    // The popup calendar takes its month and day names from its own locale, so that one is asked
    // and not the picker's.
    const QLocale shown = picker.calendarWidget()->locale();
    EXPECT_EQ(shown.standaloneMonthName(12), QStringLiteral("12월"));
    // Qt counts weekdays from 1 for Monday to 7 for Sunday.
    EXPECT_EQ(shown.standaloneDayName(1, QLocale::ShortFormat), QStringLiteral("월"));
    EXPECT_EQ(shown.firstDayOfWeek(), Qt::Sunday);
    // The file dialog's date column.
    EXPECT_FALSE(QLocale().toString(QDate(2026, 12, 27), QLocale::LongFormat).contains(QStringLiteral("Dec")));
}

TEST(ScreenLook, FileDialogsDateTheirFilesInKorean) {
    // The file dialogs' date column read "28 Dec 2026 01:45": Qt takes it from the system locale.
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("명단.xlsx")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFileSystemModel files;
    const QModelIndex root = files.setRootPath(dir.path());
    // The model reads the folder in a thread of its own.
    for (int i = 0; i < 200 && files.rowCount(root) == 0; ++i) {
        QThread::msleep(10);
        QApplication::processEvents();
    }
    ASSERT_EQ(files.rowCount(root), 1);
    const QFileInfo info(f.fileName());
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    // Column 3 is the date modified, after name, size and type. The expected text is made with a
    // Korean locale named outright, so it does not lean on the settings under test.
    EXPECT_EQ(files.index(0, 3, root).data().toString(), korean.toString(info.lastModified(), QLocale::ShortFormat));
    EXPECT_EQ(QLocale::system().language(), QLocale::Korean);
    // The C library keeps the user's own locale (UTF-8 text for the database drivers).
    const std::string now = std::setlocale(LC_ALL, nullptr);
    // An empty name switches to the locale of the environment and returns its name, so equal names
    // mean that it was in force already.
    EXPECT_EQ(now, std::string(std::setlocale(LC_ALL, "")));
}

TEST(ScreenLook, ADatePickersCalendarAtTheScreensEdgeStaysOnTheScreen) {
    QDateEdit picker;
    picker.setCalendarPopup(true);
    const QRect screen = picker.screen()->availableGeometry();
    picker.resize(160, 22);
    // The 160 pixel wide box ends at the right edge of the screen. A wider calendar hung from the
    // box's left edge would run off it.
    picker.move(screen.right() - picker.width(), screen.top() + 40);
    picker.show();
    QApplication::processEvents();
    // Qt draws a date edit with a calendar popup as a combo box, so the style is asked for the
    // arrow of a combo box with the picker's size and state.
    QStyleOptionComboBox opt;
    opt.initFrom(&picker);
    opt.editable = true;
    opt.subControls = QStyle::SC_All;
    const QPoint arrow =
        picker.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, &picker).center();
    // The press carries the same point twice, in the picker's coordinates and in the screen's.
    QMouseEvent press(QEvent::MouseButtonPress, arrow, picker.mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&picker, &press);
    QApplication::processEvents();
    // The calendar sits inside a popup window, and it is that outer window, with its frame, that
    // must fit on the screen.
    QWidget* popup = picker.calendarWidget()->window();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_TRUE(screen.contains(popup->frameGeometry())) << popup->frameGeometry().x() << " " << popup->frameGeometry().width();
    // Closed by hand so that the popup does not outlive the check.
    popup->hide();
}

TEST(ScreenLook, MessageBoxButtonsAreKorean) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    // Works on the box as it stands, without showing it; the four texts below are read straight
    // from its buttons.
    ui::koreanButtons(box);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("확인"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("취소"));
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("예"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("아니요"));
}

}  // namespace

namespace {

// Shows the window and gives the control keyboard focus. The window has to be active first, or
// QApplication::focusWidget() would not name the control, so events run once for the activation
// and once more for the focus change.
void focusIn(QWidget& window, QWidget* control) {
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

}  // namespace

// Enter and Space on a focused command button click it in every kind of
// window: a plain one (whose buttons ignored Enter), a dialog whose buttons
// are not default ones, and a dialog's own default-taking buttons, once.
TEST(ScreenLook, EnterAndSpaceOnAFocusedCommandButtonClickItOnce) {
    // One kind of window and button, with the key to press; the window text only labels failures.
    struct Case {
        const char* window;
        bool dialog;
        bool autoDefault;
        bool toolButton;
        int key;
    };
    const Case cases[] = {
        {"plain, Enter", false, false, false, Qt::Key_Return},
        {"plain, keypad Enter", false, false, false, Qt::Key_Enter},
        {"plain, picture button", false, false, true, Qt::Key_Return},
        {"plain, Space", false, false, false, Qt::Key_Space},
        {"dialog, buttons not default", true, false, false, Qt::Key_Return},
        {"dialog, default-taking buttons", true, true, false, Qt::Key_Return},
        {"dialog, Space", true, false, false, Qt::Key_Space},
    };
    for (const Case& c : cases) {
        // Owns the window and, through Qt's parent links, all the widgets made below; QWidget's
        // virtual destructor makes this right for a QDialog too.
        std::unique_ptr<QWidget> window(c.dialog ? new QDialog : new QWidget);
        auto* layout = new QVBoxLayout(window.get());
        auto* box = new QLineEdit(window.get());
        auto* panel = new QWidget(window.get());  // the button sits in a frame, as most do
        new QVBoxLayout(panel);
        QAbstractButton* button;
        if (c.toolButton) {
            button = new QToolButton(panel);
        } else {
            auto* push = new QPushButton(QStringLiteral("저장"), panel);
            // Set in both directions, because a push button inside a dialog takes Enter by default
            // unless told otherwise. A QToolButton has no such property.
            push->setAutoDefault(c.autoDefault);
            button = push;
        }
        panel->layout()->addWidget(button);
        layout->addWidget(box);
        layout->addWidget(panel);
        int clicks = 0;
        QObject::connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
        focusIn(*window, button);
        // Without the focus the key would go to another widget and the click count would say
        // nothing.
        ASSERT_EQ(QApplication::focusWidget(), button) << c.window;
        // A real Space key press carries a blank as its text, so it is passed along; Enter is sent
        // without text.
        ASSERT_TRUE(pressOnFocus(c.key, c.key == Qt::Key_Space ? QStringLiteral(" ") : QString()));
        // Exactly one: a default-taking button that reacts to Enter itself and is also clicked by
        // the program's handling would count 2.
        EXPECT_EQ(clicks, 1) << c.window;
        // Enter must not reach the dialog in a way that closes it.
        if (auto* d = qobject_cast<QDialog*>(window.get())) EXPECT_TRUE(d->isVisible()) << c.window;
    }
}

// Enter stays the window's own where it is not on a command button: in an
// entry box, on a check box, and on a button whose window takes Enter itself.
TEST(ScreenLook, EnterElsewhereKeepsItsOwnMeaning) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    auto* tick = new QCheckBox(QStringLiteral("제외"), &window);
    auto* own = new QPushButton(QStringLiteral("찾기"), &window);
    auto* other = new QPushButton(QStringLiteral("닫기"), &window);
    for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(tick), static_cast<QWidget*>(own),
                       static_cast<QWidget*>(other)})
        layout->addWidget(w);
    // The counters run on through the whole test, so later expectations include the earlier
    // clicks.
    int returns = 0, ownClicks = 0, otherClicks = 0, windowEnters = 0;
    QObject::connect(box, &QLineEdit::returnPressed, [&] { ++returns; });
    QObject::connect(own, &QPushButton::clicked, [&] { ++ownClicks; });
    QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
    // The window's own handler: Enter on "찾기" presses "닫기".
    struct OwnEnter : QObject {
        QPushButton* to;
        int* seen;
        OwnEnter(QPushButton* t, int* s) : to(t), seen(s) {}
        bool eventFilter(QObject*, QEvent* e) override {
            // The type is tested first, which makes the cast to QKeyEvent valid. Only the main
            // Enter key is taken; everything else passes through.
            if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Return) return false;
            ++*seen;
            to->click();
            // Returning true ends the event here, so the button under the focus never sees the key
            // and ownClicks stays 0.
            return true;
        }
    } ownEnter(other, &windowEnters);
    // ownEnter is declared after the window and so goes first; Qt drops a filter by itself when
    // the filter object is destroyed.
    own->installEventFilter(&ownEnter);

    focusIn(window, box);
    ASSERT_TRUE(pressOnFocus(Qt::Key_Return));
    EXPECT_EQ(returns, 1);
    focusIn(window, tick);
    ASSERT_TRUE(pressOnFocus(Qt::Key_Return));
    // Enter does not tick a check box.
    EXPECT_FALSE(tick->isChecked());
    focusIn(window, own);
    ASSERT_TRUE(pressOnFocus(Qt::Key_Return));
    // One Enter runs the window's handler once, which clicks the other button once, and the
    // focused button not at all.
    EXPECT_EQ(windowEnters, 1);
    EXPECT_EQ(ownClicks, 0);
    EXPECT_EQ(otherClicks, 1);

    // Enter in a box that walks on to a button leaves the focus there, unpressed.
    auto* walking = new QLineEdit(&window);
    layout->addWidget(walking);
    struct WalkOn : QObject {
        QWidget* to;
        explicit WalkOn(QWidget* t) : to(t) {}
        bool eventFilter(QObject*, QEvent* e) override {
            // Moves the focus while the key press is still being handled, which is the moment when
            // the same Enter could be taken for a press of the button.
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) to->setFocus();
            // Lets the entry box handle the key as well, unlike OwnEnter, which swallows it.
            return false;
        }
    } walkOn(other);
    walking->installEventFilter(&walkOn);
    focusIn(window, walking);
    ASSERT_TRUE(pressOnFocus(Qt::Key_Return));
    EXPECT_EQ(QApplication::focusWidget(), other);
    // Still the one click from OwnEnter above; the Enter that moved the focus added none.
    EXPECT_EQ(otherClicks, 1);
    // A second Enter, now with the focus on the button from the start, does press it and brings
    // the count to 2.
    ASSERT_TRUE(pressOnFocus(Qt::Key_Return));
    EXPECT_EQ(otherClicks, 2);
}
