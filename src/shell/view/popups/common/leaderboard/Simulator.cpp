/*
 * Builds random leaderboard replies as arrays of row objects. Places and scores are derived from
 * the row index, so the rows come out in ranking order without sorting. The player rows carry the
 * same number under several score keys, so one reply suits a board by bingos as well as one by
 * credits. When the asked country is the own player's, that player's row is also put last, where
 * TopBingos::onRows looks for it.
 */
#include "view/popups/common/leaderboard/Simulator.h"

#include <cmath>
#include <vector>

#include "Framework.h"
#include "engine/user/User.h"
#include "model/generated/BuiltinGameData.h"
#include "rt/core/Random.h"

namespace {
const char* const kFirstNames[] = {"Anna", "Boris", "Clara", "David", "Elena", "Felix", "Greta",
                                   "Hugo", "Irene", "Jonas", "Katya", "Leon",  "Marta", "Nico"};
const char* const kPhotoFolder = "https://static.tandrimo.example/leaderboard/avatars/";
const char* const kPhotos[] = {"0b5a1f3c9d2e4a6b8c0d1e2f3a4b5c6d.jpg", "1c6b2a4d0e3f5b7c9d1e2f3a4b5c6d7e.png",
                               "2d7c3b5e1f4a6c8d0e2f3a4b5c6d7e8f.png", "3e8d4c6f2a5b7d9e1f3a4b5c6d7e8f90.png",
                               "4f9e5d7a3b6c8e0f2a4b5c6d7e8f9012.png", "5a0f6e8b4c7d9f1a3b5c6d7e8f901234.png",
                               "6b1a7f9c5d8e0a2b4c6d7e8f90123456.png", "7c2b8a0d6e9f1b3c5d7e8f9012345678.png",
                               "8d3c9b1e7f0a2c4d6e8f901234567890.png", "9e4d0c2f8a1b3d5e7f90123456789abc.png",
                               "af5e1d3a9b2c4e6f8a0123456789abcd.png", "b06f2e4b0c3d5f7a9b123456789abcde.png"};
const char* const kLeagues[] = {"Bronze", "Silver", "Gold", "Ruby", "Emerald", "Diamond"};

// Picks one element of a fixed array, whose length N is deduced; uniform() has to stay below 1 for
// the index to be in range.
template <class T, size_t N>
const T& draw(const T (&list)[N]) {
    return list[static_cast<size_t>(rt::Random::shared().uniform() * N)];
}
// Gives -3 to 2: a draw of 0.5 becomes 3 - 3 = 0, which means no change.
int placeChange() { return static_cast<int>(std::floor(rt::Random::shared().uniform() * 6)) - 3; }
}  // namespace

std::vector<std::string> Simulator::countryCodes() {
    std::vector<std::string> codes;
    const rt::Value table = BuiltinGameData::countries();
    // The prefix is 10 characters long, so "countries_de" would give "de"; other keys are skipped.
    // A table that is not a container gives an empty list.
    for (const std::string& key : table.isContainer() ? table.keys() : std::vector<std::string>{})
        if (key.rfind("countries_", 0) == 0) codes.push_back(key.substr(10));
    return codes;
}

rt::Value Simulator::generateCountries() {
    rt::Value rows = rt::Value::array();
    int place = 0;
    for (const std::string& code : countryCodes()) {
        ++place;
        rows.push(rt::Value::object({{"place", place}, {"country", code}, {"credits", 2060 - 10 * place}}));
    }
    return rows;
}

rt::Value Simulator::generateUsers(const std::string& country, const std::string& rateBy) {
    const std::vector<std::string> codes = countryCodes();
    // For "myLeague" one league is drawn here and shared by the whole reply. Otherwise it stays
    // empty, and each row draws its own below.
    std::string league = rateBy == "myLeague" ? draw(kLeagues) : "";
    // The rounded part is 0 to 5. The minimum of 6 matters further down, where one of the first
    // five rows is replaced.
    const int count = 6 + static_cast<int>(std::round(rt::Random::shared().uniform() * 5));
    rt::Value rows = rt::Value::array();
    for (int i = 0; i < count; ++i) {
        const std::string name = draw(kFirstNames);
        std::string gameCountry = country;
        // A given country holds for all rows; without one each row draws its own, or keeps an
        // empty code when the table has none.
        if (gameCountry.empty() && !codes.empty())
            gameCountry =
                codes[static_cast<size_t>(rt::Random::shared().uniform() * static_cast<double>(codes.size()))];
        const int score = 1000 - 5 * i;
        rows.push(rt::Value::object({{"firstName", name},
                                     {"fullName", name},
                                     {"gameCountry", gameCountry},
                                     {"photo", std::string(kPhotoFolder) + draw(kPhotos)},
                                     {"bingoCount", score},
                                     {"bingos", score},
                                     {"scores", score},
                                     {"credits", score},
                                     {"level", 1 + static_cast<int>(std::floor(rt::Random::shared().uniform() * 20))},
                                     {"place", i + 1},
                                     {"placeChange", placeChange()},
                                     {"league", league.empty() ? std::string(draw(kLeagues)) : league}}));
    }
    User& own = Framework::user();
    if (!country.empty() && country == own.gameCountry()) {
        // Place and score follow the formulas of the loop, so the order holds: idx 2 gives place 3
        // and score 990, like the row it replaces.
        const int idx = static_cast<int>(std::floor(rt::Random::shared().uniform() * 5));
        const int score = 1000 - 5 * idx;
        rt::Value row = rt::Value::object({{"eid", own.externalID()},
                                           {"place", idx + 1},
                                           {"placeChange", placeChange()},
                                           {"bingoCount", score},
                                           {"bingos", score},
                                           {"scores", score},
                                           {"credits", score},
                                           {"league", league.empty() ? std::string(draw(kLeagues)) : league}});
        rows.setAt(static_cast<size_t>(idx), row);
        // The same row goes in twice, so the ranked entry and the closing one agree in place,
        // change and league.
        rows.push(row);
    }
    return rows;
}
