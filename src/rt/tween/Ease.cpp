/*
 * Computes easing curves from a progress of 0 to 1 and looks them up by name in one shared table.
 * The table is filled with the built-in curves on first use, changed by registration and refilled
 * by reset(), which is also handed to StaticState during static initialisation. The polynomial
 * in-out curves double the progress and join two halves in the middle. A lookup gives out a copy,
 * so a curve already fetched outlives later changes to the table.
 */
#include "rt/tween/Ease.h"

#include <cmath>
#include <map>

#include "rt/core/StaticState.h"

namespace rt::tween {

namespace {
constexpr double kTwoPi = 2 * M_PI;

// The built-in curves; registered ones come on top until reset().
std::map<std::string, EaseFn> builtIn() {
    // Back and elastic curves go through lambdas because an EaseFn passes only the progress; the
    // lambdas let the default overshoot, amplitude and period apply.
    return {
        {"Linear.easeNone", Ease::linear},    {"Linear.easeIn", Ease::linear},     {"Linear.easeOut", Ease::linear},
        {"Linear.easeInOut", Ease::linear},   {"Quad.easeIn", Ease::quadIn},       {"Quad.easeOut", Ease::quadOut},
        {"Quad.easeInOut", Ease::quadInOut},  {"Cubic.easeIn", Ease::cubicIn},     {"Cubic.easeOut", Ease::cubicOut},
        {"Cubic.easeInOut", Ease::cubicInOut}, {"Quart.easeIn", Ease::quartIn},    {"Quart.easeOut", Ease::quartOut},
        {"Quart.easeInOut", Ease::quartInOut}, {"Quint.easeIn", Ease::quintIn},    {"Quint.easeOut", Ease::quintOut},
        {"Quint.easeInOut", Ease::quintInOut}, {"Sine.easeIn", Ease::sineIn},      {"Sine.easeOut", Ease::sineOut},
        {"Sine.easeInOut", Ease::sineInOut},  {"Expo.easeIn", Ease::expoIn},       {"Expo.easeOut", Ease::expoOut},
        {"Expo.easeInOut", Ease::expoInOut},  {"Circ.easeIn", Ease::circIn},       {"Circ.easeOut", Ease::circOut},
        {"Circ.easeInOut", Ease::circInOut},  {"Bounce.easeIn", Ease::bounceIn},   {"Bounce.easeOut", Ease::bounceOut},
        {"Bounce.easeInOut", Ease::bounceInOut},
        {"Back.easeIn", [](double t) { return Ease::backIn(t); }},
        {"Back.easeOut", [](double t) { return Ease::backOut(t); }},
        {"Back.easeInOut", [](double t) { return Ease::backInOut(t); }},
        {"Elastic.easeIn", [](double t) { return Ease::elasticIn(t); }},
        {"Elastic.easeOut", [](double t) { return Ease::elasticOut(t); }},
        {"Elastic.easeInOut", [](double t) { return Ease::elasticInOut(t); }},
    };
}

std::map<std::string, EaseFn>& table() {
    static std::map<std::string, EaseFn> t = builtIn();
    return t;
}

// The phase shift that makes the sine cancel the offset at the curve's resting end. An amplitude
// under 1 is raised to 1 in the caller's variable too, since asin(1 / 0.5), for one, is NaN; at 1
// the shift is p / 4, so 0.075 for a period of 0.3.
double elasticShift(double& a, double p) {
    if (a < 1) {
        a = 1;
        return p / 4;
    }
    return p / kTwoPi * std::asin(1 / a);
}
}  // namespace

double Ease::linear(double t) { return t; }
double Ease::quadIn(double t) { return t * t; }
double Ease::quadOut(double t) { return -t * (t - 2); }
// Past the middle the curve is the first half turned around: 0.75 doubles to 1.5, becomes 0.5 and
// gives 0.875.
double Ease::quadInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t;
    t -= 1;
    return -0.5 * (t * (t - 2) - 1);
}
double Ease::cubicIn(double t) { return t * t * t; }
double Ease::cubicOut(double t) {
    t -= 1;
    return t * t * t + 1;
}
double Ease::cubicInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t;
    t -= 2;
    return 0.5 * (t * t * t + 2);
}
double Ease::quartIn(double t) { return t * t * t * t; }
double Ease::quartOut(double t) {
    t -= 1;
    return -(t * t * t * t - 1);
}
double Ease::quartInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t * t;
    t -= 2;
    return -0.5 * (t * t * t * t - 2);
}
double Ease::quintIn(double t) { return t * t * t * t * t; }
double Ease::quintOut(double t) {
    t -= 1;
    return t * t * t * t * t + 1;
}
double Ease::quintInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t * t * t;
    t -= 2;
    return 0.5 * (t * t * t * t * t + 2);
}
double Ease::sineIn(double t) { return -std::cos(t * M_PI / 2) + 1; }
double Ease::sineOut(double t) { return std::sin(t * M_PI / 2); }
double Ease::sineInOut(double t) { return -0.5 * (std::cos(M_PI * t) - 1); }
// 2^-10 is about 0.00098, so taking off 0.001 brings the start close to 0, and the test makes it
// exactly 0.
double Ease::expoIn(double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)) - 0.001; }
double Ease::expoOut(double t) { return t == 1 ? 1 : 1.001 * (1 - std::pow(2, -10 * t)); }
double Ease::expoInOut(double t) {
    if (t == 0) return 0;
    if (t == 1) return 1;
    t *= 2;
    if (t < 1) return 0.5 * std::pow(2, 10 * (t - 1)) - 0.0005;
    return 0.5 * 1.0005 * (2 - std::pow(2, -10 * (t - 1)));
}
double Ease::circIn(double t) { return -(std::sqrt(1 - t * t) - 1); }
double Ease::circOut(double t) {
    t -= 1;
    return std::sqrt(1 - t * t);
}
double Ease::circInOut(double t) {
    t *= 2;
    if (t < 1) return -0.5 * (std::sqrt(1 - t * t) - 1);
    t -= 2;
    return 0.5 * (std::sqrt(1 - t * t) + 1);
}
// Dips below zero before it rises: at 0.5 with the default overshoot it gives about -0.088, so a
// property briefly moves back past its start.
double Ease::backIn(double t, double s) { return t * t * ((s + 1) * t - s); }
double Ease::backOut(double t, double s) {
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
double Ease::backInOut(double t, double s) {
    s *= 1.525;
    t *= 2;
    if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}
double Ease::elasticIn(double t, double a, double p) {
    // At 0 the formula would still give about -0.0005 with the defaults, so both ends are returned
    // as they are.
    if (t == 0 || t == 1) return t;
    double s = elasticShift(a, p);
    t -= 1;
    return -(a * std::pow(2, 10 * t) * std::sin((t - s) * kTwoPi / p));
}
double Ease::elasticOut(double t, double a, double p) {
    if (t == 0 || t == 1) return t;
    double s = elasticShift(a, p);
    return a * std::pow(2, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}
double Ease::elasticInOut(double t, double a, double p) {
    if (t == 0) return 0;
    t *= 2;
    if (t == 2) return 1;
    double s = elasticShift(a, p);
    t -= 1;
    if (t < 0) return -0.5 * (a * std::pow(2, 10 * t) * std::sin((t - s) * kTwoPi / p));
    return a * std::pow(2, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5 + 1;
}
// Four parabolas of one steepness, 7.5625 being 2.75 squared, so the first reaches 1 at t = 1 /
// 2.75. Each later one is shifted to its lowest point, at 0.75, 0.9375 and 0.984375, and meets the
// one before it at 1.
double Ease::bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
double Ease::bounceIn(double t) { return 1 - bounceOut(1 - t); }
double Ease::bounceInOut(double t) {
    if (t < 0.5) return bounceIn(t * 2) * 0.5;
    return bounceOut(t * 2 - 1) * 0.5 + 0.5;
}

EaseFn Ease::byName(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second;
}

void Ease::registerEase(const std::string& name, EaseFn fn) {
    // An empty function is ignored; a name already in the table, built-in or not, gets the new
    // curve until reset().
    if (fn) table()[name] = std::move(fn);
}

std::vector<std::string> Ease::names() {
    std::vector<std::string> out;
    // The map keeps its keys in order, so the names come out sorted.
    for (auto& [k, v] : table()) out.push_back(k);
    return out;
}

void Ease::reset() { table() = builtIn(); }

static const StaticState::Join joinReset{"rt::tween::Ease", &Ease::reset};

}  // namespace rt::tween
