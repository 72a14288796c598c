/*
 * Builds and signs the requests about the own player, then sends them by GET or, for an
 * administrator, answers a read from the simulator. Both kinds of reply end in onReply, which
 * decodes the rows, works out the place changes and calls the callback. The caches are shared by
 * all controllers and keyed by signature, so equal requests share one entry, while a new level,
 * country or friends list in a request that carries it starts another.
 */
#include "view/popups/common/leaderboard/LeaderboardsController.h"

#include <algorithm>
#include <cmath>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/social/Friends.h"
#include "engine/transport/Http.h"
#include "engine/user/FwUser.h"
#include "engine/user/User.h"
#include "engine/utils/JsonUtil.h"
#include "model/common/DeploymentSettings.h"
#include "model/common/Settings.h"
#include "model/common/Urls.h"
#include "rt/codec/Md5.h"
#include "rt/core/StaticState.h"
#include "view/popups/common/leaderboard/Simulator.h"

namespace {
// oldReplies is what the next reply is compared with; newReplies takes a reply before its callback
// runs.
struct Caches {
    std::map<std::string, rt::Value> oldReplies, newReplies;
};
// The local static is built at the first call, so code running during static initialization can
// use it too.
Caches& caches() {
    static Caches c;
    return c;
}
const rt::StaticState::Join joinReset{"LeaderboardsController", &LeaderboardsController::reset};

rt::Value variablesOf(const LeaderboardsController::Fields& fields) {
    rt::Value v = rt::Value::object();
    for (const auto& [name, text] : fields) v.set(name, text);
    return v;
}

std::string valueOf(const LeaderboardsController::Fields& fields, const std::string& name) {
    for (const auto& [n, text] : fields)
        if (n == name) return text;
    return {};
}

// Tells a missing field from one with an empty text, which valueOf returns alike.
bool hasField(const LeaderboardsController::Fields& fields, const std::string& name) {
    return std::any_of(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; });
}

// A place as a number or decimal text, as a whole number; 0 when it is neither.
double wholePlace(const rt::Value& place) {
    // NAN leads other types into the same check as text that is no number, so both give 0; 7.9
    // gives 7.
    const double d = place.isNumber() || place.isString() ? place.toNumber() : NAN;
    return std::isfinite(d) ? std::trunc(d) : 0;
}

// The signature covers the fields present at this moment and not "sig" itself, so a field added
// afterwards would go out unsigned.
void sign(LeaderboardsController::Fields& fields, std::string& sig) {
    sig = LeaderboardsController::signature(fields, LeaderboardsController::secretKey());
    fields.emplace_back("sig", sig);
}
}  // namespace

void LeaderboardsController::reset() { caches() = Caches{}; }

const std::map<std::string, rt::Value>& LeaderboardsController::cachesOld() { return caches().oldReplies; }
const std::map<std::string, rt::Value>& LeaderboardsController::cachesNew() { return caches().newReplies; }

std::string LeaderboardsController::secretKey() {
    const rt::Value key = DeploymentSettings::get(KEY_SETTING);
    return key.isString() ? key.asString() : std::string();
}

std::string LeaderboardsController::signature(const Fields& fields, const std::string& key) {
    std::vector<std::string> pairs;
    for (const auto& [name, text] : fields) pairs.push_back(name + "=" + text);
    // Sorting makes the result independent of the order the fields were built in. With the key K,
    // type=today and eid=5 are hashed as "eid=5type=todayK", with nothing between the pairs.
    std::sort(pairs.begin(), pairs.end());
    std::string all;
    for (const auto& p : pairs) all += p;
    return rt::md5::hex(all + key);
}

bool LeaderboardsController::simulation() {
    FwUser& own = FwUser::own();
    // Stays false until the own player is inited, so a request made earlier takes the server's
    // way.
    return own.inited() && own.isAdmin();
}

void LeaderboardsController::sendRequest(std::string action, const std::string& period, const std::string& subtype,
                                         const std::string& rateBy, Callback callbackFunction, ErrorCallback error) {
    const std::string base = Urls::BROKER_LEADERBOARD_URL;
    User& own = Framework::user();
    Fields fields{{"eid", own.externalID()}, {"type", period}, {"subtype", subtype}};
    if (rateBy == "myLeague") {
        fields.emplace_back("level", std::to_string(own.level()));
    } else if (rateBy == "country") {
        fields.emplace_back("country", own.gameCountry());
    } else if (rateBy == "friends") {
        std::string ids;
        // Ids 12 and 34 give "12,34"; without friends the field is still sent, with an empty text.
        for (const auto& id : Friends::inAppFriends()) ids += (ids.empty() ? "" : ",") + id;
        fields.emplace_back("friends", ids);
        // Replaces whatever action the caller passed, for the simulator as well as the server.
        action = "getFriendsData";
    } else if (rateBy.size() == 3) {
        fields.emplace_back("country", rateBy);
    }
    fields.emplace_back("start", "0");
    fields.emplace_back("length", rt::numberToString(Settings::LEADERBOARD_LENGTH));
    fields.emplace_back("json", "true");
    std::string sig;
    // Every field must be in place here, since the signature is also the key under which the reply
    // is cached.
    sign(fields, sig);
    auto controller = std::make_shared<LeaderboardsController>(fields, std::move(callbackFunction), sig);
    // Comes before the checks of address and key because the simulator needs neither; a signature
    // made with an empty key still serves the cache.
    if (simulation()) {
        simulationRequest(action, fields, rateBy, controller);
        return;
    }
    // Neither callback is called on this return or the one for a missing key, so a caller should
    // not wait for an answer.
    if (base.empty()) return;
    if (secretKey().empty()) {
        Debug::warn("LeaderboardsController::sendRequest - no signing key in the deployment: nothing sent");
        return;
    }
    auto onError = [error](const rt::Value& failure) {
        if (error) error(failure);
    };
    // The reply handler shares ownership of the controller, which keeps it alive until the reply
    // arrives.
    Http::Request(
        base + action, variablesOf(fields), [controller](const rt::Value& reply) { controller->onReply(reply); }, {},
        onError, onError, "GET", false, false);
}

void LeaderboardsController::simulationRequest(const std::string& action, const Fields& data, const std::string& rateBy,
                                               const std::shared_ptr<LeaderboardsController>& controller) {
    const std::string subtype = valueOf(data, "subtype");
    rt::Value rows;
    if (action == "getData" && subtype == "nations")
        rows = Simulator::generateCountries();
    else if ((action == "getData" || action == "getFriendsData") && subtype == "credits")
        rows = Simulator::generateUsers(hasField(data, "country") ? valueOf(data, "country") : "");
    else if (rateBy == "myLeague")
        rows = Simulator::generateUsers("", "myLeague");
    else
        rows = Simulator::generateUsers();
    // Encoding the rows to text sends them through the same decoding as a server's reply. The
    // callback has run by the time sendRequest returns.
    if (controller) controller->onReply(rt::Value(JsonUtil::encode(rows)));
}

void LeaderboardsController::onReply(const rt::Value& reply) {
    // An empty reply is dropped: no callback, and both caches stay as they were.
    if (reply.isNil()) return;
    rt::Value rows = reply;
    if (reply.isString()) {
        try {
            rows = JsonUtil::decode(reply.asString());
        } catch (const JsonUtil::ParseError& e) {
            // rows is still the raw text after this. The place comparison passes over it, but the
            // callback and the caches receive it, so a callback must check for an array.
            Debug::error(std::string("LeaderboardsController::onReply - the reply is no JSON: ") + e.what());
        }
    }
    Caches& c = caches();
    auto previous = c.oldReplies.find(sig_);
    const bool seenBefore = previous != c.oldReplies.end();
    c.newReplies[sig_] = rows;
    // The first reply of a request has nothing to compare with, so its rows get no placeChange
    // here. Only the first row is checked for "place".
    if (seenBefore && rows.isArray() && rows.size() > 0 && rows.at(0).isObject() && rows.at(0).has("place")) {
        const rt::Value before = previous->second;
        for (size_t i = 0; i < rows.size(); ++i) {
            rt::Value row = rows.at(i);
            if (!row.isObject()) continue;
            // A row with an eid is matched by it even when it also has a country; only rows
            // without one are matched by country.
            const char* by = row.has("eid") ? "eid" : "country";
            const rt::Value key = row.get(by);
            double was = 0;
            for (size_t j = 0; before.isArray() && j < before.size(); ++j) {
                const rt::Value old = before.at(j);
                if (old.isObject() && old.has(by) && old.get(by).strictEquals(key)) {
                    was = wholePlace(old.get("place"));
                    break;
                }
            }
            // Negative means the row climbed: from place 5 to 3 gives -2. A row absent from the
            // previous reply counts from 0, so a newcomer at place 7 gets 7.
            row.set("placeChange", wholePlace(row.get("place")) - was);
        }
    }
    if (callback_) callback_(rows);
    // Stored last, so during the callback cachesOld still gives the previous reply and cachesNew
    // the current one.
    c.oldReplies[sig_] = rows;
}

void LeaderboardsController::updateUser(double bingos, double credits) {
    const std::string base = Urls::BROKER_LEADERBOARD_URL;
    // An administrator's totals are not reported, as simulation is true for one.
    if (simulation() || !Settings::LEADERBOARD_ENABLED || base.empty()) return;
    if (secretKey().empty()) {
        Debug::warn("LeaderboardsController::updateUser - no signing key in the deployment: nothing sent");
        return;
    }
    User& own = Framework::user();
    // Fractions are cut off, not rounded: 12.9 bingos go out as "12".
    Fields fields{{"eid", own.externalID()},
                  {"country", own.gameCountry()},
                  {"level", std::to_string(own.level())},
                  {"bingos", rt::numberToString(std::trunc(bingos))},
                  {"credits", rt::numberToString(std::trunc(credits))},
                  {"json", "true"}};
    std::string sig;
    sign(fields, sig);
    // A failure is only logged; the caller hears nothing and the report is not repeated here.
    auto onError = [](const rt::Value& failure) {
        Debug::error("LeaderboardsController::onUpdateError " + failure.dump(512));
    };
    Http::Request(base + "updateUser", variablesOf(fields), {}, {}, onError, onError, "GET");
}
