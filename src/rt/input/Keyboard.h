#pragma once
// Key codes as the original runtime numbers them; Escape on the desktop is
// delivered as the phone's back key.

#include <cstdint>

namespace rt {

struct Keyboard {
    static constexpr uint32_t BACKSPACE = 8;
    static constexpr uint32_t TAB = 9;
    static constexpr uint32_t ENTER = 13;
    static constexpr uint32_t SHIFT = 16;
    static constexpr uint32_t CONTROL = 17;
    static constexpr uint32_t ALTERNATE = 18;
    static constexpr uint32_t ESCAPE = 27;
    static constexpr uint32_t SPACE = 32;
    static constexpr uint32_t LEFT = 37;
    static constexpr uint32_t UP = 38;
    static constexpr uint32_t RIGHT = 39;
    static constexpr uint32_t DOWN = 40;
    static constexpr uint32_t DELETE = 46;
    static constexpr uint32_t NUMBER_0 = 48;  // digits 48..57
    static constexpr uint32_t A = 65;         // letters 65..90
    static constexpr uint32_t F1 = 112;       // F1..F12: 112..123
    static constexpr uint32_t BACK = 0x01000016;
    static constexpr uint32_t MENU = 0x01000012;

    // From an SDL key code; 0 for keys without a code.
    static uint32_t fromSdl(int32_t sdlKey);
};

}  // namespace rt
