#pragma once
// The game server's side of the achievements on a GameApiServer, answered
// in JSON:
//
//   getNewAchievements       the answer a test set (an empty object unless told); the
//                            "counters" it is sent (base64 of zlib JSON) are kept decoded
//   getAwardForAchievements  {"awardAchievements": {"id": <the id asked>}} unless told
//                            otherwise; the ids asked are kept
//
// A transport failure is GameApiServer::fault.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"

namespace testserver {

class AchievementsServer {
public:
    static constexpr const char* GET_NEW_ACHIEVEMENTS = "getNewAchievements";
    static constexpr const char* GET_AWARD_FOR_ACHIEVEMENTS = "getAwardForAchievements";

    explicit AchievementsServer(GameApiServer& api);

    // The answer of the next "getNewAchievements" calls.
    void setNewAchievementsAnswer(const rt::Value& answer);
    // The answer of the next "getAwardForAchievements" calls; none: the award of the id asked.
    void setAwardAnswer(std::optional<rt::Value> answer);

    // Every "counters" sent, decoded (null for one that did not decode), oldest first.
    std::vector<rt::Value> counters() const;
    std::vector<std::string> awardsAsked() const;

    // The counters' form: base64 of zlib-compressed JSON; null when it does not decode.
    static rt::Value decodeCounters(const std::string& text);

private:
    mutable std::mutex mu_;
    rt::Value newAnswer_ = rt::Value::object();
    std::optional<rt::Value> awardAnswer_;
    std::vector<rt::Value> counters_;
    std::vector<std::string> awardsAsked_;
};

}  // namespace testserver
