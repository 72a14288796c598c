/*
 * Checks a machine's gamble table and the win at stake, then works out each bank amount from that
 * win and the factor of the step. The constructor is private, so every game passes the checks in
 * create(), and bankAt() relies on them when it indexes the factors.
 */
#include "slots/gamblegame/model/GambleGameModel.h"

#include <cmath>
#include <cstdio>

std::unique_ptr<GambleGameModel> GambleGameModel::create(const rt::Value& config, double startWin, rt::Random& random,
                                                         std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    if (!config.isObject()) return fail("the machine has no gamble table");
    const double steps = config["steps"].toNumber();
    if (!std::isfinite(steps) || steps < 1 || steps > 1000 || steps != std::floor(steps))
        return fail("the gamble table's step count is not a whole number from 1");
    const auto* rew = config["rew"].items();
    // Step 0 has a factor of its own, so 5 steps need 6 factors, at indexes 0 to 5. Factors beyond
    // that are allowed but still have to be finite and not negative.
    if (!rew || rew->size() < static_cast<size_t>(steps) + 1)
        return fail("the gamble table has fewer factors than steps + 1");
    std::vector<double> factors;
    for (const auto& f : *rew) {
        double v = f.toNumber();
        if (!std::isfinite(v) || v < 0)
            return fail("the gamble table's factor \"" + f.toString() + "\" is not a number");
        factors.push_back(v);
    }
    if (!std::isfinite(startWin) || startWin <= 0) return fail("there is no win to gamble");
    return std::unique_ptr<GambleGameModel>(
        new GambleGameModel(std::move(factors), static_cast<int>(steps), startWin, random));
}

GambleGameModel::GambleGameModel(std::vector<double> factors, int steps, double startWin, rt::Random& random)
    : steps(steps), factors_(std::move(factors)), startWin_(startWin), random_(random) {
    setRandomState();
}

double GambleGameModel::bankAt(int step) const {
    // Halves go up: a win of 0.25 at factor 1 gives floor(2.5 + 0.5) / 10 = 0.3.
    return std::floor(startWin_ * factors_[static_cast<size_t>(step)] * 10 + 0.5) / 10;
}

void GambleGameModel::setRandomState() { curState = random_.uniform() >= 0.5 ? STATE_BLACK : STATE_RED; }

std::string GambleGameModel::amountText(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    // 150 prints as "150.0" and becomes "150", while "37.5" stays as it is.
    if (s.size() > 2 && s.ends_with(".0")) s.resize(s.size() - 2);
    if (s == "-0") s = "0";
    return s;
}
