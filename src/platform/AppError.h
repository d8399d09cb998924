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
