#pragma once
// The game's avatar names, "mcSnout1" ... "mcSnout20" (no leading zeros).
// Picture paths are made only from these, whatever a player's record holds.

#include <string>

class GameAvatars {
public:
    static constexpr int COUNT = 20;
    static bool isKnown(const std::string& name);
};
