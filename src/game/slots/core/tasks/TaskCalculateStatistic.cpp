/*
 * Plays a long run of spins in slices, one slice a frame, and turns the totals into a text report.
 * start() resets the counters and subscribes batch() to the frames; batch() has SimulatedSpins
 * fill spin_, and countSpin() adds each spin to win_, the balance and the group tallies. endRun()
 * closes the run: it drops the frame subscription, builds the text from those totals, sends it and
 * finishes the task. setTestData() has to come before start(), which reads the stored values.
 */
#include "slots/core/tasks/TaskCalculateStatistic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/debug/Debug.h"
#include "engine/events/ApplicationEventType.h"
#include "engine/events/EventDispatcherFW.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/levels/LevelsModel.h"
#include "slots/core/SimulatedSpins.h"
#include "slots/core/SpinPays.h"
#include "slots/core/tasks/IGameController.h"

namespace {
// NaN and infinities become 0. The clamp to 9.0e15 stays below 2^53 (about 9.007e15), so the cast
// cannot overflow and whole numbers in that range are exact as doubles.
int64_t wholeOf(const rt::Value& v) {
    double d = v.toNumber();
    if (!std::isfinite(d)) return 0;
    return static_cast<int64_t>(std::clamp(d, -9.0e15, 9.0e15));
}
std::string whole(int64_t v) { return std::to_string(v); }
}  // namespace

TaskCalculateStatistic::TaskCalculateStatistic() : Task(false, false) {
    levelValue = [](double rating) {
        const LevelsModel& levels = LevelsModel::getInstance();
        const LevelVO* level = levels.getLevelByRating(rating);
        if (!level) return 0.0;
        return level->idLevel() +
               levels.customRatinglevelProgress(level->idLevel(), static_cast<int>(std::trunc(rating)));
    };
}

TaskCalculateStatistic::~TaskCalculateStatistic() { frames_.cancel(); }

// Works on decimal digits instead of scaling the number, so no second rounding error creeps in:
// 0.125 with 2 digits gives "0.13". A double has at most 1074 decimals, so 1100 hold its full
// expansion, and values below 1e21 need at most 21 digits before the point, which fits the buffer.
std::string TaskCalculateStatistic::fixed(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (std::fabs(value) >= 1e21) return rt::numberToString(value);
    // The exact decimal expansion, rounded by hand: a half goes away from zero.
    char buf[1200];
    std::snprintf(buf, sizeof buf, "%.1100f", std::fabs(value));
    std::string s = buf;
    size_t point = s.find('.');
    std::string kept = s.substr(0, point + 1 + static_cast<size_t>(digits));
    bool up = s[point + 1 + static_cast<size_t>(digits)] >= '5';
    // Carries the round-up leftwards past nines and the point. 99.96 with 1 digit is cut to
    // "99.9"; the dropped 6 turns all three nines to 0, i falls below 0, and the inserted 1 makes
    // "100.0".
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[static_cast<size_t>(i)] == '.') continue;
            if (kept[static_cast<size_t>(i)] == '9') {
                kept[static_cast<size_t>(i)] = '0';
                continue;
            }
            ++kept[static_cast<size_t>(i)];
            break;
        }
        if (i < 0) kept.insert(kept.begin(), '1');
    }
    if (digits == 0) kept.pop_back();  // the point
    return (value < 0 ? "-" : "") + kept;
}

// Percentages per spin, then the average number of spins between two hits. With count 50, rew 300
// and spins 1000 the row shows 5.0000, 30.0000 and 20.00. A zero divisor is passed on as NaN and
// printed as such.
std::string TaskCalculateStatistic::resultRow(const std::string& key, int64_t count, double rew, int64_t spins) {
    const double n = static_cast<double>(spins), c = static_cast<double>(count);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The "С" of " Сt=" is the Cyrillic capital Es (U+0421), as the popup shows it.
    return "Gr=" + key + " Qty=" + whole(count) + " \xD0\xA1t=" + fixed(spins ? 100 * c / n : nan, 4) +
           " Rew=" + fixed(spins ? 100 * rew / n : nan, 4) + " Es=" + fixed(count ? n / c : nan, 2) + "\n";
}

void TaskCalculateStatistic::setTestData(const rt::Value& data) { testData_ = data; }

void TaskCalculateStatistic::start() {
    Task::start();
    totalSpins_ =
        static_cast<int>(std::clamp<int64_t>(wholeOf(testData_["spins"]), 0, std::numeric_limits<int>::max()));
    startCredits_ = currentCredits_ = wholeOf(testData_["credits"]);
    bet_ = wholeOf(testData_["bet"]);
    respins_ = 0;
    passedSpins_ = 0;
    win_ = 0;
    res_.clear();
    spins_.reset();
    ended_ = false;
    result_.clear();
    creditsMode_ = startCredits_ > 0;
    // In credits mode the requested number of spins is ignored; the huge total keeps the slice
    // size at spinsPerFrame, and the check inside batch() ends the run.
    if (creditsMode_) totalSpins_ = std::numeric_limits<int>::max();
    if (!game()) {
        Debug::error("TaskCalculateStatistic::start - no game controller; nothing simulated");
        // Ending the run here still sends TEST_SPINS_ENDED, so a listener is not left waiting.
        endRun();
        return;
    }
    auto step = later([this] { batch(); });
    frames_ = rt::Runtime::current().onFrame([step](double) { step(); });
}

void TaskCalculateStatistic::destroy() { frames_.cancel(); }

// The reference points into res_ and is good only until the next call, which may grow the vector.
TaskCalculateStatistic::Tally& TaskCalculateStatistic::tally(int group) {
    for (auto& t : res_)
        if (t.group == group) return t;
    res_.push_back({group, 0, 0});
    return res_.back();
}

// A line may count twice, once as a bonus and once for its group. Balance and win_ differ on
// fractions: two pays of 0.5 credit add 1 to win_ but nothing to the balance, since each sum is
// cut to whole credits. Respin pays raise win_ alone and appear in no group row.
void TaskCalculateStatistic::countSpin() {
    const double bet = static_cast<double>(bet_);
    double spinWin = 0;  // whole credits: each addition keeps the whole part
    for (const SpinPays::Line& r : spin_.lines()) {
        if (r.bonus) {
            Tally& t = tally(kBonus);
            t.count += 1;
            t.rew += r.bRew * bet;
            win_ += r.bRew * bet;
            spinWin = std::trunc(spinWin + r.bRew * bet);
        }
        if (r.group != 0) {
            Tally& t = tally(r.group);
            t.count += 1;
            t.rew += r.rew * bet;
            win_ += r.rew * bet;
            spinWin = std::trunc(spinWin + r.rew * bet);
        }
        if (r.respinCount > 0) {
            for (double rew : r.respinRews) win_ += rew * bet;
            respins_ += r.respinCount;
        }
    }
    currentCredits_ += static_cast<int64_t>(spinWin);
}

void TaskCalculateStatistic::batch() {
    if (ended_) return;
    auto keep = weak_from_this().lock();  // the end's callback may drop the last reference
    if (!creditsMode_ && totalSpins_ <= 0) {
        endRun();
        return;
    }
    const int count = std::min(spinsPerFrame, totalSpins_ - passedSpins_);
    // The simulator is kept between frames and rebuilt only when the controller's model is a
    // different object.
    GameModel& model = game()->gameModel();
    // nextReward(true) and the evaluation, as the controllers do them, in fewer steps.
    if (!spins_ || &spins_->model() != &model) spins_ = std::make_unique<SimulatedSpins>(model);
    for (int done = 0; done < count;) {
        if (creditsMode_ && (currentCredits_ < bet_ || passedSpins_ >= SPINS_LIMIT)) {
            endRun();
            return;  // no progress for the frame that ended the run
        }
        // Wins only add to the balance, so while it covers so many bets, so many spins are played.
        int64_t most = count - done;
        // With 1000 credits and a bet of 100, at most 10 spins are played before the balance is
        // looked at again with their wins included. The check above guarantees at least one spin,
        // so the loop always advances. A bet of 0 skips the division and leaves SPINS_LIMIT to end
        // the run.
        if (creditsMode_) {
            most = std::min<int64_t>(most, SPINS_LIMIT - passedSpins_);
            if (bet_ > 0) most = std::min(most, currentCredits_ / bet_);
        }
        spins_->play(most, model.currentLines(), spin_, [this](double) { countSpin(); });
        passedSpins_ += static_cast<int>(most);
        currentCredits_ -= most * bet_;
        done += static_cast<int>(most);
    }
    // When the planned spins are done, the result event goes out before the last progress event,
    // which then reports 0 spins left.
    if (!creditsMode_ && passedSpins_ == totalSpins_) endRun();
    // In credits mode the end is not known beforehand, so "spinsLeft" carries the spins already
    // played.
    const int left = creditsMode_ ? passedSpins_ : totalSpins_ - passedSpins_;
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::TEST_SPINS_UPDATE,
                                         rt::Value::object({{"spinsLeft", left}}));
}

std::string TaskCalculateStatistic::resultText() const {
    const int64_t n = passedSpins_;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::string text = "======== TEST RESULTS ========\n";
    if (creditsMode_) {
        // The stake serves both as the divisor of the return and as the rating for the level: 500
        // spins at a bet of 10 stake 5000, so a win of 4500 shows 90.00.
        const double staked = static_cast<double>(n) * static_cast<double>(bet_);
        const double level = levelValue ? levelValue(staked) : 0;
        text += "startCreds " + whole(startCredits_) + " spins " + whole(n) + " win " + rt::numberToString(win_) +
                " cashback " + fixed(staked != 0 ? win_ / staked * 100 : nan, 2) + "\n" + " Lvl " + fixed(level, 2) +
                "\n";
    } else {
        text += "spins " + whole(totalSpins_) + " respins " + whole(respins_) + " win " + rt::numberToString(win_) +
                " cashback percent " + fixed(totalSpins_ ? 100 * win_ / totalSpins_ : nan, 2) + "\n";
    }
    for (const auto& t : res_)
        text += resultRow(t.group == kBonus ? "bonus" : std::to_string(t.group), t.count, t.rew, n);
    return text;
}

void TaskCalculateStatistic::endRun() {
    if (ended_) return;
    // Set before anything is sent, so a listener that causes another call finds the run closed.
    // result_ is also filled before the event, so result() is already valid in the listener.
    ended_ = true;
    frames_.cancel();
    result_ = resultText();
    Debug::log(result_);
    EventDispatcherFW::dispatchEventWith(ApplicationEventType::TEST_SPINS_ENDED,
                                         rt::Value::object({{"result", result_}}));
    finish();
}
