#pragma once
// What every fuzz target shares: the input as a file for the readers that
// take a path, and a Qt core for the ones that need one.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void ensureApp() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

// The input written to a file of the given name in a folder of its own.
class InputFile {
public:
    InputFile(const uint8_t* data, size_t size, const char* name) : path_(dir_.filePath(QString::fromUtf8(name))) {
        QFile f(path_);
        if (f.open(QIODevice::WriteOnly)) f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

// The seed test's run over the valid seeds alone ($HOEWON_FUZZ_MUST_READ set):
// a reader that refuses one of them is a failure, so that a reader that
// refuses everything (a child that cannot start) does not pass unseen.
inline void refused(const char* what) {
    static const bool mustRead = qEnvironmentVariableIsSet("HOEWON_FUZZ_MUST_READ");
    if (!mustRead) return;
    std::fprintf(stderr, "a valid seed was refused: %s\n", what);
    std::abort();
}

inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

}  // namespace fuzz
