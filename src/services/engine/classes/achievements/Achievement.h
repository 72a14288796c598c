#pragma once
// One achievement: its row of the game data's table with the player's status
// parsed over it, and the counter it follows.

#include <memory>
#include <string>

#include "rt/core/Value.h"

class AchievementCounter;

class Achievement {
public:
    // Parses the row (see parse).
    explicit Achievement(const rt::Value& row = rt::Value());

    // Every key that names a field: a flag is true exactly for 1, "1" or
    // true; "award" is decoded from JSON text; other keys are ignored.
    void parse(const rt::Value& data);

    int id = 0;
    int order_id = 0;
    std::string code;
    std::string cond;
    int value = 0;
    rt::Value award;
    bool enabled = false;
    bool completed = false;
    bool awarded = false;
    bool notificated = false;
    std::string completedDate;
    std::string awardedDate;
    std::shared_ptr<AchievementCounter> relatedCounter;
    int place = 0;

    // The fields the rewards' achievements scene reads: id, code, value, cond and the counter's field.
    rt::Value toRecord() const;
};
