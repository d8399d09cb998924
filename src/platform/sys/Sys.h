#pragma once
// Facts of the machine and the run: folders, computer name, the clock, and
// starting other programs. Folder paths are absolute and end without a separator.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace sys {

// $HOEWON_HOME when set, else the per-user data folder; letter case kept.
QString programFolder();
// The same path without making the folder: for callers that only compare it.
QString programFolderPath();
// "windows" and "system" folders inside the per-user config folder.
QString windowsFolder();
QString systemFolder();

// What one look at a file tells: whether it is there, its modification time
// (nanoseconds since the epoch) and size. Cheaper than QFileInfo's times,
// which read the time zone at each call.
struct FileStamp {
    bool exists = false;
    qint64 modified = 0;
    qint64 size = -1;
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const QString& path);

// COMPUTERNAME from the environment, else the host name.
QString computerName();

// The one clock of the program; tests set it.
QDateTime now();
inline QDate today() { return now().date(); }
void setClock(std::function<QDateTime()> clock);  // empty = the real clock

// Start a program by its path with an argument list, no shell, no waiting.
bool startProgram(const QString& path, const QStringList& args = {});

// Open an address in the desktop's default handler (browser, mail, workbook).
bool openUrl(const QUrl& url);
void setUrlOpener(std::function<bool(const QUrl&)> opener);  // tests see the address

}  // namespace sys
