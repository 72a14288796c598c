#pragma once
// What the runtime itself draws over the game, as a device's system sheets
// come over an app (the store stand-in's purchase confirmation): above the
// vector layer, in the target's pixels. While it holds a panel it is modal:
// every pointer event and key reaches its top panel and nothing else.

#include <memory>
#include <vector>

#include "rt/input/PointerLayer.h"
#include "rt/scene/Sprite.h"

namespace rt {

class Painter;

class SystemLayer : public PointerLayer {
public:
    class Panel {
    public:
        virtual ~Panel() = default;
        virtual DisplayObjectPtr node() = 0;
        // The target's size in pixels: at the panel's arrival and whenever it changes.
        virtual void layout(int width, int height) = 0;
        virtual void pointer(const PointerEvent& event) = 0;
        // A key pressed while the panel is on top (the back key among them).
        virtual void keyDown(uint32_t keyCode) {}
    };

    SystemLayer() : root_(make<Sprite>()) {}

    void add(const std::shared_ptr<Panel>& panel);
    void remove(const Panel* panel);
    bool active() const { return !panels_.empty(); }
    const std::vector<std::shared_ptr<Panel>>& panels() const { return panels_; }

    // The target's size in pixels (the engine tells it at start and on each resize).
    void setSize(int width, int height);
    // Draws the panels, laid out again first when this target's size differs.
    void draw(Painter& painter, int width, int height);
    void keyDown(uint32_t keyCode);

    // Modal: every point is its own while it holds a panel.
    bool objectUnderPoint(double, double) const override { return active(); }
    void pointer(const PointerEvent& event) override;

private:
    SpritePtr root_;
    std::vector<std::shared_ptr<Panel>> panels_;
    int width_ = 0, height_ = 0;
};

}  // namespace rt
