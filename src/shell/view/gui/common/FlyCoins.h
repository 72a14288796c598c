#pragma once
// The flying-currency effect a dialog runs when the player takes a reward: a
// currency's fly symbol (library "Dialogs") flies from where the reward was
// taken to that currency's place on screen in the animation layer
// `AnimationsPopups`, bursts there, and then runs the caller's completion.
//
// The flight needs the layer, the symbol and a target; no place on screen is
// named for any currency (`target` finds none by default), so a call runs
// its completion at once, before it returns, and draws nothing. With a
// target the flight takes 1.3 s and the completion runs at its end.

#include <functional>
#include <string>

#include "rt/geom/Point.h"
#include "rt/vector/DisplayObject.h"

class FlyCoins {
public:
    static constexpr const char* LIBRARY = "Dialogs";
    static constexpr double FLIGHT_SECONDS = 0.8;
    static constexpr double SECOND_PIECE_DELAY = 0.1;
    static constexpr double BANG_SECONDS = 0.5;

    // The fly symbol of a currency ("credits", "coins", "boosters", "rating"), "" for any other.
    static std::string symbolOf(const std::string& currency);

    // from: a point in stage coordinates.
    static void flyFrom(const std::string& currency, const rt::Point& from, double scale = 1,
                        std::function<void()> complete = {});

    // The display object the currency flies to (its origin is the end, for "boosters" its middle); none by default.
    static inline std::function<rt::vector::DisplayObjectPtr(const std::string& currency)> target;

    static void reset();
};
