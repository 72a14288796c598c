#pragma once
// The classic tweening library's easing curves as pure functions of progress
// 0..1, with the published definitions (Penner's), found by names such as
// "Quad.easeOut" or "Elastic.easeInOut"; custom curves are registered by name.

#include <functional>
#include <string>
#include <vector>

namespace rt::tween {

using EaseFn = std::function<double(double)>;

class Ease {
public:
    static double linear(double t);
    static double quadIn(double t);
    static double quadOut(double t);
    static double quadInOut(double t);
    static double cubicIn(double t);
    static double cubicOut(double t);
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
    static double expoIn(double t);
    static double expoOut(double t);
    static double expoInOut(double t);
    static double circIn(double t);
    static double circOut(double t);
    static double circInOut(double t);
    static double backIn(double t, double overshoot = 1.70158);
    static double backOut(double t, double overshoot = 1.70158);
    static double backInOut(double t, double overshoot = 1.70158);
    // Period as a share of the duration: 0.3 for in and out, 0.45 for in-out.
    static double elasticIn(double t, double amplitude = 1, double period = 0.3);
    static double elasticOut(double t, double amplitude = 1, double period = 0.3);
    static double elasticInOut(double t, double amplitude = 1, double period = 0.45);
    static double bounceIn(double t);
    static double bounceOut(double t);
    static double bounceInOut(double t);

    // The curve of a name; null for an unknown name.
    static EaseFn byName(const std::string& name);
    static void registerEase(const std::string& name, EaseFn fn);
    // Only the built-in curves.
    static void reset();
    static std::vector<std::string> names();
};

}  // namespace rt::tween
