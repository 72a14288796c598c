#pragma once
// The game server's side of the leaderboards on a GameApiServer, answered in
// AMF 3 like the game server:
//
//   getLeaderboardsPrizeInfo   the prize information: sections by circle ("Gold league",
//                              "Friends", "country", "World"), each with "daily" and
//                              "weekly" entries {active, prize: three texts, currency}
//
// A test may put other information (an empty object: what an offline start sees).

#include <mutex>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"

namespace testserver {

class LeaderboardServer {
public:
    static constexpr const char* PRIZE_INFO = "getLeaderboardsPrizeInfo";

    explicit LeaderboardServer(GameApiServer& api);

    void setPrizeInfo(const rt::Value& info);
    rt::Value prizeInfo() const;
    // What it answers until a test puts another.
    static rt::Value defaultPrizeInfo();

private:
    mutable std::mutex mu_;
    rt::Value info_;
};

}  // namespace testserver
