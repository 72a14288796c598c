#pragma once
// Which lines of a model's grid buffer surely yield nothing, as an engine's
// prepared tables last worked them out. ICombinationEngine::checkLine reads it
// before any call, so that the common line of a grid costs a few loads.
//
// A stamp is never shared by two models and changes with the model's machine
// and whenever the buffer is refilled or moved, so an unchanged stamp on the
// same buffer also means the same model, machine and cells (a span of another
// length on that buffer reads the same cells, or is too short for any line to
// yield). An engine's tables may also hold a grid of their own, which they
// refill only together with the record. Only that machine's tables may have
// changed since: the record is kept only for grids of the machine that owns
// the engine, which clears it whenever its tables change.

#include <cstdint>
#include <span>

#include "model/game/slots/GameModel.h"

struct QuietLines {
    static constexpr unsigned kLines = 256;

    // True when line `lineIndex` surely yields nothing on `grid`; false also
    // when anything has changed since the grid was worked out.
    bool quiet(int lineIndex, std::span<const int> grid, const GameModel& model) const {
        const unsigned l = static_cast<unsigned>(lineIndex);
        return holds(grid, model) && l < kLines && word[l] == 0;
    }
    // Whether the record is of `grid` as it is now: then the tables that made
    // it are prepared for the model's machine and have worked this grid out.
    bool holds(std::span<const int> grid, const GameModel& model) const {
        return model.gridStamp() == stamp && grid.data() == data;
    }

    // A record that never holds a grid (no model has stamp 0).
    static const QuietLines& none() {
        static const QuietLines empty{};
        return empty;
    }

    uint64_t stamp = 0;
    const int* data = nullptr;
    // Per line number: 0 when the line is quiet; non-zero otherwise and for the
    // numbers of no line. The tables may keep more in it (see LineTables).
    uint64_t word[kLines] = {};
};
