#pragma once
// Country names as game tokens: "countries_" + the three-letter code, from
// the built-in country table (COUNTRIES_TOKENS of Settings, in the form of the
// game token table: id -> variant -> language -> text).

#include <string>

class Countries {
public:
    // Adds every country's texts to the localization's game token table.
    static void addTokensCountries();
    // Whether the code is a country of the table (picture paths are made only from these).
    static bool isKnown(const std::string& iso3);
    // The table's three-letter code of a two-letter one (any case); "" when the table has no such country.
    static std::string iso3Of(const std::string& iso2);
};
