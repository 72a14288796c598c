/*
 * Records the sound level and assistant state texts that clients send, and answers them in AMF 3.
 * The handlers, the readers and the withoutState switch share one mutex, and readers get copies of
 * the lists.
 */
#include "testserver/SettingsServer.h"

#include <httplib.h>

#include "rt/core/Value.h"
#include "testserver/Encoding.h"
#include "testserver/RequestParams.h"

namespace testserver {

SettingsServer::SettingsServer(GameApiServer& api) {
    api.handleAction("game", "changeSoundLevel", [this](const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mu_);
        levels_.push_back(param(req, "level"));
        return amf(rt::Value::object({{"result", true}}));
    });
    api.handleAction("game", "setAssistantEnabled", [this](const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mu_);
        const std::string state = param(req, "state");
        states_.push_back(state);
        // The text is already in states_ at this point, whatever it holds. So "2" is recorded and
        // answered {result: true}, while "1" is answered with the number 1.
        if (withoutState_ || (state != "0" && state != "1")) return amf(rt::Value::object({{"result", true}}));
        return amf(rt::Value::object({{"state", state == "1" ? 1 : 0}}));
    });
}

std::vector<std::string> SettingsServer::soundLevels() const {
    std::lock_guard<std::mutex> lock(mu_);
    return levels_;
}

std::vector<std::string> SettingsServer::assistantStates() const {
    std::lock_guard<std::mutex> lock(mu_);
    return states_;
}

void SettingsServer::withoutState(bool on) {
    std::lock_guard<std::mutex> lock(mu_);
    withoutState_ = on;
}

}  // namespace testserver
