#include "rt/time/Easing.h"

#include <cmath>
#include <map>

#include "rt/core/Log.h"
#include "rt/core/StaticState.h"

namespace rt {

namespace {
constexpr double kBack = 1.70158;

double combined(double (*start)(double), double (*end)(double), double t) {
    return t < 0.5 ? 0.5 * start(t * 2) : 0.5 * end((t - 0.5) * 2) + 0.5;
}

// The built-in curves; registered ones come on top until reset().
std::map<std::string, EasingFn> builtIn() {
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
    };
}

std::map<std::string, EasingFn>& table() {
    static std::map<std::string, EasingFn> t = builtIn();
    return t;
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

double Easing::easeInBack(double t) { return t * t * ((kBack + 1) * t - kBack); }
double Easing::easeOutBack(double t) {
    double i = t - 1;
    return i * i * ((kBack + 1) * i + kBack) + 1;
}
double Easing::easeInOutBack(double t) { return combined(easeInBack, easeOutBack, t); }
double Easing::easeOutInBack(double t) { return combined(easeOutBack, easeInBack, t); }

double Easing::easeInElastic(double t) {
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

EasingFn Easing::backIn(double s) {
    return [s](double t) { return t * t * ((s + 1) * t - s); };
}

EasingFn Easing::byName(const std::string& name) {
    auto it = table().find(name);
    if (it != table().end()) return it->second;
    Log::warn("Easing - unknown easing " + name + ", linear used");
    return linear;
}

bool Easing::has(const std::string& name) { return table().count(name) > 0; }

void Easing::registerEasing(const std::string& name, EasingFn fn) { table()[name] = std::move(fn); }

std::vector<std::string> Easing::names() {
    std::vector<std::string> out;
    for (auto& [k, v] : table()) out.push_back(k);
    return out;
}

void Easing::reset() { table() = builtIn(); }

static const StaticState::Join joinReset{"rt::Easing", &Easing::reset};

}  // namespace rt
