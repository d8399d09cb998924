#pragma once
// The SMS endpoints of the stand-in: sign-in by password or token, the send,
// cancel and delete, the sender-number check, the Aligo link and its balance,
// with switches that tests set to make an endpoint fail in a chosen way.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class SmsService {
public:
    // fixture: the "sms" object of the accounts file (may be null):
    // {"accounts": [{"smsId", "password", "balance", "mphone", "email",
    //   "accessTokens": [...], "oauth": [{"provider", "name", "email"}],
    //   and any of the provider keys}],
    //  "senders": {"<program account id>": ["<number>", ...]},
    //  "refused": ["<number>", ...],
    //  "resultCodes": {"<number>": "<code>"}: delivered messages report 4100
    //  (SMS) or 6600 (LMS) unless their number is listed here}
    explicit SmsService(const nlohmann::json& fixture);

    void install(httplib::Server& srv);

    // The SMS account linked to the provider's sign-in: a new access token
    // for it and the name and e-mail the provider gave; false for none.
    bool linkToken(const std::string& provider, std::string& token, std::string& name, std::string& email);

private:
    struct Account {
        std::string id, password, mphone, email;
        long long balance = 0;
        std::vector<std::string> tokens;
        nlohmann::json oauth = nlohmann::json::array();  // [{"provider", "name", "email"}]
        nlohmann::json block = nlohmann::json::object();  // the provider keys the fixture gives
    };
    // How an endpoint misbehaves until the next switch.
    struct Switch {
        std::string mode = "normal";  // normal, status500, okFalse, okFalseNoMessage, okBare, close
        int delayMs = 0;
        std::string message;
        std::string detail;  // extra text in an ok-false reply
    };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    Account* signedIn(const nlohmann::json& body);
    nlohmann::json signInReply(const Account& a, bool withId) const;
    Handler guarded(const std::string& name, Handler body);

    void send(const httplib::Request& req, httplib::Response& res);
    void cancel(const httplib::Request& req, httplib::Response& res);
    void results(const httplib::Request& req, httplib::Response& res);

    std::mutex m_;
    std::vector<Account> accounts_;
    std::map<std::string, std::vector<std::string>> senders_;
    std::vector<std::string> refused_;
    std::map<std::string, std::string> resultCodes_;  // number -> the result code of its messages
    std::vector<nlohmann::json> messages_;
    std::map<std::string, std::string> uploads_;  // picture name -> the decoded bytes
    std::map<std::string, int> counts_;
    std::map<std::string, Switch> switches_;
    int nextCmid_ = 1;
};
