#pragma once
// The game server's side of the promotions on a GameApiServer: "loadPromos"
// answers the promo list a test sets (empty unless told), and each player's
// promo history, keyed by auth key, is updated by "promoForUserShowed",
// "promoForUserCompleted" and "promoDontShowAgain", each answering the whole
// history. Answers travel as AMF 3 objects; an action told to refuse answers
// {error: {code, message}} and changes nothing. Drops and failures are the
// GameApiServer's faults.
//
// A history entry holds "last_showed_date", "last_completed_date",
// "completeCount", "dontShowAgain", "last_skin_changed_date", "skinsRotation"
// and "showCount".

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"

namespace testserver {

class PromoServer {
public:
    static constexpr const char* LOAD = "loadPromos";
    static constexpr const char* SHOWED = "promoForUserShowed";
    static constexpr const char* COMPLETED = "promoForUserCompleted";
    static constexpr const char* DONT_SHOW_AGAIN = "promoDontShowAgain";
    static constexpr const char* REFUSAL_CODE = "1301";

    explicit PromoServer(GameApiServer& api);

    // The promo list "loadPromos" answers, keyed by code.
    void setPromos(const rt::Value& list);
    // That list (an empty object unless set).
    rt::Value promos() const;
    // The list of fixtures/promos.json under a fixtures folder (undefined when it does not read).
    static rt::Value fixtureList(const std::string& fixturesDir);
    // A player's whole history (its JSON is kept, so later changes to `history` do not reach it).
    void setHistory(const std::string& authKey, const rt::Value& history);
    rt::Value history(const std::string& authKey) const;
    // The server's clock in unix seconds; 0 (the default) is the system clock.
    void setNow(double seconds);
    // Answers an action with an error object from now on (or takes that back).
    void refuse(const std::string& action, bool on = true);

    // The answer to one request of an action.
    rt::Value answer(const std::string& action, const std::string& authKey, const std::string& promoCode);

private:
    double now() const;

    mutable std::mutex mu_;
    std::string promos_ = "{}";
    std::map<std::string, std::string> histories_;
    std::set<std::string> refused_;
    double now_ = 0;
};

}  // namespace testserver
