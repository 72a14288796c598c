#pragma once
// The game room on small screens: its panels slide in from and out to the right.

#include "engine/scene/SceneGame.h"

class SceneGameTouch169 : public SceneGame {
public:
    void defineAnimations() override;
};
