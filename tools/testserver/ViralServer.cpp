/*
 * Plays three viral game actions and keeps what two of them were sent. The handlers lock mu_
 * around the counter or list they touch, and the accessors copy the lists under the same lock, so
 * a caller's copy does not change with later requests.
 */
#include "testserver/ViralServer.h"

#include <httplib.h>

#include "testserver/Encoding.h"
#include "testserver/MailServer.h"
#include "testserver/RequestParams.h"

namespace testserver {

ViralServer::ViralServer(GameApiServer& api) {
    api.handleAction("game", "pid", [this](const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mu_);
        // One counter serves all message codes: "a" then "b" give "pid-a-1" and "pid-b-2".
        return amf(rt::Value("pid-" + param(req, "messageCode") + "-" + std::to_string(++pids_)));
    });
    api.handleAction("game", "getShareAward", [this](const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mu_);
        awards_.push_back(param(req, "shareType"));
        return amf(rt::Value::object({{"result", true}}));
    });
    api.handleAction("game", "saveInvites", [this](const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mu_);
        invites_.push_back({param(req, "eid"), splitComma(param(req, "uids"))});
        return amf(rt::Value::object({{"result", true}}));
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
