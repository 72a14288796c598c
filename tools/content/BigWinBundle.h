#pragma once
// The big-win splash as a skeletal bundle: a gold coin and star burst behind
// a "BIG WIN" banner, on the game's deep purple. Its one animation "ANIM4"
// runs 2.4 s; the skeleton's origin is the centre of the splash.

#include <string>

#include "content/SkeletalBundleWriter.h"

namespace content {

class BigWinBundle {
public:
    static constexpr const char* NAME = "big_win";
    static constexpr const char* ANIMATION = "ANIM4";
    static constexpr double DURATION = 2.4;
    // The splash is laid out on the machine's 1138 x 640 design: the plaque
    // stands at its middle when the skeleton is placed at the layer's origin.
    static constexpr double CENTRE_X = 569, CENTRE_Y = 320;
    // The palette of the splash (RGB).
    static constexpr uint32_t PURPLE = 0x2a0a4a;
    static constexpr uint32_t GOLD = 0xffc83d;
    static constexpr uint32_t WARM = 0xff8a1f;

    // Regions drawn and the skeleton set.
    static SkeletalBundleWriter writer();
    // The three-entry zip.
    static rt::Bytes zip();
};

}  // namespace content
