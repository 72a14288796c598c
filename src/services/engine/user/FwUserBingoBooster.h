#pragma once
// One owned booster: an id, a code and how many the player has.

#include <string>

#include "rt/core/Value.h"

class FwUserBingoBooster {
public:
    FwUserBingoBooster(int id, std::string code, int amount = 0);

    int id() const { return id_; }
    const std::string& code() const { return code_; }
    int amount() const { return amount_; }
    void setAmount(int v) { amount_ = v; }

    // {"id", "code", "amount"}
    rt::Value toObject() const;

private:
    int id_;
    std::string code_;
    int amount_;
};
