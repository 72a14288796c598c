#include "testserver/PatternsServer.h"

#include <httplib.h>

#include "rt/codec/Amf3Writer.h"

namespace testserver {

PatternsServer::PatternsServer(GameApiServer& api) {
    api.handleAction("game", "setPatternsState", [this](const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mu_);
        const std::string state = req.has_param("state") ? req.get_param_value("state") : std::string();
        states_.push_back(state);
        const rt::Value answer = answer_ ? *answer_ : rt::Value::object({{"state", state == "1" ? 1 : 0}});
        rt::Bytes bytes = rt::amf3::write(answer).bytes;
        return std::string(bytes.begin(), bytes.end());
    });
}

std::vector<std::string> PatternsServer::states() const {
    std::lock_guard<std::mutex> lock(mu_);
    return states_;
}

void PatternsServer::answerWith(std::optional<rt::Value> answer) {
    std::lock_guard<std::mutex> lock(mu_);
    answer_ = std::move(answer);
}

}  // namespace testserver
