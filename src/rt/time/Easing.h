#pragma once
// Easing curves: pure functions from progress 0..1 to eased progress.
// Named as the tree's tweens name them ("linear", "easeIn", "easeOutBack", ...).

#include <functional>
#include <string>
#include <vector>

namespace rt {

using EasingFn = std::function<double(double)>;

class Easing {
public:
    static double linear(double t);
    static double easeIn(double t);
    static double easeOut(double t);
    static double easeInOut(double t);
    static double easeOutIn(double t);
    static double easeInBack(double t);
    static double easeOutBack(double t);
    static double easeInOutBack(double t);
    static double easeOutInBack(double t);
    static double easeInElastic(double t);
    static double easeOutElastic(double t);
    static double easeInOutElastic(double t);
    static double easeOutInElastic(double t);
    static double easeInBounce(double t);
    static double easeOutBounce(double t);
    static double easeInOutBounce(double t);
    static double easeOutInBounce(double t);
    // Back-in with another overshoot (1.70158 is the standard one).
    static EasingFn backIn(double overshoot);

    // The curve of a name; an unknown name logs a warning and gives linear.
    static EasingFn byName(const std::string& name);
    static bool has(const std::string& name);
    static void registerEasing(const std::string& name, EasingFn fn);
    // Only the built-in curves.
    static void reset();
    static std::vector<std::string> names();
};

}  // namespace rt
