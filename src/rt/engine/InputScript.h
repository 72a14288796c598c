#pragma once
// Input given ahead of time: presses and keys at given frames, fed to an
// engine as if they came from the window. One step a line:
//
//   <frame> tap <x> <y>     press and release at window pixel x, y
//   <frame> down <x> <y>    press (and hold)
//   <frame> move <x> <y>    move a held press
//   <frame> up <x> <y>      release
//   <frame> key <name>      press and release a key: back, enter, space, or one letter or digit
//
// Blank lines and lines from "#" on are skipped. Steps of one frame go in order.

#include <cstdint>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"

namespace rt {

class Engine;

class InputScript {
public:
    struct Step {
        enum class Kind { Tap, Down, Move, Up, Key };
        uint64_t frame = 0;
        Kind kind = Kind::Tap;
        int x = 0, y = 0;
        int32_t key = 0;  // an SDL key code
    };

    // A script from its text; false with the line and reason in `error`.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);
    const std::vector<Step>& steps() const { return steps_; }

    // Feeds each step to the engine once its frame has been drawn (frame 1 is
    // the first), so the next frame shows what it did.
    void play(Runtime& runtime, Engine& engine);
    // Steps not yet fed.
    size_t remaining() const { return steps_.size() - next_; }

    static void feed(Engine& engine, const Step& step);

private:
    std::vector<Step> steps_;
    size_t next_ = 0;
    Subscription sub_;
};

}  // namespace rt
