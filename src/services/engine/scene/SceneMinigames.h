#pragma once
// Scene 3, the mini-games: prepared at once, no panel animations.

#include "engine/scene/SceneBase.h"

class SceneMinigames : public SceneBase {};
