// Stand-in of the operator's web service on 127.0.0.1: the sign-in endpoints
// answered from a file of accounts, the social sign-in (its start page stands
// in for the provider too), static files (notices, the update server's
// version file) from a folder, the delivery-code table (the file jbcode.txt
// of that folder, read at every request), the address search (over the file
// addresses.txt of that folder), the SMS endpoints (Sms.h), and a few test
// endpoints.
//
//   devservice --port N (0: any free port) --accounts FILE [--files DIR]
//
// Prints "listening on <port>" once it accepts connections.
#include "Sms.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <iostream>
#include <map>
#include <iterator>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

using json = nlohmann::json;

namespace {

struct Options {
    int port = 0;
    std::string accounts;
    std::string files;
    std::string tlsCert, tlsKey;  // both given: HTTPS with this certificate
};

bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        if (a == "--port") o.port = std::stoi(argv[++i]);
        else if (a == "--accounts") o.accounts = argv[++i];
        else if (a == "--files") o.files = argv[++i];
        else if (a == "--tls-cert") o.tlsCert = argv[++i];
        else if (a == "--tls-key") o.tlsKey = argv[++i];
        else return false;
    }
    return !o.accounts.empty();
}

// The fixture: {"version": "...", "accounts": [{"homepageId", "password",
// "locked" (optional), "version" (optional), "oauth": ["kakao", ...]
// (optional: the social accounts linked to it), "userinfo": {...}}],
// "sms": {...} (optional, Sms.h)}.
class Accounts {
public:
    explicit Accounts(json doc) : doc_(std::move(doc)) {}

    const json* find(const std::string& id) const {
        const auto list = doc_.find("accounts");
        if (list == doc_.end() || !list->is_array()) return nullptr;
        for (const auto& a : *list)
            if (a.is_object() && a.value("homepageId", "") == id) return &a;
        return nullptr;
    }
    // The account a provider's sign-in is linked to.
    const json* linkedTo(const std::string& provider) const {
        const auto list = doc_.find("accounts");
        if (list == doc_.end() || !list->is_array()) return nullptr;
        for (const auto& a : *list) {
            if (!a.is_object() || !a.contains("oauth") || !a["oauth"].is_array()) continue;
            for (const auto& p : a["oauth"])
                if (p.is_string() && p.get<std::string>() == provider) return &a;
        }
        return nullptr;
    }
    std::string versionOf(const json& account) const {
        return account.value("version", doc_.value("version", std::string("1.0.0")));
    }

private:
    json doc_;
};

void replyJson(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json; charset=utf-8");
}

json failure(const std::string& message) { return {{"ok", false}, {"message", message}}; }

std::string newToken() {
    static std::mutex m;
    static std::mt19937_64 rng{std::random_device{}()};
    std::lock_guard<std::mutex> lock(m);
    char buf[33];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(rng()),
                  static_cast<unsigned long long>(rng()));
    return buf;
}

void addAuth(httplib::Server& srv, const Accounts& accounts) {
    srv.Post("/api/auth/login", [&](const httplib::Request& req, httplib::Response& res) {
        if (req.get_header_value("Content-Type").rfind("application/json", 0) != 0)
            return replyJson(res, 415, failure("Content-Type must be application/json"));
        const json body = json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("homepageId") || !body.contains("password") ||
            !body["homepageId"].is_string() || !body["password"].is_string())
            return replyJson(res, 400, failure("homepageId and password are required"));
        const json* account = accounts.find(body["homepageId"].get<std::string>());
        if (!account || account->value("password", "") != body["password"].get<std::string>())
            return replyJson(res, 401, failure("아이디 또는 비밀번호가 맞지 않습니다."));
        if (account->value("locked", false))
            return replyJson(res, 403, failure("사용이 정지된 계정입니다."));
        replyJson(res, 200, {{"ok", true}, {"token", newToken()}});
    });

    srv.Get("/api/auth/userinfo", [&](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_param("id")) return replyJson(res, 400, failure("id is required"));
        const json* account = accounts.find(req.get_param_value("id"));
        if (!account) return replyJson(res, 404, failure("no such account"));
        replyJson(res, 200, account->value("userinfo", json::object()));
    });

    srv.Get("/api/auth/version", [&](const httplib::Request& req, httplib::Response& res) {
        if (!req.has_param("id")) return replyJson(res, 400, failure("id is required"));
        const json* account = accounts.find(req.get_param_value("id"));
        if (!account) return replyJson(res, 404, failure("no such account"));
        res.set_content(accounts.versionOf(*account), "text/plain; charset=utf-8");
    });
}

std::string percentEncoded(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// One-time codes of the social sign-in: code -> the provider and the linked
// account id ("" when the provider's account is linked to none).
class OAuthCodes {
public:
    std::string issue(const std::string& provider, const std::string& homepageId) {
        std::lock_guard<std::mutex> lock(m_);
        const std::string code = newToken();
        codes_[code] = {provider, homepageId};
        return code;
    }
    bool redeem(const std::string& code, std::string& provider, std::string& homepageId) {
        std::lock_guard<std::mutex> lock(m_);
        const auto it = codes_.find(code);
        if (it == codes_.end()) return false;
        provider = it->second.first;
        homepageId = it->second.second;
        codes_.erase(it);
        return true;
    }

private:
    std::mutex m_;
    std::map<std::string, std::pair<std::string, std::string>> codes_;
};

// The start page signs in at once, as a provider would after the user agreed,
// and sends the browser back to the program's loopback port. The exchange
// names the linked program account and, for an SMS account linked to the
// same social account, gives an access token with the provider's profile.
void addSocialSignIn(httplib::Server& srv, const Accounts& accounts, OAuthCodes& codes, SmsService& sms) {
    srv.Get("/oauth/desktop-start", [&](const httplib::Request& req, httplib::Response& res) {
        const std::string provider = req.get_param_value("provider");
        const std::string state = req.get_param_value("state");
        const std::string portText = req.get_param_value("port");
        const bool knownProvider = provider == "google" || provider == "kakao" || provider == "naver";
        const bool portOk = !portText.empty() && portText.size() <= 5 &&
                            std::all_of(portText.begin(), portText.end(), ::isdigit) &&
                            std::stoi(portText) > 0 && std::stoi(portText) < 65536;
        if (!knownProvider || !portOk || state.empty()) {
            res.status = 400;
            res.set_content("provider, port and state are required", "text/plain; charset=utf-8");
            return;
        }
        const json* account = accounts.linkedTo(provider);
        const std::string code = codes.issue(provider, account ? account->value("homepageId", "") : "");
        res.set_redirect("http://127.0.0.1:" + portText + "/callback?code=" + code +
                             "&state=" + percentEncoded(state),
                         302);
    });

    srv.Post("/api/auth/oauth2/exchange", [&](const httplib::Request& req, httplib::Response& res) {
        std::string provider, homepageId;
        if (!req.has_param("code") || !codes.redeem(req.get_param_value("code"), provider, homepageId))
            return replyJson(res, 400, failure("unknown or used code"));
        json reply = {{"ok", true}};
        if (!homepageId.empty()) reply["homepageId"] = homepageId;
        std::string token, name, email;
        if (sms.linkToken(provider, token, name, email)) {
            reply["accessToken"] = token;
            reply["name"] = name;
            reply["email"] = email;
        }
        if (homepageId.empty() && token.empty()) reply["linked"] = false;
        replyJson(res, 200, reply);
    });
}

// The whole delivery-code table as TAB-separated lines; no file, no lines.
void addDeliveryCodes(httplib::Server& srv, const std::string& files) {
    srv.Get("/api/auth/jbcode", [files](const httplib::Request&, httplib::Response& res) {
        std::string body;
        if (!files.empty()) {
            std::ifstream in(files + "/jbcode.txt", std::ios::binary);
            body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        res.set_content(body, "text/plain; charset=utf-8");
    });
}

// The words of a text, split at blanks.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (const char c : text) {
        if (c == ' ') {
            if (!word.empty()) out.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

// A query word found in an address: contained in it, or a province word
// typed short ("서울시", "세종시") whose stem begins the address.
bool wordMatches(const std::string& word, const std::string& address) {
    if (address.find(word) != std::string::npos) return true;
    static const std::string kSi = "시", kDo = "도";
    for (const std::string* suffix : {&kSi, &kDo}) {
        if (word.size() > suffix->size() && word.compare(word.size() - suffix->size(), suffix->size(), *suffix) == 0) {
            const std::string stem = word.substr(0, word.size() - suffix->size());
            if (address.rfind(stem, 0) == 0) return true;
        }
    }
    return false;
}

// The address search: POST {"query": "..."}; one line per address of the
// fixture file (postal code TAB part 1 TAB part 2) that holds every word of
// the query, in file order. No file, or no match: an empty reply.
void addAddressSearch(httplib::Server& srv, const std::string& files) {
    srv.Post("/api/admin/address/search", [files](const httplib::Request& req, httplib::Response& res) {
        const json body = json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("query") || !body["query"].is_string()) {
            res.status = 400;
            res.set_content("query is required", "text/plain; charset=utf-8");
            return;
        }
        const std::vector<std::string> words = wordsOf(body["query"].get<std::string>());
        std::string reply;
        if (!files.empty() && !words.empty()) {
            std::ifstream in(files + "/addresses.txt", std::ios::binary);
            std::string line;
            while (std::getline(in, line)) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                const size_t tab = line.find('\t');
                if (tab == std::string::npos) continue;
                std::string address = line.substr(tab + 1);
                std::replace(address.begin(), address.end(), '\t', ' ');
                if (std::all_of(words.begin(), words.end(), [&](const std::string& w) { return wordMatches(w, address); }))
                    reply += line + "\n";
            }
        }
        res.set_content(reply, "text/plain; charset=utf-8");
    });
}

// The delivery code of one address: POST {"zip": "...", "addr": "...",
// "mailDivCd": "2"}; the rest of the line of jbcodes.txt (postal code TAB
// delivery code TAB name TAB name) whose code is the zip, else an empty reply.
void addAddressDeliveryCode(httplib::Server& srv, const std::string& files) {
    srv.Post("/api/admin/address/jbcode", [files](const httplib::Request& req, httplib::Response& res) {
        const json body = json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("zip") || !body["zip"].is_string()) {
            res.status = 400;
            res.set_content("zip is required", "text/plain; charset=utf-8");
            return;
        }
        const std::string zip = body["zip"].get<std::string>();
        std::string reply;
        if (!files.empty()) {
            std::ifstream in(files + "/jbcodes.txt", std::ios::binary);
            std::string line;
            while (std::getline(in, line)) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                const size_t tab = line.find('\t');
                if (tab != std::string::npos && line.substr(0, tab) == zip) {
                    reply = line.substr(tab + 1);
                    break;
                }
            }
        }
        res.set_content(reply, "text/plain; charset=utf-8");
    });
}

// For the tests only: a late reply, any status, a redirect, and the request seen back.
void addTestEndpoints(httplib::Server& srv) {
    const auto slow = [](const httplib::Request& req, httplib::Response& res) {
        const int ms = req.has_param("ms") ? std::stoi(req.get_param_value("ms")) : 1000;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 60000)));
        res.set_content("slow", "text/plain");
    };
    srv.Get("/test/slow", slow);
    srv.Post("/test/slow", slow);

    const auto status = [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("status " + std::string(req.matches[1]), "text/plain");
    };
    srv.Get(R"(/test/status/(\d{3}))", status);
    srv.Post(R"(/test/status/(\d{3}))", status);

    const auto echo = [](const httplib::Request& req, httplib::Response& res) {
        json seen = {{"method", req.method},
                     {"body", req.body},
                     {"contentType", req.get_header_value("Content-Type")},
                     {"hasContentLength", req.has_header("Content-Length")},
                     {"query", req.has_param("q") ? req.get_param_value("q") : ""}};
        replyJson(res, 200, seen);
    };
    srv.Get("/test/echo", echo);
    srv.Post("/test/echo", echo);

    // /test/redirect?code=307&to=<address>: sends the client on to the
    // address; without one, back to itself, endlessly.
    const auto redirect = [](const httplib::Request& req, httplib::Response& res) {
        res.status = req.has_param("code") ? std::stoi(req.get_param_value("code")) : 307;
        res.set_header("Location", req.has_param("to") ? req.get_param_value("to") : "/test/redirect");
    };
    srv.Get("/test/redirect", redirect);
    srv.Post("/test/redirect", redirect);
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parseArgs(argc, argv, opt)) {
        std::cerr << "usage: devservice --port N --accounts FILE [--files DIR] [--tls-cert PEM --tls-key PEM]\n";
        return 2;
    }
    std::ifstream in(opt.accounts);
    const json doc = json::parse(in, nullptr, false);
    if (!in || doc.is_discarded() || !doc.is_object()) {
        std::cerr << "devservice: cannot read accounts from " << opt.accounts << "\n";
        return 2;
    }
    const Accounts accounts(doc);

    const bool tls = !opt.tlsCert.empty() && !opt.tlsKey.empty();
    std::unique_ptr<httplib::Server> server;
    if (tls) server = std::make_unique<httplib::SSLServer>(opt.tlsCert.c_str(), opt.tlsKey.c_str());
    else server = std::make_unique<httplib::Server>();
    if (!server->is_valid()) {
        std::cerr << "devservice: cannot use the certificate " << opt.tlsCert << "\n";
        return 2;
    }
    httplib::Server& srv = *server;
    OAuthCodes codes;
    SmsService sms(doc.value("sms", json()));
    addAuth(srv, accounts);
    addSocialSignIn(srv, accounts, codes, sms);
    addDeliveryCodes(srv, opt.files);
    addAddressSearch(srv, opt.files);
    addAddressDeliveryCode(srv, opt.files);
    sms.install(srv);
    addTestEndpoints(srv);
    if (!opt.files.empty() && !srv.set_mount_point("/", opt.files)) {
        std::cerr << "devservice: no folder " << opt.files << "\n";
        return 2;
    }

    int port = opt.port;
    if (port == 0) port = srv.bind_to_any_port("127.0.0.1");
    else if (!srv.bind_to_port("127.0.0.1", port)) port = -1;
    if (port <= 0) {
        std::cerr << "devservice: cannot listen on 127.0.0.1:" << opt.port << "\n";
        return 1;
    }
    std::cout << "listening on " << port << std::endl;
    return srv.listen_after_bind() ? 0 : 1;
}
