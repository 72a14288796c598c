/*
 * Decodes each survey report with SupportServer::decode, under the same size limit, and appends it
 * under mu_; an oversized one is kept as null and still answered true.
 */
#include "testserver/SurveyServer.h"

#include <httplib.h>

#include "testserver/RequestParams.h"
#include "testserver/SupportServer.h"

namespace testserver {

SurveyServer::SurveyServer(GameApiServer& api) {
    api.handleAction("game", "surveyPromo", [this](const httplib::Request& req) {
        const std::string p = param(req, "p");
        std::lock_guard<std::mutex> lock(mu_);
        reports_.push_back(SupportServer::decode(p));
        return std::string("true");
    });
}

std::vector<rt::Value> SurveyServer::reports() const {
    std::lock_guard<std::mutex> lock(mu_);
    return reports_;
}

}  // namespace testserver
