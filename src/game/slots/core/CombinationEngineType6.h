#pragma once
// Type 6, the rewind engine: groups pay as in type 1 (no multiplier-only pay),
// and every winning line draws 0 to 3 rewinds by the machine's rules, each
// rewind paying the line once more.

#include <array>
#include <cmath>

#include "slots/core/TableEngine.h"

class CombinationEngineType6 : public TableEngine<CombinationEngineType6> {
public:
    static constexpr int MULTIPLY_TYPE = 100;

    bool checkIntrigue(GameModel& model) override;

    using RewindRules = std::array<double, 3>;  // chance of exactly 1, 2, 3 rewinds
    static RewindRules rewindRulesFrom(const rt::Value& rules);
    // The rewind count for a two-decimal draw in [0, 1].
    static int rewindCountFor(double draw, const RewindRules& rules);
    // The hall's rules, read again only when the hall or its tables change.
    struct RewindRulesCache {
        const HallModel* hall = nullptr;
        uint64_t generation = 0;
        RewindRules rules{};
        void refresh(const HallModel& from);
    };
    // A winning line's two-decimal draw of the machine's random.
    static double drawRewind(GameModel& model) { return std::round(model.random().uniform() * 100) / 100; }
    // `count` rewinds won by `draw`, each paying the line once more.
    static void addRewinds(LineResult& r, double draw, int count) {
        if (count <= 0) return;
        r.rewindCount = count;
        r.rewind = draw;
        r.rew *= 1 + count;
    }

private:
    friend class TableEngine<CombinationEngineType6>;
    bool prepare(GameModel& model);
    [[gnu::always_inline]] inline bool evaluate(int lineIndex, std::span<const int> grid, GameModel& model,
                                                LineResult& out);

    RewindRulesCache rules_;
};
