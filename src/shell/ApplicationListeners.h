#pragma once
// The start's global listeners, installed once after the game facade is built
// and before the popup queue starts: framework and social events to the
// lobby, the busy indicator, the popup queue, the statistics and a few
// dialogs; for a Facebook player the invited friends; and the host page's
// callbacks (web builds only). None is removed but the profile listener,
// which reports once.

#include <functional>
#include <string>

#include "rt/core/Value.h"

class ApplicationListeners {
public:
    // What the host page's callbacks ask of the application object.
    struct Application {
        std::function<void()> doAuthUser;
        std::function<bool(const std::string& button)> menuButtonPressed;
    };
    static void addListeners(Application application = {});

    // The welcome-bonus record the friends' data give the session statistics.
    static rt::Value welcomeBonusRecord();
};
