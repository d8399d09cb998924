/*
 * Writes pictures into a temporary home and checks what ui::readPicture returns and which
 * ui::PictureFault it sets through its reference argument. The fault is then handed to
 * ui::refuseTooLarge, which throws for TooLarge and stays silent for the other outcomes, so a
 * caller reads first and refuses second.
 */
#include "platform/ui/PictureFile.h"

#include "TestSupport.h"
#include "platform/AppError.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A picture that claims more pixels than could ever be held is refused by its
// claim, before decoding, and told apart from a file that is not there.
TEST(PictureFile, APictureBombIsTooLargeNotMissing) {
    TempHome home;
    for (const char* format : {"png", "bmp", "gif"}) {
        SCOPED_TRACE(format);
        const QString name = QStringLiteral("bomb.") + QString::fromLatin1(format);
        home.write(name, pictureBomb(format));
        ui::PictureFault fault = ui::PictureFault::None;
        EXPECT_TRUE(ui::readPicture(home.file(name), fault).isNull());
        EXPECT_EQ(fault, ui::PictureFault::TooLarge);
        try {
            ui::refuseTooLarge(home.file(name), fault);
            // Reached only when the line above did not throw.
            ADD_FAILURE() << "not refused";
        } catch (const AppError& e) {
            EXPECT_EQ(e.description, QStringLiteral("그림이 너무 커서 열 수 없습니다: ") + name);
        }
        // Under the name of another kind, read by its content.
        home.write(QStringLiteral("bomb.jpg"), pictureBomb(format));
        // The last argument makes the content decide: bomb.jpg holds png, bmp or gif bytes and
        // must still be found too large.
        EXPECT_TRUE(ui::readPicture(home.file(QStringLiteral("bomb.jpg")), fault, true).isNull());
        EXPECT_EQ(fault, ui::PictureFault::TooLarge);
    }
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::blue);
    ASSERT_TRUE(small.save(home.file(QStringLiteral("small.png"))));
    home.write(QStringLiteral("junk.png"), "not a picture");
    struct Case {
        const char* name;
        ui::PictureFault fault;
    };
    for (const Case& c : {Case{"small.png", ui::PictureFault::None}, Case{"junk.png", ui::PictureFault::Invalid},
                          Case{"none.png", ui::PictureFault::Missing}}) {
        // Starts at a fault no case here expects, so a read that left it alone would fail, even
        // for small.png, which expects None.
        ui::PictureFault fault = ui::PictureFault::TooLarge;
        const QImage image = ui::readPicture(home.file(QString::fromLatin1(c.name)), fault);
        EXPECT_EQ(fault, c.fault) << c.name;
        // Null and a fault go together: only the good picture gives an image.
        EXPECT_EQ(image.isNull(), c.fault != ui::PictureFault::None) << c.name;
        EXPECT_NO_THROW(ui::refuseTooLarge(c.name, fault));
    }
    ui::PictureFault fault = ui::PictureFault::None;
    EXPECT_EQ(ui::readPicture(home.file(QStringLiteral("small.png")), fault).size(), QSize(40, 30));
}

}  // namespace
