#include "slots/core/SimulatedSpins.h"

size_t SimulatedSpins::draw(size_t n) {
    const size_t drawn = model_.drawSimulatedSpins(n, stops_, after_.data());
    if (!drawn) return 0;
    hall_ = model_.currentHallModel().get();  // drawn, so there is one
    freeGame_ = hall_->isFreeGame;
    generation_ = hall_->tablesGeneration();
    engine_ = &hall_->combinationEngine();
    mayPay_ = engine_->mayYield(*hall_, stops_, drawn);
    return drawn;
}
