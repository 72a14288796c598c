/*
 * Puts a ring from a named library over a friends list and starts a one-shot give-up timer.
 * makeRing has to run first, because show does nothing without a ring.
 */
#include "view/popups/common/FriendsSpinner.h"

#include "engine/managers/ResourceManager.h"

const rt::vector::DisplayObjectPtr& FriendsSpinner::makeRing(const std::string& library) {
    ring = ResourceManager::getInstance().getSourceByClass("cl_preloader", library);
    if (ring) ring->setName("preloader");
    return ring;
}

void FriendsSpinner::show(const std::shared_ptr<rt::vector::Container>& look, std::weak_ptr<void> owner,
                          double timeoutMs, std::function<void()> gaveUp) {
    if (!look || !ring) return;
    if (!ring->parent()) look->addChild(ring);
    // A repeated show puts a detached ring back but keeps the running deadline and its callback,
    // so calling again can't postpone the give-up.
    if (timer_.pending()) return;
    // The spinner is the owner's: alive while the owner is.
    timer_.once(timeoutMs, [owner, gaveUp = std::move(gaveUp)] {
        if (auto alive = owner.lock()) gaveUp();
    });
}

void FriendsSpinner::hide() {
    if (ring && ring->parent())
        if (auto* p = dynamic_cast<rt::vector::Container*>(ring->parent())) p->removeChild(ring.get());
    timer_.stop();
}
