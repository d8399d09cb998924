#pragma once
// The picture of a picture message without the window: its size, its name,
// the JPEG quality ladder within the byte limit, and its upload.
#include <QDateTime>
#include <QSize>
#include <QString>
#include <functional>

namespace SmsPicture {

inline constexpr int kMaxSide = 1000;
inline constexpr qint64 kMaxBytes = 300000;
inline constexpr int kQualities[] = {100, 80, 60, 40, 20};
// The format identifier of JPEG, as every caller of ImgConvert passes it.
inline const QString kJpegFormat = QStringLiteral("{B96B3CAE-0728-11D3-9D7B-0000F81EF32E}");

// The size sent: both sides scaled by 1000 over the longer one when either
// passes 1000, truncated, at least 1.
QSize targetSize(QSize pixels);

// Month, day, year, hour, minute, second and millisecond, each without
// leading zeros, run together.
QString stamp(const QDateTime& at);

// Converts source to target as JPEG of the quality; AppError when it cannot.
void ImgConvert(const QString& source, const QString& target, const QString& formatId, int quality,
                const QString& compression);

// The file's bytes in Base64 without line breaks; "" when it cannot be read.
QString FileToBase64(const QString& path);

// Sends the file under the part of remoteName after its last "/"; True when
// the service answered ok "true", else a warning has said why.
bool UploadFile(const QString& localPath, const QString& remoteName);

struct Ladder {
    QString name;   // stamp (with one digit more per further try) + account token + ".jpg"
    QString path;   // folder + name
    int tries = 0;
    bool fits = false;
};
// Encodes at qualities 100, 80, 60, 40, 20 until the file holds at most
// kMaxBytes; a file over it is deleted before the next try. encode writes
// the target at the quality.
Ladder qualityLadder(const QString& folder, const QString& stamp, const QString& accountToken,
                     const std::function<void(const QString& target, int quality)>& encode);

}  // namespace SmsPicture
