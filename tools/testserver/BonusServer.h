#pragma once
// The game server's side of the time bonuses on a GameApiServer:
// "get_1hour_bonus", "collect_bonus_3_hours" and "collect_bonus_daily". It
// keeps the time of each bonus's last collection in the record of the
// request's auth key in a SpinResultServer's book and pays into it (so
// "getUserData" shows the new balance).
// Answers travel as AMF 3 objects.
//
//   success            {bonus, credits (the new balance), <time field>: now}
//                      (the daily bonus also "collectionsBonus")
//   already collected  {bonus: 0, <time field>: the last collection}
//   refusal            {error: {code, message}}: no auth key, or told to refuse
//
// The hourly bonus is due once more than 3600 s have passed, the 3-hour and
// the daily bonus once 10800 s and 72000 s have passed.

#include <map>
#include <mutex>
#include <string>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"
#include "testserver/SpinResultServer.h"

namespace testserver {

class BonusServer {
public:
    static constexpr const char* HOURLY = "get_1hour_bonus";
    static constexpr const char* THREE_HOURS = "collect_bonus_3_hours";
    static constexpr const char* DAILY = "collect_bonus_daily";
    static constexpr const char* REFUSAL_CODE = "1201";

    // Registers the handlers; `api` and `player` must outlive this object's use by the server.
    BonusServer(GameApiServer& api, SpinResultServer& player);

    // The server's clock in unix seconds; 0 (the default) is the system clock.
    void setNow(double seconds);
    // The last collection of an action's bonus (0: never) by the own player, or by the player of `key`.
    void setLastTime(const std::string& action, double seconds);
    double lastTime(const std::string& action, const std::string& key = "") const;
    // The credits an action pays (hourly 1000, 3-hour 5000, daily 10000 unless told).
    void setAmount(const std::string& action, double credits);
    void setCollectionsBonus(double credits);
    // Refuses an action's collections from now on (or takes that back).
    void refuse(const std::string& action, bool on = true);
    // Collections paid, per action.
    int paid(const std::string& action) const;

    // The answer to one collection by the player with that auth key.
    rt::Value answer(const std::string& action, const std::string& authKey);

private:
    struct Bonus {
        std::string field;
        double interval = 0;
        bool strict = false;  // due only once more than `interval` has passed
        double amount = 0;
        bool refused = false;
        int paid = 0;
    };
    double now() const;

    SpinResultServer& player_;
    mutable std::mutex mu_;
    std::map<std::string, Bonus> bonuses_;
    double now_ = 0;
    double collectionsBonus_ = 0;
};

}  // namespace testserver
