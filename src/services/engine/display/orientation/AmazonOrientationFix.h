#pragma once
// The workaround for one store's devices: once a second the device's physical
// orientation is read and the stage turned to the landscape side it is held
// in; upright and the other orientations leave the stage as it is. The poll
// starts only on that vendor's builds and is never stopped.

#include <optional>
#include <string>

class AmazonOrientationFix {
public:
    static constexpr double POLL_MS = 1000;

    // Starts one more poll on the "amazon" vendor's builds; elsewhere nothing.
    static void apply();
    // The last device orientation seen (none before the first tick).
    static const std::optional<std::string>& lastOrientation();
    static int polls();
    static void reset();

private:
    static void tick();
};
