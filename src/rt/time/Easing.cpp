/*
 * Turns linear progress into eased progress and finds curves by name in one shared table that can
 * change at run time. The table starts with the built-in curves; registerEasing adds to it or
 * replaces entries, and reset, which is also joined to StaticState, puts the built-in set back.
 * byName relies on find and falls back to linear, so an unknown name still yields a callable
 * curve. The curves keep no state, and several are assembled from others by mirroring them or
 * joining two halves.
 */
#include "rt/time/Easing.h"

#include <cmath>
#include <map>

#include "rt/core/Log.h"
#include "rt/core/StaticState.h"

namespace rt {

namespace {
constexpr double kBack = 1.70158;
constexpr double kTwoPi = 2 * M_PI;

// Plays start over the first half and end over the second, each at double speed and half height.
// With easeIn and easeOut, t = 0.25 gives 0.5 * 0.125 = 0.0625, and t = 0.75 gives 0.5 * 0.875 +
// 0.5 = 0.9375. The middle, t = 0.5, belongs to end.
double combined(double (*start)(double), double (*end)(double), double t) {
    return t < 0.5 ? 0.5 * start(t * 2) : 0.5 * end((t - 0.5) * 2) + 0.5;
}

// The built-in curves; registered ones come on top until reset().
std::map<std::string, EasingFn> builtIn() {
    // Curves with an amplitude, period or overshoot are wrapped in lambdas: a function pointer
    // carries no default arguments, so the defaults have to be filled in at a direct call.
    return {
        {"linear", Easing::linear},
        {"easeIn", Easing::easeIn},
        {"easeOut", Easing::easeOut},
        {"easeInOut", Easing::easeInOut},
        {"easeOutIn", Easing::easeOutIn},
        {"easeInBack", Easing::easeInBack},
        {"easeOutBack", Easing::easeOutBack},
        {"easeInOutBack", Easing::easeInOutBack},
        {"easeOutInBack", Easing::easeOutInBack},
        {"easeInElastic", Easing::easeInElastic},
        {"easeOutElastic", Easing::easeOutElastic},
        {"easeInOutElastic", Easing::easeInOutElastic},
        {"easeOutInElastic", Easing::easeOutInElastic},
        {"easeInBounce", Easing::easeInBounce},
        {"easeOutBounce", Easing::easeOutBounce},
        {"easeInOutBounce", Easing::easeInOutBounce},
        {"easeOutInBounce", Easing::easeOutInBounce},

        {"Linear.easeNone", Easing::linear},
        {"Linear.easeIn", Easing::linear},
        {"Linear.easeOut", Easing::linear},
        {"Linear.easeInOut", Easing::linear},
        {"Quad.easeIn", Easing::quadIn},
        {"Quad.easeOut", Easing::quadOut},
        {"Quad.easeInOut", Easing::quadInOut},
        {"Cubic.easeIn", Easing::easeIn},
        {"Cubic.easeOut", Easing::easeOut},
        {"Cubic.easeInOut", Easing::cubicInOut},
        {"Quart.easeIn", Easing::quartIn},
        {"Quart.easeOut", Easing::quartOut},
        {"Quart.easeInOut", Easing::quartInOut},
        {"Quint.easeIn", Easing::quintIn},
        {"Quint.easeOut", Easing::quintOut},
        {"Quint.easeInOut", Easing::quintInOut},
        {"Sine.easeIn", Easing::sineIn},
        {"Sine.easeOut", Easing::sineOut},
        {"Sine.easeInOut", Easing::sineInOut},
        {"Expo.easeIn", Easing::expoIn},
        {"Expo.easeOut", Easing::expoOut},
        {"Expo.easeInOut", Easing::expoInOut},
        {"Circ.easeIn", Easing::circIn},
        {"Circ.easeOut", Easing::circOut},
        {"Circ.easeInOut", Easing::circInOut},
        {"Bounce.easeIn", Easing::easeInBounce},
        {"Bounce.easeOut", Easing::easeOutBounce},
        {"Bounce.easeInOut", Easing::bounceInOut},
        {"Back.easeIn", Easing::easeInBack},
        {"Back.easeOut", Easing::easeOutBack},
        {"Back.easeInOut", [](double t) { return Easing::backInOut(t); }},
        {"Elastic.easeIn", [](double t) { return Easing::elasticIn(t); }},
        {"Elastic.easeOut", [](double t) { return Easing::elasticOut(t); }},
        {"Elastic.easeInOut", [](double t) { return Easing::elasticInOut(t); }},
    };
}

// Local to the function so that it is filled on first use, whatever the order in which source
// files initialise their statics.
std::map<std::string, EasingFn>& table() {
    static std::map<std::string, EasingFn> t = builtIn();
    return t;
}

// The phase shift that lets the sine wave land on the end value. An amplitude below 1 cannot cover
// the distance, so it is raised to 1 through the reference and the caller computes with the raised
// value. At exactly 1 both branches agree, as asin(1) is a quarter turn: a period of 0.3 gives
// 0.075.
double elasticShift(double& a, double p) {
    if (a < 1) {
        a = 1;
        return p / 4;
    }
    return p / kTwoPi * std::asin(1 / a);
}
}  // namespace

double Easing::linear(double t) { return t; }
double Easing::easeIn(double t) { return t * t * t; }
double Easing::easeOut(double t) {
    double i = t - 1;
    return i * i * i + 1;
}
double Easing::easeInOut(double t) { return combined(easeIn, easeOut, t); }
double Easing::easeOutIn(double t) { return combined(easeOut, easeIn, t); }

// Runs below 0 until t reaches about 0.63, where the bracket changes sign; t = 0.5 gives about
// -0.088. Callers must accept values outside 0..1.
double Easing::easeInBack(double t) { return t * t * ((kBack + 1) * t - kBack); }
double Easing::easeOutBack(double t) {
    double i = t - 1;
    return i * i * ((kBack + 1) * i + kBack) + 1;
}
double Easing::easeInOutBack(double t) { return combined(easeInBack, easeOutBack, t); }
double Easing::easeOutInBack(double t) { return combined(easeOutBack, easeInBack, t); }

double Easing::easeInElastic(double t) {
    // The power never reaches 0, so the ends are returned as they are; the formula alone would
    // give about -0.0005 at t = 0.
    if (t == 0 || t == 1) return t;
    double p = 0.3, s = p / 4, i = t - 1;
    return -std::pow(2.0, 10 * i) * std::sin((i - s) * (2 * M_PI) / p);
}
double Easing::easeOutElastic(double t) {
    if (t == 0 || t == 1) return t;
    double p = 0.3, s = p / 4;
    return std::pow(2.0, -10 * t) * std::sin((t - s) * (2 * M_PI) / p) + 1;
}
double Easing::easeInOutElastic(double t) { return combined(easeInElastic, easeOutElastic, t); }
double Easing::easeOutInElastic(double t) { return combined(easeOutElastic, easeInElastic, t); }

// Four parabolas of equal steepness that touch 1 where they join. Each subtraction moves t to the
// low point of its arc, and the added constant is that low point's height: 1 - 1/4, 1 - 1/16, 1 -
// 1/64. For t = 0.5 the second arc applies: t becomes about -0.0455, and 0.015625 + 0.75 =
// 0.765625.
double Easing::easeOutBounce(double t) {
    const double s = 7.5625, p = 2.75;
    if (t < 1 / p) return s * t * t;
    if (t < 2 / p) {
        t -= 1.5 / p;
        return s * t * t + 0.75;
    }
    if (t < 2.5 / p) {
        t -= 2.25 / p;
        return s * t * t + 0.9375;
    }
    t -= 2.625 / p;
    return s * t * t + 0.984375;
}
double Easing::easeInBounce(double t) { return 1 - easeOutBounce(1 - t); }
double Easing::easeInOutBounce(double t) { return combined(easeInBounce, easeOutBounce, t); }
double Easing::easeOutInBounce(double t) { return combined(easeOutBounce, easeInBounce, t); }

// The overshoot is captured by value, so the curve stands alone; 0 gives a plain cubic without any
// dip.
EasingFn Easing::backIn(double s) {
    return [s](double t) { return t * t * ((s + 1) * t - s); };
}

double Easing::quadIn(double t) { return t * t; }
double Easing::quadOut(double t) { return -t * (t - 2); }
double Easing::quadInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t;
    t -= 1;
    return -0.5 * (t * (t - 2) - 1);
}
// The second half shifts the doubled time to -1..0, so the cube climbs back to 0. For t = 0.75:
// 1.5 - 2 = -0.5, and 0.5 * (-0.125 + 2) = 0.9375.
double Easing::cubicInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t;
    t -= 2;
    return 0.5 * (t * t * t + 2);
}
double Easing::quartIn(double t) { return t * t * t * t; }
// An even power of the negative t - 1 is positive, hence the outer minus that quintOut does not
// need; t = 0.5 gives -(0.0625 - 1) = 0.9375.
double Easing::quartOut(double t) {
    t -= 1;
    return -(t * t * t * t - 1);
}
double Easing::quartInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t * t;
    t -= 2;
    return -0.5 * (t * t * t * t - 2);
}
double Easing::quintIn(double t) { return t * t * t * t * t; }
double Easing::quintOut(double t) {
    t -= 1;
    return t * t * t * t * t + 1;
}
double Easing::quintInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t * t * t;
    t -= 2;
    return 0.5 * (t * t * t * t * t + 2);
}
double Easing::sineIn(double t) { return -std::cos(t * M_PI / 2) + 1; }
double Easing::sineOut(double t) { return std::sin(t * M_PI / 2); }
double Easing::sineInOut(double t) { return -0.5 * (std::cos(M_PI * t) - 1); }
double Easing::expoIn(double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)) - 0.001; }
// The factor 1.001 brings the curve to about 1.00002 just before the end, where the exact 1 takes
// over.
double Easing::expoOut(double t) { return t == 1 ? 1 : 1.001 * (1 - std::pow(2, -10 * t)); }
double Easing::expoInOut(double t) {
    if (t == 0) return 0;
    if (t == 1) return 1;
    t *= 2;
    if (t < 1) return 0.5 * std::pow(2, 10 * (t - 1)) - 0.0005;
    return 0.5 * 1.0005 * (2 - std::pow(2, -10 * (t - 1)));
}
// Needs t within 0..1: beyond 1 the root's argument turns negative and the result is NaN. For t =
// 0.6 it gives 1 - 0.8 = 0.2.
double Easing::circIn(double t) { return -(std::sqrt(1 - t * t) - 1); }
double Easing::circOut(double t) {
    t -= 1;
    return std::sqrt(1 - t * t);
}
double Easing::circInOut(double t) {
    t *= 2;
    if (t < 1) return -0.5 * (std::sqrt(1 - t * t) - 1);
    t -= 2;
    return 0.5 * (std::sqrt(1 - t * t) + 1);
}
// Each half has half the height, so the overshoot is enlarged first, from 1.70158 to about 2.595.
// At t = 0.25 this gives about -0.1, while easeInOutBack, which merely halves the plain curve,
// gives about -0.044.
double Easing::backInOut(double t, double s) {
    s *= 1.525;
    t *= 2;
    if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}
double Easing::elasticIn(double t, double a, double p) {
    if (t == 0 || t == 1) return t;
    // Has to come before a is used below, since it may raise a.
    double s = elasticShift(a, p);
    t -= 1;
    return -(a * std::pow(2, 10 * t) * std::sin((t - s) * kTwoPi / p));
}
double Easing::elasticOut(double t, double a, double p) {
    if (t == 0 || t == 1) return t;
    double s = elasticShift(a, p);
    return a * std::pow(2, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}
double Easing::elasticInOut(double t, double a, double p) {
    if (t == 0) return 0;
    t *= 2;
    if (t == 2) return 1;
    double s = elasticShift(a, p);
    // Time now runs from -1 to 1 with the join at 0. There the shift makes a times the sine equal
    // -1, so both halves meet at 0.5.
    t -= 1;
    if (t < 0) return -0.5 * (a * std::pow(2, 10 * t) * std::sin((t - s) * kTwoPi / p));
    return a * std::pow(2, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5 + 1;
}
double Easing::bounceInOut(double t) {
    if (t < 0.5) return easeInBounce(t * 2) * 0.5;
    return easeOutBounce(t * 2 - 1) * 0.5 + 0.5;
}

EasingFn Easing::byName(const std::string& name) {
    if (auto fn = find(name)) return fn;
    Log::warn("Easing - unknown easing " + name + ", linear used");
    return linear;
}

// Gives a copy of the curve, so a caller that keeps it is not affected by a later registerEasing
// or reset.
EasingFn Easing::find(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second;
}

bool Easing::has(const std::string& name) { return table().count(name) > 0; }

void Easing::registerEasing(const std::string& name, EasingFn fn) {
    if (fn) table()[name] = std::move(fn);
}

std::vector<std::string> Easing::names() {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted.
    for (auto& [k, v] : table()) out.push_back(k);
    return out;
}

void Easing::reset() { table() = builtIn(); }

static const StaticState::Join joinReset{"rt::Easing", &Easing::reset};

}  // namespace rt
