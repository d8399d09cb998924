#include "members/frmTop.h"

#include <gtest/gtest.h>

namespace {

TEST(frmTop, FirstResizeAsksTheFrameForItsPlacement) {
    struct Case {
        bool ready;
        const char* tag;
        const char* after;
    };
    const Case cases[] = {
        {false, "", "Control"},
        {true, "", ""},
        {false, "Control3", "Control3"},
        {false, "Control2", "Control2"},
    };
    for (const Case& c : cases) {
        frmTop top;
        top.ready = c.ready;
        top.setTag(QString::fromUtf8(c.tag));
        top.resize(500, 400);
        top.show();
        EXPECT_EQ(top.Tag(), QString::fromUtf8(c.after)) << c.ready << c.tag;
    }
}

}  // namespace
