/*
 * Reads loosely typed table values strictly: a value that does not qualify comes back as none
 * instead of a made-up 0. wholeNumber and flag both build on number, so they share its idea of a
 * numeric text.
 */
#include "model/game/slots/SetupTables.h"

#include <cmath>
#include <limits>

std::vector<rt::Value> SetupTables::rows(const rt::Value& table) {
    std::vector<rt::Value> out;
    if (const auto* items = table.items()) out.insert(out.end(), items->begin(), items->end());
    // Not an alternative to the elements: a container holding both gives its elements first, then
    // its member values.
    if (const auto* members = table.members())
        for (const auto& m : *members) out.push_back(m.second);
    return out;
}

std::optional<double> SetupTables::number(const rt::Value& v) {
    double d;
    if (v.isNumber()) {
        d = v.asNumber();
    } else if (v.isString() && v.asString().find_first_not_of(" \t\r\n") != std::string::npos) {
        d = v.toNumber();
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<int> SetupTables::wholeNumber(const rt::Value& v) {
    auto d = number(v);
    // The range is tested while the value is still a double, since casting one that does not fit
    // an int is undefined.
    if (!d || *d != std::floor(*d) || *d < std::numeric_limits<int>::min() || *d > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*d);
}

bool SetupTables::flag(const rt::Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isString() && v.asString() == "true") return true;
    // "2" is true, while "0" and blank text are false.
    auto d = number(v);
    return d && *d != 0;
}
