#pragma once
// Finding a member's photo file: the name without extension, tried with
// ".jpg", ".gif", ".bmp" and then bare, without regard to letter case.
#include <QString>

// The full path of the first file found, "" when there is none. The folder's
// listing is kept until the folder changes, so that a walk over the list
// does not read the folder again for every member.
QString findPhotoFile(const QString& baseName);
