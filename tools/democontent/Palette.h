#pragma once
// The demo content's one palette: a deep purple night with gold and warm
// accents, so every screen looks like the same game.

#include <cstdint>

namespace democontent::palette {

constexpr uint32_t NIGHT = 0x1a0633;      // darkest background
constexpr uint32_t PURPLE = 0x2a0a4a;     // panels, the big-win splash's ground
constexpr uint32_t VIOLET = 0x4b1a7d;     // raised panels
constexpr uint32_t LILAC = 0x8a5cc7;      // highlights on purple
constexpr uint32_t GOLD = 0xffc83d;       // borders, titles
constexpr uint32_t GOLD_DARK = 0x9c5d00;  // gold shadow
constexpr uint32_t WARM = 0xff8a1f;       // call-to-action buttons
constexpr uint32_t CREAM = 0xfff3d6;      // text on dark
constexpr uint32_t GREEN = 0x2fbf71;      // positive buttons
constexpr uint32_t RED = 0xe0414f;        // close, negative

}  // namespace democontent::palette
