#pragma once
// What the layout-built dialogs of the slot screen share: their layout text
// from the built-in files and their buttons, which act only while the dialog
// lives.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/sb/SBButton.h"

namespace sbdialog {

// The text of a built-in layout file; "" when there is none.
std::string layout(std::string_view file);
// The button behaviour on a layout element (null without one); a click runs `press` while `alive` has not expired.
std::shared_ptr<SBButton> button(const rt::DisplayObjectPtr& element, const std::shared_ptr<bool>& alive,
                                 std::function<void()> press);

}  // namespace sbdialog
