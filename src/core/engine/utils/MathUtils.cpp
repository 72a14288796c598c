/*
 * Draws random integers, rounds amounts, measures distances and converts between ages and
 * birthdays. Both birthday methods read the runtime's wall clock through localNow(), so their
 * results follow that clock and the local time zone.
 */
#include "engine/utils/MathUtils.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/utils/StringUtils.h"
#include "rt/core/Random.h"
#include "rt/core/Runtime.h"

namespace {

std::tm localNow() {
    double ms = rt::Runtime::wallClockMs();
    std::time_t t = static_cast<std::time_t>(std::floor(ms / 1000));
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

}  // namespace

int MathUtils::rand(int min, int max) {
    double u = rt::Random::named("MathUtils::rand").uniform();
    // With min 1 and max 3, a draw below 0.25 gives 1, one below 0.75 gives 2, and the rest give
    // 3.
    return static_cast<int>(std::floor(min + u * (static_cast<double>(max) - min) + 0.5));
}

double MathUtils::integerCeil(double x) { return std::ceil(std::trunc(x * 100) * 0.01); }

std::string MathUtils::getFullYearsOld(std::string_view birthday) {
    if (birthday.empty()) return "";
    int y = 0, m = 0, d = 0;
    std::string text(birthday);
    // One number is enough: for "2000" the month and day stay 0, so the birthday counts as already
    // passed this year.
    if (std::sscanf(text.c_str(), "%d-%d-%d", &y, &m, &d) < 1) return "";
    std::tm now = localNow();
    int years = now.tm_year + 1900 - y;
    int month = now.tm_mon + 1;
    if (m > month || (m == month && d > now.tm_mday)) --years;
    return std::to_string(years);
}

std::string MathUtils::getAssumedBirthday(int age) {
    if (age <= 0) return "";
    std::tm tm = localNow();
    tm.tm_year -= age;
    // Makes mktime work out daylight saving for the shifted date instead of reusing today's
    // setting.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);  // 29 February in a common year rolls to 1 March
    return StringUtils::getDateTimeString(rt::Value::date(static_cast<double>(t) * 1000));
}

double MathUtils::distanceBetweenCells(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}
