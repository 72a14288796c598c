#pragma once
// The game server's side of "processSpinResult" on a GameApiServer: it keeps
// each player's balance, rating, level, VIP values and money box in a
// PlayerBook (by the request's auth key), applies each decoded spin report to
// the record of its key (stake taken, win paid) and answers the confirmed
// values as an AMF 3 object, the form the game server answers objects in. A
// report it cannot read, or a stake the balance does not cover, gets an error
// object {error: {code, message}} without "spinResult".
// A report is applied once per player: a repeat of one of the player's last
// RETRIES_KEPT reports (a retry after a lost answer) gets the answer the
// first one got.
// The setup action "getUserData" answers the record of its "ak" as
// {account: {...}}; the game action "unsealMoneybox" empties that player's
// money box into the credits and "getActiveScenario" answers the active
// outcome scenarios.
//
// The accessors without a key read and change the book's own record (see
// PlayerBook); those with a key, that player's.

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"
#include "testserver/PlayerBook.h"

namespace testserver {

class SpinResultServer {
public:
    using Player = PlayerBook::Player;

    static constexpr double MONEYBOX_SHARE = 0.2;  // of the stake
    static constexpr double VIP_SHARE = 0.01;      // VIP points per credit staked
    static constexpr const char* BAD_REPORT = "1101";
    static constexpr const char* NO_CREDITS = "1102";
    // The reports kept per player for a retry to find, and the applied ones kept for a look.
    static constexpr size_t RETRIES_KEPT = 32;
    static constexpr size_t CONFIRMED_KEPT = 4096;

    // Registers the handler; `api` must outlive this object's use by the server.
    explicit SpinResultServer(GameApiServer& api);

    // The players' records.
    PlayerBook& book() { return book_; }
    const PlayerBook& book() const { return book_; }

    void setPlayer(const Player& p);
    void setPlayer(const std::string& key, const Player& p);
    Player player() const;
    Player player(const std::string& key) const;
    // Raises a record's VIP status to the one the table gives for its points
    // (a record kept by an older server may hold none).
    void rankVipStatus(Player& p) const;
    // Adds credits to the record (a bonus paid); the new balance.
    double addCredits(double amount);
    double addCredits(const std::string& key, double amount);
    // The game action "unsealMoneybox": the box's value moves into the credits;
    // answers {moneyBoxValue: 0, credits: the new balance}.
    rt::Value unsealMoneybox(const std::string& key = "");
    // What "getActiveScenario" answers as its "data": {id: {range_left, complete_count}}.
    void setActiveScenarios(const rt::Value& scenarios);
    // Takes `coins` from the record and adds `boosters`, when the coins are
    // there (a purchase with coins); false leaves the record as it was.
    bool spendCoins(const std::string& key, double coins, double boosters = 0);
    // Takes `credits` and adds `coins`, when the credits are there.
    bool convertCredits(const std::string& key, double credits, double coins);
    // Rating lower limits of levels 2, 3, ...; empty: the level stays.
    void setLevels(std::vector<double> lowerLimits);
    // VIP point lower limits of statuses 1, 2, ...; empty: the status stays.
    void setVipStatuses(std::vector<double> lowerLimits);

    // Reports applied, and repeats answered from an earlier application.
    int reports() const;
    int repeats() const;
    // The last report as decoded (undefined before the first).
    rt::Value lastReport() const;
    // Each report applied (the last CONFIRMED_KEPT), as decoded, with the
    // player's key and the record it left, oldest first.
    struct Confirmed {
        rt::Value report;
        Player after;
        std::string key;
    };
    std::vector<Confirmed> confirmed() const;

    // The answer to one request's `data` field from the player with that key.
    rt::Value answer(const std::string& data, const std::string& player = "");
    // The player's record as "getUserData" answers it.
    rt::Value userData(const std::string& key = "") const;
    // The own account's "userNotifications" (an array of {id, code, params}); null: none.
    void setUserNotifications(const rt::Value& records);
    rt::Value userNotifications() const;
    // Takes the notifications of these ids out of the player's account; how many went.
    int removeUserNotifications(const std::string& key, const std::vector<std::string>& ids);

private:
    static rt::Value error(const char* code, const char* message);
    rt::Value apply(const std::string& data, const std::string& player);
    static int rank(const std::vector<double>& limits, double value, int base);
    void rankVip(Player& p) const;

    PlayerBook book_;
    mutable std::mutex mu_;
    rt::Value activeScenarios_ = rt::Value::object();
    std::vector<double> levels_, vipStatuses_;
    int reports_ = 0;
    int repeats_ = 0;
    rt::Value last_;
    std::deque<Confirmed> confirmed_;
    // The player's last reports as sent, with their answers.
    std::map<std::string, std::deque<std::pair<std::string, rt::Value>>> applied_;
};

}  // namespace testserver
