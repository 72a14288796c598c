#pragma once
// One slot machine: identity, bets, lines, reel strips with stop weights,
// paytables, timings, rules and the play state the game model reaches through it.
// Built from a row of the halls table; the registry then sets its tables.
// Everything the draw and the line engines read is kept typed here, so a spin
// touches no dynamic values.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/game/slots/SymbolGroup.h"
#include "model/game/slots/WeightedReel.h"
#include "rt/core/Value.h"

class ICombinationEngine;

class HallModel {
public:
    struct DefaultBetRow {
        double bet;
        double creditsUpTo;
    };
    static const std::vector<DefaultBetRow>& defaultBetConfig();

    // A machine from one row of the halls table: {id, order_id, allowed_level,
    // enabled, code, settings}. Malformed settings are logged and left at their
    // defaults; construction never throws.
    explicit HallModel(const rt::Value& row);
    ~HallModel();
    HallModel(const HallModel&) = delete;
    HallModel& operator=(const HallModel&) = delete;

    // Makes the line engine of a machine id. The engines read the models, so
    // the program's wiring hands the models their maker before the first
    // machine is built, rather than the models naming the engines.
    using EngineMaker = std::unique_ptr<ICombinationEngine> (*)(int machineId);
    static void setEngineMaker(EngineMaker maker);
    static EngineMaker engineMaker();

    int id() const { return id_; }
    int order_id() const { return orderId_; }
    int allowed_level() const { return allowedLevel_; }
    bool enabled() const { return enabled_; }
    int code() const { return code_; }
    const rt::Value& settings() const { return settings_; }
    ICombinationEngine& combinationEngine() const { return *engine_; }

    const std::vector<std::string>& bets() const { return bets_; }
    // The bets as numbers, in the same order.
    const std::vector<double>& betValues() const { return betValues_; }
    // Grid cell indices of each line; a piece that is not an index is -1.
    const std::vector<std::vector<int>>& lines() const { return lines_; }

    int spinSpeed() const { return spinSpeed_; }
    int autoSpeed() const { return autoSpeed_; }
    double autoTimeOfShowAllWinLines() const { return autoTimeOfShowAllWinLines_; }
    double timeOfShowAllWinLines() const { return timeOfShowAllWinLines_; }
    double timeOfShowWinLine() const { return timeOfShowWinLine_; }
    double spinTime() const { return 0.7; }
    double oneReelSpinTime() const { return 0.2; }
    double respinTimeDelay() const { return 2; }
    double autoTime() const { return 0.5; }
    double startStopTime() const { return 0.3; }
    int moveSymbolsForStop() const { return 2; }

    const rt::Value& bonus() const { return bonus_; }
    const rt::Value& gamble() const { return gamble_; }
    const rt::Value& rules() const { return rules_; }
    const rt::Value& substituteCombinations() const { return substituteCombinations_; }
    bool hasSubstituteCombinations() const { return substituteCombinations_.isObject(); }
    const std::vector<std::string>& startCombination() const { return startCombination_; }

    // Tables, set by the registry.
    void setReels(std::vector<std::vector<int>> strips);
    void setReelsChances(std::vector<std::vector<double>> weights);
    void setFreespinReels(std::vector<std::vector<int>> strips);
    void setFreespinReelsChances(std::vector<std::vector<double>> weights);
    void setPaytable(const rt::Value& table) { paytable_ = table; }
    // {symbolGroup: {1: [[ids], ...], ...}, combination: {1: pay, ...}}
    void setGroupsPaytable(const rt::Value& table);
    void setReelsVersion(int v) { reelsVersion_ = v; }
    void setGroupsPaytableVersion(int v) { groupsPaytableVersion_ = v; }

    const std::vector<std::vector<int>>& reels() const { return reels_; }
    const std::vector<std::vector<double>>& reelsChances() const { return reelsChances_; }
    const std::vector<std::vector<int>>& freespinReels() const {
        return freespinReels_.empty() ? reels_ : freespinReels_;
    }
    const std::vector<std::vector<double>>& freespinReelsChances() const {
        return freespinReels_.empty() ? reelsChances_ : freespinReelsChances_;
    }
    // The weights prepared for drawing, aligned with (and cut to) the strips.
    const std::vector<WeightedReel>& weightedReels(bool freeGame) const {
        return freeGame && !freespinReels_.empty() ? freeWeighted_ : baseWeighted_;
    }
    // The strips with their last symbol put before and their first after, so
    // that a stop's three cells are wrapped[stop .. stop + 2]; an empty strip
    // stays empty. Aligned with freespinReels() or reels() as weightedReels.
    const std::vector<std::vector<int>>& wrappedReels(bool freeGame) const {
        return freeGame && !freespinReels_.empty() ? freeWrapped_ : baseWrapped_;
    }
    // What a spin reads in one play mode, looked up once per machine rather than
    // on every spin: the prepared weights of the first `weighted` reels (the
    // others draw no stop) and one strip per reel of reels(), the grid's width.
    struct SpinStrip {
        const int* cells;  // the wrapped strip; null without one
        size_t stops;      // stops on the strip; 0 without one, so none shows
    };
    // Two cache lines each: a power of two apart, a play mode's tables are a shift away.
    struct alignas(64) SpinTables {
        const WeightedReel* weights = nullptr;
        size_t weighted = 0;
        std::vector<SpinStrip> strips;
        // Five reels, all weighted, with tables of one size: the usual machine.
        // Their tables side by side, so a spin draws them with no loop.
        static constexpr size_t kFive = 5;
        unsigned fiveShift = 0;  // their shift; 0 for any other machine
        unsigned leanShift = 0;  // the same where no draw of theirs needs the search
        const WeightedReel::WordBucket* fiveBuckets[kFive] = {};
    };
    const SpinTables& spinTables(bool freeGame) const { return spinTables_[freeGame ? 1 : 0]; }
    const rt::Value& paytable() const { return paytable_; }
    const rt::Value& groupsPaytable() const { return groupsPaytable_; }
    const SymbolGroups& symbolGroups() const { return symbolGroups_; }
    int reelsVersion() const { return reelsVersion_; }
    int groupsPaytableVersion() const { return groupsPaytableVersion_; }
    // Grows whenever a table changes, so engines can tell when to re-prepare.
    uint64_t tablesGeneration() const { return generation_; }

    // The default stake for the current player (level and credits).
    int defaultBet() const;
    int defaultBetFor(int level, double credits) const;

    // Outcome scenarios.
    bool canReceiveSubstitutes(const class GameModel& model) const;

    // Play state, reached through the game model.
    bool isAutoGame = false;
    int autoSpinCounter = 0;
    bool isFreeGame = false;
    int freeSpinCounter = 0;
    std::vector<int> currentSpinResult_1_line;
    bool hasCurrentResult = false;
    double freeWin = 0;
    int spinCounter() const { return spinCounter_; }
    void setSpinCounter(int v) { spinCounter_ = v; }

private:
    void applySettings();
    void prepareWeights();
    void tablesChanged();
    rt::Value parseJsonSetting(const char* key, bool requireObject) const;

    int id_ = 0;
    int orderId_ = 0;
    int allowedLevel_ = 0;
    bool enabled_ = false;
    int code_ = 0;
    rt::Value settings_;
    std::unique_ptr<ICombinationEngine> engine_;

    std::vector<std::string> bets_;
    std::vector<double> betValues_;
    std::vector<std::vector<int>> lines_;
    int spinSpeed_ = 40;
    int autoSpeed_ = 50;
    double autoTimeOfShowAllWinLines_ = 2;
    double timeOfShowAllWinLines_ = 2;
    double timeOfShowWinLine_ = 1;
    rt::Value bonus_;
    rt::Value gamble_;
    rt::Value rules_;
    rt::Value substituteCombinations_;
    std::vector<std::string> startCombination_;

    std::vector<std::vector<int>> reels_, freespinReels_;
    std::vector<std::vector<double>> reelsChances_, freespinReelsChances_;
    std::vector<WeightedReel> baseWeighted_, freeWeighted_;
    std::vector<std::vector<int>> baseWrapped_, freeWrapped_;
    SpinTables spinTables_[2];  // base, free play; point into the four above
    rt::Value paytable_;
    rt::Value groupsPaytable_;
    SymbolGroups symbolGroups_;
    int reelsVersion_ = 0;
    int groupsPaytableVersion_ = 0;
    uint64_t generation_ = 0;
    int spinCounter_ = 0;
};
