#pragma once
// Where the open member database lies; set by the choice of the member
// database at start-up and by the File menu's open and new commands.
#include <QString>

// Folder of the member database, ending with a separator.
inline QString gDbPath;
// File name of the member database, "Member.mdb".
inline QString gDbName;
// Folder under which the photo folder 사진 is looked for.
inline QString gBasePath;
