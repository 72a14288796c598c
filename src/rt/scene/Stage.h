#pragma once
// The root of the GPU tree: its size in points and its background colour.
// A touch that hits no node lands on the stage itself.

#include "rt/scene/Sprite.h"

namespace rt {

class Stage;
using StagePtr = std::shared_ptr<Stage>;

class Stage : public Sprite {
public:
    Stage(int width = 1138, int height = 640, uint32_t color = 0x000000);

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Dispatches "resize" when the size changes.
    void setSize(int width, int height);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xffffff; }

    // The "enterFrame" broadcast with the passed seconds as data.
    void advanceTime(double seconds);

    DisplayObject* hitTest(const Point& local) override;

private:
    int width_, height_;
    uint32_t color_;
};

}  // namespace rt
