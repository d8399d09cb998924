#pragma once
// Reading and writing Viri35.txt straight, for the tests that check its bytes.
#include "shell/Viri35.h"

#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>

inline QByteArray viri35Bytes() {
    QFile f(Viri35::path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void putViri35(const QByteArray& bytes) {
    QFile f(Viri35::path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
