#pragma once
// Easing curves: pure functions from progress 0..1 to eased progress, in one
// table under two families of names: the frame clock's ("linear", "easeIn",
// "easeOutBack", ...) and the classic tweening library's, with Penner's
// published definitions ("Quad.easeOut", "Elastic.easeInOut", ...). Where the
// two families define a curve by the same formula, both names give one function.

#include <functional>
#include <string>
#include <vector>

namespace rt {

using EasingFn = std::function<double(double)>;

class Easing {
public:
    static double linear(double t);
    static double easeIn(double t);  // cubic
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

    // Penner's curves where they differ from the ones above.
    static double quadIn(double t);
    static double quadOut(double t);
    static double quadInOut(double t);
    static double cubicInOut(double t);
    static double quartIn(double t);
    static double quartOut(double t);
    static double quartInOut(double t);
    static double quintIn(double t);
    static double quintOut(double t);
    static double quintInOut(double t);
    static double sineIn(double t);
    static double sineOut(double t);
    static double sineInOut(double t);
    // The published expo curves stop short of 0 and 1 by 0.001.
    static double expoIn(double t);
    static double expoOut(double t);
    static double expoInOut(double t);
    static double circIn(double t);
    static double circOut(double t);
    static double circInOut(double t);
    static double backInOut(double t, double overshoot = 1.70158);
    // Period as a share of the duration: 0.3 for in and out, 0.45 for in-out.
    static double elasticIn(double t, double amplitude = 1, double period = 0.3);
    static double elasticOut(double t, double amplitude = 1, double period = 0.3);
    static double elasticInOut(double t, double amplitude = 1, double period = 0.45);
    static double bounceInOut(double t);

    // The curve of a name; an unknown name logs a warning and gives linear.
    static EasingFn byName(const std::string& name);
    // The curve of a name; null for an unknown name.
    static EasingFn find(const std::string& name);
    static bool has(const std::string& name);
    // A null curve is not registered.
    static void registerEasing(const std::string& name, EasingFn fn);
    // Only the built-in curves.
    static void reset();
    static std::vector<std::string> names();
};

}  // namespace rt
