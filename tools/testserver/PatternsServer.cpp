/*
 * Records the state text of each "setPatternsState" request and answers with an echo or with a
 * record set beforehand, all under one mutex.
 */
#include "testserver/PatternsServer.h"

#include <httplib.h>

#include "testserver/Encoding.h"
#include "testserver/RequestParams.h"

namespace testserver {

PatternsServer::PatternsServer(GameApiServer& api) {
    api.handleAction("game", "setPatternsState", [this](const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mu_);
        const std::string state = param(req, "state");
        states_.push_back(state);
        // A set answer is not used up: it serves until answerWith() changes it. The echo knows two
        // values: "1" gives 1, any other text, "2" included, gives 0.
        const rt::Value answer = answer_ ? *answer_ : rt::Value::object({{"state", state == "1" ? 1 : 0}});
        return amf(answer);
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
