/*
 * Checks the version caption, which joins two numbers with a dot and no padding, and that the
 * about window closes on its button and on Escape.
 */
#include "shell/frmAboutHw.h"

#include "shared/AppTitle.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(frmAboutHw, VersionReadsMajorDotMinor) {
    EXPECT_EQ(aboutVersionText(4, 6), QStringLiteral("버전 4.6"));
    EXPECT_EQ(aboutVersionText(12, 0), QStringLiteral("버전 12.0"));
}

TEST(frmAboutHw, ShowsTheTitleAndClosesOnOkOrEscape) {
    frmAboutHw about;
    EXPECT_EQ(about.lblTitle->text(), gAppTitle);
    EXPECT_TRUE(about.lblVersion->text().startsWith(QStringLiteral("버전 ")));
    EXPECT_FALSE(about.lblDisclaimer->text().isEmpty());
    about.show();
    about.cmdOK->click();
    EXPECT_FALSE(about.isVisible());
    // The click has hidden the window, so it is shown again before Escape is tried.
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

}  // namespace
