/*
 * Checks that ui::picture finds each named button icon and that it really paints something at the
 * usual sizes, while an unknown name gives a null icon.
 */
#include "platform/ui/Pictures.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Whether the picture draws something at the size: not blank, not one colour.
bool drawn(const QIcon& icon, int size) {
    const QImage image = icon.pixmap(size, size).toImage();
    if (image.isNull()) return false;
    // The corner pixel is the yardstick: one pixel that differs anywhere is enough, so a fully
    // transparent or evenly filled image counts as not drawn.
    QRgb first = image.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first) varied = true;
    return varied;
}

TEST(Pictures, TheButtonsPicturesComeWithTheProgram) {
    for (const char* name : {"document-print", "internet-group-chat", "internet-mail", "internet-web-browser",
                             "system-log-out", "x-office-spreadsheet", "edit-find", "process-stop"}) {
        const QIcon icon = ui::picture(name);
        // Stops at a missing icon, before it is drawn.
        ASSERT_FALSE(icon.isNull()) << name;
        for (int size : {16, 22, 32}) EXPECT_TRUE(drawn(icon, size)) << name << " " << size;
    }
    EXPECT_TRUE(ui::picture("no-such-picture").isNull());
}

}  // namespace
