#pragma once
// The country table, built in (data/builtin/countries.json): "default", the
// code a player's country holds before a choice, and per country a member
// "countries_" + its three-letter code with "iso2" and its name in the form of
// the game token table (variant -> language -> text). The names become game
// tokens (COUNTRIES_TOKENS of Settings holds the table).

#include <string>
#include <vector>

#include "rt/core/Value.h"

class Countries {
public:
    // Adds every country's texts to the localization's game token table.
    static void addTokensCountries();
    // Whether the code is a country of the table (picture paths are made only from these).
    static bool isKnown(const std::string& iso3);
    // The country records {"iso3", "iso2"} in the table's order.
    static const std::vector<rt::Value>& definitions();
    static std::string defaultCountry();
    // The three-letter code of a two-letter one (either case); "" when unknown.
    static std::string ISO2toISO3(const std::string& iso2);
};
