#pragma once
// The one way a number from outside (server answers, files, packs) becomes an
// integer. A plain cast of a double that is NaN, infinite or out of the
// target's range is undefined behaviour; here it is a logged error and the
// caller's fallback.

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "rt/core/Value.h"

namespace rt {

namespace numeric_detail {
void logRefused(std::string_view what, double v);
void logRefusedValue(std::string_view what, const Value& v);
// The number a whole text spells ("1e3", " 12"), else NaN.
double numberOfText(const std::string& s);
}  // namespace numeric_detail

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

// A whole number as a server sends one: a number, or a text that is wholly an
// integer ("12", "-3") or a number ("1e3"); nothing else.
template <std::integral T>
std::optional<T> integerOf(const Value& v) {
    if (v.isNumber()) return integerOf<T>(v.toNumber());
    if (!v.isString()) return std::nullopt;
    const std::string& s = v.asString();
    if (s.empty()) return std::nullopt;
    T n{};
    const char* end = s.data() + s.size();
    auto [at, ec] = std::from_chars(s.data(), end, n);
    if (ec == std::errc{} && at == end) return n;
    if (ec == std::errc::result_out_of_range) return std::nullopt;
    return integerOf<T>(numeric_detail::numberOfText(s));
}

template <std::integral T>
std::optional<T> checkedInteger(const Value& v, std::string_view what) {
    auto r = integerOf<T>(v);
    if (!r && !v.isNil()) numeric_detail::logRefusedValue(what, v);
    return r;
}

template <std::integral T>
T integerOr(const Value& v, T fallback, std::string_view what) {
    return checkedInteger<T>(v, what).value_or(fallback);
}

// a + b, held at T's bounds: for sums (credits of several gifts, a streak plus one).
template <std::integral T>
T saturatingAdd(T a, T b) {
    T r{};
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// A time in seconds since 1970 from outside: a finite number within some
// hundreds of years either side, so sums and day counts of it stay exact.
constexpr double kFarestUnixTime = 1e10;
inline std::optional<double> unixTimeOf(double v) {
    if (!std::isfinite(v) || std::fabs(v) > kFarestUnixTime) return std::nullopt;
    return v;
}
// A time as a record holds one (number or text); refused values are logged.
std::optional<double> checkedUnixTime(const Value& v, std::string_view what);

// A server's clock is taken only from 1970 to the year 2286.
constexpr double kLatestServerClock = 1e10;
inline bool saneServerClock(double unixSeconds) { return unixSeconds >= 0 && unixSeconds < kLatestServerClock; }

}  // namespace rt
