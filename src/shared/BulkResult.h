#pragma once
#include <QString>

// The line that names the rows a bulk job could not process.
inline QString failureLine(int failed) { return QStringLiteral("%1건은 처리하지 못했습니다").arg(failed); }

// A bulk job's completion message, with the line that names the rows it could
// not process when there were any.
inline QString withFailureLine(const QString& message, int failed) {
    if (failed <= 0) return message;
    return message + QStringLiteral("\r\n") + failureLine(failed);
}
