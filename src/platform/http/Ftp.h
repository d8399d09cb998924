#pragma once
// FTP over libcurl: one control connection that runs one request at a time
// (a transfer, a size query, or commands alone). The FTP client of the
// program builds its commands and files on this; nothing here knows them.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace http {

// Result codes of a request, as libcurl numbers them.
namespace ftpcode {
constexpr int Ok = 0;
constexpr int FailedInit = 2;
constexpr int WriteError = 23;
constexpr int ReadError = 26;
constexpr int OutOfMemory = 27;
constexpr int BadArgument = 43;
constexpr int RemoteFileNotFound = 78;
}  // namespace ftpcode

// libcurl's text for a result code.
QString ftpErrorText(int code);

struct FtpRequest {
    QString url;            // ftp://host:port/path, path parts percent-encoded
    QByteArray user;
    QByteArray password;
    bool binary = true;     // else ASCII mode
    bool passive = true;
    bool noBody = false;    // no transfer: commands, a log-in, a size query
    QStringList commands;   // sent before the transfer, each must succeed
    // Upload: uploadSize bytes from read(buffer, room), which gives the
    // bytes it put there, 0 at the end, or -1 to give up.
    bool upload = false;
    qint64 uploadSize = 0;
    std::function<qint64(char*, qint64)> read;
    // Download: each piece received; false gives up.
    std::function<bool(const char*, qint64)> write;
    // Every reply line of the server, without its line end.
    std::function<void(const QString&)> replyLine;
};

class FtpConnection {
public:
    FtpConnection();
    ~FtpConnection();
    FtpConnection(const FtpConnection&) = delete;
    FtpConnection& operator=(const FtpConnection&) = delete;

    bool valid() const;
    // Runs the request on the connection (made at the first request and kept
    // between them); the result code.
    int perform(const FtpRequest& request);
    // The server's directory at log-in, "" when unknown.
    QString entryPath() const;
    // The size the last request reported, -1 when none.
    qint64 contentLength() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace http
