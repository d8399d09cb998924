#pragma once
// Reading a picture file (a member's photo, a seal, a map, a picture to
// send). A file of a few bytes may claim a picture of billions of pixels: one
// that would take more memory than the reader allows is refused by its
// declared size before anything is decoded, and said so.
#include <QImage>
#include <QString>

namespace ui {

enum class PictureFault { None, Missing, TooLarge, Invalid };

// The picture at path; a null image with fault set when it cannot be read.
// fromContent: the format is read from the file itself, whatever its name.
QImage readPicture(const QString& path, PictureFault& fault, bool fromContent = false);

// What is said of a picture too large: "그림이 너무 커서 열 수 없습니다: <name>".
QString tooLargeText(const QString& path);

// Throws for a picture too large, with the Korean text that says so: to be
// called where a picture could not be read and the caller has its own
// message for every other fault.
void refuseTooLarge(const QString& path, PictureFault fault);

}  // namespace ui
