/*
 * Keeps a set of user values that can be read but not changed after construction. The maker fills
 * a Fields by name, the constructor moves it into a const member, and the getters read from there.
 * Lists, and values held as rt::Value, come back as references into this object, so a caller must
 * not keep them longer than the object lives.
 */
#pragma once
// The player's record as the broker's user-data answer gives it: immutable,
// one read accessor per field.

#include <string>
#include <vector>

#include "rt/core/Value.h"

class GameUserVO {
public:
    // Named members keep the many ints from being swapped by position, as could happen in a long
    // argument list. A number or flag that is not set stays 0 or false.
    struct Fields {
        int hallId = 0;
        int charging = 0;
        std::vector<std::string> usedPowerUps;
        std::vector<std::string> cardsIds;
        bool spotterBingoActive = false;
        bool spotterDaubActive = false;
        rt::Value collections;
        rt::Value powerUps;
        rt::Value items;
        int bingoCount = 0;
        int roundCount = 0;
        int rating = 0;
        rt::Value rank;  // an integer
        int credits = 0;
        int level = 0;
        int coins = 0;
        int buyedCardsCount = 0;
        int usedBoostersCount = 0;
        int noobRoundsCount = 0;
    };

    explicit GameUserVO(Fields fields) : f_(std::move(fields)) {}

    int hallId() const { return f_.hallId; }
    int charging() const { return f_.charging; }
    const std::vector<std::string>& usedPowerUps() const { return f_.usedPowerUps; }
    const std::vector<std::string>& cardsIds() const { return f_.cardsIds; }
    bool spotterBingoActive() const { return f_.spotterBingoActive; }
    bool spotterDaubActive() const { return f_.spotterDaubActive; }
    const rt::Value& collections() const { return f_.collections; }
    const rt::Value& powerUps() const { return f_.powerUps; }
    const rt::Value& items() const { return f_.items; }
    int bingoCount() const { return f_.bingoCount; }
    int roundCount() const { return f_.roundCount; }
    int rating() const { return f_.rating; }
    const rt::Value& rank() const { return f_.rank; }
    int credits() const { return f_.credits; }
    int level() const { return f_.level; }
    int coins() const { return f_.coins; }
    int buyedCardsCount() const { return f_.buyedCardsCount; }
    int usedBoostersCount() const { return f_.usedBoostersCount; }
    int noobRoundsCount() const { return f_.noobRoundsCount; }

private:
    // Being const, it also rules out assigning one record to another.
    const Fields f_;
};
