#pragma once
// Open-file, save-file and folder dialogs. Like the boxes of Ui.h they can be
// answered by a test: while a hook is set, a dialog goes to the hook instead
// of the screen.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace ui {

struct FileFilter {
    QString description;  // "엑셀 파일"
    QStringList patterns; // {"*.xls", "*.xlsx"}
    bool operator==(const FileFilter&) const = default;
};

struct FileDialogRequest {
    enum class Kind { Open, Save, Folder };
    Kind kind = Kind::Open;
    QString title;           // empty: the dialog's own title
    QString prompt;          // folder dialog: the instruction to the user
    QList<FileFilter> filters;
    int filterIndex = 0;     // 0-based; outside the list: the first filter
    QString initialDir;
    QString fileName;        // the name shown first
    QString defaultExt;      // appended to a typed name that has none ("mdb")
    bool fileMustExist = false;     // open dialog: refuse a name that does not exist
    bool confirmOverwrite = false;  // save dialog: ask before choosing an existing file
    QWidget* parent = nullptr;
};

// The chosen path with the platform's separators, or nothing when the user
// cancels. A folder comes back without a trailing separator, except a root.
// Setting a hook gives back the one it replaces.
using FileDialogHook = std::function<std::optional<QString>(const FileDialogRequest&)>;
FileDialogHook setFileDialogHook(FileDialogHook hook);

std::optional<QString> fileDialog(const FileDialogRequest& request);

}  // namespace ui
