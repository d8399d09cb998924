/*
 * Pins the path of an attached picture: it is scaled down, written as JPEG at falling quality
 * until the file is small enough, then uploaded under a name made from the time and the user. The
 * ladder takes its encoder as a function, so a fake one can fix the file sizes without encoding
 * anything. Conversion and upload run on real files in a temporary home, the upload against a
 * DevService. Conversion reports failure by throwing AppError, whereas upload shows a message box
 * and returns false.
 */
#include "sms/SmsPicture.h"

#include "DevService.h"
#include "TestSupport.h"
#include "platform/AppError.h"
#include "shared/InstallSettings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(SmsPicture, TheLongerSideIsBroughtToAThousandPixels) {
    struct Case { QSize in, out; };
    // Pictures of at most 1000 pixels are never enlarged. The shorter side is truncated, 500 *
    // 1000 / 1001 = 499.5 giving 499, but never falls below 1: 3 * 1000 / 5000 would be 0.
    for (const Case& c : {Case{{4000, 3000}, {1000, 750}}, Case{{3000, 4000}, {750, 1000}}, Case{{1000, 1000}, {1000, 1000}},
                          Case{{1001, 500}, {1000, 499}}, Case{{5000, 3}, {1000, 1}}, Case{{2000, 2000}, {1000, 1000}},
                          Case{{640, 480}, {640, 480}}})
        EXPECT_EQ(SmsPicture::targetSize(c.in), c.out) << c.in.width() << "x" << c.in.height();
}

TEST(SmsPicture, TheStampRunsTheTimesPartsTogetherWithoutLeadingZeros) {
    // Month, day, year, hour, minute, second and millisecond: 3, 7, 2026, 9, 5, 4, 32. Nothing is
    // padded, so the length varies with the time.
    EXPECT_EQ(SmsPicture::stamp(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4, 32))), "37202695432");
    EXPECT_EQ(SmsPicture::stamp(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999))), "12312026235959999");
}

// An encoder that writes files of the sizes given, one per try.
std::function<void(const QString&, int)> writesSizes(std::vector<qint64> sizes, std::vector<int>& qualities) {
    // The sizes are copied because the parameter is gone when the encoder runs. The qualities are
    // a reference that the caller must keep alive.
    return [sizes, &qualities](const QString& to, int quality) {
        QFile f(to);
        f.open(QIODevice::WriteOnly);
        // The number of qualities recorded so far is the index of the next size. The vector must
        // therefore start empty, hence the clear() between ladders, and there must be a size for
        // each try.
        f.write(QByteArray(sizes[qualities.size()], 'x'));
        qualities.push_back(quality);
    };
}

TEST(SmsPicture, TheLadderStepsTheQualityDownUntilTheFileFits) {
    TempHome home;
    std::vector<int> q;
    // Exactly 300000 bytes still fits; the next ladder starts with one byte more and needs a
    // second try.
    const SmsPicture::Ladder exact = SmsPicture::qualityLadder(home.path(), "37202695432", "user1", writesSizes({300000}, q));
    EXPECT_TRUE(exact.fits);
    EXPECT_EQ(exact.tries, 1);
    EXPECT_EQ(exact.name, "37202695432user1.jpg");

    q.clear();
    const SmsPicture::Ladder second = SmsPicture::qualityLadder(home.path(), "1", "u", writesSizes({300001, 5}, q));
    EXPECT_EQ(q, std::vector<int>({100, 80}));
    // A retry adds its number to the stamp: 1 becomes 12 on the second try, so each try writes a
    // file of its own name.
    EXPECT_EQ(second.name, "12u.jpg");
    EXPECT_FALSE(QFile::exists(QDir(home.path()).filePath("1u.jpg"))) << "the file over the limit is gone";

    q.clear();
    const SmsPicture::Ladder none = SmsPicture::qualityLadder(home.path(), "9", "u", writesSizes({400000, 400000, 400000, 400000, 400000}, q));
    EXPECT_FALSE(none.fits);
    EXPECT_EQ(q, std::vector<int>({100, 80, 60, 40, 20}));
    // The digits pile up over five tries: 9, 92, 923, 9234, 92345. The last file is deleted too,
    // so path then names a file that does not exist.
    EXPECT_EQ(none.name, "92345u.jpg");
    EXPECT_FALSE(QFile::exists(none.path));
}

TEST(SmsPicture, ConversionWritesAJpegOfTheQuality) {
    TempHome home;
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString png = home.file("a.png"), jpg = home.file("a.jpg");
    ASSERT_TRUE(img.save(png));
    SmsPicture::ImgConvert(png, jpg, SmsPicture::kJpegFormat, 100, "LZW");
    QFile f(jpg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The first bytes of a JPEG, which show that the format was really converted and not just the
    // file name.
    EXPECT_TRUE(f.readAll().startsWith("\xFF\xD8\xFF"));
    EXPECT_EQ(QImage(jpg).size(), QSize(64, 48));
    EXPECT_THROW(SmsPicture::ImgConvert(home.file("missing.png"), jpg, SmsPicture::kJpegFormat, 100, "LZW"), AppError);
}

TEST(SmsPicture, APictureBombIsSaidToBeTooLargeNotMissing) {
    TempHome home;
    for (const char* format : {"png", "bmp", "gif"}) {
        const QString name = QStringLiteral("bomb.") + QString::fromLatin1(format);
        home.write(name, pictureBomb(format));
        // Only an AppError is caught, and its text carries the file name without the folder. A
        // conversion that returns normally is recorded as a failure, and the loop goes on to the
        // next format.
        try {
            SmsPicture::ImgConvert(home.file(name), home.file("out.jpg"), SmsPicture::kJpegFormat, 100, "LZW");
            ADD_FAILURE() << format << " converted";
        } catch (const AppError& e) {
            EXPECT_EQ(e.description, QStringLiteral("그림이 너무 커서 열 수 없습니다: ") + name) << format;
        }
        EXPECT_FALSE(QFile::exists(home.file("out.jpg")));
    }
}

TEST(SmsPicture, TheUploadSendsNameAndBase64AndSaysWhenItFailed) {
    TempHome home;
    ScriptedUi boxes;
    DevService service;
    service.useAsServiceBase();
    // The length is passed because the data holds a zero byte, at which the constructor would
    // otherwise stop. The 24 bytes include the literal's closing zero.
    const QByteArray bytes("\xFF\xD8\xFF\xE0 some jpeg bytes \x00\x01", 24);
    home.write("p.jpg", bytes);
    EXPECT_EQ(SmsPicture::FileToBase64(home.file("p.jpg")), QString::fromLatin1(bytes.toBase64()));
    // A file that cannot be read gives an empty string here, not an exception as in ImgConvert.
    EXPECT_EQ(SmsPicture::FileToBase64(home.file("none.jpg")), "");

    EXPECT_TRUE(SmsPicture::UploadFile(home.file("p.jpg"), "/LMS/add_file/37202695432user1.jpg"));
    // The picture is found under the last part of the path, with its bytes unchanged after the
    // trip through base64.
    EXPECT_EQ(service.smsUpload("37202695432user1.jpg"), bytes);
    EXPECT_TRUE(boxes.shown.empty());

    EXPECT_FALSE(SmsPicture::UploadFile(home.file("none.jpg"), "/LMS/add_file/x.jpg"));
    // From here the service answers but refuses, which must show a different message from the
    // unreadable file above.
    service.smsSwitch("lms-upload", "okFalse");
    EXPECT_FALSE(SmsPicture::UploadFile(home.file("p.jpg"), "/LMS/add_file/y.jpg"));
    EXPECT_EQ(boxes.texts(), QStringList({"이미지 파일을 읽을 수 없습니다.", "전송이 되지 않았습니다. 관리자에게 문의바랍니다."}));
    EXPECT_EQ(boxes.shown[1].icon, ui::Icon::Exclamation);
}

}  // namespace
