/*
 * Turns loosely typed place values into the marks of one leaderboard row. Both place and change
 * first pass their value through wholePlace, where 0 also stands for "nothing usable", and then
 * switch named children of the row on or off.
 */
#include "view/popups/common/leaderboard/PlaceMarks.h"

#include <cmath>
#include <cstdlib>

#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "rt/vector/Container.h"
#include "rt/vector/TextField.h"

long long PlaceMarks::wholePlace(const rt::Value& place) {
    const double d = place.isNumber() || place.isString() ? place.toNumber() : NAN;
    // The bound lies below 2^53, so the double still holds whole numbers exactly and the cast
    // cannot overflow.
    if (!std::isfinite(d) || std::fabs(d) > 9e15) return 0;
    return static_cast<long long>(std::trunc(d));
}

// Works on characters, so nothing rounds up: "9999" stays, "12999" gives "12K", "1999999" gives
// "1.9M" and "12345678" gives "12M".
std::string PlaceMarks::shortPlace(const std::string& digits) {
    const size_t n = digits.size();
    if (n > 7) return digits.substr(0, n - 6) + "M";
    if (n == 7) return digits.substr(0, 1) + "." + digits.substr(1, 1) + "M";
    if (n >= 5) return digits.substr(0, n - 3) + "K";
    return digits;
}

void PlaceMarks::place(const rt::vector::DisplayObjectPtr& row, const rt::Value& value) {
    // The medals are cleared first, so a row filled again cannot keep an old one.
    for (const char* medal : {"rank1", "rank2", "rank3"}) DialogArt::show(DialogArt::child(row, medal), false);
    const long long p = wholePlace(value);
    if (p >= 1 && p <= 3) {
        DialogArt::show(DialogArt::child(row, "rank" + std::to_string(p)), true);
        DialogArt::show(DialogArt::child(row, "rank"), false);
        return;
    }
    DialogArt::show(DialogArt::child(row, "rank"), true);
    DialogArt::applyText(DialogArt::child(row, "rank"), p <= 0 ? std::string(NO_PLACE) : shortPlace(std::to_string(p)),
                         true, false);
}

void PlaceMarks::change(const rt::vector::DisplayObjectPtr& row, const rt::Value& value, bool signedText) {
    auto field = DialogArt::child(row, "rankChange");
    if (!field) return;
    // A 0, also from an unreadable value, hides all three marks.
    const long long c = wholePlace(value);
    DialogArt::show(DialogArt::child(row, "rankUp"), c > 0);
    DialogArt::show(DialogArt::child(row, "rankDown"), c < 0);
    DialogArt::show(field, c != 0);
    DialogArt::applyText(field, std::to_string(signedText ? c : std::llabs(c)), true, false);
}
