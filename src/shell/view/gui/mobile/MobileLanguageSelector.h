#pragma once
// The first start's language: the phone build offers no choice, records
// English in the device setting "lang" and lets the boot go on at once.

#include <functional>

class MobileLanguageSelector {
public:
    // Settles the language and calls `callback` within the call.
    static void show(std::function<void()> callback);
    static void reset();
};
