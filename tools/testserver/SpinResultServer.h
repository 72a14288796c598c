#pragma once
// The game server's side of "processSpinResult" on a GameApiServer: it keeps
// one player's balance, rating, level, VIP values and money box, applies each
// decoded spin report to them (stake taken, win paid) and answers the
// confirmed values as an AMF 3 object, the form the game server answers
// objects in. A report it cannot read, or a stake the balance does not cover,
// gets an error object {error: {code, message}} without "spinResult".
// A report is applied once per player (its auth key): a repeat of the same
// report (a retry after a lost answer) gets the answer the first one got.
// The setup action "getUserData" answers the record as {account: {...}};
// the game action "unsealMoneybox" empties the money box into the credits and
// "getActiveScenario" answers the player's active outcome scenarios.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"

namespace testserver {

class SpinResultServer {
public:
    struct Player {
        double credits = 10000;
        double rating = 0;
        int level = 1;
        double vipPoints = 0;
        int vipStatus = 1;  // the table's first status: every player holds one
        double moneyboxValue = 0;
        double totalWin = 0;
        double maxWin = 0;
        double coins = 0;
        double boosters = 0;
    };

    static constexpr double MONEYBOX_SHARE = 0.2;  // of the stake
    static constexpr double VIP_SHARE = 0.01;      // VIP points per credit staked
    static constexpr const char* BAD_REPORT = "1101";
    static constexpr const char* NO_CREDITS = "1102";

    // Registers the handler; `api` must outlive this object's use by the server.
    explicit SpinResultServer(GameApiServer& api);

    void setPlayer(const Player& p);
    // Called after each change of the record (a spin applied, credits added),
    // on the changing thread once the record's lock is let go.
    void setOnChange(std::function<void()> onChange);
    Player player() const;
    // Adds credits to the record (a bonus paid); the new balance.
    double addCredits(double amount);
    // The game action "unsealMoneybox": the box's value moves into the credits;
    // answers {moneyBoxValue: 0, credits: the new balance}.
    rt::Value unsealMoneybox();
    // What "getActiveScenario" answers as its "data": {id: {range_left, complete_count}}.
    void setActiveScenarios(const rt::Value& scenarios);
    // Takes `coins` from the record and adds `boosters`, when the coins are
    // there (a purchase with coins); false leaves the record as it was.
    bool spendCoins(double coins, double boosters = 0);
    // Takes `credits` and adds `coins`, when the credits are there.
    bool convertCredits(double credits, double coins);
    // Rating lower limits of levels 2, 3, ...; empty: the level stays.
    void setLevels(std::vector<double> lowerLimits);
    // VIP point lower limits of statuses 1, 2, ...; empty: the status stays.
    void setVipStatuses(std::vector<double> lowerLimits);

    // Reports applied, and repeats answered from an earlier application.
    int reports() const;
    int repeats() const;
    // The last report as decoded (undefined before the first).
    rt::Value lastReport() const;
    // Each report applied, as decoded, with the record it left, oldest first.
    struct Confirmed {
        rt::Value report;
        Player after;
    };
    std::vector<Confirmed> confirmed() const;

    // The answer to one request's `data` field from the player with that key.
    rt::Value answer(const std::string& data, const std::string& player = "");
    // The player's record as "getUserData" answers it.
    rt::Value userData() const;
    // The account's "userNotifications" (an array of {id, code, params}); null: none.
    void setUserNotifications(const rt::Value& records);
    rt::Value userNotifications() const;
    // Takes the notifications of these ids out of the account; how many went.
    int removeUserNotifications(const std::vector<std::string>& ids);

private:
    static rt::Value error(const char* code, const char* message);
    rt::Value apply(const std::string& data, const std::string& player, bool& applied);
    void changed();
    static int rank(const std::vector<double>& limits, double value, int base);
    void rankVip(Player& p) const;

    mutable std::mutex mu_;
    rt::Value activeScenarios_ = rt::Value::object();
    Player player_;
    rt::Value notifications_ = nullptr;
    std::vector<double> levels_, vipStatuses_;
    std::function<void()> onChange_;
    int reports_ = 0;
    int repeats_ = 0;
    rt::Value last_;
    std::vector<Confirmed> confirmed_;
    std::map<std::pair<std::string, std::string>, rt::Value> applied_;  // (player, report as sent)
};

}  // namespace testserver
