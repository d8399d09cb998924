/*
 * Runs an SMS service in memory behind an httplib server, for development and tests. The
 * constructor loads accounts, sender numbers, refused numbers and result codes from a JSON
 * fixture, and requests then change balances and add messages, tokens and uploads, which last as
 * long as the object. install() registers the routes. The SMS endpoints pass through guarded(),
 * which counts the request, applies a switch set by a test and otherwise runs the handler with m_
 * held. Handlers and their helpers therefore do not lock; linkToken() and the /test routes take m_
 * themselves.
 */
#include "Sms.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

using json = nlohmann::json;

namespace {

// Account fields that are copied from the fixture as they stand and returned under the same names.
// One that the fixture lacks is absent from replies until a handler writes it.
const char* const kBlockKeys[] = {"aligoUserId", "provider", "serviceStop", "aligoKeyMask", "aligoPoint",
                                  "smsCnt", "lmsCnt", "mmsCnt", "aligoError"};

const char* const kWrongSignIn = "아이디 또는 비밀번호가 정확하지 않습니다.";

// Refusals go out with status 200 too, so a client has to read "ok" to learn the outcome. dump()
// throws on text that is not valid UTF-8.
void reply(httplib::Response& res, const json& body) {
    res.status = 200;
    res.set_content(body.dump(), "application/json; charset=utf-8");
}

json refusal(const std::string& message) { return {{"ok", false}, {"message", message}}; }

// Makes numbers comparable however they are punctuated: "02-123" and "02 123" both become "02123".
// Text without digits gives an empty string, which callers treat as no number.
std::string digitsOf(const std::string& s) {
    std::string out;
    for (const char c : s)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

// A missing key and a value of another type both read as empty, so handlers need no type checks of
// their own.
std::string str(const json& body, const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Goes through double, so 12.9 becomes 12 and integers beyond 2^53 lose precision. A number sent
// as a string counts as 0.
long long num(const json& body, const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_number() ? static_cast<long long>(it->get<double>()) : 0;
}

// results() takes the first ten characters as the day and compares them as text, so the format
// must keep year, month and day in this order and width.
std::string nowText() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[24];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

// Standard Base64 (RFC 4648); false for any other character or a bad length.
bool fromBase64(const std::string& in, std::string& out) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (in.size() % 4 != 0) return false;
    out.clear();
    // Each character adds 6 bits, and a byte is taken off the top once 8 are there. "TWE=" gives
    // 'M' after two characters with 4 bits left, then 'a' after the third with 2 left, which are
    // dropped at the '='. Older bits that remain higher up in buffer are masked off.
    unsigned buffer = 0;
    int bits = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '=') {
            if (i + 2 < in.size()) return false;
            break;
        }
        const size_t v = alphabet.find(c);
        if (v == std::string::npos) return false;
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return true;
}

// Shuts the socket of this request's peer, so that the client gets no reply
// at all: httplib gives a handler no other way to drop a connection.
void dropConnection(const httplib::Request& req) {
    // Linux lists the open descriptors of the process here, one entry for each number.
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return;
    while (const dirent* e = readdir(dir)) {
        const int fd = std::atoi(e->d_name);
        // Leaves the standard streams alone, and also skips "." and "..", which atoi() turns into
        // 0.
        if (fd <= 2) continue;
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        // Fails for files and for the listening socket, so just connected sockets are compared, by
        // the peer's IPv4 port. shutdown() ends the traffic but leaves the descriptor open, so
        // closing it remains httplib's job.
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) == 0 && peer.sin_family == AF_INET &&
            ntohs(peer.sin_port) == req.remote_port)
            shutdown(fd, SHUT_RDWR);
    }
    closedir(dir);
}

}  // namespace

// A fixture that is not an object gives a service without accounts, where every sign-in is
// refused. Entries of the wrong type are skipped one by one, and phone numbers are cut to digits
// so that later lookups can compare them directly.
SmsService::SmsService(const json& fixture) {
    if (!fixture.is_object()) return;
    for (const auto& a : fixture.value("accounts", json::array())) {
        if (!a.is_object()) continue;
        Account acc;
        acc.id = str(a, "smsId");
        acc.password = str(a, "password");
        acc.mphone = str(a, "mphone");
        acc.email = str(a, "email");
        acc.balance = num(a, "balance");
        for (const auto& t : a.value("accessTokens", json::array()))
            if (t.is_string()) acc.tokens.push_back(t.get<std::string>());
        for (const char* k : kBlockKeys)
            if (a.contains(k)) acc.block[k] = a[k];
        if (a.contains("oauth") && a["oauth"].is_array()) acc.oauth = a["oauth"];
        accounts_.push_back(std::move(acc));
    }
    // Kept in a named variable because items() only refers to the JSON it walks, and the temporary
    // that value() returns would be gone before the loop ran.
    const json senders = fixture.value("senders", json::object());
    for (const auto& [id, list] : senders.items())
        for (const auto& n : list)
            if (n.is_string()) senders_[id].push_back(digitsOf(n.get<std::string>()));
    for (const auto& n : fixture.value("refused", json::array()))
        if (n.is_string()) refused_.push_back(digitsOf(n.get<std::string>()));
    const json codes = fixture.value("resultCodes", json::object());
    for (const auto& [number, code] : codes.items())
        if (code.is_string()) resultCodes_[digitsOf(number)] = code.get<std::string>();
}

// Takes the first account linked to the provider, makes a new token and adds it to that account,
// so that sms-login-token accepts it from then on. Name and email come from the link and not from
// the account. On false the three outputs are left as they were. It locks m_ itself and so must
// not be called from a guarded handler.
bool SmsService::linkToken(const std::string& provider, std::string& token, std::string& name, std::string& email) {
    std::lock_guard<std::mutex> lock(m_);
    for (auto& a : accounts_) {
        for (const auto& link : a.oauth) {
            if (!link.is_object() || str(link, "provider") != provider) continue;
            char buf[24];
            // Shares its counter with the message keys: if this token takes 12, the next accepted
            // message gets C0000013.
            std::snprintf(buf, sizeof buf, "tok-%08d", nextCmid_++);
            token = buf;
            a.tokens.push_back(token);
            name = str(link, "name");
            email = str(link, "email");
            return true;
        }
    }
    return false;
}

// Null stands alike for unreadable JSON, an unknown id and a wrong password, and callers answer
// them with one message. The pointer leads into accounts_, so it must be used while m_ is held.
SmsService::Account* SmsService::signedIn(const json& body) {
    if (!body.is_object()) return nullptr;
    const std::string id = str(body, "accountId");
    for (auto& a : accounts_)
        if (a.id == id && a.password == str(body, "password")) return &a;
    return nullptr;
}

// The id is added for a sign-in by token, where the client did not send one; a sign-in by password
// already knows it.
json SmsService::signInReply(const Account& a, bool withId) const {
    json r = {{"ok", true}};
    if (withId) r["id"] = a.id;
    r["payment"] = a.balance;
    r["mphone"] = a.mphone;
    r["email"] = a.email;
    for (const auto& [k, v] : a.block.items()) r[k] = v;
    return r;
}

// Counts the request, then misbehaves as the endpoint's switch says; the
// delay runs outside the lock so that other requests go on meanwhile.
SmsService::Handler SmsService::guarded(const std::string& name, Handler body) {
    // The returned handler keeps its own copy of name and body but only a pointer to the service,
    // which must outlive the server.
    return [this, name, body](const httplib::Request& req, httplib::Response& res) {
        Switch sw;
        {
            std::lock_guard<std::mutex> lock(m_);
            ++counts_[name];
            // The switch is copied under the lock, so a change made during the delay affects later
            // requests and not this one. Without a switch the defaults of Switch apply.
            if (const auto it = switches_.find(name); it != switches_.end()) sw = it->second;
        }
        // A delay is capped at 60000 ms, one minute, and comes before whichever answer the mode
        // selects.
        if (sw.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(std::min(sw.delayMs, 60000)));
        if (sw.mode == "status500") {
            res.status = 500;
            // The body says ok while the status says 500, so a client that reads only the body
            // would take this for a success.
            res.set_content(R"({"ok":true,"message":"internal error"})", "application/json; charset=utf-8");
        } else if (sw.mode == "okFalse") {
            reply(res, refusal(sw.message));
        } else if (sw.mode == "okFalseNoMessage") {
            // Unlike okFalse this has no message, just a detail if the switch gave one.
            json r = {{"ok", false}};
            if (!sw.detail.empty()) r["detail"] = sw.detail;
            reply(res, r);
        } else if (sw.mode == "okBare") {
            // A success without the balance, results or other fields that the real handler would
            // add.
            reply(res, {{"ok", true}});
        } else if (sw.mode == "close") {
            dropConnection(req);
        } else {
            // Handlers run one at a time under this lock. One that locked m_ again would hang,
            // since the mutex is not recursive.
            std::lock_guard<std::mutex> lock(m_);
            body(req, res);
        }
    };
}

void SmsService::send(const httplib::Request& req, httplib::Response& res) {
    // With exceptions off, bad JSON gives a discarded value, which is no object, so signedIn()
    // turns it away.
    const json body = json::parse(req.body, nullptr, false);
    Account* a = signedIn(body);
    if (!a) return reply(res, refusal(kWrongSignIn));
    const auto list = body.find("messages");
    if (list == body.end() || !list->is_array()) return reply(res, refusal("messages is required"));
    const long long price = num(body, "pricePerMsg");
    const std::string provider = str(body, "provider");
    const bool aligo = provider == "aligo";
    // Gets one entry for each message in the order of the request, refused ones included. With a
    // price of 20 and three messages, one of them refused, it has three entries while sent is 2
    // and 40 is charged.
    json results = json::array();
    int sent = 0;
    for (const auto& msg : *list) {
        json kept = msg;
        const std::string dest = digitsOf(msg.is_object() ? str(msg, "destPhone") : std::string());
        // A destination without digits is refused just like one on the list. A refused message
        // costs nothing and takes no key.
        const bool refused = dest.empty() || std::find(refused_.begin(), refused_.end(), dest) != refused_.end();
        json entry;
        if (refused) {
            entry = {{"cmid", ""}, {"accepted", false}, {"reason", "수신 거부된 번호"}};
        } else {
            char cmid[16];
            std::snprintf(cmid, sizeof cmid, "C%07d", nextCmid_++);
            entry = {{"cmid", cmid}, {"accepted", true}, {"reason", ""}};
            ++sent;
            if (aligo) a->block["aligoPoint"] = num(a->block, "aligoPoint") - price;
            else a->balance -= price;
        }
        // The outcome is written over the client's own fields. cancel() and results() later rely
        // on cmid, accountId, state, provider and received.
        kept["cmid"] = entry["cmid"];
        kept["accepted"] = !refused;
        kept["accountId"] = a->id;
        kept["sendPhone"] = str(body, "sendPhone");
        kept["provider"] = provider;
        kept["price"] = price;
        // Only "sent" messages can be cancelled or listed later; refused ones stay visible in the
        // test state.
        kept["state"] = refused ? "refused" : "sent";
        kept["received"] = nowText();
        messages_.push_back(kept);
        results.push_back(entry);
    }
    // Reports the purse that was charged: the points for aligo, otherwise the account's balance.
    const long long left = aligo ? num(a->block, "aligoPoint") : a->balance;
    reply(res, {{"ok", true}, {"sentCount", sent}, {"remainingBalance", left}, {"results", results}});
}

// Kinds 1 and 3 cancel what is still waiting and credit its price back;
// kinds 0 and 2 delete what is finished.
void SmsService::cancel(const httplib::Request& req, httplib::Response& res) {
    const json body = json::parse(req.body, nullptr, false);
    Account* a = signedIn(body);
    if (!a) return reply(res, refusal(kWrongSignIn));
    const auto keys = body.find("cmids");
    if (keys == body.end() || !keys->is_array()) return reply(res, refusal("cmids is required"));
    const long long kubun = num(body, "kubun");
    const long long price = num(body, "pricePerMsg");
    const bool credit = kubun == 1 || kubun == 3;
    int done = 0;
    for (const auto& key : *keys) {
        // Keys that are not strings, or that match no message of this account, are passed over
        // without an error; sentCount tells how many were handled.
        if (!key.is_string()) continue;
        for (auto& m : messages_) {
            // Since the state must still be "sent", a key given twice, or a request repeated,
            // changes and credits the message once.
            if (m.value("cmid", "") != key.get<std::string>() || m.value("accountId", "") != a->id ||
                m.value("state", "") != "sent")
                continue;
            m["state"] = credit ? "cancelled" : "deleted";
            if (credit) {
                // The credit goes to the purse that send() charged, which is known from the
                // provider kept with the message.
                if (m.value("provider", "") == "aligo") a->block["aligoPoint"] = num(a->block, "aligoPoint") + price;
                else a->balance += price;
            }
            ++done;
        }
    }
    reply(res, {{"ok", true}, {"sentCount", done}, {"remainingBalance", a->balance}});
}

// TAB lines of the account's recorded messages of one kind (0 SMS done,
// 1 SMS waiting, 2 LMS done, 3 LMS waiting) requested within the dates:
// key, send time, requested time, name, -, -, number, result code, text.
void SmsService::results(const httplib::Request& req, httplib::Response& res) {
    const std::string id = req.get_param_value("id");
    const std::string from = req.get_param_value("startDate"), to = req.get_param_value("endDate");
    const int kubun = std::atoi(req.get_param_value("kubun").c_str());
    const int fail = std::atoi(req.get_param_value("fail").c_str());
    const int top = std::atoi(req.get_param_value("top").c_str());
    std::string body;
    int n = 0;
    for (const auto& m : messages_) {
        if (m.value("accountId", "") != id || m.value("state", "") != "sent") continue;
        const bool lms = m.value("msgType", 0) == 5;
        const std::string sendTime = m.value("sendTime", "");
        // Depends only on whether a send time was given. The clock is not consulted, so such a
        // message goes on counting as waiting after that time has passed.
        const bool waiting = !sendTime.empty();
        const std::string dest = digitsOf(m.value("destPhone", ""));
        std::string code;
        if (!waiting) {
            const auto it = resultCodes_.find(dest);
            // Without a code from the fixture a message counts as delivered: 6600 for LMS, 4100
            // for SMS. A waiting message has no code yet.
            code = it != resultCodes_.end() ? it->second : (lms ? "6600" : "4100");
        }
        // LMS adds 2 and waiting adds 1, so a waiting LMS is 2 + 1 = 3 and a finished SMS is 0.
        if ((lms ? 2 : 0) + (waiting ? 1 : 0) != kubun) continue;
        const std::string requested = waiting ? sendTime : m.value("received", "");
        const std::string day = requested.substr(0, 10);
        // Compared as text, which follows the calendar as long as both sides are written as
        // YYYY-MM-DD. Both end days are included.
        if (day < from || day > to) continue;
        const bool ok = code == "4100" || code == "6600";
        // 1 keeps successes and 2 keeps failures. Waiting messages have an empty code and drop out
        // of both; any other value filters nothing.
        if ((fail == 1 && !ok) || (fail == 2 && (ok || code.empty()))) continue;
        // Counts the lines already written, after the filters, so the limit keeps the earliest
        // matches. Zero or less means no limit.
        if (top > 0 && n >= top) break;
        body += m.value("cmid", "") + "\t" + (waiting ? std::string() : m.value("received", "")) + "\t" + requested +
                "\t" + m.value("etc1", "") + "\t\t\t" + dest + "\t" + code + "\t" + m.value("msgBody", "") + "\r\n";
        ++n;
    }
    res.set_content(body, "text/plain; charset=utf-8");
}

// The name given to guarded() is the key for both the request count and the switch, so tests
// depend on its spelling. The routes hold a pointer to this object, which must outlive srv.
void SmsService::install(httplib::Server& srv) {
    srv.Post("/api/admin/sms/sms-login", guarded("sms-login", [this](const httplib::Request& req, httplib::Response& res) {
        const json body = json::parse(req.body, nullptr, false);
        const Account* a = signedIn(body);
        if (!a) return reply(res, refusal(kWrongSignIn));
        reply(res, signInReply(*a, false));
    }));

    srv.Post("/api/admin/sms/sms-login-token", guarded("sms-login-token", [this](const httplib::Request& req, httplib::Response& res) {
        const json body = json::parse(req.body, nullptr, false);
        const std::string token = body.is_object() ? str(body, "accessToken") : std::string();
        // An empty token is refused even if an account in the fixture lists one.
        for (const auto& a : accounts_)
            if (!token.empty() && std::find(a.tokens.begin(), a.tokens.end(), token) != a.tokens.end())
                return reply(res, signInReply(a, true));
        reply(res, refusal("유효하지 않은 토큰입니다."));
    }));

    srv.Post("/api/admin/sms/send", guarded("send", [this](const httplib::Request& req, httplib::Response& res) {
        send(req, res);
    }));
    srv.Post("/api/admin/sms/cancel", guarded("cancel", [this](const httplib::Request& req, httplib::Response& res) {
        cancel(req, res);
    }));

    srv.Get("/api/admin/sms/telno-check", guarded("telno-check", [this](const httplib::Request& req, httplib::Response& res) {
        const auto it = senders_.find(req.get_param_value("id"));
        // Both sides are digits only, so the way the client punctuates the number does not matter.
        // An unknown id and an unregistered number get the same bare ok = false.
        const std::string number = digitsOf(req.get_param_value("telno"));
        const bool ok = it != senders_.end() && !number.empty() &&
                        std::find(it->second.begin(), it->second.end(), number) != it->second.end();
        reply(res, {{"ok", ok}});
    }));

    srv.Post("/api/admin/sms/provider-save", guarded("provider-save", [this](const httplib::Request& req, httplib::Response& res) {
        const json body = json::parse(req.body, nullptr, false);
        Account* a = signedIn(body);
        if (!a) return reply(res, refusal(kWrongSignIn));
        const std::string key = str(body, "aligoKey");
        a->block["aligoUserId"] = str(body, "aligoUserId");
        a->block["provider"] = str(body, "provider");
        // The key itself is not kept, only its first four characters and 20 stars, whatever its
        // length.
        a->block["aligoKeyMask"] = key.substr(0, std::min<size_t>(4, key.size())) + std::string(20, '*');
        a->block["aligoError"] = "";
        reply(res, {{"ok", true},
                    {"message", "알리고 연동을 저장했습니다."},
                    {"remainingBalance", num(a->block, "aligoPoint")}});
    }));

    srv.Post("/api/admin/sms/aligo-remain", guarded("aligo-remain", [this](const httplib::Request& req, httplib::Response& res) {
        const json body = json::parse(req.body, nullptr, false);
        const Account* a = signedIn(body);
        if (!a) return reply(res, refusal(kWrongSignIn));
        json r = {{"ok", true}};
        for (const auto& [k, v] : a->block.items()) r[k] = v;
        reply(res, r);
    }));

    srv.Get("/api/admin/sms/results", guarded("results", [this](const httplib::Request& req, httplib::Response& res) {
        results(req, res);
    }));

    // The pages the program opens in the browser.
    srv.Get("/hoewon/index.asp", [](const httplib::Request&, httplib::Response& res) {
        // This page and the next are registered without guarded(), so they are not counted and no
        // switch affects them.
        res.set_content("<html><body><h1>문자 충전</h1><p>충전 페이지입니다.</p></body></html>", "text/html; charset=utf-8");
    });
    srv.Get("/remote.htm", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html><body><h1>원격지원요청</h1><p>원격지원 페이지입니다.</p></body></html>", "text/html; charset=utf-8");
    });

    // The picture of a picture message, kept decoded under its name.
    srv.Post("/api/admin/sms/lms-upload", guarded("lms-upload", [this](const httplib::Request& req, httplib::Response& res) {
        const json body = json::parse(req.body, nullptr, false);
        const std::string name = body.is_object() ? str(body, "filename") : std::string();
        // A missing name, bad Base64 and an empty picture share one refusal. The emptiness check
        // is needed because fromBase64() accepts an empty string.
        std::string bytes;
        if (name.empty() || !fromBase64(body.is_object() ? str(body, "data") : std::string(), bytes) || bytes.empty())
            return reply(res, refusal("filename and data are required"));
        // A second upload under the same name replaces the first.
        uploads_[name] = bytes;
        reply(res, {{"ok", true}});
    }));

    // For the tests: an endpoint's switch, and what the service holds.
    srv.Get("/test/sms/upload", [this](const httplib::Request& req, httplib::Response& res) {
        // The /test routes do not go through guarded(), so they lock for themselves, and looking
        // at the state does not change the counts.
        std::lock_guard<std::mutex> lock(m_);
        const auto it = uploads_.find(req.get_param_value("name"));
        if (it == uploads_.end()) {
            res.status = 404;
            return;
        }
        res.set_content(it->second, "image/jpeg");
    });
    srv.Post("/test/sms/switch", [this](const httplib::Request& req, httplib::Response& res) {
        const json body = json::parse(req.body, nullptr, false);
        if (!body.is_object() || str(body, "endpoint").empty()) {
            res.status = 400;
            return;
        }
        // Replaces the endpoint's old switch as a whole. A request that names only the endpoint
        // therefore restores normal service, since "normal" matches no branch in guarded() and the
        // handler runs.
        Switch sw;
        sw.mode = body.value("mode", std::string("normal"));
        sw.delayMs = static_cast<int>(num(body, "delayMs"));
        sw.message = str(body, "message");
        sw.detail = str(body, "detail");
        std::lock_guard<std::mutex> lock(m_);
        switches_[str(body, "endpoint")] = sw;
        reply(res, {{"ok", true}});
    });
    srv.Get("/test/sms/state", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(m_);
        json accounts = json::array();
        for (const auto& a : accounts_) {
            // Passwords and tokens are left out; the block fields are placed beside the id and
            // balance.
            json one = {{"smsId", a.id}, {"balance", a.balance}};
            for (const auto& [k, v] : a.block.items()) one[k] = v;
            accounts.push_back(one);
        }
        json uploads = json::array();
        // Gives sizes instead of the pictures, which /test/sms/upload returns by name.
        for (const auto& [name, bytes] : uploads_) uploads.push_back({{"filename", name}, {"size", bytes.size()}});
        reply(res, {{"counts", counts_}, {"messages", messages_}, {"accounts", accounts}, {"uploads", uploads}});
    });
}
