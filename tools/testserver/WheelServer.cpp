/*
 * Spins a prize wheel read from fixture data, credits the player and reports the win. The
 * constructor loads the sector rewards and day multipliers; answer() picks sector, multiplier and
 * time under mu_, then releases it before paying through player_. The setters steer later spins.
 */
#include "testserver/WheelServer.h"

#include <httplib.h>

#include <chrono>
#include <cmath>

#include "rt/core/Json.h"
#include "testserver/Encoding.h"
#include "testserver/RequestParams.h"

namespace testserver {

WheelServer::WheelServer(GameApiServer& api, SpinResultServer& player) : player_(player) {
    rt::json::ParseResult data = rt::json::parse(api.fixtureAnswer("setup", "getGameData"));
    rt::Value game = data.ok ? data.value["gameData"] : rt::Value();
    // If no row is read the map stays empty, and answer() refuses every spin.
    if (const auto* rows = game["wheel"].items())
        for (const auto& row : *rows)
            if (row["idWheel"].toNumber() == 1) rewards_[row["slotNum"].toInt()] = row["reward"].toNumber();
    returnBonus_ = game["returnBonus"];
    api.handleAction("game", ACTION, [this](const httplib::Request& req) { return amf(answer(param(req, "ak"))); });
}

void WheelServer::setNextSlot(int slotNum) {
    std::lock_guard<std::mutex> lock(mu_);
    nextSlot_ = slotNum;
}

void WheelServer::setDay(int day) {
    std::lock_guard<std::mutex> lock(mu_);
    day_ = day;
}

void WheelServer::setNow(double seconds) {
    std::lock_guard<std::mutex> lock(mu_);
    now_ = seconds;
}

void WheelServer::refuse(bool on) {
    std::lock_guard<std::mutex> lock(mu_);
    refused_ = on;
}

int WheelServer::spins() const {
    std::lock_guard<std::mutex> lock(mu_);
    return spins_;
}

rt::Value WheelServer::answer(const std::string& authKey) {
    int slot = 0;
    double reward = 0, multiply = 100, t = 0;
    {
        std::lock_guard<std::mutex> lock(mu_);
        if (refused_ || authKey.empty() || rewards_.empty())
            return rt::Value::object({{"error", rt::Value::object({{"code", REFUSAL_CODE}, {"message", "No spin"}})}});
        if (nextSlot_ > 0) {
            slot = nextSlot_;
            nextSlot_ = 0;
        } else {
            auto it = rewards_.begin();
            // The map is sorted by sector, so turns go upwards and wrap: with 8 sectors, turn 8 is
            // the first again. A sector set by setNextSlot() does not use up a turn.
            std::advance(it, turn_++ % static_cast<int>(rewards_.size()));
            slot = it->first;
        }
        // Tested with count first, since operator[] would insert an unknown sector and so put it
        // into the rotation.
        reward = rewards_.count(slot) ? rewards_[slot] : 0;
        rt::Value m = returnBonus_["day" + std::to_string(day_)];
        if (m.isNumber()) multiply = m.toNumber();
        using namespace std::chrono;
        t = now_ != 0 ? now_
                      : std::floor(static_cast<double>(
                            duration_cast<seconds>(system_clock::now().time_since_epoch()).count()));
        ++spins_;
    }
    // The multiplier is a percentage and fractions are dropped: 25 at 150 pays 37. Without a
    // number for the day it stays 100, the plain reward.
    double credits = player_.addCredits(authKey, std::trunc(reward * multiply / 100));
    return rt::Value::object(
        {{"slotNum", slot}, {"reward", reward}, {"multiply", multiply}, {"stime", t}, {"credits", credits}});
}

}  // namespace testserver
