#pragma once
// Duration texts from a pattern of "*DD*", "*HH*", "*mm*", "*ss*" (two digits
// at least) and "*D*", "*H*", "*m*", "*s*" (as they are). A unit the pattern
// does not show is dropped, not carried into the next smaller one.

#include <optional>
#include <string>

class TimeFormatter {
public:
    static constexpr int secondsInMinute = 60;
    static constexpr int secondsInHour = 3600;
    static constexpr int secondsInDay = 86400;

    explicit TimeFormatter(std::string pattern = "*DD*:*HH*:*mm*:*ss*") : pattern_(std::move(pattern)) {}

    // Nothing for a duration of 0 or less (or not a number).
    std::optional<std::string> format(double seconds) const;

private:
    std::string pattern_;
};
