/*
 * Encrypts bytes with libsodium's secretbox under one master key and gives them as text: the
 * prefix, then base64 of nonce, tag and ciphertext. Both entry points get the key from
 * masterKey(), which tries the cache, the key file and then the keyring. Protect() may create a
 * key and throws when none can be had; Unprotect() never creates one and answers failure with an
 * empty array.
 */
#include "platform/secure/Secure.h"

#include "platform/AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <qt6keychain/keychain.h>
#include <sodium.h>

#include <mutex>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace secure {
namespace {

const QString kService = QStringLiteral("hoewon");
const QString kKeyName = QStringLiteral("master-key");
// Unprotect() refuses text without this prefix, so changing it cuts off values already stored.
const QByteArray kPrefix = "sb1:";
constexpr int kKeyringWaitMs = 3000;

// Holds the key only for the path it was found under: when the config location changes, the key is
// looked up again.
struct KeyCache {
    QString keyFile;  // the key file path the key belongs to
    QByteArray key;
};

KeyCache& cache() {
    static KeyCache c;
    return c;
}

void initSodium() {
    static std::once_flag once;
    // A throw leaves the flag unset, so the next call tries again.
    std::call_once(once, [] {
        if (sodium_init() < 0) throw AppError(5, QStringLiteral("Protected storage is not available"));
    });
}

QString keyFilePath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(QDir(base).filePath(QStringLiteral("hoewon"))).filePath(QStringLiteral("master.key"));
}

bool keyringWanted() {
    // Only a non-zero integer turns the keyring off; text such as "yes" reads as 0.
    if (qEnvironmentVariableIntValue("HOEWON_NO_KEYRING") != 0) return false;
    // The keychain jobs need an event loop, which needs the application object.
    if (!QCoreApplication::instance()) return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
#endif
    return true;
}

// Runs a keychain job to its end or the time-out; false when it did not finish.
// A job that outlives the wait deletes itself when it ends.
bool runJob(QKeychain::Job* job) {
    QPointer<QKeychain::Job> guard(job);
    QEventLoop loop;
    bool finished = false;
    // With loop as the context, the connection ends when loop is destroyed, so a job finishing
    // late cannot write to locals that are gone.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kKeyringWaitMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(); entering the loop then would wait out the whole time-out,
    // as its quit() came too early.
    if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}

// NotFound means the keyring answered and holds no entry; Absent covers a time-out, an error or a
// key of the wrong length. Only NotFound lets masterKey() write there, so an entry that could not
// be read is not overwritten.
enum class Keyring { Found, NotFound, Absent };

Keyring readKeyring(QByteArray& key) {
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setAutoDelete(true);
    // Without the fallback, a missing keyring is an error instead of a key kept in plain settings.
    job->setInsecureFallback(false);
    job->setKey(kKeyName);
    if (!runJob(job)) return Keyring::Absent;
    if (job->error() == QKeychain::EntryNotFound) return Keyring::NotFound;
    if (job->error() != QKeychain::NoError) return Keyring::Absent;
    key = job->binaryData();
    return key.size() == crypto_secretbox_KEYBYTES ? Keyring::Found : Keyring::Absent;
}

bool writeKeyring(const QByteArray& key) {
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(kKeyName);
    job->setBinaryData(key);
    return runJob(job) && job->error() == QKeychain::NoError;
}

// A missing, unreadable or wrongly sized file gives the same empty result; masterKey() tells them
// apart by whether the file exists.
QByteArray readKeyFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray key = f.readAll();
    return key.size() == crypto_secretbox_KEYBYTES ? key : QByteArray();
}

bool writeKeyFile(const QString& path, const QByteArray& key) {
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
#ifdef Q_OS_UNIX
    // Created 0600 from the start: the key is never readable by others, not even briefly.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    // O_EXCL makes this fail when the file exists, so a key written by another run is not
    // replaced.
    if (fd < 0) return false;
    const bool ok = ::write(fd, key.constData(), key.size()) == key.size();
    ::close(fd);
    // A partial key left behind would count as a damaged file and block later lookups.
    if (!ok) QFile::remove(path);
    return ok;
#else
    QFile f(path);
    if (!f.open(QIODevice::NewOnly)) return false;
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return f.write(key) == key.size();
#endif
}

QByteArray newKey() {
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
    return key;
}

// The master key, or empty when none can be had.
QByteArray masterKey(bool create) {
    // Runs before the cache is asked, since callers use libsodium right after this returns.
    initSodium();
    const QString path = keyFilePath();
    KeyCache& c = cache();
    if (c.keyFile == path && !c.key.isEmpty()) return c.key;

    QByteArray key = readKeyFile(path);
    // A damaged key file unlocks nothing; a new key may take its place.
    if (key.isEmpty() && create && QFileInfo::exists(path)) QFile::remove(path);
    // With create false, a damaged file stays in place and the keyring is not asked: the result is
    // empty.
    if (key.isEmpty() && !QFileInfo::exists(path)) {
        Keyring state = Keyring::Absent;
        if (keyringWanted()) state = readKeyring(key);
        if (state != Keyring::Found) {
            if (!create) return {};
            key = newKey();
            // The key is kept in one place: the keyring if it had no entry and takes this one,
            // else the file.
            const bool kept = state == Keyring::NotFound && writeKeyring(key);
            if (!kept && !writeKeyFile(path, key)) {
                // Another run may have just written the file; use it if so.
                key = readKeyFile(path);
                if (key.isEmpty()) return {};
            }
        }
    }
    // Still empty when a damaged file remains. An empty key is not cached, so the next call looks
    // again.
    if (key.isEmpty()) return {};
    c.keyFile = path;
    c.key = key;
    return key;
}

}  // namespace

QString Protect(const QByteArray& bytes) {
    const QByteArray key = masterKey(true);
    if (key.isEmpty()) throw AppError(5, QStringLiteral("Protected storage is not available"));
    // Nonce 24 bytes, tag 16, then the data: 10 bytes make a box of 50, which is 68 base64
    // characters after the prefix.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + bytes.size(),
                   Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    // A nonce must not repeat under one key; a fresh random one also makes equal input give
    // different text.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(bytes.constData()),
                          static_cast<unsigned long long>(bytes.size()), nonce,
                          reinterpret_cast<const unsigned char*>(key.constData()));
    return QString::fromLatin1(kPrefix + box.toBase64());
}

QByteArray Unprotect(const QString& text) {
    const QByteArray raw = text.trimmed().toLatin1();
    if (!raw.startsWith(kPrefix)) return {};
    const QByteArray box = QByteArray::fromBase64(raw.mid(kPrefix.size()));
    const qsizetype head = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Keeps the size of plain from going negative; a box of exactly this length holds empty data.
    if (box.size() < head) return {};
    QByteArray key;
    try {
        key = masterKey(false);
    } catch (const AppError&) {
        return {};
    }
    if (key.isEmpty()) return {};
    QByteArray plain(box.size() - head, Qt::Uninitialized);
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    // The tag is checked before anything is decrypted, so a wrong key or altered text gives an
    // empty array, as does protected empty data.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(box.size() - crypto_secretbox_NONCEBYTES),
                                   nonce, reinterpret_cast<const unsigned char*>(key.constData())) != 0)
        return {};
    return plain;
}

}  // namespace secure
