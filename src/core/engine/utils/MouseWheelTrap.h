#pragma once
// Web builds only: keeps the page from scrolling while the mouse is over the
// application and hands the page's wheel movements to the stage. Needs a host
// page; without one construction fails with "NO_EXTERNAL_INTERFACE_ERROR".

#include <memory>

#include "rt/vector/Stage.h"

class MouseWheelTrap {
public:
    explicit MouseWheelTrap(const std::shared_ptr<rt::vector::Stage>& stage);
    ~MouseWheelTrap();
    MouseWheelTrap(const MouseWheelTrap&) = delete;
    MouseWheelTrap& operator=(const MouseWheelTrap&) = delete;

    // The runtime's event when the mouse leaves the stage.
    static constexpr const char* MOUSE_LEAVE = "mouseLeave";

    bool browserScrollAllowed() const { return *allowed_; }

private:
    std::weak_ptr<rt::vector::Stage> stage_;
    std::shared_ptr<bool> allowed_ = std::make_shared<bool>(false);
};
