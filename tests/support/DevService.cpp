/*
 * Runs a small web service as a child process for tests, over plain HTTP or over TLS with
 * certificates that the openssl program makes on the spot. A TestCa has to exist before a TLS
 * DevService, whose command line names the key and certificate files in the TestCa's temporary
 * folder. The constructor learns the port from the child's first output line, and baseUrl() and
 * url() build on it. The SMS methods steer and question the running child over http, while
 * ServedFiles fills a folder that it can serve. Setup that fails throws std::runtime_error.
 */
#include "DevService.h"

#include "platform/sys/Sys.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSettings>
#include <QUrl>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The stand-in's own switches and counters: asked once more, on the other
// client's connection, when the kept-alive one was closed under the request.
// Both are safe to ask twice; the calls under test never come through here.
http::Reply askStandIn(const http::Request& r) {
    // A reply that counts as answered is returned whatever its status; the callers test for 200
    // themselves.
    const http::Reply first = http::send(http::Client::First, r);
    return first.answered() ? first : http::send(http::Client::Fallback, r);
}
}  // namespace

QString fixture(const QString& relative) {
    return QDir(QStringLiteral(HOEWON_FIXTURES_DIR)).filePath(relative);
}

// The openssl steps depend on each other: the authority's key and certificate, then the server's
// key and request, then the extension file, and last the signing, which reads all of them.
TestCa::TestCa(const QStringList& hostNames) {
    QStringList names;
    for (const QString& h : hostNames) names << QStringLiteral("DNS:") + h;
    names << QStringLiteral("IP:127.0.0.1");
    const auto run = [this](const QStringList& args) {
        QProcess p;
        // The file names in the arguments are relative and land in the temporary folder through
        // this.
        p.setWorkingDirectory(dir_.path());
        // openssl explains its errors on stderr; merged, they end up in the exception text.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("openssl"), args);
        // Also false when the program could not be started at all; the text after the colon is
        // then empty.
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            throw std::runtime_error("openssl failed: " + p.readAll().toStdString());
    };
    // -nodes leaves the key unencrypted; otherwise openssl would ask for a passphrase.
    const QStringList key{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                          QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + key +
        QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"), QStringLiteral("ca.pem"),
                    QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=hoewon test CA")});
    // Only the first host becomes the common name, and an empty list gives an empty one; the full
    // list goes into the extension file.
    run(QStringList{QStringLiteral("req")} + key +
        QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                    QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=") + hostNames.value(0)});
    QFile ext(dir_.filePath(QStringLiteral("ext")));
    if (!ext.open(QIODevice::WriteOnly)) throw std::runtime_error("no extension file");
    ext.write("subjectAltName=" + names.join(u',').toUtf8() + "\n");
    // Closing flushes the buffer, which must happen before the openssl process reads the file.
    ext.close();
    run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
         QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
         QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"), QStringLiteral("-days"),
         QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("ext")});
    // Comes last because a constructor that throws runs no destructor: set earlier, the path would
    // outlive the folder it points into.
    http::setTestCa(dir_.filePath(QStringLiteral("ca.pem")));
}

// Runs before dir_ is destroyed, so the setting is cleared while the file still exists.
TestCa::~TestCa() { http::setTestCa({}); }

// The tls object is only read here and not kept; afterwards tls_ just selects the scheme.
DevService::DevService(const QString& accounts, const QString& files, const TestCa* tls) : tls_(tls != nullptr) {
    QStringList args{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--accounts"),
                     accounts.isEmpty() ? fixture(QStringLiteral("accounts.json")) : accounts};
    if (!files.isEmpty()) args << QStringLiteral("--files") << files;
    if (tls) args << QStringLiteral("--tls-cert") << tls->certFile() << QStringLiteral("--tls-key") << tls->keyFile();
    // stdout stays readable for the port line, while the child's errors appear in the test's own
    // stderr.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(DEVSERVICE_PATH), args);
    if (!process_.waitForStarted(10000)) throw std::runtime_error("devservice did not start");

    QByteArray out;
    // One limit for all reads together, as the line may arrive in pieces.
    const QDeadlineTimer deadline(10000);
    while (!out.contains('\n') && !deadline.hasExpired()) {
        if (!process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) break;
        out += process_.readAllStandardOutput();
    }
    // "listening on 43121\n" gives 43121; trimmed() drops the line end.
    const QByteArray prefix("listening on ");
    if (!out.startsWith(prefix)) throw std::runtime_error("devservice did not listen: " + out.toStdString());
    port_ = out.mid(prefix.size()).trimmed().toInt();
}

DevService::~DevService() {
    // Killed without an orderly shutdown, then waited for, so that the process has normally ended
    // before the next test starts.
    process_.kill();
    process_.waitForFinished(5000);
}

QString DevService::baseUrl() const {
    return QStringLiteral("%1://127.0.0.1:%2").arg(tls_ ? QStringLiteral("https") : QStringLiteral("http")).arg(port_);
}

QString DevService::url(const QString& path) const { return baseUrl() + path; }

void DevService::useAsServiceBase() const {
    QSettings ini(QDir(sys::programFolder()).filePath(QStringLiteral("hoewon.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("service/baseUrl"), baseUrl());
    // Writes the file at once, so that whoever opens it next finds the new address.
    ini.sync();
}

void DevService::smsSwitch(const QString& endpoint, const QString& mode, int delayMs, const QString& message,
                           const QString& detail) const {
    // All five fields are sent each time, so an argument left out resets the delay to 0 or the
    // text to empty.
    const QJsonObject body{{"endpoint", endpoint}, {"mode", mode}, {"delayMs", delayMs},
                           {"message", message}, {"detail", detail}};
    const http::Reply r = askStandIn({QStringLiteral("POST"), url(QStringLiteral("/test/sms/switch")),
                                      QJsonDocument(body).toJson(QJsonDocument::Compact), {}, {}, 5000});
    if (!r.answered() || r.status != 200) throw std::runtime_error("devservice refused the switch");
}

QJsonObject DevService::smsState() const {
    const http::Reply r = askStandIn({QStringLiteral("GET"), url(QStringLiteral("/test/sms/state")), {}, {}, {}, 5000});
    if (!r.answered() || r.status != 200) throw std::runtime_error("devservice gave no state");
    // A body that is not a JSON object gives an empty object, not an exception.
    return QJsonDocument::fromJson(r.body).object();
}

QByteArray DevService::smsUpload(const QString& name) const {
    // Encoded so that a name cannot break the query: "a&b.jpg" is sent as "a%26b.jpg".
    const http::Reply r = askStandIn({QStringLiteral("GET"),
                                      url(QStringLiteral("/test/sms/upload?name=")) + QString::fromLatin1(QUrl::toPercentEncoding(name)),
                                      {}, {}, {}, 5000});
    return r.answered() && r.status == 200 ? r.body : QByteArray();
}

void ServedFiles::write(const QString& relative, const QByteArray& bytes) const {
    // Missing subfolders are made first, since opening a file for writing does not create them.
    const QString p = QDir(dir_.path()).filePath(relative);
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + p.toStdString());
}

// The result is ignored, so removing a file that is not there does nothing.
void ServedFiles::remove(const QString& relative) const { QFile::remove(QDir(dir_.path()).filePath(relative)); }

int closedPort() {
    // Bound and closed again at once: nothing listens there afterwards.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so sin_port is 0 and bind() picks a free port, which getsockname() then tells.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    int port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    if (fd >= 0) close(fd);
    if (port == 0) throw std::runtime_error("no free port");
    return port;
}
