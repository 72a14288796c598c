#pragma once
// The place marks of a leaderboard row: the medals "rank1" to "rank3" for the
// first three places, the place text "rank" otherwise ("—" for no place,
// long places shortened), and the change marks "rankUp", "rankDown" and the
// change text "rankChange".

#include <string>

#include "rt/core/Value.h"
#include "rt/vector/DisplayObject.h"

class PlaceMarks {
public:
    static constexpr const char* NO_PLACE = "\u2014";

    // A place (number or decimal text) as a whole number; 0 when it is neither.
    static long long wholePlace(const rt::Value& place);
    // Places above 3: cut (never rounded) to thousands "K" or millions "M".
    static std::string shortPlace(const std::string& digits);
    // The medal or the place text of `place`.
    static void place(const rt::vector::DisplayObjectPtr& row, const rt::Value& place);
    // The change marks; signedText: "-2" rather than "2" for a fall. A row without "rankChange" shows none.
    static void change(const rt::vector::DisplayObjectPtr& row, const rt::Value& change, bool signedText);
};
