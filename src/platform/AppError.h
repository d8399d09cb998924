#pragma once
// The program's error: a number (Jet's and VB's numbers where the program
// reacts to them) and a description, thrown where VB raised an error.
#include <QString>
#include <exception>
#include <string>

struct AppError : std::exception {
    int number = 0;
    QString description;
    QString source;
    // What the engine underneath said, for the log only (the description is
    // what the user reads).
    QString detail;

    AppError(int n, QString desc, QString src = {}, QString det = {})
        : number(n), description(std::move(desc)), source(std::move(src)), detail(std::move(det)),
          what_(description.toStdString()) {}
    const char* what() const noexcept override { return what_.c_str(); }

private:
    std::string what_;
};

// One of VB's own errors, described as the Korean runtime said it, with the
// file, folder or port it concerns after a colon; the English words go to
// the log only.
AppError vbError(int number, const QString& name = {});

// The Korean words for a description in the runtime's or the engine's own
// English ("Path/File access error", "Type mismatch", ...); "" for any other.
// What followed the English after a colon is kept after the Korean.
QString koreanDescription(int number, const QString& description);
