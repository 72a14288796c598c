#pragma once
// The application's keys. The back key closes the popup on screen or, when
// none is shown, raises "FwEventType::BACK_KEY_PRESSED". While a popup is
// shown every other key is held back, and the release of Enter or Space sends
// the popup its "defaultAction". Otherwise the modifier flags and a table of
// held keys are kept and presses, key-downs and key-ups are announced on
// `eventDispatcher`.
//
// On phones a key-down reaches onKeyDown by two routes (the device's
// application-wide events and the stage); one back press delivered by both in
// the same loop turn is handled once.

#include <cstdint>
#include <map>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "rt/input/KeyboardEvent.h"
#include "rt/scene/DisplayObject.h"

class KeyboardManager {
public:
    static constexpr const char* EVENT_DOWN = "KeyboardManager::EVENT_DOWN";
    static constexpr const char* EVENT_PRESSED = "KeyboardManager::EVENT_PRESSED";
    static constexpr const char* EVENT_UP = "KeyboardManager::EVENT_UP";
    static constexpr uint32_t BACK = 16777238;
    static constexpr uint32_t ENTER = 13;
    static constexpr uint32_t SPACE = 32;

    static inline bool CONTROL = false;
    static inline bool ALT = false;
    static inline bool SHIFT = false;
    // Gates the press announcement only.
    static inline bool enabled = true;

    static EventDispatcher& eventDispatcher();
    // Key code (decimal text) -> key-downs since the key went down.
    static const std::map<std::string, int>& pressedKeys();
    static int pressedKeysCount();

    // The first call listens to the stage the object is on; later calls do nothing.
    static void catchKeyboard(rt::DisplayObject* object);
    static void onKeyDown(rt::KeyboardEvent& e);
    static void onKeyUp(rt::KeyboardEvent& e);

    static void reset();
};
