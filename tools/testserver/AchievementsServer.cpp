/*
 * Registers two "game" actions on the API server, records what each request sent and answers with
 * JSON that a test can replace. Handlers, setters and getters share one mutex, since requests may
 * arrive on the HTTP server's threads while a test reads or changes the state.
 */
#include "testserver/AchievementsServer.h"

#include <httplib.h>

#include "rt/codec/Base64.h"
#include "rt/codec/Zlib.h"
#include "rt/core/Json.h"
#include "testserver/RequestParams.h"

namespace testserver {

// Undoes the layers in turn, base64, zlib, then JSON, and returns null at the first that fails.
rt::Value AchievementsServer::decodeCounters(const std::string& text) {
    auto packed = rt::base64::decode(text);
    if (!packed) return nullptr;
    // Small records: a bomb stops at 1 MB.
    auto json = rt::zlib::inflate(*packed, size_t{1} << 20);
    if (!json) return nullptr;
    auto parsed = rt::json::parse(std::string(json.bytes.begin(), json.bytes.end()));
    return parsed.ok ? parsed.value : rt::Value::null();
}

// The handlers capture this, so the object must outlive any request the API server may still pass
// to them.
AchievementsServer::AchievementsServer(GameApiServer& api) {
    api.handleAction("game", GET_NEW_ACHIEVEMENTS, [this](const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mu_);
        // A failed decode is stored as null, which keeps one entry per request.
        counters_.push_back(decodeCounters(param(req, "counters")));
        return rt::json::stringify(newAnswer_);
    });
    api.handleAction("game", GET_AWARD_FOR_ACHIEVEMENTS, [this](const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mu_);
        const std::string id = param(req, "idAchievements");
        awardsAsked_.push_back(id);
        if (awardAnswer_) return rt::json::stringify(*awardAnswer_);
        // atof turns an id without a leading number into 0.
        const double n = std::atof(id.c_str());
        return rt::json::stringify(rt::Value::object({{"awardAchievements", rt::Value::object({{"id", n}})}}));
    });
}

void AchievementsServer::setNewAchievementsAnswer(const rt::Value& answer) {
    std::lock_guard<std::mutex> lock(mu_);
    // Copied deeply so that later changes to the test's own value do not reach the answer.
    newAnswer_ = answer.deepCopy();
}

void AchievementsServer::setAwardAnswer(std::optional<rt::Value> answer) {
    std::lock_guard<std::mutex> lock(mu_);
    awardAnswer_ = answer ? std::optional<rt::Value>(answer->deepCopy()) : std::nullopt;
}

std::vector<rt::Value> AchievementsServer::counters() const {
    std::lock_guard<std::mutex> lock(mu_);
    std::vector<rt::Value> out;
    for (const auto& v : counters_) out.push_back(v.deepCopy());
    return out;
}

std::vector<std::string> AchievementsServer::awardsAsked() const {
    std::lock_guard<std::mutex> lock(mu_);
    return awardsAsked_;
}

}  // namespace testserver
