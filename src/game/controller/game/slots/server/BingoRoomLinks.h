#pragma once
// What the offline round emulator reads of the bingo-room records until they
// exist: the game model's current bingo hall and room settings, its list of
// bots for the next round, its drawn balls and round id, whether the bingo
// tutorial runs. The defaults are an empty hall (no cooling, no awards), no
// bots, round -1 and no tutorial.

#include <functional>
#include <string>
#include <vector>

#include "framework/SeamInstance.h"
#include "rt/core/Value.h"

class BingoRoomLinks : public SeamInstance<BingoRoomLinks> {
public:
    struct Hall {
        std::string code;
        rt::Value awards = rt::Value::object();  // credits by place "1".."4" (4: every later place)
        int coinsPerBingo = 0;
        int coolingTimeout = 0;      // seconds
        int chargingUpperLimit = 0;  // meter value that reserves a power-up
    };

    std::function<Hall()> currentHall;
    // Bot id -> number of cards, for the next round; emptied by the emulator.
    std::function<rt::Value()> noobUserList;
    std::function<void()> clearNoobUserList;
    // `isBallExists` of the game model: the ball (as text) has been drawn;
    // unset, the balls the emulator has dropped.
    std::function<bool(const std::string& ball)> isBallExists;
    std::function<int()> noobRoundId;
    std::function<bool()> tutorial;

    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<BingoRoomLinks>;
    BingoRoomLinks();
    rt::Value bots_ = rt::Value::object();
};
