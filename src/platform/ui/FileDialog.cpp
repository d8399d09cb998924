#include "platform/ui/FileDialog.h"

#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

#include <utility>

namespace ui {
namespace {

FileDialogHook& fileDialogHook() {
    static FileDialogHook hook;
    return hook;
}

QString nameFilter(const FileFilter& f) {
    // Descriptions such as "데이터베이스 (*.xls*)" already show their patterns;
    // Qt reads them from there, and a second copy would only repeat them.
    const QString shown = u'(' + f.patterns.join(u' ') + u')';
    if (f.description.trimmed().endsWith(shown) ||
        f.description.trimmed().endsWith(u'(' + f.patterns.join(u';') + u')'))
        return f.description.trimmed();
    return f.description + u' ' + shown;
}

// A folder without its trailing separator, unless it is a root ("/", "C:\").
QString folderPath(const QString& chosen) {
    QString path = QDir::toNativeSeparators(chosen);
    while (path.size() > 1 && path.endsWith(QDir::separator()) &&
           !QDir(QDir::fromNativeSeparators(path)).isRoot())
        path.chop(1);
    return path;
}

// Qt's file model takes a folder's type from its icon provider, whose word
// its Korean texts lack: the type column read "Folder" beside Korean dates.
class KoreanFolderType : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        return info.isDir() && !info.isRoot() ? QStringLiteral("폴더") : QFileIconProvider::type(info);
    }
};

}  // namespace

FileDialogHook setFileDialogHook(FileDialogHook hook) { return std::exchange(fileDialogHook(), std::move(hook)); }

std::optional<QString> fileDialog(const FileDialogRequest& request) {
    if (fileDialogHook()) return fileDialogHook()(request);

    using Kind = FileDialogRequest::Kind;
    KoreanFolderType types;  // outlives the dialog, which only borrows it
    QFileDialog dialog(request.parent);
    dialog.setIconProvider(&types);
    // Qt's own dialog matches the filter patterns without regard to letter
    // case on every platform, as the program's file names are matched.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!request.initialDir.isEmpty()) dialog.setDirectory(request.initialDir);
    // Size, type and the Korean dates fit their columns; the name has the rest.
    dialog.resize(800, 480);
    if (auto* view = dialog.findChild<QTreeView*>()) {
        QHeaderView* heading = view->header();
        for (int c = 1; c < heading->count(); ++c) heading->setSectionResizeMode(c, QHeaderView::ResizeToContents);
        // Sizes, types and dates arrive from the model's own thread after the
        // rows; the header does not measure them again by itself.
        if (auto* model = dialog.findChild<QFileSystemModel*>()) {
            auto* remeasure = new QTimer(&dialog);
            remeasure->setSingleShot(true);
            remeasure->setInterval(0);
            QObject::connect(remeasure, &QTimer::timeout, view, [view, heading] {
                for (int c = 1; c < heading->count(); ++c) view->resizeColumnToContents(c);
            });
            const auto later = [remeasure] { remeasure->start(); };
            QObject::connect(model, &QAbstractItemModel::dataChanged, remeasure, later);
            QObject::connect(model, &QAbstractItemModel::rowsInserted, remeasure, later);
            QObject::connect(model, &QAbstractItemModel::layoutChanged, remeasure, later);
            QObject::connect(model, &QFileSystemModel::directoryLoaded, remeasure, later);
        }
    }

    if (request.kind == Kind::Folder) {
        dialog.setWindowTitle(request.title.isEmpty() ? request.prompt : request.title);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        if (ui::showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return folderPath(dialog.selectedFiles().constFirst());
    }

    if (!request.title.isEmpty()) dialog.setWindowTitle(request.title);
    if (request.kind == Kind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    }
    QStringList filters;
    for (const FileFilter& f : request.filters) filters << nameFilter(f);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = request.filterIndex >= 0 && request.filterIndex < filters.size()
                              ? request.filterIndex : 0;
        dialog.selectNameFilter(filters.at(index));
    }
    if (!request.defaultExt.isEmpty()) dialog.setDefaultSuffix(request.defaultExt);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);

    if (ui::showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

}  // namespace ui
