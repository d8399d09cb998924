#include "cms/xfrmCMS.h"

#include "cms/CmsMonth.h"

#include <gtest/gtest.h>

TEST(xfrmCMS, IsLoadedOnceAndOnlyComesToTheFrontWhenShownAgain) {
    xfrmCMS* w = xfrmCMS::Show();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("금융결제원 CMS 자동이체 내역"));
    EXPECT_EQ(xfrmCMS::Show(), w);
    EXPECT_EQ(xfrmCMS::loaded(), w);
    delete w;
    EXPECT_EQ(xfrmCMS::loaded(), nullptr);
}
