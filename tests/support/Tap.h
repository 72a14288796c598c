#pragma once
// A player's tap: a press and a release at a point of the screen, through the
// engine's input router (the vector layer first, then the GPU tree), as the
// window's mouse hands them over.

#include <string>

#include "rt/engine/Engine.h"
#include "rt/engine/PointerMapping.h"
#include "rt/input/InputRouter.h"
#include "rt/scene/DisplayObject.h"

namespace testsupport {

// A point of the GPU stage as the window's pixels show it (the stage's viewport).
inline rt::Point screenPointOf(rt::Engine& engine, const rt::Point& stagePoint) {
    rt::PointerMapping m = engine.pointerMapping();
    if (m.viewport.isEmpty() || m.stageWidth <= 0 || m.stageHeight <= 0) return stagePoint;
    return {m.viewport.x + stagePoint.x * m.viewport.width / m.stageWidth,
            m.viewport.y + stagePoint.y * m.viewport.height / m.stageHeight};
}

// A tap at a point of the screen (the window's pixels).
inline void tapScreen(rt::Engine& engine, const rt::Point& screen) {
    rt::PointerMapping::Place at = engine.pointerMapping().fromWindow(screen.x, screen.y);
    rt::InputRouter& router = engine.input();
    router.pointer({rt::PointerEvent::Type::Move, at.native.x, at.native.y, 0}, at.stage);
    router.pointer({rt::PointerEvent::Type::Down, at.native.x, at.native.y, 0}, at.stage);
    router.pointer({rt::PointerEvent::Type::Up, at.native.x, at.native.y, 0}, at.stage);
}

// The middle of an object of the GPU tree on the screen; false when it is not on the stage.
inline bool placeOf(rt::Engine& engine, const rt::DisplayObjectPtr& object, rt::Point& out) {
    if (!object || !object->stage()) return false;
    rt::Rect r = object->getBounds(nullptr);
    out = screenPointOf(engine, {r.x + r.width / 2, r.y + r.height / 2});
    return true;
}

// A tap where the object stands; false when it is not on the stage.
inline bool tapOn(rt::Engine& engine, const rt::DisplayObjectPtr& object) {
    rt::Point p;
    if (!placeOf(engine, object, p)) return false;
    tapScreen(engine, p);
    return true;
}

}  // namespace testsupport
