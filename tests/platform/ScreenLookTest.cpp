#include "platform/ui/ScreenLook.h"
#include "platform/ui/Ui.h"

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
#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace {

// The test main sets the look up as the program does.
TEST(ScreenLook, WindowsFacesAreDrawnInTheKoreanScreenFace) {
    for (const char* face : {"굴림", "돋움", "MS Sans Serif"})
        EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(face), 9)).family(), QStringLiteral("NanumGothic")) << face;
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("NanumGothic"));
    EXPECT_EQ(QApplication::font().pointSize(), 9);
}

TEST(ScreenLook, QtsOwnDialogsSpeakKorean) {
    QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), QStringLiteral("열기"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("취소"));
}

TEST(ScreenLook, CalendarsAndDatesSpeakKorean) {
    // The date pickers' drop-down calendars named December and Mon in English.
    QDateEdit picker;
    picker.setCalendarPopup(true);
    const QLocale shown = picker.calendarWidget()->locale();
    EXPECT_EQ(shown.standaloneMonthName(12), QStringLiteral("12월"));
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
    EXPECT_EQ(files.index(0, 3, root).data().toString(), korean.toString(info.lastModified(), QLocale::ShortFormat));
    EXPECT_EQ(QLocale::system().language(), QLocale::Korean);
    // The C library keeps the user's own locale (UTF-8 text for the database drivers).
    const std::string now = std::setlocale(LC_ALL, nullptr);
    EXPECT_EQ(now, std::string(std::setlocale(LC_ALL, "")));
}

TEST(ScreenLook, ADatePickersCalendarAtTheScreensEdgeStaysOnTheScreen) {
    QDateEdit picker;
    picker.setCalendarPopup(true);
    const QRect screen = picker.screen()->availableGeometry();
    picker.resize(160, 22);
    picker.move(screen.right() - picker.width(), screen.top() + 40);
    picker.show();
    QApplication::processEvents();
    QStyleOptionComboBox opt;
    opt.initFrom(&picker);
    opt.editable = true;
    opt.subControls = QStyle::SC_All;
    const QPoint arrow =
        picker.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, &picker).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, picker.mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&picker, &press);
    QApplication::processEvents();
    QWidget* popup = picker.calendarWidget()->window();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_TRUE(screen.contains(popup->frameGeometry())) << popup->frameGeometry().x() << " " << popup->frameGeometry().width();
    popup->hide();
}

TEST(ScreenLook, MessageBoxButtonsAreKorean) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    ui::koreanButtons(box);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("확인"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("취소"));
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("예"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("아니요"));
}

}  // namespace
