#include "shared/Api.h"

#include "shared/InstallSettings.h"

#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "shared/ErrLog.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>
#include <QUrl>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace Api {
namespace {

using Json = nlohmann::ordered_json;  // keeps the members in document order

// The service gets the sign-in password, the SMS password and the provider's
// key: never over plain HTTP, except to this computer itself (a local stand-in).
void refuseServiceInClear(const QString& url) {
    const QString base = ServiceBase();
    if (base.isEmpty() || !url.startsWith(base, Qt::CaseInsensitive) || !sendsInClear(base)) return;
    throw AppError(5, QStringLiteral("서비스 주소(hoewon.ini의 service/baseUrl) ") + base +
                          QStringLiteral(" 는 암호화되지 않은 http:// 주소입니다.\r\n") +
                          QStringLiteral("비밀번호가 그대로 전송되므로 보내지 않았습니다. https:// 주소로 바꿔 주세요."));
}

http::Request makeRequest(const QString& method, const QString& url, const QString& body,
                          const QString& headerName, const QString& headerValue, int timeoutMs) {
    refuseServiceInClear(url);
    http::Request request{method, url, body.toUtf8(), headerName, headerValue, timeoutMs};
    // Each redirect meets the same rule: what may go in the clear to this
    // computer goes on to no other computer in the clear.
    request.mayFollow = [inClear = sendsInClear(url)](const QString& to) { return inClear || !sendsInClear(to); };
    return request;
}

// The error text names the host at most; neither the request's body nor the
// reply's goes into the log, since either may hold a credential.
void logFailedAttempt(const http::Reply& reply) {
    ErrLog(QStringLiteral("Gm2001"), QStringLiteral("HttpSendWith"),
           ErrInfo{reply.errorCode != 0 ? reply.errorCode : 5, reply.errorText, {}});
}

bool takeReply(const http::Reply& reply, int& status, QString& text) {
    status = reply.answered() ? reply.status : 0;
    text = reply.answered() ? Utf8BytesToText(reply.body) : QString();
    return reply.answered();
}

QString textOf(const Json& v) {
    switch (v.type()) {
    case Json::value_t::null: return {};
    case Json::value_t::string: return QString::fromStdString(v.get<std::string>());
    case Json::value_t::boolean: return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString::fromStdString(v.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

// No reply of the service nests this deep; the parser and the text of a
// value both walk a document recursively.
constexpr int kJsonDepthLimit = 64;

// Whether arrays and objects nest deeper than limit, counted outside strings.
bool nestedDeeperThan(const QString& json, int limit) {
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const QChar c = json[i];
        if (inString) {
            if (c == u'\\') ++i;
            else if (c == u'"') inString = false;
        } else if (c == u'"') {
            inString = true;
        } else if (c == u'[' || c == u'{') {
            if (++depth > limit) return true;
        } else if (c == u']' || c == u'}') {
            --depth;
        }
    }
    return false;
}

// Pre-order walk: a member's key, then everything inside its value, then the
// next member; iterative, so a deeply nested reply cannot exhaust the stack.
const Json* firstInDocumentOrder(const Json& doc, const std::string& key) {
    std::vector<std::pair<const std::string*, const Json*>> stack{{nullptr, &doc}};
    while (!stack.empty()) {
        auto [name, node] = stack.back();
        stack.pop_back();
        if (name && *name == key) return node;
        if (node->is_object()) {
            std::vector<std::pair<const std::string*, const Json*>> members;
            for (auto it = node->begin(); it != node->end(); ++it) members.emplace_back(&it.key(), &it.value());
            stack.insert(stack.end(), members.rbegin(), members.rend());
        } else if (node->is_array()) {
            for (auto it = node->rbegin(); it != node->rend(); ++it) stack.emplace_back(nullptr, &*it);
        }
    }
    return nullptr;
}

QString controlEscape(QChar c) {
    return QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
}

// The file at url as code-page-949 text, by way of a private temporary file:
// another user of the computer can neither read nor plant it, and the program
// folder stays clean. None when the download failed.
std::optional<QString> downloadText(const QString& url) {
    QTemporaryFile local;
    if (!local.open()) throw vbError(75, QDir::toNativeSeparators(QDir::tempPath()));
    local.close();
    if (!DownloadFile(url, local.fileName())) return std::nullopt;
    QFile f(local.fileName());
    if (!f.open(QIODevice::ReadOnly)) throw AppError(53, QStringLiteral("File not found"));
    return Cp949::decode(f.readAll());
}

}  // namespace

bool sendsInClear(const QString& url) {
    const QUrl u(url.trimmed());
    if (u.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0) return false;
    const QString host = u.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return false;
    const QHostAddress address(host);
    return address.isNull() || !address.isLoopback();
}

QString ServiceBase() {
    QString base = installSetting(QStringLiteral("service/baseUrl")).trimmed();
    while (base.endsWith(u'/')) base.chop(1);
    return base;
}

bool HttpSendWith(http::Client client, const QString& method, const QString& url,
                  const QString& body, const QString& headerName, const QString& headerValue,
                  int timeoutMs, int& status, QString& text) {
    const http::Reply reply =
        http::send(client, makeRequest(method, url, body, headerName, headerValue, timeoutMs));
    if (!reply.answered()) logFailedAttempt(reply);
    return takeReply(reply, status, text);
}

bool HttpSend(const QString& method, const QString& url, const QString& body,
              const QString& headerName, const QString& headerValue, int timeoutMs,
              int& status, QString& text) {
    return logAndRethrow("Gm2001", "HttpSend", [&] {
        const http::Reply reply =
            http::request(makeRequest(method, url, body, headerName, headerValue, timeoutMs),
                          [](http::Client, const http::Reply& failed) { logFailedAttempt(failed); });
        return takeReply(reply, status, text);
    });
}

QString HttpGet(const QString& url, int timeoutMs) {
    return logAndRethrow("Gm2001", "HttpGet", [&] {
        int status = 0;
        QString text;
        if (HttpSend(QStringLiteral("GET"), url, {}, {}, {}, timeoutMs, status, text) && status == 200) return text;
        return QString();
    });
}

QString HttpPost(const QString& url, const QString& body, int timeoutMs) {
    return logAndRethrow("Gm2001", "HttpPost", [&] {
        int status = 0;
        QString text;
        if (HttpSend(QStringLiteral("POST"), url, body, QStringLiteral("Content-Type"),
                     QStringLiteral("application/json"), timeoutMs, status, text) &&
            status == 200)
            return text;
        return QString();
    });
}

QString Utf8BytesToText(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

QString JsonValue(const QString& json, const QString& key) {
    return logAndRethrow("Gm2001", "JsonValue", [&] {
        if (nestedDeeperThan(json, kJsonDepthLimit)) {
            ErrLog(QStringLiteral("Gm2001"), QStringLiteral("JsonValue"),
                   ErrInfo{5, QStringLiteral("JSON nested deeper than %1 levels").arg(kJsonDepthLimit), {}});
            return QString();
        }
        const Json doc = Json::parse(json.toStdString(), nullptr, false);
        if (doc.is_discarded()) return QString();
        const std::string k = key.toStdString();
        if (doc.is_object()) {
            const auto it = doc.find(k);
            if (it != doc.end()) return textOf(*it);
        }
        const Json* found = firstInDocumentOrder(doc, k);
        return found ? textOf(*found) : QString();
    });
}

QString JsonEsc(const QString& text) {
    return logAndRethrow("Api", "JsonEsc", [&] {
        QString out;
        out.reserve(text.size() + 8);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'\\') out += QStringLiteral("\\\\");
            else if (c == u'"') out += QStringLiteral("\\\"");
            else if (c == u'\r') {
                out += QStringLiteral("\\n");
                if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;  // CR LF is one line break
            } else if (c == u'\n') out += QStringLiteral("\\n");
            else if (c == u'\t') out += u' ';
            else if (c.unicode() < 0x20) out += controlEscape(c);
            else out += c;
        }
        return out;
    });
}

QString pfJsonEsc(const QString& text) {
    return logAndRethrow("xfrmLoginAPI", "pfJsonEsc", [&] {
        QString out;
        out.reserve(text.size() + 8);
        for (const QChar c : text) {
            if (c == u'\\') out += QStringLiteral("\\\\");
            else if (c == u'"') out += QStringLiteral("\\\"");
            else if (c == u'\t') out += QStringLiteral("\\t");
            else if (c == u'\r') out += QStringLiteral("\\r");
            else if (c == u'\n') out += QStringLiteral("\\n");
            else if (c.unicode() < 0x20) out += controlEscape(c);
            else out += c;
        }
        return out;
    });
}

QString UrlEncU8(const QString& text) {
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    for (const char ch : text.toUtf8()) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
            b == '-' || b == '.' || b == '_' || b == '~') {
            out += QLatin1Char(static_cast<char>(b));
        } else {
            out += u'%';
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 0xF]);
        }
    }
    return out;
}

bool DownloadFile(const QString& url, const QString& path) {
    return logAndRethrow("Gm2001", "DownloadFile", [&] {
        // A download that fails says so by its result alone, as a plain
        // file download does: nothing is logged.
        http::Request request{QStringLiteral("GET"), url, {}, {}, {}, 8000};
        request.maxReplyBytes = http::kDownloadLimit;
        const http::Reply reply = http::request(request);
        if (!reply.answered() || reply.status != 200) return false;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        return f.write(reply.body) == reply.body.size() && f.flush();
    });
}

QString GetPublicMessage(const QString& baseUrl, const QString& fileName) {
    return logAndRethrow("Gm2001", "GetPublicMessage", [&] {
        const std::optional<QString> text = downloadText(baseUrl + u'/' + fileName);
        if (!text) return QStringLiteral("not");
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
        QStringList lines = text->split(lineBreak);
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the last line's break
        while (!lines.isEmpty() && lines.first().isEmpty()) lines.removeFirst();
        return lines.join(QStringLiteral("\r\n"));
    });
}

QString GetPublicip() {
    return logAndRethrow("Gm2001", "GetPublicip", [&] {
        const std::optional<QString> page = downloadText(ServiceBase() + QStringLiteral("/Member/ip.asp"));
        if (!page) return QStringLiteral("(unable to access shtml page)");
        const qsizetype at = page->indexOf(QStringLiteral("var ip ="));
        const qsizetype open = at < 0 ? -1 : page->indexOf(u'\'', at);
        const qsizetype close = open < 0 ? -1 : page->indexOf(u'\'', open + 1);
        if (close < 0) return QStringLiteral("(unable to parse ip)");
        return page->mid(open + 1, close - open - 1);
    });
}

}  // namespace Api
