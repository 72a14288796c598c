/*
 * Fills each hook with a default when the single instance is built, so callers can use them before
 * anything is wired; user fields then live in a local object value. get() builds the instance on
 * first use, and reset() destroys and replaces it, so a reference from get() must not be kept
 * across a reset.
 */
#include "model/game/slots/SlotServices.h"

#include <memory>

#include "engine/events/EventDispatcherFW.h"
#include "rt/core/StaticState.h"

SlotServices::SlotServices() : localUser_(rt::Value::object()) {
    raise = [](std::string_view name) { EventDispatcherFW::dispatchEventWith(name); };
    pushPopup = [](std::string_view) {};
    setPromoPlace = [](std::string_view) {};
    getTournament = [] {};
    // Reads and writes through the two user field hooks at call time, so rewiring those moves the
    // rating too.
    updateRating = [this](double amount) {
        setUserField("rating", userField("rating").toNumber() + amount);
    };
    applicationIsReady = [] { return false; };
    userField = [this](std::string_view f) { return localUser_.get(f); };
    setUserField = [this](std::string_view f, const rt::Value& v) { localUser_.set(f, v); };
    canReceiveSubstitutes = [](const HallModel&, const GameModel&) { return false; };
    takeSubstitute = [] { return std::vector<int>{}; };
}

namespace {
std::unique_ptr<SlotServices>& instance() {
    static std::unique_ptr<SlotServices> s;
    return s;
}
}  // namespace

SlotServices& SlotServices::get() {
    if (!instance()) instance().reset(new SlotServices());
    return *instance();
}

void SlotServices::reset() { instance().reset(new SlotServices()); }

static const rt::StaticState::Join joinReset{"SlotServices", &SlotServices::reset, rt::StaticState::Slots};
