/*
 * Keeps a lazily created set of creation hooks and reports which of them still hold their
 * defaults.
 */
#include "GameFacadeLinks.h"

#include <memory>

#include "framework/SeamCheck.h"
#include "rt/core/StaticState.h"

namespace {
std::unique_ptr<GameFacadeLinks>& instance() {
    static std::unique_ptr<GameFacadeLinks> s;
    return s;
}
const rt::StaticState::Join joinReset{"GameFacadeLinks", &GameFacadeLinks::reset};
}  // namespace

GameFacadeLinks& GameFacadeLinks::get() {
    if (!instance()) instance() = std::make_unique<GameFacadeLinks>();
    return *instance();
}

// Replaces the object itself, so a reference kept from `get()` must not be used afterwards.
void GameFacadeLinks::reset() { instance() = std::make_unique<GameFacadeLinks>(); }

std::vector<std::string> GameFacadeLinks::unfilled() {
    // A fresh instance serves as the sample of defaults; only `create` is compared, not `drop`.
    const GameFacadeLinks now = get(), standIn;
    SeamCheck<GameFacadeLinks> check(now, standIn);
    check.check("dataResolver", now.dataResolver.create, standIn.dataResolver.create)
        .check("achievementsManager", now.achievementsManager.create, standIn.achievementsManager.create);
    return check.names();
}
