#pragma once
// Finding a member's photo file: the name without extension, tried with
// ".jpg", ".gif", ".bmp" and then bare, without regard to letter case.
#include <QString>

// The full path of the first file found, "" when there is none. The folder's
// listing is kept until the folder changes, so that a walk over the list
// does not read the folder again for every member.
QString findPhotoFile(const QString& baseName);

// While one is alive, each folder is looked at only at its first photo: one
// record display asks for several photos of the same folder and changes none.
class PhotoFolderLook {
public:
    PhotoFolderLook();
    ~PhotoFolderLook();
    PhotoFolderLook(const PhotoFolderLook&) = delete;
    PhotoFolderLook& operator=(const PhotoFolderLook&) = delete;
};

// A member's photo number slot without its extension: 사진/ under the base
// folder, the member file's name less ".mdb", the record number, "_" and slot.
QString photoBaseName(qint64 codeman, int slot);

// findPhotoFile(photoBaseName(codeman, slot)); a photo folder without files
// answers before any name is made (a record display asks at every move).
QString findMemberPhoto(qint64 codeman, int slot);
