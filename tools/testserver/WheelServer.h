#pragma once
// The game server's daily wheel on a GameApiServer: "spinWheel" picks a
// sector of wheel 1 of the server's game data (fixtures/setup/getGameData.json),
// pays the sector's reward times the day's multiplier into the record of
// the request's auth key in a SpinResultServer and answers, as an AMF 3 object,
//
//   {slotNum, reward, multiply, stime, credits (the new balance)}
//
// or {error: {code, message}} when told to refuse or without an auth key.
// The sector is the next one a test names, else the next in turn.

#include <map>
#include <mutex>
#include <string>

#include "rt/core/Value.h"
#include "testserver/GameApiServer.h"
#include "testserver/SpinResultServer.h"

namespace testserver {

class WheelServer {
public:
    static constexpr const char* ACTION = "spinWheel";
    static constexpr const char* REFUSAL_CODE = "1401";

    WheelServer(GameApiServer& api, SpinResultServer& player);

    void setNextSlot(int slotNum);
    // The day of the streak, 1 to 5 (its multiplier from "returnBonus").
    void setDay(int day);
    void setNow(double seconds);
    void refuse(bool on = true);
    int spins() const;

    rt::Value answer(const std::string& authKey);

private:
    SpinResultServer& player_;
    mutable std::mutex mu_;
    std::map<int, double> rewards_;  // sector -> reward
    rt::Value returnBonus_;
    int nextSlot_ = 0;
    int turn_ = 0;
    int day_ = 1;
    double now_ = 0;
    bool refused_ = false;
    int spins_ = 0;
};

}  // namespace testserver
