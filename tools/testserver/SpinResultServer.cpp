/*
 * Plays the game server's bookkeeping: a spin report is decoded and checked, then applied to its
 * player's record inside a PlayerBook update, and the new values become the answer. The book holds
 * the records, while mu_ guards the tables, counters, retry lists and kept reports. Where both are
 * needed, mu_ is taken inside the update callback and never around a call into the book; keep that
 * order, or two threads may wait for each other. A callback returns whether it changed the record.
 */
#include "testserver/SpinResultServer.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>

#include "rt/codec/Base64.h"
#include "rt/core/Json.h"
#include "testserver/Encoding.h"
#include "testserver/RequestParams.h"

namespace testserver {

SpinResultServer::SpinResultServer(GameApiServer& api) {
    api.handleAction("game", "processSpinResult",
                     [this](const httplib::Request& req) { return amf(answer(param(req, "data"), param(req, "ak"))); });
    api.handleAction("game", "unsealMoneybox", [this](const httplib::Request& req) {
        const std::string key = param(req, "ak");
        // Only the request path refuses an empty key; a direct call of unsealMoneybox with ""
        // works on the own record.
        if (key.empty()) return amf(error("100", "No auth key"));
        return amf(unsealMoneybox(key));
    });
    api.handleAction("game", "getActiveScenario", [this](const httplib::Request&) {
        std::lock_guard<std::mutex> lock(mu_);
        return amf(rt::Value::object({{"data", activeScenarios_}}));
    });
    api.handleAction("setup", "getUserData",
                     [this](const httplib::Request& req) { return amf(userData(param(req, "ak"))); });
}

void SpinResultServer::setPlayer(const Player& p) { setPlayer("", p); }

void SpinResultServer::setPlayer(const std::string& key, const Player& p) {
    book_.update(key, [this, &p](PlayerBook::Account& a) {
        a.player = p;
        std::lock_guard<std::mutex> lock(mu_);
        // Uses rankVip and not rankVipStatus, since mu_ is already held here. A record set with
        // points beyond its status is therefore stored with the higher status.
        rankVip(a.player);
        return true;
    });
}

SpinResultServer::Player SpinResultServer::player() const { return book_.read().player; }

SpinResultServer::Player SpinResultServer::player(const std::string& key) const { return book_.read(key).player; }

double SpinResultServer::addCredits(double amount) { return addCredits("", amount); }

double SpinResultServer::addCredits(const std::string& key, double amount) {
    double credits = 0;
    book_.update(key, [&](PlayerBook::Account& a) {
        a.player.credits += amount;
        // Taken inside the update, so the returned balance is the one right after this addition
        // and not one that a later change has moved.
        credits = a.player.credits;
        return true;
    });
    return credits;
}

void SpinResultServer::setActiveScenarios(const rt::Value& scenarios) {
    std::lock_guard<std::mutex> lock(mu_);
    activeScenarios_ = scenarios;
}

rt::Value SpinResultServer::unsealMoneybox(const std::string& key) {
    double credits = 0;
    book_.update(key, [&](PlayerBook::Account& a) {
        // With 250 credits and 12 in the box the record ends at 262 and 0; a second call adds
        // nothing and answers 262 again.
        a.player.credits += a.player.moneyboxValue;
        a.player.moneyboxValue = 0;
        credits = a.player.credits;
        return true;
    });
    return rt::Value::object({{"moneyBoxValue", 0}, {"credits", credits}});
}

bool SpinResultServer::spendCoins(const std::string& key, double coins, double boosters) {
    return book_.update(key, [&](PlayerBook::Account& a) {
        // Written as a negated comparison so that NaN is refused too, which coins < 0 would let
        // through. A price of 0 passes this first test.
        if (!(coins >= 0) || a.player.coins < coins) return false;
        a.player.coins -= coins;
        a.player.boosters += boosters;
        return true;
    });
}

bool SpinResultServer::convertCredits(const std::string& key, double credits, double coins) {
    return book_.update(key, [&](PlayerBook::Account& a) {
        // Stricter than spendCoins: an amount of 0 is refused here, as are negative amounts and
        // NaN. The caller fixes the rate by giving both amounts.
        if (!(credits > 0) || a.player.credits < credits) return false;
        a.player.credits -= credits;
        a.player.coins += coins;
        return true;
    });
}

void SpinResultServer::setLevels(std::vector<double> lowerLimits) {
    std::lock_guard<std::mutex> lock(mu_);
    levels_ = std::move(lowerLimits);
}

void SpinResultServer::setVipStatuses(std::vector<double> lowerLimits) {
    std::lock_guard<std::mutex> lock(mu_);
    vipStatuses_ = std::move(lowerLimits);
}

// The status the points reach in the table; a status never falls, and a
// record of a status below the table's first (an older server's 0) rises to it.
void SpinResultServer::rankVip(Player& p) const {
    // The caller must hold mu_, which guards the table. With limits {0, 100, 500}, 120 points rank
    // as 2, and a record already at 3 stays at 3.
    if (vipStatuses_.empty()) return;
    p.vipStatus = std::max(p.vipStatus, rank(vipStatuses_, p.vipPoints, 0));
}

// For callers that do not hold mu_; calling it from code that does would deadlock.
void SpinResultServer::rankVipStatus(Player& p) const {
    std::lock_guard<std::mutex> lock(mu_);
    rankVip(p);
}

int SpinResultServer::reports() const {
    std::lock_guard<std::mutex> lock(mu_);
    return reports_;
}

int SpinResultServer::repeats() const {
    std::lock_guard<std::mutex> lock(mu_);
    return repeats_;
}

rt::Value SpinResultServer::userData(const std::string& key) const {
    const PlayerBook::Account a = book_.read(key);
    const Player& p = a.player;
    rt::Value record = rt::Value::object({{"account", rt::Value::object({{"credits", p.credits},
                                                                         {"rating", p.rating},
                                                                         {"level", p.level},
                                                                         {"vipPoints", p.vipPoints},
                                                                         {"vipStatus", p.vipStatus},
                                                                         {"moneyboxValue", p.moneyboxValue},
                                                                         {"totalWin", p.totalWin},
                                                                         {"maxWin", p.maxWin},
                                                                         {"coins", p.coins},
                                                                         {"boosters", p.boosters}})}});
    // The field is left out altogether when no notifications were set. The deep copy keeps changes
    // to the answer from reaching the book's array.
    if (!a.notifications.isNil()) record.get("account").set("userNotifications", a.notifications.deepCopy());
    return record;
}

void SpinResultServer::setUserNotifications(const rt::Value& records) {
    // Copied before the update, so later changes to the caller's value do not reach the account.
    const rt::Value copy = records.deepCopy();
    book_.update("", [&copy](PlayerBook::Account& a) {
        a.notifications = copy;
        return true;
    });
}

rt::Value SpinResultServer::userNotifications() const { return book_.read().notifications.deepCopy(); }

int SpinResultServer::removeUserNotifications(const std::string& key, const std::vector<std::string>& ids) {
    int gone = 0;
    book_.update(key, [&](PlayerBook::Account& a) {
        const auto* items = a.notifications.items();
        // items() gives null when the account holds no array; then nothing is removed and the
        // count is 0.
        if (!items) return false;
        // The remaining entries go into a new array in their old order, which leaves the one being
        // walked untouched. Ids are compared as text, and each entry with a listed id goes,
        // duplicates included.
        rt::Value kept = rt::Value::array();
        for (const auto& n : *items) {
            if (std::find(ids.begin(), ids.end(), n.get("id").toString()) != ids.end())
                ++gone;
            else
                kept.push(n);
        }
        a.notifications = kept;
        return gone > 0;
    });
    return gone;
}

rt::Value SpinResultServer::lastReport() const {
    std::lock_guard<std::mutex> lock(mu_);
    return last_;
}

// The last limit reached decides, so the limits must ascend. With limits {100, 500} and base 1, a
// value of 99 gives 1, 100 gives 2 and 500 gives 3; an empty table gives the base.
int SpinResultServer::rank(const std::vector<double>& limits, double value, int base) {
    int r = base;
    for (size_t i = 0; i < limits.size(); ++i)
        if (value >= limits[i]) r = base + 1 + static_cast<int>(i);
    return r;
}

std::vector<SpinResultServer::Confirmed> SpinResultServer::confirmed() const {
    std::lock_guard<std::mutex> lock(mu_);
    return {confirmed_.begin(), confirmed_.end()};
}

rt::Value SpinResultServer::error(const char* code, const char* message) {
    return rt::Value::object({{"error", rt::Value::object({{"code", code}, {"message", message}})}});
}

rt::Value SpinResultServer::answer(const std::string& data, const std::string& player) { return apply(data, player); }

rt::Value SpinResultServer::apply(const std::string& data, const std::string& player) {
    auto bytes = rt::base64::decode(data);
    if (!bytes) return error(BAD_REPORT, "Bad spin report");
    auto parsed = rt::json::parse(std::string(bytes->begin(), bytes->end()));
    const rt::Value& r = parsed.value;
    if (!parsed.ok || !r.isObject() || !r["spinResult"].isArray() || !r["bet"].isNumber() || !r["win"].isNumber())
        return error(BAD_REPORT, "Bad spin report");
    double bet = r["bet"].toNumber(), win = r["win"].toNumber();
    // A stake of 0 is refused, but a win of 0 is an ordinary lost spin. Non-finite numbers must
    // stop here, since the sums below would carry them into the record for good.
    if (!std::isfinite(bet) || !std::isfinite(win) || bet <= 0 || win < 0) return error(BAD_REPORT, "Bad spin report");
    // A retry sends the same report again; a later session's spin of the same
    // number reports another balance, so it is a new spin.
    const bool numbered = r["spinNumber"].isNumber();
    rt::Value result;
    // The record is changed and kept (the book's listener) before the client hears of the spin.
    book_.update(player, [&](PlayerBook::Account& a) {
        std::lock_guard<std::mutex> lock(mu_);
        auto& mine = applied_[player];
        // Repeats are matched on the base64 text as sent, not on the decoded fields. A report
        // without a numeric spinNumber skips the search and is applied each time it arrives.
        if (numbered)
            for (const auto& [sent, answered] : mine)
                if (sent == data) {
                    ++repeats_;
                    // The stored answer goes out with the balances of the first time, even if the
                    // record has moved on since; the record, reports_ and last_ stay as they are.
                    result = answered;
                    return false;
                }
        // Done ahead of the balance test, so a stake refused below is counted and becomes the last
        // report too.
        ++reports_;
        last_ = r;
        Player& p = a.player;
        // The stake must be covered before the win is paid: with 5 credits, a bet of 10 that wins
        // 50 is refused. The refusal is not put in the retry list, so the same report can succeed
        // once credits are added.
        if (p.credits < bet) {
            result = error(NO_CREDITS, "Not enough credits");
            return false;
        }
        // With 100 credits, a bet of 10 and a win of 25 leave 115. Rating grows by the full 10 and
        // VIP points by 0.1, whatever the win.
        p.credits = p.credits - bet + win;
        p.rating += bet;
        // The rating must be raised first, so that this spin can bring the level itself. max keeps
        // a level that was set higher than the table gives.
        if (!levels_.empty()) p.level = std::max(p.level, rank(levels_, p.rating, 1));
        p.vipPoints += bet * VIP_SHARE;
        rankVip(p);
        // The sum is rounded down at each spin and the fraction is lost: a box of 3 stays at 3
        // after a stake of 4, and becomes 5 after a stake of 12.
        p.moneyboxValue = std::floor(p.moneyboxValue + MONEYBOX_SHARE * bet);
        p.totalWin += win;
        p.maxWin = std::max(p.maxWin, win);
        result = rt::Value::object({{"spinResult", r["spinResult"]},
                                    {"credits", p.credits},
                                    {"rating", p.rating},
                                    {"level", p.level},
                                    {"vipPoints", p.vipPoints},
                                    {"vipStatus", p.vipStatus},
                                    {"moneyboxValue", p.moneyboxValue},
                                    {"totalWin", p.totalWin},
                                    {"maxWin", p.maxWin}});
        if (numbered) {
            // Kept together with its answer for the search above; the 33rd entry of a player
            // pushes out the oldest, and a repeat of that one would count as a new spin.
            mine.emplace_back(data, result);
            if (mine.size() > RETRIES_KEPT) mine.pop_front();
        }
        // Must follow all changes to p, because the entry holds the record as this spin left it.
        confirmed_.push_back({r, p, player});
        if (confirmed_.size() > CONFIRMED_KEPT) confirmed_.pop_front();
        return true;
    });
    return result;
}

}  // namespace testserver
