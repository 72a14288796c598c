#include "testserver/SpinResultServer.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "rt/codec/Amf3Writer.h"
#include "rt/codec/Base64.h"
#include "rt/core/Json.h"

namespace testserver {

SpinResultServer::SpinResultServer(GameApiServer& api) {
    api.handleAction("game", "processSpinResult", [this](const httplib::Request& req) {
        rt::Value a = answer(req.has_param("data") ? req.get_param_value("data") : std::string(),
                             req.has_param("ak") ? req.get_param_value("ak") : std::string());
        rt::Bytes bytes = rt::amf3::write(a).bytes;
        return std::string(bytes.begin(), bytes.end());
    });
    const auto amf = [](const rt::Value& v) {
        rt::Bytes bytes = rt::amf3::write(v).bytes;
        return std::string(bytes.begin(), bytes.end());
    };
    api.handleAction("game", "unsealMoneybox", [this, amf](const httplib::Request& req) {
        if (!req.has_param("ak") || req.get_param_value("ak").empty()) return amf(error("100", "No auth key"));
        return amf(unsealMoneybox());
    });
    api.handleAction("game", "getActiveScenario", [this, amf](const httplib::Request&) {
        std::lock_guard<std::mutex> lock(mu_);
        return amf(rt::Value::object({{"data", activeScenarios_}}));
    });
    api.handleAction("setup", "getUserData", [this](const httplib::Request&) {
        rt::Bytes bytes = rt::amf3::write(userData()).bytes;
        return std::string(bytes.begin(), bytes.end());
    });
}

void SpinResultServer::setPlayer(const Player& p) {
    {
        std::lock_guard<std::mutex> lock(mu_);
        player_ = p;
        rankVip(player_);
    }
    changed();
}

void SpinResultServer::setOnChange(std::function<void()> onChange) {
    std::lock_guard<std::mutex> lock(mu_);
    onChange_ = std::move(onChange);
}

void SpinResultServer::changed() {
    std::function<void()> f;
    {
        std::lock_guard<std::mutex> lock(mu_);
        f = onChange_;
    }
    if (f) f();
}

SpinResultServer::Player SpinResultServer::player() const {
    std::lock_guard<std::mutex> lock(mu_);
    return player_;
}

double SpinResultServer::addCredits(double amount) {
    double credits = 0;
    {
        std::lock_guard<std::mutex> lock(mu_);
        player_.credits += amount;
        credits = player_.credits;
    }
    changed();
    return credits;
}

void SpinResultServer::setActiveScenarios(const rt::Value& scenarios) {
    std::lock_guard<std::mutex> lock(mu_);
    activeScenarios_ = scenarios;
}

rt::Value SpinResultServer::unsealMoneybox() {
    double credits = 0;
    {
        std::lock_guard<std::mutex> lock(mu_);
        player_.credits += player_.moneyboxValue;
        player_.moneyboxValue = 0;
        credits = player_.credits;
    }
    changed();
    return rt::Value::object({{"moneyBoxValue", 0}, {"credits", credits}});
}

bool SpinResultServer::spendCoins(double coins, double boosters) {
    {
        std::lock_guard<std::mutex> lock(mu_);
        if (!(coins >= 0) || player_.coins < coins) return false;
        player_.coins -= coins;
        player_.boosters += boosters;
    }
    changed();
    return true;
}

bool SpinResultServer::convertCredits(double credits, double coins) {
    {
        std::lock_guard<std::mutex> lock(mu_);
        if (!(credits > 0) || player_.credits < credits) return false;
        player_.credits -= credits;
        player_.coins += coins;
    }
    changed();
    return true;
}

void SpinResultServer::setLevels(std::vector<double> lowerLimits) {
    std::lock_guard<std::mutex> lock(mu_);
    levels_ = std::move(lowerLimits);
}

void SpinResultServer::setVipStatuses(std::vector<double> lowerLimits) {
    std::lock_guard<std::mutex> lock(mu_);
    vipStatuses_ = std::move(lowerLimits);
    rankVip(player_);
}

// The status the points reach in the table; a status never falls, and a
// record of a status below the table's first (an older server's 0) rises to it.
void SpinResultServer::rankVip(Player& p) const {
    if (vipStatuses_.empty()) return;
    p.vipStatus = std::max(p.vipStatus, rank(vipStatuses_, p.vipPoints, 0));
}

int SpinResultServer::reports() const {
    std::lock_guard<std::mutex> lock(mu_);
    return reports_;
}

int SpinResultServer::repeats() const {
    std::lock_guard<std::mutex> lock(mu_);
    return repeats_;
}

rt::Value SpinResultServer::userData() const {
    std::lock_guard<std::mutex> lock(mu_);
    const Player& p = player_;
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
    if (!notifications_.isNil()) record.get("account").set("userNotifications", notifications_.deepCopy());
    return record;
}

void SpinResultServer::setUserNotifications(const rt::Value& records) {
    std::lock_guard<std::mutex> lock(mu_);
    notifications_ = records.deepCopy();
}

rt::Value SpinResultServer::userNotifications() const {
    std::lock_guard<std::mutex> lock(mu_);
    return notifications_.deepCopy();
}

int SpinResultServer::removeUserNotifications(const std::vector<std::string>& ids) {
    std::lock_guard<std::mutex> lock(mu_);
    const auto* items = notifications_.items();
    if (!items) return 0;
    rt::Value kept = rt::Value::array();
    int gone = 0;
    for (const auto& n : *items) {
        if (std::find(ids.begin(), ids.end(), n.get("id").toString()) != ids.end())
            ++gone;
        else
            kept.push(n);
    }
    notifications_ = kept;
    return gone;
}

rt::Value SpinResultServer::lastReport() const {
    std::lock_guard<std::mutex> lock(mu_);
    return last_;
}

int SpinResultServer::rank(const std::vector<double>& limits, double value, int base) {
    int r = base;
    for (size_t i = 0; i < limits.size(); ++i)
        if (value >= limits[i]) r = base + 1 + static_cast<int>(i);
    return r;
}

std::vector<SpinResultServer::Confirmed> SpinResultServer::confirmed() const {
    std::lock_guard<std::mutex> lock(mu_);
    return confirmed_;
}

rt::Value SpinResultServer::error(const char* code, const char* message) {
    return rt::Value::object({{"error", rt::Value::object({{"code", code}, {"message", message}})}});
}

rt::Value SpinResultServer::answer(const std::string& data, const std::string& player) {
    bool applied = false;
    rt::Value result = apply(data, player, applied);
    // The record is kept before the client hears of the spin.
    if (applied) changed();
    return result;
}

rt::Value SpinResultServer::apply(const std::string& data, const std::string& player, bool& applied) {
    auto bytes = rt::base64::decode(data);
    if (!bytes) return error(BAD_REPORT, "Bad spin report");
    auto parsed = rt::json::parse(std::string(bytes->begin(), bytes->end()));
    const rt::Value& r = parsed.value;
    if (!parsed.ok || !r.isObject() || !r["spinResult"].isArray() || !r["bet"].isNumber() || !r["win"].isNumber())
        return error(BAD_REPORT, "Bad spin report");
    double bet = r["bet"].toNumber(), win = r["win"].toNumber();
    if (!std::isfinite(bet) || !std::isfinite(win) || bet <= 0 || win < 0) return error(BAD_REPORT, "Bad spin report");

    std::lock_guard<std::mutex> lock(mu_);
    // A retry sends the same report again; a later session's spin of the same
    // number reports another balance, so it is a new spin.
    std::optional<std::pair<std::string, std::string>> key;
    if (r["spinNumber"].isNumber()) key.emplace(player, data);
    if (key) {
        if (auto it = applied_.find(*key); it != applied_.end()) {
            ++repeats_;
            return it->second;
        }
    }
    ++reports_;
    last_ = r;
    Player& p = player_;
    if (p.credits < bet) return error(NO_CREDITS, "Not enough credits");
    p.credits = p.credits - bet + win;
    p.rating += bet;
    if (!levels_.empty()) p.level = std::max(p.level, rank(levels_, p.rating, 1));
    p.vipPoints += bet * VIP_SHARE;
    rankVip(p);
    p.moneyboxValue = std::floor(p.moneyboxValue + MONEYBOX_SHARE * bet);
    p.totalWin += win;
    p.maxWin = std::max(p.maxWin, win);
    rt::Value result = rt::Value::object({{"spinResult", r["spinResult"]},
                                          {"credits", p.credits},
                                          {"rating", p.rating},
                                          {"level", p.level},
                                          {"vipPoints", p.vipPoints},
                                          {"vipStatus", p.vipStatus},
                                          {"moneyboxValue", p.moneyboxValue},
                                          {"totalWin", p.totalWin},
                                          {"maxWin", p.maxWin}});
    if (key) applied_.emplace(*key, result);
    confirmed_.push_back({r, p});
    applied = true;
    return result;
}

}  // namespace testserver
