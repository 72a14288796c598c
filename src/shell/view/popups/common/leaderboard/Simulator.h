#pragma once
// Made-up leaderboard replies, so administrators can look at the boards
// without a server.

#include <string>

#include "rt/core/Value.h"

class Simulator {
public:
    // One row per country of the country table: place, code, credits 2060 - 10 x place.
    static rt::Value generateCountries();
    // 6 to 11 players in place order; with the own player's country, the own
    // player's row replaces one of the first five and is appended as the last row.
    static rt::Value generateUsers(const std::string& country = "", const std::string& rateBy = "");
    // The country codes of the country table, in its order.
    static std::vector<std::string> countryCodes();
};
