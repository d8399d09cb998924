/*
 * Exercises the progress note through its static calls: DisplayWithDoEvents() creates or reuses
 * one frmMsg, loaded() hands out the current one and Unload() removes it. That note outlives a
 * single call, so a test that runs through leaves it unloaded for the next one. Most checks read
 * the widget's properties directly. The drawing check also starts this same executable again as a
 * child under a real window manager and takes the child's exit code as its result.
 */
#include "shared/frmMsg.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QLabel>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// topLevelWidgets() lists hidden windows as well as visible ones, so a replaced note that was
// merely hidden would still be counted here.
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
    // The same pointer proves that the second call changed the text of the existing window instead
    // of building a new one.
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
    // windowType() masks out hint bits such as the frameless one, so it can be compared with
    // Qt::Tool exactly.
    EXPECT_EQ(note->windowType(), Qt::Tool);
    EXPECT_EQ(note->parentWidget(), nullptr);
    // Sizes are in pixels at 15 twips each: 328 x 58 px is 4920 x 870 twips.
    EXPECT_EQ(note->size(), QSize(328, 58));
    EXPECT_EQ(note->lblMessage->geometry(), QRect(4, 18, 321, 29));
    EXPECT_EQ(note->lblMessage->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(note->lblMessage->font().bold());
    EXPECT_TRUE(note->lblMessage->font().italic());
    EXPECT_DOUBLE_EQ(note->lblMessage->font().pointSizeF(), 14.25);
    frmMsg::Unload();
}

// A job that blocks right after the note is shown must find the note drawn,
// text and all: a window manager maps it a moment later than show() returns.
// The offscreen platform maps at once, so the check runs again in a child on
// a display of its own with a window manager, where the programs are there.
void checkNoteDrawnWhenShown() {
    // Counts paint events without consuming them: returning false lets the label go on to handle
    // each event itself.
    struct Paints : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++n;
            return false;
        }
    };
    for (const char* text : {"Null 데이타 제거중...", "전체 필드 스페이스 제거중..."}) {
        // Starting with no note makes the first call below a real creation for both texts, not a
        // text change.
        frmMsg::Unload();
        Paints paints;
        frmMsg::DisplayWithDoEvents(QString::fromUtf8(text));
        frmMsg* note = frmMsg::loaded();
        ASSERT_NE(note, nullptr);
        // A widget has no window handle until its native window is created, so this guards the
        // isExposed() call below.
        ASSERT_NE(note->windowHandle(), nullptr);
        EXPECT_TRUE(note->windowHandle()->isExposed()) << text;
        // The filter goes in after the first call, so paints.n counts just the painting caused by
        // the second one. The first drawing is covered by isExposed() above.
        note->lblMessage->installEventFilter(&paints);
        // A second call for the same job draws its new text at once too.
        frmMsg::DisplayWithDoEvents(QString::fromUtf8(text) + u'.');
        EXPECT_GE(paints.n, 1) << text;
        frmMsg::Unload();
    }
}

TEST(frmMsg, TheNoteIsOnScreenAndDrawnWhenTheCallReturns) {
    checkNoteDrawnWhenShown();
    // The child runs this same test; stopping here keeps it from starting another display and
    // another child.
    if (qEnvironmentVariableIsSet("HOEWON_NOTE_CHILD")) return;

    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString wm = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    // The check in this process has already run by now, so a skip gives up the window-manager run
    // alone.
    if (xvfb.isEmpty() || wm.isEmpty()) GTEST_SKIP() << "no Xvfb or openbox for the window-manager run";
    QProcess display, manager, child;
    // With -displayfd 1 the server picks a free display number itself and writes it with a line
    // break to its standard output, so it can't clash with a display already in use.
    display.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    // Waits at most 100 times 100 ms, about 10 seconds. The line break marks the number as
    // complete, since a read may return just part of it; a server that has exited ends the wait
    // early.
    for (int i = 0; i < 100 && !number.contains('\n') && display.state() != QProcess::NotRunning; ++i) {
        display.waitForReadyRead(100);
        number += display.readAllStandardOutput();
    }
    if (number.trimmed().isEmpty()) GTEST_SKIP() << "Xvfb did not start";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Output of "99\n" becomes the display name ":99".
    env.insert(QStringLiteral("DISPLAY"), u':' + QString::fromLatin1(number.trimmed()));
    manager.setProcessEnvironment(env);
    manager.start(wm, {});
    QThread::msleep(500);  // openbox takes the screen before the note is shown
    // Set after the manager has started, so these two variables reach the child alone. The
    // platform must be named because the child would otherwise inherit this run's setting, such as
    // offscreen.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOEWON_NOTE_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Merging the channels puts the child's whole report into one text, which the assertions below
    // print on failure.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=frmMsg.TheNoteIsOnScreenAndDrawnWhenTheCallReturns")});
    const bool ended = child.waitForFinished(30000);
    const QByteArray out = child.readAll();
    // Cleanup comes before the assertions because a failing ASSERT_TRUE returns at once. The
    // display goes last, as the other two are its clients.
    for (QProcess* p : {&child, &manager, &display}) {
        p->kill();
        p->waitForFinished(3000);
    }
    // The exit code means something only if the child ended by itself within the 30 seconds, so
    // that is settled first.
    ASSERT_TRUE(ended) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
}

TEST(frmMsg, UnloadClosesItAndTheNextCallLoadsItAfresh) {
    frmMsg::DisplayWithDoEvents("a");
    frmMsg::Unload();
    EXPECT_EQ(frmMsg::loaded(), nullptr);
    EXPECT_EQ(notesOnScreen(), 0);
    frmMsg::Unload();  // nothing loaded: nothing happens

    // A new text after Unload() shows that nothing from the earlier note blocks loading another.
    frmMsg::DisplayWithDoEvents("b");
    ASSERT_NE(frmMsg::loaded(), nullptr);
    EXPECT_TRUE(frmMsg::loaded()->isVisible());
    EXPECT_EQ(frmMsg::loaded()->lblMessage->text(), "b");
    frmMsg::Unload();
}

}  // namespace
