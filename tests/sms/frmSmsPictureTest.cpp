/*
 * Follows a picture from the file dialog to the message: it is scaled down, encoded as JPEG,
 * uploaded under a name made from the clock and the user, and previewed above the text box. The
 * tests write real image files, let the scripted dialog choose them and decode what the service
 * received to check its size. The Tag of xPicAdd holds the uploaded name and is empty when no
 * picture is attached, so it is the state that success, deletion, refusal and a missing file are
 * judged by.
 */
#include "sms/frmSms.h"

#include "ScriptedFileDialog.h"
#include "SmsWindowFixture.h"
#include "platform/sys/Sys.h"
#include "shared/FindState.h"
#include "shared/SettingsFile.h"

#include <QFrame>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Noise does not compress: a large photograph's worst case.
QImage noise(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on each run, so the encoded size does not vary.
    QRandomGenerator rng(7);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<quint32*>(img.scanLine(y));
        // Format_RGB32 expects the top byte of a pixel to be 0xFF, hence the OR over the random
        // value.
        for (int x = 0; x < w; ++x) line[x] = rng.generate() | 0xFF000000u;
    }
    return img;
}

class SmsPictureWindow : public SmsServiceFixture {
protected:
    SmsPictureWindow() {
        gUserId = QStringLiteral("member1");
        // The upload name is built from this time, so the clock must stand still for the name to
        // be predictable.
        clock.set(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4, 32)));
        // QImage::save does not create folders, so the folder must exist before picture() writes
        // into it.
        QDir().mkpath(home.file("photos"));
    }
    QString picture(const QString& name, const QImage& img) {
        const QString path = home.file("photos/" + name);
        EXPECT_TRUE(img.save(path, nullptr, 95));
        return path;
    }
    // Decodes the bytes the service holds, so the size checked is that of the picture sent and not
    // of a local copy.
    QImage uploaded(const QString& name) const { return QImage::fromData(service.smsUpload(name)); }
    ScriptedFileDialog dialogs;
};

TEST_F(SmsPictureWindow, ALargePhotographIsShrunkEncodedUploadedAndShown) {
    auto w = open();
    w->show();
    const QRect plainBox = w->xTxtMessage->geometry();
    dialogs.choose(picture("big.jpg", noise(4000, 3000)));
    w->xCmdPic_Click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "파일 열기");
    EXPECT_EQ(dialogs.shown[0].initialDir, QDir::homePath());
    ASSERT_GE(dialogs.shown[0].filters.size(), 1);
    EXPECT_EQ(dialogs.shown[0].filters[0].patterns, QStringList({"*.jpg", "*.jpeg", "*.png", "*.gif", "*.bmp"}));

    const QString tag = w->xPicAdd->property("Tag").toString();
    // The name begins with month, day, year, hour, minute, second and millisecond without leading
    // zeros: 3, 7, 2026, 9, 5, 4 and 32 give 37202695432.
    ASSERT_TRUE(tag.startsWith("37202695432")) << tag.toStdString();
    EXPECT_TRUE(tag.endsWith("member1.jpg"));
    const QImage sentImage = uploaded(tag);
    // The longer side comes down to 1000 and the other follows in proportion: 3000 * 1000 / 4000 =
    // 750.
    EXPECT_EQ(sentImage.size(), QSize(1000, 750));
    EXPECT_LE(service.smsUpload(tag).size(), 300000);
    EXPECT_TRUE(w->pictureAttached());
    EXPECT_FALSE(QFile::exists(gAppPath + tag)) << "the uploaded JPEG is deleted";
    EXPECT_FALSE(QFile::exists(gAppPath + "member1imsi.bmp"));
    EXPECT_EQ(w->xImgPic->geometry(), QRect(QPoint(0, 0), w->xPicAdd->size()));
    // The preview takes the upper half of the space the text box had, and the text box keeps the
    // lower half. Deleting the picture must give back the full height, which is twice that of
    // xPicAdd.
    EXPECT_EQ(w->xTxtMessage->y(), w->xPicAdd->y() + w->xPicAdd->height());
    EXPECT_EQ(w->xTxtMessage->height(), w->xPicAdd->height());
    EXPECT_EQ(w->xPicScroll->y(), w->xTxtMessage->y());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join('|').toStdString();

    // The next dialog starts in the picture's folder; cancelling changes nothing.
    w->xCmdPic_Click();
    EXPECT_EQ(dialogs.shown[1].initialDir, QDir::toNativeSeparators(home.file("photos")) + QDir::separator());
    EXPECT_EQ(w->xPicAdd->property("Tag").toString(), tag);

    w->cmdPDel->click();
    EXPECT_TRUE(w->xPicAdd->isHidden());
    EXPECT_EQ(w->xPicAdd->property("Tag").toString(), "");
    EXPECT_EQ(w->xTxtMessage->geometry(), plainBox);
    EXPECT_EQ(w->xTxtMessage->height(), 2 * w->xPicAdd->height());
}

TEST_F(SmsPictureWindow, AnUprightPngGoesThroughItsJpegCopyAndIsPreviewedCentred) {
    auto w = open();
    QImage upright(300, 400, QImage::Format_RGB32);
    upright.fill(Qt::darkGreen);
    // Enlarged tenfold so that the longer side exceeds 1000 and the shrinking applies to an
    // upright picture: 3000 x 4000 becomes 750 x 1000.
    dialogs.choose(picture("tall.png", upright.scaled(3000, 4000)));
    w->xCmdPic_Click();
    const QString tag = w->xPicAdd->property("Tag").toString();
    EXPECT_EQ(uploaded(tag).size(), QSize(750, 1000));
    // The Tag of the preview names the local JPEG copy, which has to stay on disk because a click
    // on the preview opens it.
    EXPECT_EQ(w->xImgPic->property("Tag").toString(), gAppPath + "member1pngtmp.jpg");
    EXPECT_TRUE(QFile::exists(gAppPath + "member1pngtmp.jpg"));
    const int pw = w->xPicAdd->width();
    // An upright picture gets the middle half of the box: a quarter of the width stays free on
    // either side.
    EXPECT_EQ(w->xImgPic->geometry(), QRect(pw / 4, 0, pw / 2, w->xPicAdd->height()));

    std::vector<QUrl> opened;
    sys::setUrlOpener([&](const QUrl& u) {
        opened.push_back(u);
        return true;
    });
    w->xImgPic_Click();
    EXPECT_EQ(gFindTo, gAppPath + "member1pngtmp.jpg");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(gFindTo));
    // The opener refers to the local vector, so it is taken out before the vector goes out of
    // scope.
    sys::setUrlOpener({});
}

TEST_F(SmsPictureWindow, SmallPicturesKeepTheirSize) {
    auto w = open();
    struct Case { QSize in, out; };
    int second = 10;
    // A longer side of exactly 1000 is left alone. One pixel more scales the picture, and the
    // other side is cut down, not rounded: 500 * 1000 / 1001 = 499.5 gives 499.
    for (const Case& c : {Case{{1000, 1000}, {1000, 1000}}, Case{{1001, 500}, {1000, 499}}}) {
        QImage img(c.in, QImage::Format_RGB32);
        img.fill(Qt::blue);
        // The name comes from the clock, so moving it on gives the second upload a name of its
        // own.
        clock.set(QDateTime(QDate(2026, 3, 7), QTime(9, 5, ++second)));
        dialogs.choose(picture(QStringLiteral("p%1.bmp").arg(c.in.width()), img));
        w->xCmdPic_Click();
        EXPECT_EQ(uploaded(w->xPicAdd->property("Tag").toString()).size(), c.out) << c.in.width();
    }
}

TEST_F(SmsPictureWindow, ARefusedUploadLeavesATextOnlySend) {
    auto w = open();
    w->show();
    service.smsSwitch("lms-upload", "okFalse");
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::yellow);
    dialogs.choose(picture("a.jpg", img));
    w->xCmdPic_Click();
    // The upload reports its failure first, then the window says that the picture was dropped.
    EXPECT_EQ(boxes.texts(), QStringList({"전송이 되지 않았습니다. 관리자에게 문의바랍니다.", "파일이 서버에 전송되지 않아 취소되었습니다."}));
    EXPECT_TRUE(w->xPicAdd->isHidden());
    EXPECT_EQ(w->xPicAdd->property("Tag").toString(), "");
    EXPECT_FALSE(w->pictureAttached());
}

TEST_F(SmsPictureWindow, AVanishedFileRemovesThePicture) {
    auto w = open();
    // Marks a picture as attached without an upload, so that its removal can be seen.
    w->xPicAdd->setProperty("Tag", "old.jpg");
    w->xPicAdd->show();
    // This path is never written, so the dialog hands back a file that does not exist.
    dialogs.choose(home.file("photos/gone.jpg"));
    boxes.shown.clear();
    w->xCmdPic_Click();
    EXPECT_TRUE(w->xPicAdd->isHidden());
    EXPECT_EQ(w->xPicAdd->property("Tag").toString(), "");
    EXPECT_EQ(boxes.texts(), QStringList{"파일이 없습니다.\r\n" + QDir::toNativeSeparators(home.file("photos/gone.jpg"))});
}

}  // namespace
