/*
 * Tests the FTP client cFTP against a real server, started as a Python child process on the local
 * machine. FtpServer serves a temporary folder, so a test can act through the client and check the
 * files directly, or the other way round. FtpTest opens a binary connection for each test; the
 * tests of opening, cut-off and transfer mode manage their own. Results come in two parts, a
 * return value and GetLastErrorMessage, and both are checked because some failures leave the text
 * untouched on purpose.
 */
#include "shared/cFTP.h"

#include "TestSupport.h"
#include "platform/AppError.h"
#include "platform/text/Cp949.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Takes its settings as arguments: folder, user, password, log file and send limit. Port 0 lets
// the system choose a free port, so the script prints the chosen one as its first output line,
// flushed at once because the parent is waiting for it.
const char* kServer = R"(
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
root, user, password, log, limit = sys.argv[1:6]
logging.basicConfig(filename=log, level=logging.DEBUG)
auth = DummyAuthorizer()
auth.add_user(user, password, root, perm="elradfmwMT")
FTPHandler.authorizer = auth
if int(limit) > 0:
    ThrottledDTPHandler.write_limit = int(limit)
    FTPHandler.dtp_handler = ThrottledDTPHandler
FTPHandler.auth_failed_timeout = 0
server = FTPServer(("127.0.0.1", 0), FTPHandler)
print(server.address[1], flush=True)
server.serve_forever()
)";

// A pyftpdlib server on a free port of 127.0.0.1, serving a fresh folder to
// one user with a password.
class FtpServer {
public:
    static constexpr const char* kUser = "hoewon";
    static constexpr const char* kPassword = "s3cret-Pw!";

    // sendLimit: bytes a second the server sends, 0 for no limit.
    explicit FtpServer(int sendLimit = 0) {
        const QString python = QFileInfo::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
        // Error output goes to the test's own, so standard output carries nothing but the port
        // line.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(python, {"-c", kServer, root_.path(), kUser, kPassword, logFile(), QString::number(sendLimit)});
        if (!process_.waitForStarted(10000)) throw std::runtime_error("ftp server did not start");
        QByteArray out;
        const QDeadlineTimer deadline(10000);
        // Output may arrive in pieces, so it is collected up to the line end; a port cut in half
        // would still convert to a number. The deadline covers the whole wait, not each read.
        while (!out.contains('\n') && !deadline.hasExpired()) {
            if (!process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) break;
            out += process_.readAllStandardOutput();
        }
        // Text that is no number converts to 0, so a server that died early is reported here and
        // not at the first connection.
        port_ = out.trimmed().toInt();
        if (port_ <= 0) throw std::runtime_error("ftp server did not listen: " + out.toStdString());
    }
    ~FtpServer() { stop(); }
    // Tests call this midway to break the connection, and the destructor calls it again; killing a
    // process that has ended does nothing.
    void stop() {
        process_.kill();
        process_.waitForFinished(5000);
    }
    int port() const { return port_; }
    QString file(const QString& relative) const { return QDir(root_.path()).filePath(relative); }
    void write(const QString& relative, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(file(relative)).path());
        QFile f(file(relative));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) throw std::runtime_error("write");
    }
    // A missing file and an empty one both give no bytes. Where the difference matters, test for
    // the file itself.
    QByteArray read(const QString& relative) const {
        QFile f(file(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString log() const {
        QFile f(logFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QString logFile() const { return logDir_.filePath("ftp.log"); }
    // Declared before the process so that the folders outlive it.
    QTemporaryDir root_, logDir_;
    QProcess process_;
    int port_ = 0;
};

QByteArray bytesOf(int n) {
    QByteArray b(n, '\0');
    // The pattern 3, 10, 17 and so on repeats after 256 bytes, one more than a transfer chunk.
    // Neighbouring chunks therefore differ, and a lost, repeated or swapped one shows in the
    // comparison.
    for (int i = 0; i < n; ++i) b[i] = static_cast<char>((i * 7 + 3) % 256);
    return b;
}

QByteArray readLocal(const QString& path) {
    QFile f(path);
    // The marker keeps a missing file from comparing equal to an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeLocal(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("write local");
}

class FtpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion in SetUp skips the test body, so a failed connection is not followed
        // by a string of misleading errors.
        ASSERT_TRUE(ftp.OpenConnection("127.0.0.1", FtpServer::kUser, FtpServer::kPassword, server.port()))
            << ftp.GetLastErrorMessage().toStdString();
        ftp.SetTransferBinary();
    }
    QString local(const QString& name) const { return QDir(dir.path()).filePath(name); }

    TempHome home;
    FtpServer server;
    QTemporaryDir dir;
    // Declared last and so destroyed first, while the server is still running.
    cFTP ftp;
};

TEST_F(FtpTest, FilesGoAndComeBackByteForByteWholeAndInChunks) {
    // Sizes around the 255-byte chunk: none left over, a bit left over, less than one.
    for (int size : {0, 1, 254, 255, 256, 510, 511, 70000}) {
        SCOPED_TRACE(size);
        const QByteArray data = bytesOf(size);
        writeLocal(local("in.bin"), data);

        ASSERT_TRUE(ftp.SimpleFTPPutFile(local("in.bin"), "whole.bin")) << ftp.GetLastErrorMessage().toStdString();
        EXPECT_EQ(server.read("whole.bin"), data);
        ASSERT_TRUE(ftp.SimpleFTPGetFile(local("whole.out"), "whole.bin")) << ftp.GetLastErrorMessage().toStdString();
        EXPECT_EQ(readLocal(local("whole.out")), data);

        // The chunked calls take their paths by reference and trim them in place, so they need
        // named variables, and the caller sees the trimmed text afterwards.
        QString l = "  " + local("in.bin") + " ", r = " chunked.bin ";
        ASSERT_TRUE(ftp.FTPUploadFile(l, r)) << ftp.GetLastErrorMessage().toStdString();
        EXPECT_EQ(l, local("in.bin"));
        EXPECT_EQ(r, "chunked.bin");
        EXPECT_EQ(server.read("chunked.bin"), data);
        EXPECT_EQ(ftp.GetFTPFileSize("chunked.bin"), size);

        QString dl = local("chunked.out"), dr = "chunked.bin";
        if (size == 0) {
            // Nothing to fetch is no success, and no error is reported for it.
            EXPECT_FALSE(ftp.FTPDownloadFile2(dl, dr));
            EXPECT_FALSE(QFile::exists(dl));
        } else {
            ASSERT_TRUE(ftp.FTPDownloadFile2(dl, dr)) << ftp.GetLastErrorMessage().toStdString();
            EXPECT_EQ(readLocal(dl), data);
        }
        // Removed so that the next size cannot be compared with this round's file, and so that the
        // check for a missing file holds wherever size 0 stands in the list.
        QFile::remove(dl);
    }
    EXPECT_EQ(ftp.GetLastErrorMessage(), "");
}

TEST_F(FtpTest, DownloadsReplaceALongerLocalFile) {
    server.write("short.txt", "abc");
    // Far longer than the three bytes fetched: writing over the old file without cutting it would
    // leave 997 x behind.
    writeLocal(local("a.txt"), QByteArray(1000, 'x'));
    writeLocal(local("b.txt"), QByteArray(1000, 'x'));
    QString l = local("a.txt"), r = "short.txt";
    ASSERT_TRUE(ftp.FTPDownloadFile2(l, r));
    EXPECT_EQ(readLocal(local("a.txt")), "abc");
    ASSERT_TRUE(ftp.SimpleFTPGetFile(local("b.txt"), "short.txt"));
    EXPECT_EQ(readLocal(local("b.txt")), "abc");
}

TEST_F(FtpTest, FailedWholeFetchLeavesTheLocalFileAlone) {
    writeLocal(local("keep.txt"), "old");
    // The local file may be replaced only once the fetch has succeeded; the reply 550 comes from
    // the server.
    EXPECT_FALSE(ftp.SimpleFTPGetFile(local("keep.txt"), "missing.txt"));
    EXPECT_EQ(readLocal(local("keep.txt")), "old");
    EXPECT_TRUE(ftp.GetLastErrorMessage().startsWith("550")) << ftp.GetLastErrorMessage().toStdString();
}

TEST(Ftp, AChunkedFetchCutOffMidwayLeavesTheLocalFileAlone) {
    TempHome home;
    // At 64 KiB a second the 1 MiB file would take about 16 seconds, which leaves time to stop the
    // server in the middle.
    FtpServer server(64 * 1024);
    QTemporaryDir dir;
    server.write("big.bin", bytesOf(1024 * 1024));
    const QString keep = QDir(dir.path()).filePath("keep.bin");
    writeLocal(keep, "old");
    cFTP ftp;
    ASSERT_TRUE(ftp.OpenConnection("127.0.0.1", FtpServer::kUser, FtpServer::kPassword, server.port()));
    ftp.SetTransferBinary();
    // The server goes away at the first chunk the fetch hands to the window.
    QTimer::singleShot(0, [&] { server.stop(); });
    QString l = keep, r = "big.bin";
    // The fetch has to run the event loop for the timer above to fire. Part of the file has
    // arrived by then, yet the old content must remain.
    EXPECT_FALSE(ftp.FTPDownloadFile2(l, r));
    EXPECT_EQ(readLocal(keep), "old");
}

TEST_F(FtpTest, SizeOfAMissingFileIsMinusOneWithoutAnErrorText) {
    // A missing file is an ordinary answer, so it gives -1 and no text, and the chunked download
    // that meets it stays silent too. A lost connection gives -2 with a text, which lets callers
    // tell the two apart.
    EXPECT_EQ(ftp.GetFTPFileSize("nothing.here"), -1);
    EXPECT_EQ(ftp.GetLastErrorMessage(), "");
    QString l = local("x"), r = "nothing.here";
    EXPECT_FALSE(ftp.FTPDownloadFile2(l, r));
    EXPECT_EQ(ftp.GetLastErrorMessage(), "");
    EXPECT_FALSE(QFile::exists(l));
}

TEST_F(FtpTest, LostConnectionGivesMinusTwoAndTheLabelledLibcurlText) {
    server.write("f.txt", "x");
    server.stop();
    EXPECT_EQ(ftp.GetFTPFileSize("f.txt"), -2);
    // The label names the call that failed; 7 is libcurl's code for a failed connect.
    EXPECT_EQ(ftp.GetLastErrorMessage(), "FtpFindFirstFile error code: 7 Message: Couldn't connect to server");
}

TEST_F(FtpTest, EmptyPathsFailWithoutTouchingTheErrorText) {
    // Provokes an error first, so that there is a text which the calls with blank paths could
    // wrongly clear or replace.
    EXPECT_FALSE(ftp.DeleteFTPFile("missing"));
    const QString before = ftp.GetLastErrorMessage();
    ASSERT_FALSE(before.isEmpty());
    // Each pair is copied into l and r because the calls trim their arguments in place.
    for (auto [l, r] : {std::pair{QString("  "), QString("a")}, std::pair{QString("a"), QString(" ")}}) {
        EXPECT_FALSE(ftp.FTPUploadFile(l, r));
        EXPECT_FALSE(ftp.FTPDownloadFile2(l, r));
    }
    EXPECT_EQ(ftp.GetLastErrorMessage(), before);
}

TEST_F(FtpTest, DirectoryAndFileCommands) {
    EXPECT_EQ(ftp.GetFTPDirectory(), "/");
    // The name has a space and letters outside ASCII, so it also tests quoting and encoding on the
    // way to the server and back.
    ASSERT_TRUE(ftp.CreateFTPDirectory("자료 폴더"));
    EXPECT_TRUE(QFileInfo(server.file("자료 폴더")).isDir());
    ASSERT_TRUE(ftp.SetFTPDirectory("자료 폴더"));
    EXPECT_EQ(ftp.GetFTPDirectory(), "/자료 폴더");

    // Names are taken from the current directory.
    writeLocal(local("a"), "data");
    ASSERT_TRUE(ftp.SimpleFTPPutFile(local("a"), "a.txt"));
    EXPECT_EQ(server.read("자료 폴더/a.txt"), "data");
    ASSERT_TRUE(ftp.RenameFTPFile("a.txt", "b.txt"));
    EXPECT_EQ(server.read("자료 폴더/b.txt"), "data");
    // A path with a leading slash counts from the root, not from the current directory.
    EXPECT_EQ(ftp.GetFTPFileSize("/자료 폴더/b.txt"), 4);
    ASSERT_TRUE(ftp.DeleteFTPFile("b.txt"));
    EXPECT_FALSE(QFile::exists(server.file("자료 폴더/b.txt")));

    ASSERT_TRUE(ftp.SetFTPDirectory(".."));
    EXPECT_EQ(ftp.GetFTPDirectory(), "/");
    ASSERT_TRUE(ftp.RemoveFTPDirectory("자료 폴더"));
    EXPECT_FALSE(QFileInfo::exists(server.file("자료 폴더")));
}

TEST_F(FtpTest, RefusalsGiveTheServersReplyAndTheConnectionGoesOn) {
    ASSERT_TRUE(ftp.CreateFTPDirectory("d"));
    // The directory is already there. The refusal must not end the session, which the commands
    // that follow rely on.
    EXPECT_FALSE(ftp.CreateFTPDirectory("d"));
    EXPECT_TRUE(ftp.GetLastErrorMessage().startsWith("550 ")) << ftp.GetLastErrorMessage().toStdString();
    EXPECT_FALSE(ftp.SetFTPDirectory("no-such"));
    EXPECT_TRUE(ftp.GetLastErrorMessage().startsWith("550 "));
    // A refused change leaves the current directory as it was.
    EXPECT_EQ(ftp.GetFTPDirectory(), "/");
    EXPECT_TRUE(ftp.RemoveFTPDirectory("d"));
}

TEST_F(FtpTest, ALineBreakInANameCannotAddACommand) {
    server.write("victim.txt", "x");
    EXPECT_FALSE(ftp.DeleteFTPFile("a\r\nDELE victim.txt"));
    // Code 43 is libcurl's own refusal, not a server reply: the name with the line break is never
    // sent, so the DELE in it does not run.
    EXPECT_EQ(ftp.GetLastErrorMessage(), "DeleteFTPFile error code: 43 Message: A libcurl function was given a bad argument");
    EXPECT_TRUE(QFile::exists(server.file("victim.txt")));
}

TEST_F(FtpTest, UnreadableLocalFileIsLoggedAndPassedOn) {
    // Fixes the day, which names the log file read below.
    FixedClock clock(QDateTime(QDate(2026, 4, 1), QTime(8, 0, 0)));
    QString l = local("absent"), r = "x";
    // The chunked upload opens the local file itself, so error 53 is logged and thrown. The
    // whole-file send leaves the reading to libcurl and returns false with its read error, 26.
    EXPECT_THROW(ftp.FTPUploadFile(l, r), AppError);
    EXPECT_TRUE(Cp949::decode(home.read("Log/20260401.log")).contains("\tclsFTP_down\tFTPUploadFile\t53\t"));
    // The platform's own whole-file send reports it as a failure instead.
    EXPECT_FALSE(ftp.SimpleFTPPutFile(local("absent"), "x"));
    EXPECT_TRUE(ftp.GetLastErrorMessage().startsWith("SimpleFtpPutFile error code: 26 Message: "));
}

TEST(Ftp, WrongPasswordFailsAtOpenWithTheServersReplyAndNoPassword) {
    TempHome home;
    FtpServer server;
    cFTP ftp;
    const QString wrong = "wrong-Pa55";
    EXPECT_FALSE(ftp.OpenConnection("127.0.0.1", FtpServer::kUser, wrong, server.port()));
    const QString text = ftp.GetLastErrorMessage();
    EXPECT_TRUE(text.startsWith("530 ")) << text.toStdString();
    EXPECT_FALSE(text.contains(wrong));
    // A refused login is reported to the caller only; nothing is logged.
    EXPECT_FALSE(QDir(home.file("Log")).exists());
    // With no connection every command fails.
    EXPECT_FALSE(ftp.CreateFTPDirectory("d"));
    EXPECT_TRUE(ftp.GetLastErrorMessage().startsWith("CreateFTPDirectory error code: "));
}

TEST(Ftp, NoServerFailsAtOpenWithTheLabelledText) {
    cFTP ftp;
    FtpServer server;
    // The port is noted and the server then stopped, which gives a port where nothing listens.
    const int port = server.port();
    server.stop();
    EXPECT_FALSE(ftp.OpenConnection("127.0.0.1", "u", "p", port));
    EXPECT_EQ(ftp.GetLastErrorMessage(), "InternetConnect error code: 7 Message: Couldn't connect to server");
}

TEST(Ftp, ModeChangeTakesEffectAtTheNextConnection) {
    FtpServer server;
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("f");
    writeLocal(file, "abc");
    cFTP ftp;
    // Counts the data connection commands in the server's log, active ones (PORT, EPRT) first and
    // passive ones (PASV, EPSV) second. The log covers the server's whole life, so the counts add
    // up over both connections.
    auto dataCommands = [&] {
        const QString log = server.log();
        return std::pair{log.count(QRegularExpression("<- E?PRT ")) + log.count(QRegularExpression("<- PORT ")),
                         log.count(QRegularExpression("<- E?PSV")) + log.count(QRegularExpression("<- PASV"))};
    };
    ASSERT_TRUE(ftp.OpenConnection("127.0.0.1", FtpServer::kUser, FtpServer::kPassword, server.port()));
    // Set after opening, so the running connection goes on in active mode and the first transfer
    // shows no passive command.
    ftp.SetModePassive();
    ASSERT_TRUE(ftp.SimpleFTPPutFile(file, "f")) << ftp.GetLastErrorMessage().toStdString();
    auto [active, passive] = dataCommands();
    EXPECT_GT(active, 0) << server.log().toStdString();
    EXPECT_EQ(passive, 0);

    ASSERT_TRUE(ftp.OpenConnection("127.0.0.1", FtpServer::kUser, FtpServer::kPassword, server.port()));
    ASSERT_TRUE(ftp.SimpleFTPPutFile(file, "g"));
    std::tie(active, passive) = dataCommands();
    // The first connection counted no passive command, so any found now belongs to the second. The
    // active count is not checked again because it still includes the first.
    EXPECT_GT(passive, 0);
    EXPECT_EQ(server.read("g"), "abc");
}

}  // namespace
