#pragma once
// The one way a number from outside (server answers, files, packs) becomes an
// integer. A plain cast of a double that is NaN, infinite or out of the
// target's range is undefined behaviour; here it is a logged error and the
// caller's fallback.

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>

namespace rt {

namespace numeric_detail {
void logRefused(std::string_view what, double v);
}

// v truncated toward zero, when it is finite and the result fits T.
template <std::integral T>
std::optional<T> integerOf(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    double t = std::trunc(v);
    // The bounds as doubles: the lower one is exact (a power of two or 0), the
    // upper one is max + 1 rounded, so a value must stay below it.
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double hiExclusive = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    if (t < lo || t >= hiExclusive) return std::nullopt;
    return static_cast<T>(t);
}

// As integerOf; a refused value logs an error naming `what`.
template <std::integral T>
std::optional<T> checkedInteger(double v, std::string_view what) {
    auto r = integerOf<T>(v);
    if (!r) numeric_detail::logRefused(what, v);
    return r;
}

// As checkedInteger, with the field's fallback in place of a refused value.
template <std::integral T>
T integerOr(double v, T fallback, std::string_view what) {
    return checkedInteger<T>(v, what).value_or(fallback);
}

}  // namespace rt
