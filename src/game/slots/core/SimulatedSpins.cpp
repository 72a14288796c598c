#include "slots/core/SimulatedSpins.h"

size_t SimulatedSpins::draw(size_t n) {
    HallModel* hall = model_.currentHallModel().get();
    ICombinationEngine* engine = hall ? &hall->combinationEngine() : nullptr;
    // Where quiet spins cannot be told from their stops (yet: the tables are
    // made at the first evaluation), drawing ahead gains nothing.
    const size_t drawn =
        engine && engine->tellsQuietStops(*hall) ? model_.drawSimulatedSpins(n, stops_, after_.data()) : 0;
    if (!drawn) {
        singles_ = kBlock;
        return 0;
    }
    hall_ = hall;
    engine_ = engine;
    freeGame_ = hall->isFreeGame;
    generation_ = hall->tablesGeneration();
    mayPay_ = engine->mayYield(*hall, stops_, drawn);
    return drawn;
}
