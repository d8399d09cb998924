#include "shell/FileBoxLists.h"

#include "platform/AppError.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString normalFolder(const QString& folder) {
    const QFileInfo fi(folder);
    if (folder.isEmpty() || !fi.isDir()) throw AppError(76, QStringLiteral("Path not found"));
    return QDir::cleanPath(fi.absoluteFilePath());
}
}  // namespace

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        try {
            setPath(item->data(Qt::UserRole).toString());
        } catch (const AppError&) {
            fill();  // the folder went away meanwhile
        }
    });
}

void DirListBox::setPath(const QString& folder) {
    const QString p = normalFolder(folder);
    if (p == path_) return;
    path_ = p;
    fill();
    emit changed();
}

void DirListBox::fill() {
    clear();
    // The chain from the root down to the folder, each one step further in.
    QStringList chain;
    for (QDir d(path_);; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int depth = 0;
    for (const QString& p : chain) {
        const QString name = QDir(p).isRoot() ? QDir::toNativeSeparators(p) : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + name, this);
        item->setData(Qt::UserRole, p);
        ++depth;
    }
    setCurrentRow(count() - 1);
    const QDir here(path_);
    for (const QFileInfo& sub :
         here.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + sub.fileName(), this);
        item->setData(Qt::UserRole, sub.absoluteFilePath());
    }
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {}

void FileListBox::setPath(const QString& folder) {
    const QString p = normalFolder(folder);
    if (p == path_) return;
    path_ = p;
    fill();
    emit pathChanged();
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    fill();
}

QString FileListBox::fileName() const {
    const QListWidgetItem* item = currentItem();
    return item ? item->text() : QString();
}

void FileListBox::fill() {
    clear();
    if (path_.isEmpty()) return;
    QDir dir(path_);
    QStringList filters = pattern_.split(u';', Qt::SkipEmptyParts);
    // "*.*" is every file, also one without a dot in its name.
    for (QString& f : filters)
        if (f.trimmed() == QStringLiteral("*.*")) f = QStringLiteral("*");
    dir.setNameFilters(filters);
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    addItems(dir.entryList());
}
