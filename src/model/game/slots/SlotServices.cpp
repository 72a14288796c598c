#include "model/game/slots/SlotServices.h"

#include "Framework.h"

SlotServices::SlotServices() : localUser_(rt::Value::object()) {
    raise = [](std::string_view name) { Framework::dispatchEventWith(name); };
    pushPopup = [](std::string_view) {};
    setPromoPlace = [](std::string_view) {};
    getTournament = [] {};
    updateRating = [this](double amount) {
        setUserField("rating", userField("rating").toNumber() + amount);
    };
    applicationIsReady = [] { return false; };
    userField = [this](std::string_view f) { return localUser_.get(f); };
    setUserField = [this](std::string_view f, const rt::Value& v) { localUser_.set(f, v); };
}

namespace {
SlotServices*& instance() {
    static SlotServices* s = nullptr;
    return s;
}
}  // namespace

SlotServices& SlotServices::get() {
    if (!instance()) instance() = new SlotServices();
    return *instance();
}

void SlotServices::reset() {
    delete instance();
    instance() = new SlotServices();
}
