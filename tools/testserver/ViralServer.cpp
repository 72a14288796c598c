#include "testserver/ViralServer.h"

#include <httplib.h>

#include "testserver/MailServer.h"

namespace testserver {

namespace {
std::string param(const httplib::Request& req, const char* name) {
    return req.has_param(name) ? req.get_param_value(name) : std::string();
}
std::vector<std::string> splitComma(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    while (from <= text.size()) {
        size_t comma = text.find(',', from);
        if (comma == std::string::npos) comma = text.size();
        if (comma > from) out.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    return out;
}
}  // namespace

ViralServer::ViralServer(GameApiServer& api) {
    api.handleAction("game", "pid", [this](const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mu_);
        return MailServer::amf(rt::Value("pid-" + param(req, "messageCode") + "-" + std::to_string(++pids_)));
    });
    api.handleAction("game", "getShareAward", [this](const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mu_);
        awards_.push_back(param(req, "shareType"));
        return MailServer::amf(rt::Value::object({{"result", true}}));
    });
    api.handleAction("game", "saveInvites", [this](const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mu_);
        invites_.push_back({param(req, "eid"), splitComma(param(req, "uids"))});
        return MailServer::amf(rt::Value::object({{"result", true}}));
    });
}

std::vector<std::string> ViralServer::shareAwards() const {
    std::lock_guard<std::mutex> lock(mu_);
    return awards_;
}

std::vector<ViralServer::Invites> ViralServer::invites() const {
    std::lock_guard<std::mutex> lock(mu_);
    return invites_;
}

}  // namespace testserver
