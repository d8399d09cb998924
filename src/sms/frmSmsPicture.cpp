// Picture messages: the picture chosen, shrunk, encoded within the byte limit,
// uploaded and previewed above the message box.
#include "sms/frmSms.h"

#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/FileDialogs.h"
#include "shared/FindState.h"
#include "shared/GmSys.h"
#include "shared/MissingFile.h"
#include "shared/PhotoFolder.h"
#include "shared/SafeName.h"
#include "shared/Twips.h"
#include "sms/SmsPicture.h"
#include "platform/ui/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QUrl>

namespace {

const char* const kTag = "Tag";
const QString kFilter = QStringLiteral(
    "이미지 파일|*.jpg;*.jpeg;*.png;*.gif;*.bmp|(*.jpg)|*.jpg;*.jpeg|(*.png)|*.png|(*.gif)|*.gif|(*.bmp)|*.bmp");

// The token heads the names of the working files in the program folder, pngtmp.jpg and imsi.bmp,
// and is handed to the quality ladder as well. It is worked out from gUserId on each call, so it
// follows a change of account.
QString accountToken() { return safeToken(gUserId); }

}  // namespace

// Both halves are needed: the panel must be out and its tag must hold the uploaded name.
// isHidden() reads the panel's own flag, whereas isVisible() would also be false whenever the
// whole window is hidden.
bool frmSms::pictureAttached() const {
    return !xPicAdd->isHidden() && !xPicAdd->property(kTag).toString().isEmpty();
}

// With a picture the box sits under the panel at the panel's height; without
// it the box starts at the panel's top at twice its height.
void frmSms::pictureLayout(bool withPicture) {
    // The bottom edge is the same in both layouts. A panel at 100 with height 80 gives a box from
    // 180 to 260 with a picture, and from 100 to 260 without one.
    const int top = xPicAdd->y();
    const int h = xPicAdd->height();
    for (QWidget* w : {static_cast<QWidget*>(xTxtMessage), static_cast<QWidget*>(xPicScroll)})
        w->setGeometry(w->x(), withPicture ? top + h : top, w->width(), withPicture ? h : 2 * h);
    // Emptying the tag is what detaches the picture for pictureAttached(). With a picture the tag
    // is left alone, so the caller stores the name before calling.
    if (!withPicture) xPicAdd->setProperty(kTag, QString());
    xPicAdd->setVisible(withPicture);
}

void frmSms::cmdPDel_Click() {
    trap("frmSmsAPI", "cmdPDel_Click", [&] { pictureLayout(false); });
}

void frmSms::xImgPic_Click() {
    trap("frmSmsAPI", "xImgPic_Click", [&] {
        // This tag is a path on the local disk, while the tag of xPicAdd is the name on the
        // server. After a PNG was chosen it can point to the JPEG copy.
        gFindTo = xImgPic->property(kTag).toString();
        if (QFileInfo::exists(gFindTo)) sys::openUrl(QUrl::fromLocalFile(gFindTo));
    });
}

// Draws the file onto canvas_, stretched to the present size of Picture1, so the caller must
// resize Picture1 first. The proportions are whatever that size gives. Errors are passed on to the
// caller.
void frmSms::SetPictureWithScale(const QString& path) {
    logAndRethrow("frmSmsAPI", "SetPictureWithScale", [&] {
        ui::PictureFault fault = ui::PictureFault::None;
        const QImage picture = ui::readPicture(path, fault);
        ui::refuseTooLarge(path, fault);
        if (picture.isNull()) throw AppError(481, QStringLiteral("Invalid picture"));
        canvas_ = QImage(Picture1->size(), QImage::Format_RGB32);
        // The canvas has no alpha channel, so transparent parts of a picture come out white.
        canvas_.fill(Qt::white);
        QPainter p(&canvas_);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), canvas_.size()), picture);
    });
}

void frmSms::xCmdPic_Click() {
    trap("frmSmsAPI", "xCmdPic_Click", [&] {
        clsFileShowSavePrivate dialog;
        dialog.DialogTitle(QStringLiteral("파일 열기"));
        dialog.filter(kFilter);
        dialog.InitialDir(photoDialogFolder());
        dialog.FileName(QString());
        dialog.hwndParent(this);
        // Cancelling leaves an earlier attachment as it was; a file reported missing detaches it.
        if (!dialog.FileShowSave(true) || dialog.FileName().isEmpty()) return;
        const QString chosen = dialog.FileName();
        if (saidMissing(chosen)) {
            pictureLayout(false);
            return;
        }

        QString path = chosen;
        xImgPic->setProperty(kTag, path);
        if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
            const QString copy = gAppPath + accountToken() + QStringLiteral("pngtmp.jpg");
            // The old copy goes first, so that the exists() test below proves this conversion
            // worked. If it made no file, the PNG itself is used further on.
            QFile::remove(copy);
            SmsPicture::ImgConvert(path, copy, SmsPicture::kJpegFormat, 100, QStringLiteral("LZW"));
            if (QFileInfo::exists(copy)) {
                path = copy;
                xImgPic->setProperty(kTag, path);
            }
        }

        QImageReader reader(path);
        const QSize pixels = reader.size();
        if (!pixels.isValid()) throw AppError(481, QStringLiteral("Invalid picture"));
        const QSize target = SmsPicture::targetSize(pixels);
        Picture1->resize(target);
        SetPictureWithScale(path);
        const QString bitmap = gAppPath + accountToken() + QStringLiteral("imsi.bmp");
        QFile::remove(bitmap);
        // The canvas is saved as a bitmap because ImgConvert works from files. Each step of the
        // ladder encodes from this bitmap again, so JPEG losses don't add up from one quality to
        // the next, and the bitmap may be removed only after the last step.
        if (!canvas_.save(bitmap, "BMP")) throw vbError(75, QDir::toNativeSeparators(bitmap));

        const SmsPicture::Ladder jpeg = SmsPicture::qualityLadder(
            gAppPath, SmsPicture::stamp(sys::now()), accountToken(), [&](const QString& to, int quality) {
                SmsPicture::ImgConvert(bitmap, to, SmsPicture::kJpegFormat, quality, QStringLiteral("LZW"));
            });
        if (!jpeg.fits) {
            ui::info(QStringLiteral("그림파일의 크기를 줄여서 다시 시도 바랍니다"), gAppTitle);
            return;
        }

        QFile::remove(bitmap);
        Picture1->hide();
        xImgPic->setPixmap(QPixmap::fromImage(QImage(jpeg.path)));
        const int w = xPicAdd->width(), h = xPicAdd->height();
        // A landscape picture fills the panel. An upright or square one gets the middle half: with
        // a width of 200 it starts at 50 and is 100 wide.
        if (pixels.width() > pixels.height()) xImgPic->setGeometry(0, 0, w, h);
        else xImgPic->setGeometry(w / 4, 0, w / 2, h);

        // The folder of the file the user chose, not of a copy made from it.
        rememberPhotoFolder(QFileInfo(chosen).absolutePath());

        if (SmsPicture::UploadFile(jpeg.path, QStringLiteral("/LMS/add_file/") + jpeg.name)) {
            QFile::remove(jpeg.path);
            // The name must be in the tag before the panel is shown, since sendBatch passes it on
            // as the file of the message.
            xPicAdd->setProperty(kTag, jpeg.name);
            pictureLayout(true);
        } else {
            ui::info(QStringLiteral("파일이 서버에 전송되지 않아 취소되었습니다."), gAppTitle);
            pictureLayout(false);
        }
    });
}
