#include "sms/SmsPicture.h"

#include "platform/ui/Ui.h"
#include "shared/Api.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "platform/ui/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

namespace SmsPicture {

QSize targetSize(QSize pixels) {
    const int w = std::max(1, pixels.width());
    const int h = std::max(1, pixels.height());
    if (w <= kMaxSide && h <= kMaxSide) return {w, h};
    const qint64 longer = std::max(w, h);
    return {std::max<int>(1, int(qint64(w) * kMaxSide / longer)), std::max<int>(1, int(qint64(h) * kMaxSide / longer))};
}

QString stamp(const QDateTime& at) {
    const QDate d = at.date();
    const QTime t = at.time();
    QString s;
    for (const int part : {d.month(), d.day(), d.year(), t.hour(), t.minute(), t.second(), t.msec()})
        s += QString::number(part);
    return s;
}

void ImgConvert(const QString& source, const QString& target, const QString& formatId, int quality,
                const QString& compression) {
    logAndRethrow("frmSmsAPI", "ImgConvert", [&] {
        Q_UNUSED(compression);  // plays no part in JPEG output
        if (formatId != kJpegFormat) throw AppError(5, QStringLiteral("Invalid procedure call or argument"));
        ui::PictureFault fault = ui::PictureFault::None;
        const QImage image = ui::readPicture(source, fault);
        ui::refuseTooLarge(source, fault);
        if (image.isNull()) throw AppError(53, QStringLiteral("File not found: ") + QFileInfo(source).fileName());
        QImageWriter writer(target, "jpg");
        writer.setQuality(quality);
        if (!writer.write(image)) throw vbError(75, QDir::toNativeSeparators(target));
    });
}

QString FileToBase64(const QString& path) {
    try {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) throw AppError(53, QStringLiteral("File not found"));
        return QString::fromLatin1(f.readAll().toBase64());
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("frmSmsAPI"), QStringLiteral("FileToBase64"), e);
        return {};
    }
}

bool UploadFile(const QString& localPath, const QString& remoteName) {
    try {
        const QString name = remoteName.mid(remoteName.lastIndexOf(u'/') + 1);
        const QString data = FileToBase64(localPath);
        if (data.isEmpty()) {
            ui::warn(QStringLiteral("이미지 파일을 읽을 수 없습니다."), gAppTitle);
            return false;
        }
        const QString body = QStringLiteral("{\"filename\":\"") + Api::JsonEsc(name) + QStringLiteral("\",\"data\":\"") +
                             data + QStringLiteral("\"}");
        const QString reply = Api::HttpPost(Api::ServiceBase() + QStringLiteral("/api/admin/sms/lms-upload"), body, 8000);
        if (Api::JsonValue(reply, QStringLiteral("ok")) == QStringLiteral("true")) return true;
        ui::warn(QStringLiteral("전송이 되지 않았습니다. 관리자에게 문의바랍니다."), gAppTitle);
        return false;
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("frmSmsAPI"), QStringLiteral("UploadFile"), e);
        return false;
    }
}

Ladder qualityLadder(const QString& folder, const QString& stamp, const QString& accountToken,
                     const std::function<void(const QString& target, int quality)>& encode) {
    Ladder l;
    QString s = stamp;
    for (int i = 0; i < int(std::size(kQualities)); ++i) {
        if (i > 0) s += QString::number(i + 1);
        l.name = s + accountToken + QStringLiteral(".jpg");
        l.path = QDir(folder).filePath(l.name);
        l.tries = i + 1;
        QFile::remove(l.path);
        encode(l.path, kQualities[i]);
        const QFileInfo written(l.path);
        if (!written.exists()) throw AppError(53, QStringLiteral("File not found"));
        if (written.size() <= kMaxBytes) {
            l.fits = true;
            return l;
        }
        QFile::remove(l.path);
    }
    return l;
}

}  // namespace SmsPicture
