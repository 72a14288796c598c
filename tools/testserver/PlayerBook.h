#pragma once
// The game server's records of its players, one per auth key, safe under the
// server's worker threads: balance, rating, level, VIP values, money box,
// coins and boosters, the bonuses' last collections, the store transactions
// credited, the account's notifications, the mail sent, the notifications
// viewed and the tutorial state. Every request's change goes to
// the record of its own key, read and changed in one step under the book's
// lock.
//
// The own record is the one a test or a set starts with (the accessors
// without a key): it belongs to the key named by setOwnKey, else to the first
// key that comes, and a request without a key uses it. Any other key starts
// from what the loader finds kept for it, else from a fresh record.

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rt/core/Value.h"

namespace testserver {

class PlayerBook {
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
    // A message the player sent through the mail.
    struct Sent {
        std::vector<std::string> to;
        rt::Value message;  // as decoded
    };
    // The most sent messages and viewed notifications a record keeps, oldest dropped.
    static constexpr size_t KEPT_SENT = 256;
    static constexpr size_t KEPT_VIEWED = 1024;
    struct Account {
        Player player;
        std::map<std::string, double> lastBonus;  // bonus action -> unix seconds of its last collection
        std::set<std::string> transactions;       // store transactions credited
        rt::Value notifications = nullptr;        // the account's "userNotifications"; null: none
        std::vector<Sent> sent;                   // oldest first
        std::vector<std::string> viewed;          // notification ids reported viewed, in order
        std::string tutorialState;                // the JSON text last saved; empty before any
    };
    // Changes one record; true when it changed (the listener then hears).
    using Change = std::function<bool(Account&)>;
    using Loader = std::function<std::optional<Account>(const std::string& key)>;
    using Listener = std::function<void(const std::string& key)>;

    // Asked once for each key met, under the book's lock.
    void setLoader(Loader loader);
    // Hears the key of each changed record once the book's lock is let go.
    void setOnChange(Listener listener);
    // The own record belongs to `key` from now on (loaded when it is kept).
    void setOwnKey(const std::string& key);
    // The own record's key; empty while no key has come.
    std::string ownKey() const;

    // A copy of the key's record ("" the own one).
    Account read(const std::string& key = "") const;
    // Runs `change` on the key's record ("" the own one) under the lock; its answer.
    bool update(const std::string& key, const Change& change);
    // The keys of the records met so far.
    std::vector<std::string> keys() const;

private:
    // The record of a key, made or loaded when new; with the key it is kept under ("" while unbound).
    Account& recordOf(const std::string& key, std::string& resolved) const;

    mutable std::mutex mu_;
    mutable std::map<std::string, Account> records_;
    mutable std::optional<std::string> ownKey_;
    mutable Account unbound_;  // the own record before a key takes it
    Loader loader_;
    Listener listener_;
};

}  // namespace testserver
