#pragma once
// Random integers, rounding of amounts, ages from birthdays, angles and distances.

#include <string>
#include <string_view>

class MathUtils {
public:
    static constexpr double PI = 3.1415;
    static constexpr double radian = 0.01745277777777778;  // PI / 180

    // A uniform real in [min, max) rounded half up: the ends come up half as often.
    static int rand(int min, int max);
    // x * 100 cut toward zero, * 0.01, rounded up.
    static double integerCeil(double x);
    // Whole years since a "yyyy-mm-dd[ time]" birthday, as text; "" for "".
    static std::string getFullYearsOld(std::string_view birthday);
    // Now with the year reduced by the age, as "yyyy-MM-dd HH:mm:ss"; "" for an age of 0 or less.
    static std::string getAssumedBirthday(int age);
    static double toRadian(double degrees) { return degrees * radian; }
    static double distanceBetweenCells(double x1, double y1, double x2, double y2);
    static double distanceBetweenPoints(double x1, double y1, double x2, double y2) {
        return distanceBetweenCells(x1, y1, x2, y2);
    }
};
