#pragma once
// The leaderboard server's client: builds and signs the read requests
// ("getData", "getFriendsData") and the report ("updateUser"), keeps each
// distinct request's last reply for the run and derives the place changes
// from it. An administrator gets simulated replies at once, without a server.
//
// The signature is an MD5 over the sorted fields and the deployment's key
// (SECRET_TOP_KEY of the deployment file, never compiled in nor logged). It
// only tells the server the request came from a build holding that key: it
// proves nothing about the player, whose totals the client reports itself.
// Without a key, or with the empty base address, nothing is sent.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rt/core/Value.h"

class LeaderboardsController {
public:
    using Callback = std::function<void(const rt::Value& rows)>;
    using ErrorCallback = std::function<void(const rt::Value& failure)>;
    // Field name and text, in the order they are built.
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* KEY_SETTING = "SECRET_TOP_KEY";

    // action "getData" or "getFriendsData" (the circle "friends" sends the
    // latter); period "today", "yesterday", "currentweek", "previousweek" or
    // "overall"; subtype "bingos", "credits" or "nations"; rateBy the circle:
    // "myLeague", "friends", "country", "world", a three-letter country code
    // or "". The callback hears the decoded reply; error the failure event.
    static void sendRequest(std::string action, const std::string& period, const std::string& subtype,
                            const std::string& rateBy = "", Callback callbackFunction = {}, ErrorCallback error = {});
    // Reports the own player's totals (switched off unless LEADERBOARD_ENABLED).
    static void updateUser(double bingos, double credits);
    // The own player is known and an administrator.
    static bool simulation();
    // Answers a read request from the simulator, before returning.
    static void simulationRequest(const std::string& action, const Fields& data, const std::string& rateBy,
                                  const std::shared_ptr<LeaderboardsController>& controller);

    // "name=value" of every field, sorted, joined, the key appended; its MD5 in hex.
    static std::string signature(const Fields& fields, const std::string& key);
    // The deployment's signing key; "" without one.
    static std::string secretKey();

    // The last handled reply of each distinct request, by signature.
    static const std::map<std::string, rt::Value>& cachesOld();
    // The reply being handled (after handling, the same as cachesOld's).
    static const std::map<std::string, rt::Value>& cachesNew();
    static void reset();

    LeaderboardsController(Fields fields, Callback callback, std::string sig)
        : fields_(std::move(fields)), callback_(std::move(callback)), sig_(std::move(sig)) {}
    // One reply: decoded, place changes against the previous reply of the same request, the callback.
    void onReply(const rt::Value& reply);

private:
    Fields fields_;
    Callback callback_;
    std::string sig_;
};
