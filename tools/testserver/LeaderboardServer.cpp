/*
 * Answers the leaderboard prize request from one table held in memory, filled with a built-in
 * default at construction and replaceable at run time. The registered handler reads through the
 * same getter a test uses, so both take the mutex. Deep copies go in and out, so changes to a
 * table outside do not reach the stored one.
 */
#include "testserver/LeaderboardServer.h"

#include <httplib.h>

#include "testserver/Encoding.h"

namespace testserver {

namespace {
rt::Value entry(const char* active, const char* first, const char* second, const char* third, const char* currency) {
    return rt::Value::object(
        {{"active", active}, {"prize", rt::Value::array({first, second, third})}, {"currency", currency}});
}
rt::Value section(const char* dailyActive, const char* currency) {
    return rt::Value::object({{"daily", entry(dailyActive, "5 000", "2 500", "1 000", currency)},
                              {"weekly", entry("1", "50 000", "25 000", "10 000", currency)}});
}
}  // namespace

rt::Value LeaderboardServer::defaultPrizeInfo() {
    rt::Value info = rt::Value::object();
    for (const char* league : {"Bronze", "Silver", "Gold", "Ruby", "Emerald", "Diamond"})
        info.set(std::string(league) + " league", section("1", "credits"));
    // Switches off the daily entry alone: section() writes the weekly one as active "1" whatever
    // it is given.
    info.set("Friends", section("0", "coins"));
    info.set("country", section("1", "credits"));
    info.set("World", section("1", "coins"));
    return info;
}

LeaderboardServer::LeaderboardServer(GameApiServer& api) : info_(defaultPrizeInfo()) {
    api.handleAction("game", PRIZE_INFO, [this](const httplib::Request&) { return amf(prizeInfo()); });
}

void LeaderboardServer::setPrizeInfo(const rt::Value& info) {
    std::lock_guard<std::mutex> lock(mu_);
    info_ = info.deepCopy();
}

rt::Value LeaderboardServer::prizeInfo() const {
    std::lock_guard<std::mutex> lock(mu_);
    return info_.deepCopy();
}

}  // namespace testserver
