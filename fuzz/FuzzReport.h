#pragma once
#include <QString>

#include <cstdio>
#include <cstdlib>

// A broken promise is a crash to libFuzzer, which then keeps the input.
inline void fuzzReport(const QString& fault) {
    if (fault.isEmpty()) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", fault.toUtf8().constData());
    std::abort();
}
