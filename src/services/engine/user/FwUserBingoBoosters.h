#pragma once
// A player's boosters. Each record list names the whole set: boosters it no
// longer mentions keep their place with amount 0.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/user/FwUserBingoBooster.h"

class FwUserBingoBoosters {
public:
    explicit FwUserBingoBoosters(const rt::Value& raw = rt::Value());

    std::vector<std::shared_ptr<FwUserBingoBooster>> list;

    void parse(const rt::Value& raw);
    int count() const;
    // Booster id (as text) to the booster's record.
    rt::Value toObject() const;
    FwUserBingoBooster* getBingoBoosterById(int id) const;
    FwUserBingoBooster* getBingoBoosterByCode(std::string_view code) const;
};
