/*
 * Splits a duration into days, hours, minutes and seconds and writes them into the first matching
 * mark of the pattern. For 3725 seconds, "*HH*:*mm*:*ss*" gives 01:02:05.
 */
#include "engine/utils/TimeFormatter.h"

#include <cmath>

std::optional<std::string> TimeFormatter::format(double seconds) const {
    // The negated test also catches NaN. A fraction such as 0.5 passes and shows as zeros.
    if (!(seconds > 0) || std::isinf(seconds)) return std::nullopt;
    double t = std::floor(seconds);
    double days = std::floor(t / secondsInDay);
    t -= days * secondsInDay;
    double hours = std::floor(t / secondsInHour);
    t -= hours * secondsInHour;
    double minutes = std::floor(t / secondsInMinute);
    double secs = t - minutes * secondsInMinute;

    std::string out = pattern_;
    auto place = [&](const char* longForm, const char* shortForm, double value) {
        // A huge or infinite duration from outside must not overflow the cast.
        std::string digits = value < 1e15 ? std::to_string(static_cast<long long>(value)) : "999999999999999";
        // The long form is tried first and ends the search, so one call fills at most one mark.
        size_t at = out.find(longForm);
        if (at != std::string::npos) {
            out.replace(at, 4, value < 10 ? "0" + digits : digits);
            return;
        }
        at = out.find(shortForm);
        if (at != std::string::npos) out.replace(at, 3, digits);
    };
    place("*DD*", "*D*", days);
    place("*HH*", "*H*", hours);
    place("*mm*", "*m*", minutes);
    place("*ss*", "*s*", secs);
    return out;
}
