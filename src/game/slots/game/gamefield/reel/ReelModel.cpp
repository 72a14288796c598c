/*
 * Looks up symbols by index and steps positions around whichever strip is active, so the wrap
 * follows that strip's own length.
 */
#include "slots/game/gamefield/reel/ReelModel.h"

#include <cstddef>

ReelModel::ReelModel(unsigned id, std::vector<int> strip, std::vector<int> freeStrip, int startPos)
    : id_(id), strip_(std::move(strip)), freeStrip_(std::move(freeStrip)), curPos_(startPos) {
    // Without a free strip the normal one serves both modes.
    if (freeStrip_.empty()) freeStrip_ = strip_;
}

int ReelModel::symbolAt(int index) const {
    const auto& s = reelData();
    if (index < 0 || index >= static_cast<int>(s.size())) return 0;
    return s[static_cast<size_t>(index)];
}

int ReelModel::nextPos(int p) const { return p < 1 ? reelLength() - 1 : p - 1; }

int ReelModel::prevPos(int p) const { return p >= reelLength() - 1 ? 0 : p + 1; }
