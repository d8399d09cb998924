#pragma once
// The daily error log and the error trap every handler runs under.
#include "platform/AppError.h"
#include "shared/AppTitle.h"

#include <QString>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

// The error being logged: number, description and source.
struct ErrInfo {
    ErrInfo() = default;
    ErrInfo(int n, QString desc, QString src = {}, QString det = {})
        : number(n), description(std::move(desc)), source(std::move(src)), detail(std::move(det)) {}
    int number = 0;
    QString description;
    QString source;
    QString detail;  // written to the log after the description, never shown
};

ErrInfo errInfoOf(const std::exception& e);

// Appends "<time>\t<source>\t<procedure>\t<number>\t<description>\r\n" to
// Log/<yyyymmdd>.log under the program folder. Does nothing for no error or
// number 0; never throws.
void ErrLog(const QString& sourceFile, const QString& procedure, const std::optional<ErrInfo>& err);
// The same lines for many errors of one job, written by one opening of the log.
void ErrLog(const QString& sourceFile, const QString& procedure, const std::vector<ErrInfo>& errs);
inline void ErrLog(const QString& sourceFile, const QString& procedure, const std::exception& e) {
    ErrLog(sourceFile, procedure, errInfoOf(e));
}

// Shows an error's description titled with the program title.
void showError(const ErrInfo& err);

// Runs body; an error is logged, its description shown, and the handler returns.
template <class F>
bool trap(const char* source, const char* procedure, F&& body) {
    try {
        std::forward<F>(body)();
        return true;
    } catch (const std::exception& e) {
        const ErrInfo info = errInfoOf(e);
        ErrLog(QString::fromUtf8(source), QString::fromUtf8(procedure), info);
        showError(info);
        return false;
    }
}

// Runs body; an error is logged and passed on to the caller unchanged.
template <class F>
decltype(auto) logAndRethrow(const char* source, const char* procedure, F&& body) {
    try {
        return std::forward<F>(body)();
    } catch (const std::exception& e) {
        ErrLog(QString::fromUtf8(source), QString::fromUtf8(procedure), errInfoOf(e));
        throw;
    }
}
