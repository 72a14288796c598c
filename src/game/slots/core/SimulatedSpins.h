#pragma once
// The payout simulation's spins, drawn ahead in blocks: a block's stops are
// drawn first, its quiet spins told from their stops in one pass, and only
// the others evaluated. That takes the branch between quiet and paying spins,
// which no predictor can guess, out of the spin loop. What it plays is what
// nextSimulatedSpin and evaluateStops give spin after spin, from the same
// draws: an evaluation that draws (a wheel, respins) or changes the play (the
// machine, its mode, its tables, a forced result) ends the block there, and
// the spins after it are drawn again from where it left the model.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/game/slots/GameModel.h"
#include "rt/core/Random.h"
#include "slots/core/ICombinationEngine.h"
#include "slots/core/SpinPays.h"

class SimulatedSpins {
public:
    static constexpr size_t kBlock = 64;

    // Copies of the model's source: making sources would take numbers of the seeded count.
    explicit SimulatedSpins(GameModel& model) : model_(model), after_(kBlock, model.random()) {}
    SimulatedSpins(const SimulatedSpins&) = delete;
    SimulatedSpins& operator=(const SimulatedSpins&) = delete;

    // `n` spins on `lines` lines; `paid(pay)` after each spin that was
    // evaluated (into `out`, which evaluateStops clears), in order. The
    // others paid nothing. The model is left as after the last spin: its
    // source and its current result.
    template <class Paid>
    void play(int64_t n, int lines, SpinPays& out, Paid&& paid) {
        while (n > 0) {
            const size_t drawn = singles_ ? 0 : draw(static_cast<size_t>(std::min<int64_t>(n, kBlock)));
            if (!drawn) {  // not drawn ahead, for a while (see draw, and below): the whole way
                const int64_t k = std::min<int64_t>(n, static_cast<int64_t>(singles_));
                const HallModel* hall = model_.currentHallModel().get();
                ICombinationEngine* engine = model_.combinationEngine();
                int64_t j = 0;
                while (j < k) {
                    ++j;
                    model_.nextSimulatedSpin();
                    if (!engine) [[unlikely]] {
                        out.clear();
                        paid(0.0);
                        continue;
                    }
                    paid(engine->evaluateStops(model_, lines, out));
                    if (model_.currentHallModel().get() != hall) [[unlikely]]
                        break;  // another machine: its own engine from the next spin on
                }
                singles_ -= static_cast<size_t>(j);
                n -= j;
                continue;
            }
            size_t played = drawn;
            bool cut = false;  // the model stands after an evaluation that drew
            for (uint64_t live = mayPay_; live; live &= live - 1) {
                const size_t i = static_cast<size_t>(__builtin_ctzll(live));
                place(i);
                paid(engine_->evaluateStops(model_, lines, out));
                if (!stillDrawn(i)) [[unlikely]] {
                    played = i + 1;
                    cut = true;
                    break;
                }
            }
            if (!cut) {
                place(drawn - 1);
                backoff_ = kBlock;
            } else {
                // A machine whose wins draw wastes most of each block: go the
                // whole way for longer after each cut.
                singles_ = backoff_;
                backoff_ = std::min(backoff_ * 2, kMaxBackoff);
            }
            n -= static_cast<int64_t>(played);
        }
    }

    GameModel& model() const { return model_; }

private:
    // Up to `n` spins drawn ahead and told apart; how many. 0 where that
    // would not serve (not the usual machine, quiet spins not told), and
    // then the next block of spins goes the whole way.
    size_t draw(size_t n);
    // The model's current result and source: those of spin i.
    void place(size_t i) {
        std::vector<int>& current = hall_->currentSpinResult_1_line;
        if (current.size() != 5) [[unlikely]]
            current.resize(5);  // as drawn, whatever an evaluation did to it
        std::copy_n(stops_ + i * 5, 5, current.data());
        hall_->hasCurrentResult = true;
        model_.random() = after_[i];
    }
    // Whether the spins after i still stand as drawn, after its evaluation.
    bool stillDrawn(size_t i) const {
        return model_.random() == after_[i] && model_.currentHallModel().get() == hall_ &&
               hall_->isFreeGame == freeGame_ && hall_->tablesGeneration() == generation_ && !model_.hasForcedResults();
    }

    GameModel& model_;
    // The block: its stops, the source after each spin, the spins that may pay.
    int stops_[kBlock * 5] = {};
    std::vector<rt::Random> after_;
    uint64_t mayPay_ = 0;
    // What the block was drawn on.
    HallModel* hall_ = nullptr;
    ICombinationEngine* engine_ = nullptr;
    bool freeGame_ = false;
    uint64_t generation_ = 0;
    // Spins to go the whole way before drawing ahead again, and the next such wait.
    static constexpr size_t kMaxBackoff = size_t{1} << 16;
    size_t singles_ = 0, backoff_ = kBlock;
};
