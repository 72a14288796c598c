/*
 * Gives the tree a root that announces size changes, passes frame time to listeners as a broadcast
 * and takes touches that no child claims.
 */
#include "rt/scene/Stage.h"

namespace rt {

Stage::Stage(int width, int height, uint32_t color) : width_(width), height_(height), color_(color) {
    setName("stage");
}

void Stage::setSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    dispatchEventWith(Event::RESIZE, false, Value::object({{"width", width}, {"height", height}}));
}

void Stage::advanceTime(double seconds) {
    Event e(Event::ENTER_FRAME, false, Value(seconds));
    broadcastEvent(e);
}

DisplayObject* Stage::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    if (DisplayObject* hit = Sprite::hitTest(local)) return hit;
    // The right and bottom edges are exclusive: with a width of 1138, x = 1137.5 hits and x = 1138
    // misses.
    if (local.x >= 0 && local.y >= 0 && local.x < width_ && local.y < height_) return this;
    return nullptr;
}

}  // namespace rt
