#include "shared/frmMsg.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

int notesOnScreen() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmMsg*>(w)) ++n;
    return n;
}

TEST(frmMsg, ASecondCallReplacesTheTextOfTheOneNote) {
    frmMsg::DisplayWithDoEvents(QString::fromUtf8("자료 생성중..."));
    frmMsg* note = frmMsg::loaded();
    ASSERT_NE(note, nullptr);
    frmMsg::DisplayWithDoEvents(QString::fromUtf8("자료 정리중..."));
    EXPECT_EQ(frmMsg::loaded(), note);
    EXPECT_EQ(notesOnScreen(), 1);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->lblMessage->text(), QString::fromUtf8("자료 정리중..."));
    frmMsg::Unload();
}

TEST(frmMsg, IsABorderlessToolWindowSizedFromTwips) {
    frmMsg::DisplayWithDoEvents("x");
    const frmMsg* note = frmMsg::loaded();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(note->windowType(), Qt::Tool);
    EXPECT_EQ(note->parentWidget(), nullptr);
    EXPECT_EQ(note->size(), QSize(328, 58));
    EXPECT_EQ(note->lblMessage->geometry(), QRect(4, 18, 321, 29));
    EXPECT_EQ(note->lblMessage->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(note->lblMessage->font().bold());
    EXPECT_TRUE(note->lblMessage->font().italic());
    EXPECT_DOUBLE_EQ(note->lblMessage->font().pointSizeF(), 14.25);
    frmMsg::Unload();
}

TEST(frmMsg, UnloadClosesItAndTheNextCallLoadsItAfresh) {
    frmMsg::DisplayWithDoEvents("a");
    frmMsg::Unload();
    EXPECT_EQ(frmMsg::loaded(), nullptr);
    EXPECT_EQ(notesOnScreen(), 0);
    frmMsg::Unload();  // nothing loaded: nothing happens

    frmMsg::DisplayWithDoEvents("b");
    ASSERT_NE(frmMsg::loaded(), nullptr);
    EXPECT_TRUE(frmMsg::loaded()->isVisible());
    EXPECT_EQ(frmMsg::loaded()->lblMessage->text(), "b");
    frmMsg::Unload();
}

}  // namespace
