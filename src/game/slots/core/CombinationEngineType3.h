#pragma once
// Type 3, the respin engine: a respin symbol (any id above 110) on a line wins
// respins, drawn at once with that reel held, and the line is evaluated again on
// each respin's grid. Every id above 100 stands in for ordinary symbols, with
// factors from a table of its own. No near-win test.

#include "slots/core/TableEngine.h"

class CombinationEngineType3 : public TableEngine<CombinationEngineType3> {
public:
    static constexpr int MULTIPLY_TYPE = 100;
    static constexpr int RESPIN_TYPE = 110;

    bool checkIntrigue(GameModel& model) override { return false; }

    static int multiplyCoefficient(int id);
    // Respins granted by a respin symbol on machine `machineId`.
    static int respinsValue(int id, int machineId);
    static bool isMultiply(int id) { return id > MULTIPLY_TYPE; }
    static bool isRespin(int id) { return id > RESPIN_TYPE; }
    static const LineTables::Rule& rule();

private:
    friend class TableEngine<CombinationEngineType3>;
    bool prepare(GameModel& model);
    [[gnu::always_inline]] inline bool evaluate(int lineIndex, std::span<const int> grid, GameModel& model,
                                                LineResult& out);
    // Sets the pay of `cells` on `r` (a record of the line); false: it pays nothing.
    bool checkCombination(const int* cells, LineOutcome& r) const;

    std::vector<int> respinGrid_;
};
