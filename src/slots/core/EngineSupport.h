#pragma once
// Small pieces the line engines share.

#include <algorithm>
#include <optional>

#include "model/game/slots/GameModel.h"
#include "slots/core/LineResult.h"
#include "slots/core/LineTables.h"

namespace engine_support {

// A multiplier 1xx multiplies by xx (at least 1); every other id by 1.
inline int multiplierFactor(int id) { return id >= 100 && id <= 199 ? std::max(1, id - 100) : 1; }
inline bool isMultiplier(int id) { return id >= 100 && id <= 199; }

// The record of a line that yields something: its number and cells from 1.
inline LineResult lineRecord(const LineTables& t, int lineIndex) {
    LineResult r;
    r.id = lineIndex + 1;
    for (int idx : t.lineIndices(lineIndex)) r.line.push_back(idx + 1);
    return r;
}

// The number of selected lines that the machine actually has.
inline int playedLines(const GameModel& model, const LineTables& t) {
    return std::clamp(model.currentLines(), 0, static_cast<int>(t.lineCount()));
}

}  // namespace engine_support
