/*
 * Keeps a list of panels whose nodes hang under one root, and sends keys and pointer events to the
 * last one added. They share the size held here: a panel added before it is known waits for
 * setSize, a later one is laid out at once. If no size has come by the first draw, the target's
 * own is adopted.
 */
#include "rt/engine/SystemLayer.h"

#include <algorithm>

#include "rt/scene/Painter.h"

namespace rt {

void SystemLayer::add(const std::shared_ptr<Panel>& panel) {
    if (!panel) return;
    panels_.push_back(panel);
    root_->addChild(panel->node());
    if (width_ > 0 && height_ > 0) panel->layout(width_, height_);
}

void SystemLayer::remove(const Panel* panel) {
    auto it = std::find_if(panels_.begin(), panels_.end(), [panel](const auto& p) { return p.get() == panel; });
    if (it == panels_.end()) return;
    std::shared_ptr<Panel> keep = *it;  // alive to the end of its own call
    panels_.erase(it);
    root_->removeChild(keep->node());
}

void SystemLayer::setSize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
    width_ = width, height_ = height;
    // Walks a copy, since a panel's layout may add or remove panels and so change the list.
    for (const auto& p : std::vector<std::shared_ptr<Panel>>(panels_)) p->layout(width, height);
}

void SystemLayer::draw(Painter& painter, int width, int height) {
    if (panels_.empty()) return;
    if (width_ <= 0 || height_ <= 0) setSize(width, height);
    const bool other = width != width_ || height != height_;
    // Another target (a screenshot of another size) is drawn with the panels laid out for it, and then put back.
    if (other)
        for (const auto& p : panels_) p->layout(width, height);
    painter.drawNode(*root_, Matrix());
    if (other)
        for (const auto& p : panels_) p->layout(width_, height_);
}

void SystemLayer::keyDown(uint32_t keyCode) {
    if (panels_.empty()) return;
    // Holds the panel through its own call, because the key may make it remove itself.
    std::shared_ptr<Panel> top = panels_.back();
    top->keyDown(keyCode);
}

void SystemLayer::pointer(const PointerEvent& event) {
    if (panels_.empty()) return;
    std::shared_ptr<Panel> top = panels_.back();
    top->pointer(event);
}

}  // namespace rt
