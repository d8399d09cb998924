#pragma once
// Checks that need a tool beside the program: LibreOffice, unzip, python3,
// the SQLite ODBC driver. Where one is missing such a check is skipped, but
// under CI (CI=true), where scripts/setup.sh installs them all, a missing tool
// fails the run, so a broken install step cannot pass as green.
#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

inline bool peerToolsRequired() { return qgetenv("CI").compare("true", Qt::CaseInsensitive) == 0; }

inline bool hasProgram(const char* name) {
    return !QStandardPaths::findExecutable(QString::fromUtf8(name)).isEmpty();
}

// Returns from the test when the tool is missing: a skip, or under CI a failure.
#define SKIP_WITHOUT_TOOL(present, tool)                                                           \
    do {                                                                                           \
        if (!(present)) {                                                                          \
            if (peerToolsRequired()) GTEST_FAIL() << tool << " is missing; scripts/setup.sh installs it"; \
            GTEST_SKIP() << tool << " is not installed";                                           \
        }                                                                                          \
    } while (false)
