#pragma once
// 사진/Default.opt: the folder the picture dialogs open first, that of the
// picture chosen last. The SMS window's picture button and the record
// screen's photo dialog share it.
#include <QString>

// The file's first line, or the user's home folder when there is no file.
QString photoDialogFolder();

// Makes 사진 when it is missing and writes folder (with a trailing separator)
// as the file's one line.
void rememberPhotoFolder(const QString& folder);
