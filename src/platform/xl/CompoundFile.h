#pragma once
// The compound-file container of old Office files: a little file system of
// sectors inside one file. Only what reading a workbook needs: the streams
// of the root storage, by name. Every read is bounds-checked; a chain that
// leaves the file or loops ends where it went wrong.
#include <QByteArray>
#include <QString>
#include <vector>

namespace xl {

class CompoundFile {
public:
    explicit CompoundFile(QByteArray file);
    // Whether the header and the directory could be followed.
    bool isValid() const { return valid_; }
    // A stream directly under the root, its name compared without regard to
    // letter case; empty when there is none.
    QByteArray stream(const QString& name) const;

private:
    struct Entry {
        QString name;
        quint8 type;
        quint32 left, right, child, start;
        quint64 size;
    };
    qsizetype offset(quint32 sector) const;
    QByteArray chain(quint32 start, qint64 size) const;
    QByteArray miniChain(quint32 start, qint64 size) const;

    QByteArray f_;
    bool valid_ = false;
    qsizetype sector_ = 0;
    quint32 miniCutoff_ = 4096;
    std::vector<quint32> fat_, miniFat_;
    std::vector<Entry> entries_;
    std::vector<quint32> rootChildren_;
    QByteArray mini_;
};

}  // namespace xl
