/*
 * Looks up layout text and wires buttons whose click does nothing once the dialog's `alive` flag
 * has expired.
 */
#include "view/popups/game/slots/SBDialogParts.h"

#include "model/generated/BuiltinFiles.h"
#include "rt/event/Event.h"

namespace sbdialog {

std::string layout(std::string_view file) {
    auto f = builtinFile(file);
    return f ? std::string(*f) : std::string();
}

std::shared_ptr<SBButton> button(const rt::DisplayObjectPtr& element, const std::shared_ptr<bool>& alive,
                                 std::function<void()> press) {
    auto b = SBButton::attach(element);
    if (!b) return nullptr;
    // Held weakly, because a strong copy inside the listener would itself keep the flag from
    // expiring.
    std::weak_ptr<bool> live = alive;
    b->addEventListener(SBButton::CLICK, [live, press = std::move(press)](rt::Event&) {
        if (!live.expired()) press();
    });
    return b;
}

}  // namespace sbdialog
