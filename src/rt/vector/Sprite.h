#pragma once
// A container with a drawing of its own under its children.

#include "rt/vector/Container.h"
#include "rt/vector/Graphics.h"

namespace rt::vector {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

class Sprite : public Container {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    // With buttonMode and useHandCursor the pointer shows a hand over it.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool on) { useHandCursor_ = on; }

    Rect contentBounds() const override { return graphics_.bounds(); }
    bool hitContent(const Point& p) const override { return graphics_.hitTest(p); }
    void renderContent(VectorPainter& painter, const Matrix& m, const ColorTransform& ct) override;
    uint64_t drawStamp() const override { return graphics_.stamp(); }

protected:
    const char* kindName() const override { return "rt.vector::Sprite"; }

private:
    Graphics graphics_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

}  // namespace rt::vector
