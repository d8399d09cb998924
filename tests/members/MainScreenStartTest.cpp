/*
 * Signs in through the real window against DevService and checks that the window is gone and that
 * a visible main frame holds a frmTop. The service base, settings path, screen size and main
 * screen starter are set before the window opens, since the sign-in runs against them. The starter
 * and the screen size are put back at the end because they outlive the test.
 */
#include "members/MainScreenStart.h"

#include "DevService.h"
#include "TestSupport.h"
#include "members/frmTop.h"
#include "platform/sys/Screen.h"
#include "shared/Account.h"
#include "shell/MainForm.h"
#include "shell/SignIn.h"
#include "shell/xFrmLoginAPI.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

// Signs in with the demo account that the run command offers.
TEST(MainScreenStart, SigningInThroughTheWindowOpensTheFrameWithTheMainScreen) {
    TempHome home;
    ScriptedUi boxes;
    DevService service(fixture(QStringLiteral("../../tools/devservice/demo-accounts.json")));
    service.useAsServiceBase();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path() + QStringLiteral("/config"));
    sys::setScreenSize(QSizeF(1280, 1024));
    setMainScreenStarter(showMainScreen);

    QPointer<xFrmLoginAPI> login = xFrmLoginAPI::open();
    ASSERT_TRUE(login);
    EXPECT_EQ(MainForm::instance(), nullptr);
    login->txtId->setText(QStringLiteral("demo"));
    login->txtPassWd->setText(QStringLiteral("demo1234"));
    login->xcmdOk->click();
    QApplication::processEvents();
    // processEvents() does not carry out deferred deletes, so they are sent by hand; only then
    // does the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(login.isNull());
    MainForm* frame = MainForm::instance();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_NE(dynamic_cast<frmTop*>(frame->mainScreen()), nullptr);
    EXPECT_EQ(gUserId, "demo");
    EXPECT_EQ(gServiceId, "DEMO0001");

    delete frame;
    setMainScreenStarter({});
    sys::setScreenSize(std::nullopt);
}

}  // namespace
