/*
 * Checks that the file exists, then its declared size, and decodes last, reporting the first
 * failure through fault.
 */
#include "platform/ui/PictureFile.h"

#include "platform/AppError.h"

#include <QFileInfo>
#include <QImageReader>

namespace ui {

QImage readPicture(const QString& path, PictureFault& fault, bool fromContent) {
    fault = PictureFault::None;
    if (!QFileInfo(path).isFile()) {
        fault = PictureFault::Missing;
        return {};
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(fromContent);
    // Four bytes a pixel, as the reader holds most pictures.
    const QSize size = reader.size();
    // allocationLimit counts megabytes, so the shift by 20 gives bytes; a limit of 0 means none.
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) << 20;
    // Widened before multiplying, as 50000 × 50000 would overflow an int; an unknown size goes on
    // to read().
    if (size.isValid() && limitBytes > 0 && qint64(size.width()) * size.height() * 4 > limitBytes) {
        fault = PictureFault::TooLarge;
        return {};
    }
    QImage image = reader.read();
    if (image.isNull()) fault = PictureFault::Invalid;
    return image;
}

QString tooLargeText(const QString& path) {
    return QStringLiteral("그림이 너무 커서 열 수 없습니다: ") + QFileInfo(path).fileName();
}

void refuseTooLarge(const QString& path, PictureFault fault) {
    if (fault == PictureFault::TooLarge) throw AppError(7, tooLargeText(path));
}

}  // namespace ui
