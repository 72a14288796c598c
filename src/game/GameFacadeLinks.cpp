#include "GameFacadeLinks.h"

#include <memory>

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

void GameFacadeLinks::reset() { instance() = std::make_unique<GameFacadeLinks>(); }
