#include "platform/ui/ScreenLook.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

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
