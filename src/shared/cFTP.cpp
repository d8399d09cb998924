#include "shared/cFTP.h"

#include "platform/AppError.h"
#include "shared/ErrLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace {

constexpr const char* kSource = "clsFTP_down";
constexpr int kMaxMessage = 256;
constexpr int kMaxResponse = 2048;

CURL* handle(void* h) { return static_cast<CURL*>(h); }

// libcurl writes its own header-like lines as data when only asking about a file.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

void letUiRun() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// The directory in a "257" reply: the text between the quotes, with doubled
// quotes standing for one.
QString pwdPath(const QString& reply) {
    const qsizetype open = reply.indexOf('"');
    if (!reply.startsWith("257") || open < 0) return {};
    QString out;
    for (qsizetype i = open + 1; i < reply.size(); ++i) {
        if (reply[i] == '"') {
            if (i + 1 < reply.size() && reply[i + 1] == '"') {
                out += '"';
                ++i;
                continue;
            }
            return out;
        }
        out += reply[i];
    }
    return {};
}

}  // namespace

struct cFTP::Transfer {
    QIODevice* file = nullptr;
    qint64 length = 0;     // bytes to send, or the most to keep when fetching
    qint64 done = 0;       // bytes sent or kept so far
    int chunk = 0;         // 0: as much as libcurl takes
    bool started = false;  // the server opened the data transfer
    bool lastHanded = false;
    bool ioError = false;
    QByteArray pending;    // fetched bytes not yet written
    QString openPath;      // a fetch target created at the first byte
    QFileDevice* lazy = nullptr;

    // Reads the next piece to send: whole chunks first, then the rest (which
    // may be nothing, the end of the file).
    static size_t read(char* buf, size_t size, size_t count, void* p) {
        auto* t = static_cast<Transfer*>(p);
        t->started = true;
        const qint64 room = static_cast<qint64>(size * count);
        qint64 want = std::min(room, t->length - t->done);
        if (t->chunk > 0) {
            const qint64 whole = t->length / t->chunk * t->chunk;
            if (t->done < whole) want = std::min<qint64>(want, t->chunk);
            else t->lastHanded = true;
        }
        if (want <= 0) return 0;
        const qint64 got = t->file->read(buf, want);
        if (got != want) {
            t->ioError = true;
            return CURL_READFUNC_ABORT;
        }
        t->done += got;
        if (t->chunk > 0) letUiRun();
        return static_cast<size_t>(got);
    }

    static size_t write(char* data, size_t size, size_t count, void* p) {
        auto* t = static_cast<Transfer*>(p);
        const size_t n = size * count;
        t->started = true;
        if (t->lazy && !t->lazy->isOpen() && !t->lazy->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            t->ioError = true;
            return 0;
        }
        const qint64 keep = t->length > 0 ? std::min<qint64>(static_cast<qint64>(n), t->length - t->done)
                                          : static_cast<qint64>(n);
        if (keep <= 0) return n;
        t->done += keep;
        if (t->chunk <= 0) {
            if (t->file->write(data, keep) != keep) t->ioError = true;
            return t->ioError ? 0 : n;
        }
        t->pending.append(data, keep);
        qsizetype at = 0;
        while (t->pending.size() - at >= t->chunk) {
            if (t->file->write(t->pending.constData() + at, t->chunk) != t->chunk) {
                t->ioError = true;
                return 0;
            }
            at += t->chunk;
            letUiRun();
        }
        t->pending.remove(0, at);
        return n;
    }
};

cFTP::cFTP() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    inet_ = curl_easy_init();
    if (!inet_) setError("InternetOpen", CURLE_FAILED_INIT);
}

cFTP::~cFTP() {
    CloseConnection();
    if (inet_) curl_easy_cleanup(handle(inet_));
}

void cFTP::CloseConnection() {
    if (conn_) curl_easy_cleanup(handle(conn_));
    conn_ = nullptr;
    password_.fill('\0');
    password_.clear();
}

size_t cFTP::onHeader(char* data, size_t size, size_t count, void* p) {
    auto* self = static_cast<cFTP*>(p);
    const size_t n = size * count;
    QString line = QString::fromUtf8(data, static_cast<qsizetype>(n));
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    static const QRegularExpression start("^(\\d{3})([ -])");
    if (self->replyLines_.isEmpty()) {
        // libcurl adds header-like lines of its own ("Content-Length: ...").
        const auto m = start.match(line);
        if (!m.hasMatch()) return n;
        self->replyLines_ << line;
        if (m.captured(2) == "-") return n;
    } else {
        self->replyLines_ << line;
        if (!line.startsWith(self->replyLines_.first().left(3) + ' ')) return n;
    }
    self->lastResponse_ = self->replyLines_.join("\r\n").left(kMaxResponse);
    self->replyLines_.clear();
    return n;
}

QString cFTP::resolve(const QString& path) const {
    if (path.startsWith('/') || cwd_.isEmpty()) return path;
    return cwd_.endsWith('/') ? cwd_ + path : cwd_ + '/' + path;
}

QString cFTP::urlFor(const QString& path) const {
    QString url = "ftp://" + QString::fromUtf8(host_) + ':' + QString::number(port_) + '/';
    QString p = resolve(path);
    if (p.startsWith('/')) {
        url += "%2F";
        p.remove(0, 1);
    }
    QStringList parts = p.split('/');
    for (QString& s : parts) s = QString::fromLatin1(QUrl::toPercentEncoding(s));
    return url + parts.join('/');
}

bool cFTP::safeArg(const QString& s) {
    return !s.contains('\r') && !s.contains('\n') && !s.contains(QChar(0));
}

void cFTP::prepare(const QString& remotePath, bool noBody) {
    CURL* c = handle(conn_);
    // A reset keeps the live connection; every request states all its options.
    curl_easy_reset(c);
    curl_easy_setopt(c, CURLOPT_URL, urlFor(remotePath).toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, user_.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password_.constData());
    // Full paths, no directory walking: the server's current directory is ours to set.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, binary_ ? 0L : 1L);
    curl_easy_setopt(c, CURLOPT_FTPPORT, connPassive_ ? nullptr : "-");
    curl_easy_setopt(c, CURLOPT_NOBODY, noBody ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &cFTP::onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &discard);
}

bool cFTP::usable(const char* label, const QString& arg) {
    lastResponse_.clear();
    if (conn_ && safeArg(arg)) return true;
    setError(label, CURLE_BAD_FUNCTION_ARGUMENT);
    return false;
}

void cFTP::prepareUpload(const QString& remotePath, Transfer& t) {
    prepare(remotePath, false);
    CURL* c = handle(conn_);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(t.length));
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &Transfer::read);
    curl_easy_setopt(c, CURLOPT_READDATA, &t);
}

void cFTP::prepareDownload(const QString& remotePath, Transfer& t) {
    prepare(remotePath, false);
    curl_easy_setopt(handle(conn_), CURLOPT_WRITEFUNCTION, &Transfer::write);
    curl_easy_setopt(handle(conn_), CURLOPT_WRITEDATA, &t);
}

int cFTP::perform() {
    replyLines_.clear();
    lastResponse_.clear();
    return curl_easy_perform(handle(conn_));
}

void cFTP::setError(const char* label, int code) {
    // A refusal by the server reads best in the server's own words.
    if (lastResponse_.left(3).toInt() >= 400) {
        lastError_ = lastResponse_;
        return;
    }
    const QString message =
        QString::fromUtf8(curl_easy_strerror(static_cast<CURLcode>(code))).left(kMaxMessage);
    lastError_ = QString::fromLatin1(label) + " error code: " + QString::number(code) + " Message: " + message;
}

bool cFTP::OpenConnection(const QString& server, const QString& user, const QString& password, int port) {
    CloseConnection();
    lastResponse_.clear();
    if (!inet_) {
        setError("InternetConnect", CURLE_FAILED_INIT);
        return false;
    }
    conn_ = curl_easy_duphandle(handle(inet_));
    if (!conn_) {
        setError("InternetConnect", CURLE_OUT_OF_MEMORY);
        return false;
    }
    host_ = server.trimmed().toUtf8();
    port_ = port;
    user_ = user.toUtf8();
    password_ = password.toUtf8();
    connPassive_ = passive_;
    cwd_.clear();
    prepare({}, true);
    const int rc = perform();
    if (rc != CURLE_OK) {
        setError("InternetConnect", rc);
        CloseConnection();
        return false;
    }
    const char* entry = nullptr;
    if (curl_easy_getinfo(handle(conn_), CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry)
        cwd_ = QString::fromUtf8(entry);
    return true;
}

bool cFTP::runCommands(const char* label, const QStringList& commands) {
    if (!std::all_of(commands.begin(), commands.end(), [&](const QString& c) { return usable(label, c); }))
        return false;
    prepare({}, true);
    curl_slist* list = nullptr;
    for (const QString& c : commands) list = curl_slist_append(list, c.toUtf8().constData());
    curl_easy_setopt(handle(conn_), CURLOPT_QUOTE, list);
    const int rc = perform();
    curl_easy_setopt(handle(conn_), CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(list);
    if (rc != CURLE_OK) {
        setError(label, rc);
        return false;
    }
    return true;
}

bool cFTP::RenameFTPFile(const QString& existingName, const QString& newName) {
    return runCommands("RenameFTPFile", {"RNFR " + resolve(existingName), "RNTO " + resolve(newName)});
}

bool cFTP::CreateFTPDirectory(const QString& directory) {
    return runCommands("CreateFTPDirectory", {"MKD " + resolve(directory)});
}

bool cFTP::RemoveFTPDirectory(const QString& directory) {
    return runCommands("RemoveFTPDirectory", {"RMD " + resolve(directory)});
}

bool cFTP::DeleteFTPFile(const QString& remoteFile) {
    return runCommands("DeleteFTPFile", {"DELE " + resolve(remoteFile)});
}

QString cFTP::GetFTPDirectory() {
    // libcurl may have reconnected since the last change of directory; go back first.
    QStringList commands;
    if (!cwd_.isEmpty()) commands << "CWD " + cwd_;
    commands << "PWD";
    if (!runCommands("FtpGetCurrentDirectory", commands)) return {};
    return pwdPath(lastResponse_).left(1024);
}

bool cFTP::SetFTPDirectory(const QString& directory) {
    if (!runCommands("FtpSetCurrentDirectory", {"CWD " + resolve(directory), "PWD"})) return false;
    const QString now = pwdPath(lastResponse_);
    if (!now.isEmpty()) cwd_ = now;
    return true;
}

qint32 cFTP::GetFTPFileSize(const QString& remoteFile) {
    constexpr const char* label = "FtpFindFirstFile";
    if (!usable(label, remoteFile)) return -2;
    prepare(remoteFile, true);
    // Servers refuse SIZE in ASCII mode; the size asked for is the stored one.
    curl_easy_setopt(handle(conn_), CURLOPT_TRANSFERTEXT, 0L);
    const int rc = perform();
    if (rc == CURLE_REMOTE_FILE_NOT_FOUND) return -1;
    if (rc != CURLE_OK) {
        setError(label, rc);
        return -2;
    }
    curl_off_t size = -1;
    curl_easy_getinfo(handle(conn_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    if (size < 0) {
        setError(label, CURLE_OK);
        return -2;
    }
    return static_cast<qint32>(static_cast<quint32>(static_cast<quint64>(size) & 0xFFFFFFFFu));
}

bool cFTP::SimpleFTPPutFile(const QString& localPath, const QString& remotePath) {
    constexpr const char* label = "SimpleFtpPutFile";
    if (!usable(label, remotePath)) return false;
    QFile in(localPath);
    if (!in.open(QIODevice::ReadOnly)) {
        setError(label, CURLE_READ_ERROR);
        return false;
    }
    Transfer t;
    t.file = &in;
    t.length = in.size();
    prepareUpload(remotePath, t);
    const int rc = perform();
    if (rc != CURLE_OK) {
        setError(label, rc);
        return false;
    }
    return true;
}

bool cFTP::SimpleFTPGetFile(const QString& localPath, const QString& remotePath) {
    constexpr const char* label = "SimpleFtpGetFile";
    if (!usable(label, remotePath)) return false;
    // The local file is replaced only by a whole copy.
    QSaveFile out(localPath);
    if (!out.open(QIODevice::WriteOnly)) {
        setError(label, CURLE_WRITE_ERROR);
        return false;
    }
    Transfer t;
    t.file = &out;
    prepareDownload(remotePath, t);
    const int rc = perform();
    if (rc != CURLE_OK || !out.commit()) {
        out.cancelWriting();
        setError(label, rc != CURLE_OK ? rc : CURLE_WRITE_ERROR);
        return false;
    }
    return true;
}

bool cFTP::FTPUploadFile(QString& localPath, QString& remotePath) {
    localPath = localPath.trimmed();
    remotePath = remotePath.trimmed();
    if (localPath.isEmpty() || remotePath.isEmpty()) return false;
    return logAndRethrow(kSource, "FTPUploadFile", [&] {
        if (!usable("FtpOpenFile:PutFile", remotePath)) return false;
        QFile in(localPath);
        if (!in.open(QIODevice::ReadOnly)) throw AppError(53, "File not found");
        Transfer t;
        t.file = &in;
        t.length = in.size();
        t.chunk = kChunk;
        prepareUpload(remotePath, t);
        const int rc = perform();
        if (t.ioError) throw AppError(57, "Device I/O error");
        if (rc != CURLE_OK) {
            setError(!t.started ? "FtpOpenFile:PutFile" : t.lastHanded ? "InternetWriteFile2" : "InternetWriteFile", rc);
            return false;
        }
        return true;
    });
}

bool cFTP::FTPDownloadFile2(QString& localPath, QString& remotePath) {
    localPath = localPath.trimmed();
    remotePath = remotePath.trimmed();
    if (localPath.isEmpty() || remotePath.isEmpty()) return false;
    return logAndRethrow(kSource, "FTPDownloadFile2", [&] {
        const qint32 size = GetFTPFileSize(remotePath);
        if (size <= 0) return false;
        // The local file is replaced only by a whole copy.
        QSaveFile out(localPath);
        Transfer t;
        t.file = &out;
        t.lazy = &out;
        t.length = size;
        t.chunk = kChunk;
        prepareDownload(remotePath, t);
        const int rc = perform();
        if (t.ioError) throw AppError(75, "Path/File access error");
        if (rc != CURLE_OK) {
            const qint64 whole = size / kChunk * kChunk;
            setError(!t.started ? "FtpOpenFile:GetFile" : t.done < whole ? "InternetReadFile" : "InternetReadFile2", rc);
            return false;
        }
        if (!out.isOpen() && !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw AppError(75, "Path/File access error");
        if (!t.pending.isEmpty() && out.write(t.pending) != t.pending.size())
            throw AppError(75, "Path/File access error");
        if (!out.commit()) throw AppError(75, "Path/File access error");
        return true;
    });
}
