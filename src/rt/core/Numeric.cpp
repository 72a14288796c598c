/*
 * Holds the parts of number checking that need no template: the error messages for refused values,
 * the reading of text as a double, and the check of times.
 */
#include "rt/core/Numeric.h"

#include <cstdlib>
#include <string>

#include "rt/core/Log.h"
#include "rt/core/Value.h"

namespace rt::numeric_detail {

void logRefused(std::string_view what, double v) {
    Log::error(std::string(what) + ": " + numberToString(v) + " is not a usable whole number; the default is used");
}

void logRefusedValue(std::string_view what, const Value& v) {
    Log::error(std::string(what) + ": " + v.dump(64) + " is not a usable whole number; the default is used");
}

double numberOfText(const std::string& s) {
    if (s.empty()) return std::nan("");
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    // strtod must have used the whole text: "12x" and "12 " give NaN, while " 12" passes.
    return end && *end == '\0' ? d : std::nan("");
}

}  // namespace rt::numeric_detail

namespace rt {

std::optional<double> checkedUnixTime(const Value& v, std::string_view what) {
    // A missing time is normal and is not logged.
    if (v.isNil() || v.isUndefined()) return std::nullopt;
    const double d = v.isString() ? numeric_detail::numberOfText(v.asString()) : v.toNumber();
    auto t = unixTimeOf(d);
    if (!t) Log::error(std::string(what) + ": " + v.dump(64) + " is not a usable time; it is taken as absent");
    return t;
}

}  // namespace rt
