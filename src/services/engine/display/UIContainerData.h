#pragma once
// Data handed to a dialog by whoever shows it (usually through the popup
// queue): a free payload, a callback the layout-file base runs once after the
// dialog has hidden, and how it was last shown and hidden.

#include <functional>
#include <memory>
#include <vector>

#include "rt/core/Value.h"

class UIContainerData {
public:
    using Callback = std::function<void(const std::vector<rt::Value>&)>;

    rt::Value object = rt::Value::object();
    Callback callback;
    std::vector<rt::Value> callbackArgs;
    bool showFromPopupManager = false;
    bool hideFromPopupManager = false;

    // Runs the callback with its arguments once, then forgets both.
    void runCallback();
};

using UIContainerDataPtr = std::shared_ptr<UIContainerData>;
