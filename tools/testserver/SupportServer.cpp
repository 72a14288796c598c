#include "testserver/SupportServer.h"

#include <httplib.h>

#include "rt/codec/Base64.h"
#include "rt/codec/Zlib.h"
#include "rt/core/Json.h"

namespace testserver {

SupportServer::SupportServer(GameApiServer& api) {
    api.handleAction("general", "helpscout", [this](const httplib::Request& req) {
        const std::string p = req.has_param("p") ? req.get_param_value("p") : std::string();
        std::lock_guard<std::mutex> lock(mu_);
        raw_.push_back(p);
        reports_.push_back(decode(p));
        switch (answer_) {
            case Answer::Error: return std::string("{\"error\":{\"code\":\"1\",\"message\":\"refused\"}}");
            case Answer::Empty: return std::string();
            case Answer::Success: break;
        }
        return std::string("{\"result\":true}");
    });
}

rt::Value SupportServer::decode(const std::string& p) {
    auto bytes = rt::base64::decode(p);
    if (!bytes) return nullptr;
    auto inflated = rt::zlib::inflate(*bytes);
    if (!inflated) return nullptr;
    auto parsed = rt::json::parse(std::string(inflated.bytes.begin(), inflated.bytes.end()));
    return parsed.ok ? parsed.value : rt::Value(nullptr);
}

std::vector<rt::Value> SupportServer::reports() const {
    std::lock_guard<std::mutex> lock(mu_);
    return reports_;
}

std::vector<std::string> SupportServer::rawReports() const {
    std::lock_guard<std::mutex> lock(mu_);
    return raw_;
}

void SupportServer::answerWith(Answer a) {
    std::lock_guard<std::mutex> lock(mu_);
    answer_ = a;
}

}  // namespace testserver
