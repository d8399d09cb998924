#pragma once
#include <QString>

// A file the user named that is not there: says so with its path and tells the
// caller to stop before anything is read or written.
bool saidMissing(const QString& path);
