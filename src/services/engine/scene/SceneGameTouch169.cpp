/*
 * Replaces SceneGame's panel lists completely, since the base's defineAnimations is not called;
 * everything else is inherited.
 */
#include "engine/scene/SceneGameTouch169.h"

void SceneGameTouch169::defineAnimations() {
    ifShowAfter(0, "CounterPanel", 7);
    ifShowAfter(0, "GamePanelsCaller", 7);
    ifHideBefore(0, "GamePanelsCaller", 3);
    ifHideBefore(0, "CounterPanel", 3);
    ifHideBefore(0, "WinnersPanel", 3);
    ifHideBefore(0, "Tutorial", 11);
}
