#pragma once
// The room's players and winners as the panels read them from the game
// model: winners by place in numeric order, players' ids in room order, the
// own player's `uid` standing for the own external id, and an entry bound to
// a known player.

#include <string>
#include <utility>
#include <vector>

#include "rt/vector/DisplayObject.h"

class RoomRoster {
public:
    struct Winner {
        int place = 0;
        std::string key;  // the place as the model keys it
        std::string user;
    };
    // Places that are no whole numbers of 1 and more are left out (bad answers).
    static std::vector<Winner> winners();
    static std::vector<std::string> players();
    // The own `uid` as text stands for the own external id.
    static std::string idOf(const std::string& userId);
    // Asks for the player's profile and binds the entry to the player when known.
    static void bind(const rt::vector::DisplayObjectPtr& entry, const std::string& userId);
};
