#pragma once
// What every test needs: its own program folder, a clock it sets, and the
// user's answers to the boxes the program shows.
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <vector>

// A fresh program folder, Windows folder and system folder for one test;
// the environment goes back as it was when it ends.
// Tests refuse rows through triggers of their own; one that checks the
// program's guard against a file's planted triggers holds this while it runs.
class PlantedTriggersRefused {
public:
    PlantedTriggersRefused() { dao::setTestTriggers(false); }
    ~PlantedTriggersRefused() { dao::setTestTriggers(true); }
    PlantedTriggersRefused(const PlantedTriggersRefused&) = delete;
    PlantedTriggersRefused& operator=(const PlantedTriggersRefused&) = delete;
};

class TempHome {
public:
    TempHome();
    ~TempHome();
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const;
    // Writes a file (UTF-8 or raw bytes), creating its folders.
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;
    // The error log of the program clock's day, decoded from code page 949.
    QString todaysLog() const;

private:
    QTemporaryDir dir_;
    QByteArray oldHome_, oldConfig_, oldData_;
};

// Makes one file read-only while it lives, for root too: a user gets the
// owner's write bit taken away, root (who may write any file) a read-only
// bind mount of the file. available() is false only where neither works.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile();
    bool available() const { return made_; }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

private:
    QString path_;
    bool mounted_ = false;
    bool made_ = false;
};

// Stands in for a full disk while it lives: no file of the process may grow
// past bytes (a write beyond fails with EFBIG, the signal it would raise
// ignored). Any user may lower the limit, so no mount is needed.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long oldSoft_ = 0;
    void (*oldHandler_)(int) = nullptr;
};

// Answers boxes from a queue (the first button when the queue is empty) and
// keeps every box shown.
// The answer a box gets when nothing else is queued for it: yes, retry or
// OK, an input box its default text.
ui::Reply usualAnswer(const ui::Box& box);

class ScriptedUi {
public:
    ScriptedUi();
    ~ScriptedUi();
    ScriptedUi& then(ui::Answer a, const QString& text = {});
    std::vector<ui::Box> shown;
    QStringList texts() const;

private:
    std::deque<ui::Reply> replies_;
    ui::BoxHook before_;  // put back when this goes
};

// Presses and lets go of a key where the keyboard sends it, at the focused
// control (text: what the key types, " " for Space); false when nothing has
// the focus. Posted events are handled before it returns.
bool pressOnFocus(int key, const QString& text = {});

// Holds the program clock at a set time while it lives.
class FixedClock {
public:
    explicit FixedClock(const QDateTime& at);
    ~FixedClock();
    void set(const QDateTime& at) { at_ = at; }

private:
    QDateTime at_;
};

// The bytes of a picture file ("png", "bmp" or "gif") of a few dozen bytes
// whose header claims width x height pixels: a picture bomb when they are many.
QByteArray pictureBomb(const char* format, quint32 width = 16000, quint32 height = 16000);
