/*
 * Puts the process into a controlled state for a test: a temporary program folder, scripted
 * answers to message boxes, a fixed clock, a file that refuses writing or a cap on file size. Each
 * of these is an object whose constructor changes something process-wide and whose destructor
 * undoes it, so objects of the same kind must end in reverse order of creation. The rest are plain
 * helpers that send a key press to the focused widget or build small picture files claiming any
 * size.
 */
#include "TestSupport.h"

#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QWidget>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
// A null value marks a variable that was not set, which differs from one set to an empty text; it
// is removed again rather than left empty.
void restore(const char* name, const QByteArray& old) {
    if (old.isNull()) qunsetenv(name);
    else qputenv(name, old);
}
}  // namespace

// The old values are taken in the initializer list, before the body overwrites the variables, so
// the destructor can put them back.
TempHome::TempHome()
    : oldHome_(qgetenv("HOEWON_HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")),
      oldData_(qgetenv("XDG_DATA_HOME")) {
    QDir d(dir_.path());
    d.mkpath(QStringLiteral("program"));
    d.mkpath(QStringLiteral("config"));
    d.mkpath(QStringLiteral("data"));
    qputenv("HOEWON_HOME", d.filePath(QStringLiteral("program")).toUtf8());
    qputenv("XDG_CONFIG_HOME", d.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", d.filePath(QStringLiteral("data")).toUtf8());
}

TempHome::~TempHome() {
    restore("HOEWON_HOME", oldHome_);
    restore("XDG_CONFIG_HOME", oldConfig_);
    restore("XDG_DATA_HOME", oldData_);
}

// Resolves through sys::programFolder() and not dir_, so a test reads and writes where the program
// itself looks.
QString TempHome::file(const QString& relative) const {
    return QDir(sys::programFolder()).filePath(relative);
}

void TempHome::write(const QString& relative, const QByteArray& bytes) const {
    const QString p = file(relative);
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

// A file that is missing or cannot be opened reads as empty, just like an empty one.
QByteArray TempHome::read(const QString& relative) const {
    QFile f(file(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The name follows sys::now(): on 5 March 2024 it is Log/20240305.log.
QString TempHome::todaysLog() const {
    return Cp949::decode(read(QStringLiteral("Log/") + sys::now().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log")));
}

ScriptedUi::ScriptedUi() {
    // The box is recorded before it is answered, so shown also holds those given the usual answer.
    // The hook captures this, so the object must stay in place until its destructor puts the
    // earlier hook back.
    before_ = ui::setBoxHook([this](const ui::Box& box) {
        shown.push_back(box);
        if (!replies_.empty()) {
            ui::Reply r = replies_.front();
            replies_.pop_front();
            return r;
        }
        return usualAnswer(box);
    });
}

// Goes along with whatever is asked: Yes, Retry or otherwise Ok, and an input box keeps its
// default text.
ui::Reply usualAnswer(const ui::Box& box) {
    ui::Reply r;
    switch (box.buttons) {
    case ui::Buttons::YesNo:
    case ui::Buttons::YesNoCancel: r.answer = ui::Answer::Yes; break;
    case ui::Buttons::RetryCancel: r.answer = ui::Answer::Retry; break;
    default: r.answer = ui::Answer::Ok; break;
    }
    if (box.kind == ui::Box::Kind::Input) r.text = box.defaultText;
    return r;
}

ScriptedUi::~ScriptedUi() { ui::setBoxHook(std::move(before_)); }

// Replies are used in the order added: then(No).then(Ok) answers the first box No and the second
// Ok, and later ones fall to usualAnswer().
ScriptedUi& ScriptedUi::then(ui::Answer a, const QString& text) {
    replies_.push_back({a, text});
    return *this;
}

QStringList ScriptedUi::texts() const {
    QStringList out;
    for (const auto& b : shown) out << b.text;
    return out;
}

// sendEvent delivers at once, so both events can live on the stack; processEvents then runs what
// the key press queued. False means no widget had the focus.
bool pressOnFocus(int key, const QString& text) {
    QWidget* to = QApplication::focusWidget();
    if (!to) return false;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text), up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &down);
    QApplication::sendEvent(to, &up);
    QApplication::processEvents();
    return true;
}

FixedClock::FixedClock(const QDateTime& at) : at_(at) {
    // Reads at_ on each call, so the object must live as long as its clock is set.
    sys::setClock([this] { return at_; });
}

FixedClock::~FixedClock() { sys::setClock({}); }

ReadOnlyFile::ReadOnlyFile(const QString& path) : path_(path) {
    // Permission bits do not stop root from writing, so root gets a read-only mount of the file
    // over itself instead.
    if (geteuid() != 0) {
        made_ = QFile::setPermissions(path, QFile::ReadOwner);
        return;
    }
    const QByteArray p = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    if (mount(p.constData(), p.constData(), nullptr, MS_BIND, nullptr) != 0) return;
    // Noted before the remount, so the destructor unmounts even if that step fails. Two mounts are
    // needed because Linux ignores the read-only flag on the first bind.
    mounted_ = true;
    made_ = mount(nullptr, p.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

FileSizeLimit::FileSizeLimit(long long bytes) {
    // By default SIGXFSZ ends the process; ignored, the write past the limit fails with an error
    // the program can handle.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    oldSoft_ = r.rlim_cur;
    // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
    // again.
    r.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &r);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    // The limit goes up before the signal handler returns, so no write in between can end the
    // process.
    r.rlim_cur = rlim_t(oldSoft_);
    setrlimit(RLIMIT_FSIZE, &r);
    std::signal(SIGXFSZ, oldHandler_);
}

ReadOnlyFile::~ReadOnlyFile() {
    // MNT_DETACH lets the unmount succeed while the file is still open somewhere.
    if (mounted_) umount2(QFile::encodeName(QFileInfo(path_).absoluteFilePath()).constData(), MNT_DETACH);
    else if (made_) QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
}

namespace {

quint32 crc32Of(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc ^= quint8(ch);
        // Subtracting the low bit from 0 gives a mask of all ones or all zeros, so the polynomial
        // is applied only when that bit is set. The text IEND yields AE426082.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void bigEndian(QByteArray& out, quint32 v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xFF);
}

// 54 in 4 bytes becomes 36 00 00 00. Bits beyond the given number of bytes are dropped.
void littleEndian(QByteArray& out, quint32 v, int bytes) {
    for (int k = 0; k < bytes; ++k) out += char((v >> (8 * k)) & 0xFF);
}

}  // namespace

// The headers state the full width and height while the data stays tiny, so a reader must judge
// the size before allocating pixels. An unknown format gives an empty array.
QByteArray pictureBomb(const char* format, quint32 width, quint32 height) {
    const QByteArray kind(format);
    QByteArray out;
    if (kind == "png") {
        out = QByteArray("\x89PNG\r\n\x1a\n", 8);
        QByteArray ihdr("IHDR");
        bigEndian(ihdr, width);
        bigEndian(ihdr, height);
        // The length is explicit because the zero bytes would otherwise end the text early.
        ihdr += QByteArray("\x08\x06\x00\x00\x00", 5);
        // Counts the data alone, 4 + 4 + 5 bytes; the checksum below covers the chunk's type as
        // well.
        bigEndian(out, 13);
        out += ihdr;
        bigEndian(out, crc32Of(ihdr));
        // A few rows' worth of compressed pixels: the reader meets them only
        // once it has taken the size.
        const QByteArray idat = QByteArray("IDAT") + QByteArray("\x78\x9c\x63\x60\xa0\x3d\x00\x00\x00\x64\x00\x01", 12);
        bigEndian(out, 12);
        out += idat;
        bigEndian(out, crc32Of(idat));
        const QByteArray iend("IEND");
        bigEndian(out, 0);
        out += iend;
        bigEndian(out, crc32Of(iend));
    } else if (kind == "bmp") {
        out = "BM";
        // The headers take 14 + 40 bytes, so 54 is both the file's length and where pixels would
        // start; none follow.
        littleEndian(out, 54, 4);
        littleEndian(out, 0, 4);
        littleEndian(out, 54, 4);
        littleEndian(out, 40, 4);
        littleEndian(out, width, 4);
        littleEndian(out, height, 4);
        littleEndian(out, 1, 2);
        littleEndian(out, 24, 2);
        for (int k = 0; k < 6; ++k) littleEndian(out, 0, 4);
    } else if (kind == "gif") {
        out = "GIF89a";
        // GIF sizes have two bytes: 100000 is capped to 65535, where cutting off the high bits
        // would leave 34464.
        littleEndian(out, qMin<quint32>(width, 65535), 2);
        littleEndian(out, qMin<quint32>(height, 65535), 2);
        out += QByteArray("\x00\x00\x00", 3);
        out += ',';
        littleEndian(out, 0, 4);
        littleEndian(out, qMin<quint32>(width, 65535), 2);
        littleEndian(out, qMin<quint32>(height, 65535), 2);
        out += QByteArray("\x00\x02\x02\x44\x01\x00;", 7);
    }
    return out;
}
