#pragma once
// The reel field's element tree built in code: what the field shows when its
// "slot3" / "slot3_<id>" layout file is missing or broken, with the same
// element names and nesting (mainBackground, GameField with ReelsContainer
// and the reel strips with their six symbol places, light, glass, WinLines
// with one win-line sprite per line), so the machine still plays.

#include <string>

#include "rt/scene/Sprite.h"

class GameModel;

class FieldLayout {
public:
    static constexpr double SYMBOL_SIZE = 100;
    static constexpr double REEL_GAP = 10;
    static constexpr double FIELD_X = 40;
    static constexpr double FIELD_Y = 30;

    // The root of the named layout for the model's machine (reels and lines).
    static rt::SpritePtr build(const std::string& layoutName, const GameModel& model);
    // Width and height of the root for a reel count.
    static double rootWidth(int reels);
    static double rootHeight();
};
