#pragma once
// Which member database the main screen works on: the main computer's
// shared folder in network client mode, else the database last opened here,
// else 데이타/Member.mdb made from the template. The main screen's DefDbName,
// DefCaption, ChkDb and SaveLastDatabase call these.
#include <QString>

namespace dao {
class Database;
}

class QWidget;

// The file that remembers the last opened database (folder line, file line).
inline QString gLastDbFile;

namespace DbChoice {

// Sets gDbPath, gDbName, gBasePath and gLastDbFile; may create 데이타, the
// settings files 옵션/MainSet.opt and 옵션/ClientDB.opt, the last-database
// file and 데이타/Member.mdb. Errors are logged, never raised.
void DefDbName();

// The main screen's caption: the database's folder followed by its file name.
QString captionText();
// Sets the frame's caption (when given) to the program title and the main
// screen's to captionText().
void DefCaption(QWidget* frame, QWidget& top);

// True when file is a member database of the same structure as open: as many
// member columns, the last a long integer. A file of the older Jet engine is
// refused. A failure is logged and shown; openFailed then tells whether the
// file could not be opened at all (locked or not a database).
bool ChkDb(const QString& file, const dao::Database& open, bool* openFailed = nullptr);

// Remembers the open database in the last-database file, unless it is the
// trash file. Skips a failure silently.
void SaveLastDatabase();

// The main computer's shared folder, "\\name\share\" of the network settings,
// as the folder under the mount root where it is mounted:
// <mount root>/<name>/<share>/. The mount root is the installation setting
// "network/mountRoot". Raises 52 for a name or share that is not one plain
// folder name, or when no mount root is set.
QString networkFolder(const QString& computer, const QString& share);
// True for a folder on the network: a path with "\\" or one under the mount root.
bool isNetworkPath(const QString& folder);

}  // namespace DbChoice
