/*
 * Runs FTP work over one libcurl connection. A member checks its argument with usable, builds a
 * request, hands it to perform and turns a failing code into text with setError. While a request
 * runs, onReplyLine collects the server's replies, and the last whole one serves both for error
 * text and for reading the current directory. That directory is remembered here in cwd_ and put
 * before relative paths, so a request does not depend on where the server session stands. Chunked
 * transfers add local file checks and let the window handle events between pieces.
 */
#include "shared/cFTP.h"

#include "platform/AppError.h"
#include "platform/http/Ftp.h"
#include "shared/ErrLog.h"
#include "platform/sys/FileFault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <mutex>

namespace {

constexpr const char* kSource = "clsFTP_down";
constexpr int kMaxMessage = 256;
constexpr int kMaxResponse = 2048;

namespace code = http::ftpcode;

// Handlers for clicks and timers can run in here, in the middle of a transfer. Without an
// application object it does nothing.
void letUiRun() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// The directory in a "257" reply: the text between the quotes, with doubled
// quotes standing for one.
QString pwdPath(const QString& reply) {
    // The reply 257 "/a""b" gives /a"b. Any other reply code, or a missing closing quote, gives an
    // empty text.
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

// The state one transfer shares with its callbacks. The requests hold it by reference, so it must
// live until perform returns.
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
    qint64 read(char* buf, qint64 room) {
        Transfer* t = this;
        t->started = true;
        qint64 want = std::min(room, t->length - t->done);
        if (t->chunk > 0) {
            // With 600 bytes and chunks of 255, whole is 510: pieces of at most 255 go out up to
            // there, then the remaining 90. Reaching 510 sets lastHanded, which later picks the
            // error label. A file of exactly 510 bytes gets there too, with nothing left to send.
            const qint64 whole = t->length / t->chunk * t->chunk;
            if (t->done < whole) want = std::min<qint64>(want, t->chunk);
            else t->lastHanded = true;
        }
        if (want <= 0) return 0;
        const qint64 got = t->file->read(buf, want);
        // A short read means the local file failed or shrank after its length was taken. ioError
        // records that the cause is local, not the server.
        if (got != want) {
            t->ioError = true;
            return -1;
        }
        t->done += got;
        if (t->chunk > 0) letUiRun();
        return got;
    }

    bool write(const char* data, qint64 n) {
        Transfer* t = this;
        t->started = true;
        // The target is opened only when the first byte arrives, so a refused download never opens
        // it.
        if (t->lazy && !t->lazy->isOpen() && !t->lazy->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            t->ioError = true;
            return false;
        }
        // Bytes beyond the expected length are accepted but dropped, so a remote file that grew
        // meanwhile does not fail the transfer. A length of 0 means no limit.
        const qint64 keep = t->length > 0 ? std::min<qint64>(n, t->length - t->done) : n;
        if (keep <= 0) return true;
        t->done += keep;
        if (t->chunk <= 0) {
            if (t->file->write(data, keep) != keep) t->ioError = true;
            return !t->ioError;
        }
        t->pending.append(data, keep);
        qsizetype at = 0;
        // Only full chunks are written here. Of 600 bytes, two chunks of 255 go to the file and 90
        // stay in pending for the caller to write after the transfer. done already counts those
        // 90.
        while (t->pending.size() - at >= t->chunk) {
            if (t->file->write(t->pending.constData() + at, t->chunk) != t->chunk) {
                t->ioError = true;
                return false;
            }
            at += t->chunk;
            letUiRun();
        }
        t->pending.remove(0, at);
        return true;
    }
};

// The connection tried here is thrown away; conn_ stays empty until OpenConnection.
cFTP::cFTP() {
    // The first connection shows whether FTP can be had at all.
    if (!http::FtpConnection().valid()) setError("InternetOpen", code::FailedInit);
}

cFTP::~cFTP() { CloseConnection(); }

void cFTP::CloseConnection() {
    conn_.reset();
    password_.fill('\0');
    password_.clear();
}

// An empty replyLines_ means a new reply is awaited. A first line "230-Welcome" opens a reply of
// several lines, and only a line starting with "230 " closes it; everything between is kept as it
// comes. Each finished reply replaces the one before.
void cFTP::onReplyLine(const QString& line) {
    static const QRegularExpression start("^(\\d{3})([ -])");
    if (replyLines_.isEmpty()) {
        // libcurl adds header-like lines of its own ("Content-Length: ...").
        const auto m = start.match(line);
        if (!m.hasMatch()) return;
        replyLines_ << line;
        if (m.captured(2) == "-") return;
    } else {
        replyLines_ << line;
        if (!line.startsWith(replyLines_.first().left(3) + ' ')) return;
    }
    lastResponse_ = replyLines_.join("\r\n").left(kMaxResponse);
    replyLines_.clear();
}

// With cwd_ "/home", "a.txt" becomes "/home/a.txt". An empty path becomes "/home/", so requests
// without a file name address the directory itself.
QString cFTP::resolve(const QString& path) const {
    if (path.startsWith('/') || cwd_.isEmpty()) return path;
    return cwd_.endsWith('/') ? cwd_ + path : cwd_ + '/' + path;
}

QString cFTP::urlFor(const QString& path) const {
    QString url = "ftp://" + QString::fromUtf8(host_) + ':' + QString::number(port_) + '/';
    QString p = resolve(path);
    if (p.startsWith('/')) {
        // In an FTP URL the first slash only separates the host from a path relative to the login
        // directory; the encoded slash makes the path absolute. "/home/a.txt" on port 21 ends as
        // ":21/%2Fhome/a.txt".
        url += "%2F";
        p.remove(0, 1);
    }
    // Each part is encoded by itself so that the slashes stay separators while "#", "?" or Korean
    // letters cannot break the URL.
    QStringList parts = p.split('/');
    for (QString& s : parts) s = QString::fromLatin1(QUrl::toPercentEncoding(s));
    return url + parts.join('/');
}

// A line break inside a name would end the FTP command early and make the rest a command of its
// own.
bool cFTP::safeArg(const QString& s) {
    return !s.contains('\r') && !s.contains('\n') && !s.contains(QChar(0));
}

http::FtpRequest cFTP::request(const QString& remotePath, bool noBody) {
    http::FtpRequest r;
    r.url = urlFor(remotePath);
    r.user = user_;
    r.password = password_;
    r.binary = binary_;
    // The mode comes from the open connection, so SetModeActive or SetModePassive leaves it alone
    // until the next opening. binary_ is read afresh for each request.
    r.passive = connPassive_;
    r.noBody = noBody;
    r.replyLine = [this](const QString& line) { onReplyLine(line); };
    return r;
}

bool cFTP::usable(const char* label, const QString& arg) {
    // Cleared first, or setError below could report the server's refusal of an earlier request.
    lastResponse_.clear();
    if (conn_ && safeArg(arg)) return true;
    setError(label, code::BadArgument);
    return false;
}

http::FtpRequest cFTP::uploadRequest(const QString& remotePath, Transfer& t) {
    http::FtpRequest r = request(remotePath, false);
    r.upload = true;
    r.uploadSize = t.length;
    r.read = [&t](char* buf, qint64 room) { return t.read(buf, room); };
    return r;
}

http::FtpRequest cFTP::downloadRequest(const QString& remotePath, Transfer& t) {
    http::FtpRequest r = request(remotePath, false);
    r.write = [&t](const char* data, qint64 n) { return t.write(data, n); };
    return r;
}

// Needs an open conn_, which callers ensure through usable or OpenConnection. A half-received
// reply is dropped too, since it would swallow the first lines of the new one.
int cFTP::perform(const http::FtpRequest& r) {
    replyLines_.clear();
    lastResponse_.clear();
    return conn_->perform(r);
}

void cFTP::setError(const char* label, int code) {
    // A refusal by the server reads best in the server's own words.
    if (lastResponse_.left(3).toInt() >= 400) {
        lastError_ = lastResponse_;
        return;
    }
    const QString message = http::ftpErrorText(code).left(kMaxMessage);
    lastError_ = QString::fromLatin1(label) + " error code: " + QString::number(code) + " Message: " + message;
}

bool cFTP::OpenConnection(const QString& server, const QString& user, const QString& password, int port) {
    CloseConnection();
    lastResponse_.clear();
    conn_ = std::make_unique<http::FtpConnection>();
    if (!conn_->valid()) {
        setError("InternetConnect", code::OutOfMemory);
        conn_.reset();
        return false;
    }
    host_ = server.trimmed().toUtf8();
    port_ = port;
    user_ = user.toUtf8();
    password_ = password.toUtf8();
    connPassive_ = passive_;
    // Must be empty before the login request, or its URL would lead to the directory of the
    // previous server.
    cwd_.clear();
    // A request without a body or file name is enough to connect and log in.
    const int rc = perform(request({}, true));
    if (rc != code::Ok) {
        setError("InternetConnect", rc);
        CloseConnection();
        return false;
    }
    cwd_ = conn_->entryPath();
    return true;
}

bool cFTP::runCommands(const char* label, const QStringList& commands) {
    // All commands are checked before the first is sent, so a bad new name cannot leave a rename
    // half begun.
    if (!std::all_of(commands.begin(), commands.end(), [&](const QString& c) { return usable(label, c); }))
        return false;
    http::FtpRequest r = request({}, true);
    r.commands = commands;
    const int rc = perform(r);
    if (rc != code::Ok) {
        setError(label, rc);
        return false;
    }
    return true;
}

bool cFTP::RenameFTPFile(const QString& existingName, const QString& newName) {
    // RNTO must follow RNFR directly on the same connection, so both travel in one request.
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
    // PWD goes last because the directory is read from the last reply.
    commands << "PWD";
    if (!runCommands("FtpGetCurrentDirectory", commands)) return {};
    return pwdPath(lastResponse_).left(1024);
}

bool cFTP::SetFTPDirectory(const QString& directory) {
    if (!runCommands("FtpSetCurrentDirectory", {"CWD " + resolve(directory), "PWD"})) return false;
    // The server's own answer is stored, not the text asked for: from "/a/b", ".." sends "CWD
    // /a/b/.." and the server can report "/a".
    const QString now = pwdPath(lastResponse_);
    if (!now.isEmpty()) cwd_ = now;
    return true;
}

qint32 cFTP::GetFTPFileSize(const QString& remoteFile) {
    constexpr const char* label = "FtpFindFirstFile";
    if (!usable(label, remoteFile)) return -2;
    http::FtpRequest r = request(remoteFile, true);
    // Servers refuse SIZE in ASCII mode; the size asked for is the stored one.
    r.binary = true;
    const int rc = perform(r);
    // A missing file is an answer, not an error, so the error text is not touched.
    if (rc == code::RemoteFileNotFound) return -1;
    if (rc != code::Ok) {
        setError(label, rc);
        return -2;
    }
    const qint64 size = conn_->contentLength();
    if (size < 0) {
        setError(label, code::Ok);
        return -2;
    }
    // Only the low 32 bits are kept, read as signed: 3,000,000,000 bytes come back as
    // -1,294,967,296.
    return static_cast<qint32>(static_cast<quint32>(static_cast<quint64>(size) & 0xFFFFFFFFu));
}

bool cFTP::SimpleFTPPutFile(const QString& localPath, const QString& remotePath) {
    constexpr const char* label = "SimpleFtpPutFile";
    if (!usable(label, remotePath)) return false;
    QFile in(localPath);
    if (!in.open(QIODevice::ReadOnly)) {
        setError(label, code::ReadError);
        return false;
    }
    // chunk stays 0, so libcurl chooses the piece sizes and no events are handled between them.
    Transfer t;
    t.file = &in;
    t.length = in.size();
    const int rc = perform(uploadRequest(remotePath, t));
    if (rc != code::Ok) {
        setError(label, rc);
        return false;
    }
    return true;
}

bool cFTP::SimpleFTPGetFile(const QString& localPath, const QString& remotePath) {
    constexpr const char* label = "SimpleFtpGetFile";
    if (!usable(label, remotePath)) return false;
    // The local file is replaced only by a whole copy.
    sys::SaveFile out(localPath);
    if (!out.open(QIODevice::WriteOnly)) {
        setError(label, code::WriteError);
        return false;
    }
    Transfer t;
    t.file = &out;
    const int rc = perform(downloadRequest(remotePath, t));
    // commit runs only after a successful transfer; on either failure the temporary copy is
    // discarded.
    if (rc != code::Ok || !out.commit()) {
        out.cancelWriting();
        setError(label, rc != code::Ok ? rc : code::WriteError);
        return false;
    }
    return true;
}

bool cFTP::FTPUploadFile(QString& localPath, QString& remotePath) {
    localPath = localPath.trimmed();
    remotePath = remotePath.trimmed();
    // Returns before any check, so an empty path leaves the earlier error text in place.
    if (localPath.isEmpty() || remotePath.isEmpty()) return false;
    return logAndRethrow(kSource, "FTPUploadFile", [&] {
        if (!usable("FtpOpenFile:PutFile", remotePath)) return false;
        QFile in(localPath);
        if (!in.open(QIODevice::ReadOnly)) throw AppError(53, "File not found");
        Transfer t;
        t.file = &in;
        t.length = in.size();
        t.chunk = kChunk;
        const int rc = perform(uploadRequest(remotePath, t));
        // Tested before rc, because a failed local read also makes the request fail and would
        // otherwise be reported as an FTP error.
        if (t.ioError) throw AppError(57, "Device I/O error");
        if (rc != code::Ok) {
            // The label tells how far it got: before any data, within the whole chunks, or at the
            // rest.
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
        // An empty or missing remote file, or a failed size query, ends here before the local file
        // is touched.
        if (size <= 0) return false;
        // The local file is replaced only by a whole copy.
        sys::SaveFile out(localPath);
        Transfer t;
        t.file = &out;
        t.lazy = &out;
        t.length = size;
        t.chunk = kChunk;
        const int rc = perform(downloadRequest(remotePath, t));
        if (t.ioError) throw vbError(75, QDir::toNativeSeparators(out.target()));
        if (rc != code::Ok) {
            const qint64 whole = size / kChunk * kChunk;
            setError(!t.started ? "FtpOpenFile:GetFile" : t.done < whole ? "InternetReadFile" : "InternetReadFile2", rc);
            return false;
        }
        // Still closed only when no byte arrived, as the first one opens it.
        if (!out.isOpen() && !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw vbError(75, QDir::toNativeSeparators(out.target()));
        // Writes the rest shorter than a chunk, the 90 bytes of a 600 byte file, before commit
        // puts the copy in place.
        if (!t.pending.isEmpty() && out.write(t.pending) != t.pending.size())
            throw vbError(75, QDir::toNativeSeparators(out.target()));
        if (!out.commit()) throw vbError(75, QDir::toNativeSeparators(out.target()));
        return true;
    });
}
