#pragma once
// Writing a file whole or not at all, and saying why it could not be written.
// An unfinished file is written beside its target under a part name and put
// in the target's place only after every write, the flush to disk and the
// close went well, so that a failure leaves an older target as it was.
#include <QFile>
#include <QString>

namespace sys {

// Replaced: the part's name held another file than the one written when it
// was to be renamed (someone else in a shared folder put it there).
enum class FileFault { None, DiskFull, NoPermission, InUse, Replaced, Other };

// From the system's error number. A quota or a file-size limit stops a
// write as a full disk does, and the user can do the same about either.
FileFault faultOf(int errnum);

// The cause as the start of a message ("디스크 공간이 부족하여 "), to be
// followed by what could not be done; "" for None and Other.
QString causeText(FileFault fault);

// The unfinished file of one save of target, for a writer that fills its file
// by name (libxlsxwriter, minizip, SQLite, the PDF writer). That writer works
// in a folder of our own that no one else may enter, so no link planted by
// another user of a shared folder can steer its writes; commit copies the
// finished file through our own descriptor into a part made beside the
// target ("<name>.<random>.part") and renames that part over the target only
// while the name still holds the file we wrote. Parts of earlier saves that
// were ended midway are swept once a save of the same target went well.
class PartFile {
public:
    // modeFrom, when given, is the file whose permissions the target gets
    // (a copy of a member file stays as private as the member file); else
    // a target replaced keeps its own.
    explicit PartFile(const QString& target, const QString& modeFrom = {});
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    // The file for the writer, "" with fault() set when none could be made
    // (the target's folder takes no new file, or no folder of our own).
    const QString& path() const { return path_; }
    FileFault fault() const { return fault_; }

    // Puts what the writer left at path() in the target's place; nothing
    // is left behind whether or not it went well.
    FileFault commit();

    // Gives up: the target stays as it was.
    void drop();

private:
    QString target_, path_, folder_;
    FileFault fault_ = FileFault::None;
    unsigned mode_ = 0666;
    bool exactMode_ = false;
    int lock_ = -1;
};

// A file written whole or not at all, where QSaveFile would be used: the
// writes go into a PartFile's file, commit puts it in the target's place.
class SaveFile : public QFile {
public:
    explicit SaveFile(const QString& target, const QString& modeFrom = {});
    ~SaveFile() override;

    // Opens the part for writing; false when none could be made.
    bool open(OpenMode mode) override;
    // Closes and puts what was written in the target's place; false with
    // fault() set when any write or that step failed, the target then as it was.
    bool commit();
    void cancelWriting();
    FileFault fault() const { return fault_; }
    const QString& target() const { return target_; }

private:
    QString target_;
    PartFile part_;
    FileFault fault_ = FileFault::None;
};

// What a write at the end of path meets now, for a writer that fills its file
// by name and does not say why it stopped: a block is appended and taken off
// again. path is that writer's own unfinished file.
FileFault probeWrite(const QString& path);

// Copies source to target through a part file beside it, written through our
// own descriptor, every read and write checked; the copy keeps source's
// permissions.
FileFault copyFile(const QString& source, const QString& target);

}  // namespace sys
