#pragma once
// The folder list and file list of the file box: a folder list shows the
// path from the root down to the current folder and the folders inside it;
// a file list shows the files of its folder that match its pattern.
#include <QListWidget>
#include <QString>

class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);
    QString path() const { return path_; }
    // Throws AppError 76 for a folder that does not exist.
    void setPath(const QString& folder);

signals:
    void changed();

private:
    void fill();
    QString path_;
};

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);
    QString path() const { return path_; }
    void setPath(const QString& folder);  // throws AppError 76 when missing
    QString pattern() const { return pattern_; }
    // One or more patterns separated by ";", matched without regard to case.
    void setPattern(const QString& pattern);
    QString fileName() const;  // the selected file, "" when none

signals:
    void pathChanged();

private:
    void fill();
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};
