#pragma once
// A small FTP client: one connection at a time, whole-file and chunked
// transfers, directory and file commands. Failures never raise: a member
// returns false (or its sentinel) and leaves the reason in
// GetLastErrorMessage(). Only a local file that cannot be read or written
// during a chunked transfer raises, after logging it.
#include "platform/http/Ftp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class cFTP {
public:
    cFTP();
    ~cFTP();
    cFTP(const cFTP&) = delete;
    cFTP& operator=(const cFTP&) = delete;

    QString GetLastErrorMessage() const { return lastError_; }

    void CloseConnection();
    bool SimpleFTPPutFile(const QString& localPath, const QString& remotePath);
    bool RenameFTPFile(const QString& existingName, const QString& newName);
    bool CreateFTPDirectory(const QString& directory);
    bool RemoveFTPDirectory(const QString& directory);
    bool DeleteFTPFile(const QString& remoteFile);
    // Logs in at once, so a wrong password fails here. The port is for
    // servers that do not listen on the standard one.
    bool OpenConnection(const QString& server, const QString& user, const QString& password, int port = 21);
    // Both paths come back trimmed.
    bool FTPUploadFile(QString& localPath, QString& remotePath);
    bool FTPDownloadFile2(QString& localPath, QString& remotePath);
    bool SimpleFTPGetFile(const QString& localPath, const QString& remotePath);
    QString GetFTPDirectory();
    bool SetFTPDirectory(const QString& directory);
    // The size; -1 when the file does not exist, -2 on another failure.
    qint32 GetFTPFileSize(const QString& remoteFile);
    void SetTransferASCII() { binary_ = false; }
    void SetTransferBinary() { binary_ = true; }
    // Both take effect at the next OpenConnection.
    void SetModeActive() { passive_ = false; }
    void SetModePassive() { passive_ = true; }

    static constexpr int kChunk = 255;

private:
    struct Transfer;

    http::FtpRequest request(const QString& remotePath, bool noBody);
    http::FtpRequest uploadRequest(const QString& remotePath, Transfer& t);
    http::FtpRequest downloadRequest(const QString& remotePath, Transfer& t);
    // False, with the error text set, without a connection or for an argument
    // that would break the command line.
    bool usable(const char* label, const QString& arg);
    // Runs a request on the open connection; the result code.
    int perform(const http::FtpRequest& r);
    bool runCommands(const char* label, const QStringList& commands);
    void setError(const char* label, int code);
    QString resolve(const QString& path) const;
    QString urlFor(const QString& path) const;
    static bool safeArg(const QString& s);
    // Gathers the server's reply lines into whole replies.
    void onReplyLine(const QString& line);

    std::unique_ptr<http::FtpConnection> conn_;  // the open connection, or none
    QByteArray host_;
    int port_ = 21;
    QByteArray user_, password_;
    QString cwd_;           // the server's current directory, as it reported it
    bool binary_ = false;
    bool passive_ = false;
    bool connPassive_ = false;  // the mode the open connection was made with
    QString lastError_;

    QStringList replyLines_;   // the reply being received
    QString lastResponse_;     // the server's last whole reply
};
