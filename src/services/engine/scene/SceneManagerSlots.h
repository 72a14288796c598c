#pragma once
// The product's scene table: 0 lobby, 1 empty, 2 the game room (its small-screen
// form on "screen_type_small"), 3 mini-games, 4 tutorial; one show and one hide
// animator of display-list panels for every change.

#include "engine/scene/SceneManager.h"

class SceneManagerSlots : public SceneManager {
public:
    static constexpr int LOBBY = 0;
    static constexpr int GAME = 2;
    static constexpr int MINIGAMES = 3;
    static constexpr int TUTORIAL = 4;

    SceneManagerSlots();
};
