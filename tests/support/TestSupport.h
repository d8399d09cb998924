#pragma once
// What every test needs: its own program folder, a clock it sets, and the
// user's answers to the boxes the program shows.
#include "platform/ui/Ui.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <vector>

// A fresh program folder, Windows folder and system folder for one test;
// the environment goes back as it was when it ends.
class TempHome {
public:
    TempHome();
    ~TempHome();
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const;
    // Writes a file (UTF-8 or raw bytes), creating its folders.
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir dir_;
    QByteArray oldHome_, oldConfig_, oldData_;
};

// Answers boxes from a queue (the first button when the queue is empty) and
// keeps every box shown.
class ScriptedUi {
public:
    ScriptedUi();
    ~ScriptedUi();
    ScriptedUi& then(ui::Answer a, const QString& text = {});
    std::vector<ui::Box> shown;
    QStringList texts() const;

private:
    std::deque<ui::Reply> replies_;
};

// Holds the program clock at a set time while it lives.
class FixedClock {
public:
    explicit FixedClock(const QDateTime& at);
    ~FixedClock();
    void set(const QDateTime& at) { at_ = at; }

private:
    QDateTime at_;
};
