#pragma once
// The frame every line engine shares. A line that the engine's tables found
// quiet on the grid is answered by ICombinationEngine::checkLine without a
// call; any other line prepares the tables, works the grid out if it is new,
// and goes to the engine's evaluate(). An engine derives as
// `class X : public TableEngine<X>` and gives, for this base alone (friend),
// `bool prepare(GameModel&)` and `evaluate(...)`; its source includes
// TableEngineCheck.h and instantiates `template class TableEngine<X>;`, so
// that evaluate() is compiled into the one check.

#include <optional>
#include <span>

#include "slots/core/ICombinationEngine.h"
#include "slots/core/LineTables.h"

template <class Engine>
class TableEngine : public ICombinationEngine {
public:
    TableEngine(const TableEngine&) = delete;  // quiet_ points into tables_
    TableEngine& operator=(const TableEngine&) = delete;

protected:
    TableEngine() { quiet_ = &tables_.quietLines(); }

    void setOwner(const HallModel* hall) final { tables_.setOwner(hall); }
    void forgetGrids() final { tables_.forgetGrid(); }

    LineTables tables_;

private:
    std::optional<LineResult> evaluateLine(int lineIndex, std::span<const int> grid, GameModel& model) final;
    std::optional<LineResult> evaluateKnown(int lineIndex, std::span<const int> grid, GameModel& model) final;
};
